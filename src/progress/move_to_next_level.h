// Trigger advance: when the player object enters this object's 3D trigger, the next scene of
// the build list loads and "levelAt" records the furthest build index reached. The level at
// build index 7 is the last one: there the trigger only announces that all levels are done.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "progress/level_keys.h"

namespace pa::progress {

inline constexpr int kLastLevelBuildIndex = 7;

class MoveToNextLevel : public pa::Component {
 public:
  std::int32_t nextSceneLoad = 0;  // the build index to load; set when the component starts

  void onStart() override;
  // Reacts only to an object tagged exactly "Player".
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace pa::progress
