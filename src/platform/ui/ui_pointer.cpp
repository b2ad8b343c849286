/*
 * Turns pointer state into a held button or a dragged scroll bar. A press picks at most one. While
 * held, the stored reference is resolved anew each frame; release clears both.
 */
#include "platform/ui/ui_pointer.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button_hit_test.h"
#include "platform/ui/input.h"
#include "platform/ui/scrollbar_handle.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_context.h"

namespace pa {
namespace {

template <class T>
T* topmostUnder(World& world, Vec2 p) {
  // Later matches replace earlier ones, so the last in activeComponents order wins.
  T* hit = nullptr;
  for (Component* c : world.activeComponents())
    if (auto* t = dynamic_cast<T*>(c); t && t->screenRect().contains(p)) hit = t;
  return hit;
}

}  // namespace

void UiPointer::update(UiContext& ui, World& world) {
  const PointerState& p = ui.input().pointer();
  if (p.wentDown) {
    Button* b = ui.buttonHitTest().topmostAt(p.position, false);
    // A hit button that is not interactable gives no held button, yet still keeps the press from a
    // scroll bar there.
    button_ = b && b->interactable ? b->objectRef() : ObjectRef{};
    Scrollbar* s = b ? nullptr : topmostUnder<Scrollbar>(world, p.position);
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
    if (auto* s = o->getComponent<Scrollbar>())
      s->setValue(scrollbarHandle(*s).valueUnder(p.position, s->value));
}

}  // namespace pa
