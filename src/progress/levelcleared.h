// Cleared-count progress, level side: a level scene records itself as cleared and moves on.
//
// "LevelCleared" holds the highest build index recorded and "LevelClearedCount" how many
// levels were recorded; a level counts only when its build index is above every one before,
// so clearing a level again adds nothing. The level-select side is LevelEnable.
#pragma once

#include "platform/scene/component.h"
#include "progress/level_keys.h"

namespace pa::progress {

class Levelcleared : public pa::Component {
 public:
  // Creates both keys at 0 when they are absent.
  void onStart() override;
  // Records the active level when it is above the highest recorded one, then loads the next
  // build index in every case. Bound by the designer to the event that ends a level.
  void LevelCleared();
};

}  // namespace pa::progress
