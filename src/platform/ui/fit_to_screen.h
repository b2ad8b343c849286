// Shrinks its object so that its interface element fits the screen, less a margin on each side:
// for a wide panel that must stay whole on a narrow screen (a phone held upright). It never
// grows the object beyond its own size; the contents shrink with it.
#pragma once

#include "platform/scene/component.h"

namespace pa {

class FitToScreen : public Component {
 public:
  float margin = 10;  // interface units kept free on each side

  void onFrame() override;
};

class Registry;
void registerFitToScreen(Registry& registry);

}  // namespace pa
