// What a finished map must show, checked as the interface's layout check does: the board's
// completion objects cover no placed piece, and every name written on the map lies inside
// the piece it names. Each fault is one line naming the objects and where they lie on the
// screen; none when the map is sound.
#pragma once

#include <string>
#include <vector>

namespace pa {
class Runtime;
}

namespace pa::boards {

std::vector<std::string> finishedMapProblems(Runtime& rt);

}  // namespace pa::boards
