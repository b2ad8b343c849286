/*
 * Appends lines to a list that the queries scan in order.
 */
#include "platform/core/log.h"

#include <algorithm>

namespace pa {

void Log::write(LogLine::Level level, std::string text) {
  lines_.push_back({level, std::move(text)});
  // The sink gets a reference into lines_, good only until the next line is written.
  if (sink_) sink_(lines_.back());
}

std::vector<std::string> Log::infoTexts() const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.level == LogLine::Level::Info) out.push_back(l.text);
  return out;
}

// Matches a line's whole text, at either level.
bool Log::contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

}  // namespace pa
