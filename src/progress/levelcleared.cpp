/*
 * Seeds the two stored counters without touching existing values, and records a finished level
 * before loading the next.
 */
#include "progress/levelcleared.h"

#include "platform/runtime/runtime.h"
#include "progress/level_clear_record.h"

namespace pa::progress {

void Levelcleared::onStart() {
  SettingsStore& s = runtime().settings();
  if (!s.hasKey(kLevelClearedKey)) s.setInt(kLevelClearedKey, 0);
  if (!s.hasKey(kLevelClearedCountKey)) s.setInt(kLevelClearedCountKey, 0);
}

void Levelcleared::LevelCleared() {
  const int buildIndex = runtime().activeSceneBuildIndex();
  // The result is ignored because a replayed level must move on too.
  recordLevelCleared(runtime());
  runtime().loadScene(buildIndex + 1);
}

}  // namespace pa::progress
