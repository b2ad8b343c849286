/*
 * Turns the pointer's state into a held button and a dragged scroll bar, kept as object references
 * between updates. Both are chosen only at the moment the pointer goes down and forgotten once it
 * is no longer held, so sliding onto another element in mid-drag does not switch to it.
 */
#include "platform/backend/ui_pointer.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa {
namespace {

template <class T>
T* topmostUnder(Runtime& runtime, Vec2 p) {
  T* hit = nullptr;
  for (Component* c : runtime.world().activeComponents())
    if (auto* t = dynamic_cast<T*>(c); t && t->screenRect().contains(p)) hit = t;
  return hit;
}

// The value that puts the middle of the handle under the pointer (handle as drawn).
float valueAt(const Scrollbar& bar, Vec2 p) {
  const ScreenRect r = bar.screenRect();
  const Vec2 size = r.max - r.min;
  const bool horizontal = size.x >= size.y;
  const float length = horizontal ? size.x : size.y;
  const float thickness = horizontal ? size.y : size.x;
  // A bar of 200 by 20 has a handle of 40 and a travel of 160; a pointer 100 along gives (100 -
  // 20) / 160 = 0.5.
  const float handle = std::min(length, std::max(thickness, length * 0.2f));
  const float travel = length - handle;
  // The handle fills the bar, so there is nothing to divide by and the value stays.
  if (travel <= 0) return bar.value;
  const float along = horizontal ? p.x - r.min.x : p.y - r.min.y;
  return std::clamp((along - handle * 0.5f) / travel, 0.0f, 1.0f);
}

}  // namespace

void UiPointer::update(Runtime& runtime) {
  const PointerState& p = runtime.input().pointer();
  World& world = runtime.world();
  if (p.wentDown) {
    Button* b = runtime.buttonHitTest().topmostAt(p.position, false);
    button_ = b && b->interactable ? b->objectRef() : ObjectRef{};
    // Any button under the pointer, even one that is not interactable, keeps the scroll bar from
    // being grabbed.
    Scrollbar* s = b ? nullptr : topmostUnder<Scrollbar>(runtime, p.position);
    scrollbar_ = s ? s->objectRef() : ObjectRef{};
  }
  if (!p.held) {
    button_ = scrollbar_ = {};
    over_ = false;
    return;
  }
  over_ = false;
  if (GameObject* o = world.resolve(button_))
    if (auto* b = o->getComponent<Button>()) over_ = b->screenRect().contains(p.position);
  if (GameObject* o = world.resolve(scrollbar_))
    if (auto* s = o->getComponent<Scrollbar>()) s->setValue(valueAt(*s, p.position));
}

}  // namespace pa
