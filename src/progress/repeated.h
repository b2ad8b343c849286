// A scenery strip: a 2D body that drifts left at a constant speed from the moment it starts,
// and that designer data can move right by one step of its own size (Reposition), so that a
// strip that has drifted off screen can come back in behind its neighbour.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_bodies.h"
#include "platform/scene/component.h"

namespace pa {
class Registry;
}

namespace pa::progress {

class Repeated : public pa::Component {
 public:
  // Finds the collider and body, takes the step from the collider and sets the drift.
  void onStart() override;

 private:
  // Registered so that designer data can call it by name; no code calls it.
  friend void registerProgress(Registry& registry);
  // Moves the strip right by `width`; y stays, z becomes 0.
  void Reposition();

  Ref<BoxCollider2D> boxCollider;
  Ref<Rigidbody2D> rb;
  // The step: the collider's height (size.y) as stored, unscaled, used as a world distance.
  float width = 0;
  float speed = -0.3f;  // world units per second, leftward
};

}  // namespace pa::progress
