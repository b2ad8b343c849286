#include "progress/move_to_next_level.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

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
  if (s.getInt(kLevelAtKey, 0) < nextSceneLoad) s.setInt(kLevelAtKey, nextSceneLoad);
}

}  // namespace pa::progress
