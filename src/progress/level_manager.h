// Unlock-count progress, level-select side: enables the first "levelIsUnlocked" buttons of a
// designer-set list (two on a fresh install) and opens levels by build index.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace pa::progress {

// The number of leading buttons enabled before any level has been passed.
inline constexpr std::int32_t kInitiallyUnlocked = 2;

class LevelManager : public pa::Component {
 public:
  std::vector<Ref<Button>> buttons;  // the level buttons, in level order

  // Disables every button, then enables the first `levelIsUnlocked` (all, when fewer).
  void onStart() override;
  // Loads the scene at build index `levelIndex`; level buttons bind it with the index to open.
  void LoadLevel(int levelIndex);

 private:
  std::int32_t levelIsUnlocked = 0;  // the stored count, read when the component starts
};

}  // namespace pa::progress
