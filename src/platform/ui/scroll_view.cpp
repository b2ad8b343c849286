#include "platform/ui/scroll_view.h"

#include <cmath>
#include "platform/scene/game_object.h"
#include "platform/scene/scene_context.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_context.h"

namespace pa {

// The bar's value is the one scroll position: a drag changes it first, then the content's offset
// is computed from it.
void ScrollView::onFrame() {
  World& world = context().world();
  GameObject* contentObject = world.resolve(content);
  GameObject* barObject = world.resolve(scrollbar);
  auto* element = contentObject ? contentObject->getComponent<UiElement>() : nullptr;
  auto* bar = barObject ? barObject->getComponent<Scrollbar>() : nullptr;
  if (!element || !bar) return;

  const float travel = element->size.x - size.x;  // units the content can move
  const float travelPixels = travel * uiScale() * std::fabs(object().lossyScale().x);
  const PointerState& p = uiContext(*this).input().pointer();
  if (p.wentDown && screenRect().contains(p.position)) {
    dragging_ = true;
    lastX_ = p.position.x;
  }
  if (!p.held) dragging_ = false;
  // Dragging left by half of travelPixels adds 0.5; the check also prevents a division by zero.
  if (dragging_ && travelPixels > 0)
    bar->setValue(bar->value - (p.position.x - lastX_) / travelPixels);
  lastX_ = p.position.x;

  element->anchor = {0.5f, 0.5f};
  // With a travel of 200, value 0 gives +100 and value 1 gives -100; content that fits is centred.
  element->offset.x = travel > 0 ? travel * (0.5f - bar->value) : 0;
}

}  // namespace pa
