/*
 * Each frame, derives the object's scale from its element's unscaled size, so the scale set in one
 * frame does not feed into the next.
 */
#include "platform/ui/fit_to_screen.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_context.h"

namespace pa {

void FitToScreen::onFrame() {
  const auto* element = object().getComponent<UiElement>();
  if (!element || element->size.x <= 0 || element->size.y <= 0) return;
  const Vec2 screen = uiContext(*this).screenSize() * (1.0f / element->uiScale());
  const float s = std::min(
      {1.0f, (screen.x - 2 * margin) / element->size.x, (screen.y - 2 * margin) / element->size.y});
  // Margins wider than the screen make s zero or negative; the floor keeps the scale positive.
  const float scale = std::max(s, 0.01f);
  object().setLocalScale({scale, scale, 1});
}

void registerFitToScreen(Registry& registry) {
  registry.add<FitToScreen>("FitToScreen").field("margin", &FitToScreen::margin);
}

}  // namespace pa
