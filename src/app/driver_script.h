// The headless driver's script: timed pointer input, waits and queries, one command a line.
//
// The format is documented in docs/driver.md. Parsing is separate from running so that a
// script with a fault is refused, with its line number, before anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace pa::driver {

struct Point {
  bool screen = false;  // screen pixels instead of world units
  Vec2 at;
};

struct Command {
  enum class Kind {
    Frames,   // run `count` frames
    Seconds,  // run frames for `seconds` of game time
    Down,     // press at `point`, one frame
    Move,     // move to `point`, one frame
    Up,       // release, one frame
    Tap,      // press and release in one frame at `point`
    Drag,     // press on object `path`, move to `point` (or its home) in `count` steps, release
    Click,    // click the button on object `path`, one frame
    Query,    // print `what` about `path`
    Network,  // set the device's reachability: `what` is "on" or "off"
    Key,      // press a key (`what`: "escape", the device's back), one frame
    Zoom,     // ask to zoom by `seconds` (the factor) about `point`, one frame
    Pan,      // ask to pan the view by `point` (screen pixels the world follows), one frame
  };
  Kind kind;
  int line = 0;
  int count = 0;
  float seconds = 0;
  Point point;
  std::string path;
  bool toHome = false;
  std::string what;  // object, counter, log, scene, setting, audio, links, speech; on, off;
                     // escape
};

struct ParseResult {
  std::vector<Command> commands;
  std::optional<std::string> error;  // "line N: ..." when the script is refused
};

ParseResult parseScript(const std::string& text);

}  // namespace pa::driver
