// The browser's voice: names spoken by the page's speech synthesis.
//
// A browser may have no speech synthesis, or no voices (a headless browser, some phones until
// their voices have loaded): then nothing is spoken, the names show as text alone, and the log
// says so once.
#pragma once

#include <string>

#include "platform/device/speech.h"

namespace pa {

class Log;

class BrowserSpeech final : public Speech {
 public:
  explicit BrowserSpeech(Log& log) : log_(log) {}
  void silence() override;

 protected:
  bool voice(const std::string& text, bool brief) override;

 private:
  Log& log_;
  bool toldNoVoice_ = false;
};

}  // namespace pa
