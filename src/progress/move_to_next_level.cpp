/*
 * Loads the next build index when the player enters the trigger and raises the stored record,
 * except on the last level, which changes neither.
 */
#include "progress/move_to_next_level.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::progress {

void MoveToNextLevel::onStart() {
  nextSceneLoad = runtime().activeSceneBuildIndex() + 1;
}

void MoveToNextLevel::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  if (runtime().activeSceneBuildIndex() == kLastLevelBuildIndex) {
    runtime().log().info("You Completed ALL Levels");
    return;
  }
  runtime().loadScene(nextSceneLoad);
  SettingsStore& s = runtime().settings();
  // Replaying must not lower the record: from build index 2 with 5 stored, 3 loads and 5 stays.
  if (s.getInt(kLevelAtKey, 0) < nextSceneLoad) s.setInt(kLevelAtKey, nextSceneLoad);
}

}  // namespace pa::progress
