/*
 * Keeps the buttons sorted by serial and searches them from the highest down for the one under a
 * point.
 */
#include "platform/ui/button_hit_test.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa {

void ButtonHitTest::signIn(Button& button) {
  // Inserting before the first higher serial keeps the order however buttons sign in: 5 goes
  // between 3 and 8.
  auto later = [&](const Button* b) { return b->serial() > button.serial(); };
  buttons_.insert(std::find_if(buttons_.begin(), buttons_.end(), later), &button);
}

void ButtonHitTest::signOut(Button& button) {
  std::erase(buttons_, &button);
}

Button* ButtonHitTest::topmostAt(Vec2 point, bool interactableOnly) const {
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    Button* b = *it;
    if (!b->enabled() || !b->object().activeInHierarchy()) continue;
    if (interactableOnly && !b->interactable) continue;
    if (b->screenRect().contains(point)) return b;
  }
  return nullptr;
}

}  // namespace pa
