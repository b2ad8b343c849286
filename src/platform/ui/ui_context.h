// What the interface components ask of whoever runs the scene: the screen's size, the
// pointer and scene loads by name. The runtime implements it beside its SceneContext.
#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_context.h"

namespace pa {

class ButtonHitTest;
class Input;

class UiContext {
 public:
  virtual Vec2 screenSize() const = 0;
  virtual Input& input() = 0;
  // Loads the scene of that name at the start of the next frame.
  virtual void loadScene(std::string_view name) = 0;
  // Where buttons sign in to be found under the pointer.
  virtual ButtonHitTest& buttonHitTest() = 0;

 protected:
  ~UiContext() = default;
};

// The interface services of the context that runs `component`.
inline UiContext& uiContext(const Component& component) {
  return dynamic_cast<UiContext&>(component.context());
}

}  // namespace pa
