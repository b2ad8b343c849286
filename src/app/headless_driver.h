// The headless driver: runs a scene without a window, with a fixed time step, and plays a
// script of pointer input and queries against it. Every answer and every log line is printed
// as one JSON line, so that tests and people can read what happened.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/driver_script.h"

namespace pa {
class Runtime;
struct LogLine;
}  // namespace pa

namespace pa::driver {

class HeadlessDriver {
 public:
  HeadlessDriver(Runtime& runtime, std::ostream& out);
  ~HeadlessDriver();

  // Runs the commands; returns the exit code the application asked for, if it asked to end.
  std::optional<int> run(const std::vector<Command>& commands);
  // Runs n frames, stopping early if the application asks to end.
  std::optional<int> frames(int n);

 private:
  bool step();
  void query(const Command& c);
  void print(const std::string& jsonLine);

  Runtime& rt_;
  std::ostream& out_;
  std::function<void(const LogLine&)> previousSink_;  // given back when the driver goes
};

}  // namespace pa::driver
