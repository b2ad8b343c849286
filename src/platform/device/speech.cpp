/*
 * Records each non-empty text before voicing it, dropping the oldest beyond kKept.
 */
#include "platform/device/speech.h"

namespace pa {

bool Speech::say(const std::string& text, bool brief) {
  if (text.empty()) return false;
  said_.push_back({text, brief});
  if (said_.size() > kKept) said_.pop_front();
  return voice(text, brief);
}

}  // namespace pa
