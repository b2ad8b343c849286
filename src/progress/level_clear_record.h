// The record step of cleared-count progress, shared by the ways a level ends.
//
// The active level counts as cleared when its build index is above the highest one recorded:
// "LevelCleared" takes the build index and "LevelClearedCount" one more, and the log says the
// new count ("level cleared count3"). A level at or below the highest recorded one adds
// nothing, so however many ways lead out of a level, it is counted once.
#pragma once

#include <string_view>

namespace pa {
class Runtime;
}

namespace pa::progress {

// Records the active level if it is above the highest recorded one; `mark`, when not empty, is
// a setting of the caller's written as 1 in the same commit (or alone when nothing is
// recorded). Returns whether the level was recorded.
bool recordLevelCleared(Runtime& rt, std::string_view mark = {});

}  // namespace pa::progress
