// Autoplay: plays the whole chain of boards with the pointer, as a player would.
//
// From the start scene it plays each board it finds: it presses on a loose piece where it lies,
// drags whatever it picked up to that piece's home and lets go, until every piece is placed;
// then it clicks the completion button that leads on (one whose scene it has not visited yet)
// and goes on in the next scene, until the end scene is reached. One JSON line per board.
#pragma once

#include <iosfwd>
#include <string>

namespace pa {
class Runtime;
}

namespace pa::driver {

struct AutoplayOptions {
  std::string startScene = "Mexico";
  std::string endScene = "Levels";
  int framesPerBoard = 20000;  // a board not finished by then fails the run
};

// Returns the exit code: 0 when the end scene was reached with every board completed.
int autoplay(Runtime& runtime, std::ostream& out, const AutoplayOptions& options = {});

}  // namespace pa::driver
