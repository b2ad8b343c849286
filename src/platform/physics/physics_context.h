// What the physics components ask of whoever runs the scene: the collider index and the
// stepper that moves bodies. The runtime implements it beside its SceneContext.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_context.h"

namespace pa {

class Physics2D;
class PhysicsStepper;

class PhysicsContext {
 public:
  virtual Physics2D& physics() = 0;
  virtual PhysicsStepper& physicsStepper() = 0;

 protected:
  ~PhysicsContext() = default;
};

// The physics services of the context that runs `component`.
inline PhysicsContext& physicsContext(const Component& component) {
  return dynamic_cast<PhysicsContext&>(component.context());
}

}  // namespace pa
