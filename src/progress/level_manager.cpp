/*
 * Switches every listed button off, then the leading ones on by the stored unlock count. A
 * reference that resolves to nothing is skipped but still uses up its place.
 */
#include "progress/level_manager.h"

#include "platform/runtime/runtime.h"
#include "progress/level_keys.h"

namespace pa::progress {

void LevelManager::onStart() {
  levelIsUnlocked = runtime().settings().getInt(kLevelIsUnlockedKey, kInitiallyUnlocked);
  World& world = runtime().world();
  for (Ref<Button> ref : buttons)
    if (Button* b = world.resolve(ref)) b->interactable = false;
  // A stored 3 enables indices 0 to 2; zero or less enables none.
  for (std::size_t i = 0; i < buttons.size() && static_cast<std::int64_t>(i) < levelIsUnlocked; ++i)
    if (Button* b = world.resolve(buttons[i])) b->interactable = true;
}

void LevelManager::LoadLevel(int levelIndex) {
  runtime().loadScene(levelIndex);
}

}  // namespace pa::progress
