// The stored-settings keys of level progress. Each of the three mechanisms keeps its own keys
// and reads none of another's:
//   cleared count   "LevelCleared", "LevelClearedCount"   (Levelcleared, LevelEnable)
//   unlock count    "levelIsUnlocked"                     (LevelScript, LevelManager)
//   trigger advance "levelAt"                             (MoveToNextLevel)
// Every value only grows; nothing lowers or deletes them.
#pragma once

#include <string_view>

namespace pa::progress {

inline constexpr std::string_view kLevelClearedKey = "LevelCleared";
inline constexpr std::string_view kLevelClearedCountKey = "LevelClearedCount";
inline constexpr std::string_view kLevelIsUnlockedKey = "levelIsUnlocked";
inline constexpr std::string_view kLevelAtKey = "levelAt";

}  // namespace pa::progress
