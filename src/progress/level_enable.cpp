/*
 * Locks every child button, then unlocks the leading ones according to the stored cleared count.
 * Disabling comes first because the second loop only ever enables, so a button beyond the count
 * would otherwise keep the state it had.
 */
#include "progress/level_enable.h"

#include <cstdint>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "progress/level_keys.h"

namespace pa::progress {

namespace {
void setInteractable(GameObject* child, bool interactable) {
  if (!child) return;
  if (auto* button = child->getComponent<Button>()) button->interactable = interactable;
}
}  // namespace

void LevelEnable::onStart() {
  disableAll();
  SettingsStore& s = runtime().settings();
  // Only the count is created here: the highest cleared index is Levelcleared's to write.
  if (!s.hasKey(kLevelClearedCountKey)) s.setInt(kLevelClearedCountKey, 0);
  // Widened to 64 bits before adding 1, so that a count at the 32-bit maximum cannot overflow. A
  // count of 2 enables children 0, 1 and 2.
  const std::int64_t enabled = std::int64_t{s.getInt(kLevelClearedCountKey, 0)} + 1;
  const std::size_t children = object().children().size();
  for (std::size_t k = 0; k < children && static_cast<std::int64_t>(k) < enabled; ++k)
    setInteractable(object().child(k), true);
}

void LevelEnable::disableAll() {
  const std::size_t children = object().children().size();
  for (std::size_t k = 0; k < children; ++k) setInteractable(object().child(k), false);
}

void LevelEnable::playerLevel(int level) {
  runtime().loadScene(level);
}

}  // namespace pa::progress
