/*
 * While the object has a Button, keeps the lock and done mark current, then follows the pointer
 * from press to release. A tap on a locked button starts the sound, the note and the shake, unless
 * a shake is still running. The shake is a routine spread over later frames and shares shaking_
 * with the frame code.
 */
#include "progress/level_badge.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "progress/timed_note.h"

namespace pa::progress {

void LevelBadge::onFrame() {
  auto* button = object().getComponent<Button>();
  if (!button) return;
  World& world = runtime().world();
  if (GameObject* o = world.resolve(lock)) o->setActive(!button->interactable);
  if (GameObject* o = world.resolve(doneMark))
    o->setActive(!doneKey.empty() && runtime().settings().getInt(doneKey, 0) != 0);

  // A tap on a locked button: pressed and released on it without sliding (a swipe of the
  // carousel that starts on it is no tap).
  const PointerState& p = runtime().input().pointer();
  if (p.wentDown) {
    pressed_ = button->screenRect().contains(p.position);
    downAt_ = p.position;
  }
  if (pressed_ && p.held) {
    // Passing the slop on either axis drops the press for good; sliding back does not restore it.
    const Vec2 d = p.position - downAt_;
    if (std::fabs(d.x) > kTapSlop || std::fabs(d.y) > kTapSlop) pressed_ = false;
  }
  if (p.wentUp && pressed_) {
    pressed_ = false;
    if (!button->interactable && !shaking_ && button->screenRect().contains(p.position)) {
      if (auto* source = object().getComponent<AudioSource>(); source && lockedSound)
        source->PlayOneShot(lockedSound);
      if (GameObject* o = world.resolve(lockedNote); o && !lockedText.empty())
        if (auto* note = o->getComponent<TimedNote>()) note->show(lockedText);
      startRoutine(shake());
    }
  }
}

Routine LevelBadge::shake() {
  // A second shake begun during this one would take swung offsets for the resting ones.
  shaking_ = true;
  std::vector<std::pair<UiElement*, float>> elements;
  for (const auto& c : object().components())
    if (auto* e = dynamic_cast<UiElement*>(c.get())) elements.push_back({e, e->offset.x});
  const float start = runtime().time();
  // A twelfth of the way through, the sine is 1 and the swing is 12 * 11/12 = 11 units.
  for (float t = 0; t < kShakeSeconds; t = runtime().time() - start) {
    // Three swings that die away.
    const float swing =
        kShakeUnits * (1 - t / kShakeSeconds) * std::sin(t / kShakeSeconds * 6.2831853f * 3);
    for (auto& [e, x] : elements) e->offset.x = x + swing;
    co_await nextFrame();
  }
  // The loop can end on a nonzero swing, so the resting offsets are put back exactly.
  for (auto& [e, x] : elements) e->offset.x = x;
  shaking_ = false;
}

}  // namespace pa::progress
