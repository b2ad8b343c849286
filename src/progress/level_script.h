// Unlock-count progress, level side: passing the level at build index b unlocks the first
// b + 2 buttons of the level-select screen (LevelManager), unless that many already are.
#pragma once

#include "platform/scene/component.h"
#include "progress/level_keys.h"

namespace pa::progress {

class LevelScript : public pa::Component {
 public:
  // Raises "levelIsUnlocked" to the active build index + 2 when it does not exceed the index,
  // then logs the stored value ("LEVEL5 UNLOCKED"). Changes no scene.
  void Pass();
};

}  // namespace pa::progress
