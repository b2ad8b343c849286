#include "progress/levelcleared.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/runtime.h"

namespace pa::progress {

void Levelcleared::onStart() {
  SettingsStore& s = runtime().settings();
  if (!s.hasKey(kLevelClearedKey)) s.setInt(kLevelClearedKey, 0);
  if (!s.hasKey(kLevelClearedCountKey)) s.setInt(kLevelClearedCountKey, 0);
}

void Levelcleared::LevelCleared() {
  SettingsStore& s = runtime().settings();
  const std::int32_t cleared = s.getInt(kLevelClearedKey, 0);
  const int buildIndex = runtime().activeSceneBuildIndex();
  const std::int32_t count = s.getInt(kLevelClearedCountKey, 0);
  if (cleared < buildIndex) {
    // A count that can grow no further stays where it is rather than wrap to negative.
    const bool full = count == std::numeric_limits<std::int32_t>::max();
    // One commit: a run killed between the two would leave the count one short for ever.
    s.setInts({{kLevelClearedKey, buildIndex}, {kLevelClearedCountKey, full ? count : count + 1}});
    runtime().log().info("level cleared count" +
                         std::to_string(s.getInt(kLevelClearedCountKey, 0)));
  }
  runtime().loadScene(buildIndex + 1);
}

}  // namespace pa::progress
