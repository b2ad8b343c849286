// Informational and error log of the runtime.
//
// The game's own log lines ("has quit game", "No Internet", ...) go through info(); the runtime's
// reports about bad input (a malformed scene, a damaged settings store) go through error().
// Every line is kept so that tests and the headless driver can read what was written.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pa {

struct LogLine {
  enum class Level { Info, Error };
  Level level = Level::Info;
  std::string text;
};

class Log {
 public:
  void info(std::string text) { write(LogLine::Level::Info, std::move(text)); }
  void error(std::string text) { write(LogLine::Level::Error, std::move(text)); }

  const std::vector<LogLine>& lines() const { return lines_; }
  // The texts of the informational lines only, in order.
  std::vector<std::string> infoTexts() const;
  bool contains(const std::string& text) const;

  // Called for every line as it is written (the driver and the game echo to the terminal).
  void setSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
  const std::function<void(const LogLine&)>& sink() const { return sink_; }

 private:
  void write(LogLine::Level level, std::string text);

  std::vector<LogLine> lines_;
  std::function<void(const LogLine&)> sink_;
};

}  // namespace pa
