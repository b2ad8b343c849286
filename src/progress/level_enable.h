// Cleared-count progress, level-select side: the screen's level buttons are the direct children
// of its object, in level order, and the first "LevelClearedCount" + 1 of them are enabled.
//
// On a fresh install that is the first button only; each newly cleared level enables one more.
#pragma once

#include "platform/scene/component.h"

namespace pa::progress {

class LevelEnable : public pa::Component {
 public:
  // Disables every child button, then enables the first count + 1 (all, when there are fewer).
  void onStart() override;

  // Makes every child's button non-interactable.
  void disableAll();
  // Loads the scene at build index `level`; level buttons bind it with the index to open.
  void playerLevel(int level);
};

}  // namespace pa::progress
