// The monkey: random taps, drags and button clicks over whatever is on screen, across scene
// changes, with the game's invariants checked after every frame.
//
// The invariants: at most one piece is selected; the board counter of the visit under way lies
// between 0 and its board's piece count; a piece that was let go lies inside the view; and
// nothing is written to the error log. The first broken one ends the run with one JSON line
// saying which, at which frame, with the seed that repeats it.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace pa {
class Runtime;
}

namespace pa::driver {

struct MonkeyOptions {
  std::uint64_t frames = 10000;
  std::uint64_t seed = 1;
};

// Returns the exit code: 0 when every frame kept the invariants.
int monkey(Runtime& runtime, std::ostream& out, const MonkeyOptions& options);

}  // namespace pa::driver
