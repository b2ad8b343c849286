#include "progress/level_script.h"

#include <string>

#include "platform/runtime/runtime.h"

namespace pa::progress {

void LevelScript::Pass() {
  SettingsStore& s = runtime().settings();
  const int buildIndex = runtime().activeSceneBuildIndex();
  // An absent key reads 0 here, so even the level at build index 0 unlocks two buttons.
  if (s.getInt(kLevelIsUnlockedKey, 0) <= buildIndex) s.setInt(kLevelIsUnlockedKey, buildIndex + 2);
  runtime().log().info("LEVEL" + std::to_string(s.getInt(kLevelIsUnlockedKey, 0)) + " UNLOCKED");
}

}  // namespace pa::progress
