// Interfaces that fit the screen: a scene's interface is laid out in the units of a reference
// resolution and scaled so that its shorter side matches the screen's shorter side.
//
// With a CanvasScaler active in the scene, every interface element's offset, size and font
// size are in reference units, multiplied by the scale factor on the screen; anchors still
// refer to the real screen (or the parent element), so elements anchored to an edge or a corner
// stay there on any shape of screen. A 1280x720 reference on a 960x540 window gives 0.75, on
// 2560x1080 1.5, and on a 390x844 portrait phone screen 390/720. Without a scaler the factor is
// 1 and units are screen pixels.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1280, 720};  // the size the interface was laid out for

  void onCreate() override;
  void onDestroy() override;

  // Screen pixels per reference unit on a screen of that size.
  float scaleFor(Vec2 screenSize) const;
};

// The scale factor of the interface: that of the last created scaler still active and enabled,
// else 1.
float interfaceScale(SceneContext& context);

class Registry;
void registerCanvasScaler(Registry& registry);

}  // namespace pa
