// Moving bodies and trigger volumes: 2D rigid bodies that their velocity moves each physics
// step, and 3D box colliders whose triggers report entries.
//
// Trigger entries are found during the physics step and buffered; the runtime delivers them
// afterwards, at one point of the frame, so that no component runs in the middle of the step.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa {

class Rigidbody2D : public Component {
 public:
  Vec2 velocity;  // world units per second

  void onCreate() override;
  void onDestroy() override;
};

class BoxCollider3D : public Component {
 public:
  Vec3 center;         // local units
  Vec3 size{1, 1, 1};  // full extents, local units (the object's scale applies)
  bool isTrigger = false;

  void onCreate() override;
  void onDestroy() override;

  // The world-space box, axis-aligned (rotation is ignored: triggers are upright boxes).
  void worldBounds(Vec3& min, Vec3& max) const;
};

// One step: moves bodies, then finds colliders that entered triggers since the last step.
// Bodies and 3D colliders sign in when they are created and out when they are destroyed, so a
// step visits only them; those on inactive objects or disabled are passed over.
class PhysicsStepper {
 public:
  struct Entry {
    ObjectRef trigger;  // the trigger's object
    ObjectRef other;    // the object whose collider entered
  };
  std::vector<Entry> step(float dt);
  // Whether the last step moved a body: the next one will move it again.
  bool moved() const { return moved_; }

  void add(Rigidbody2D& body) { bodies_.push_back(&body); }
  void remove(Rigidbody2D& body) { std::erase(bodies_, &body); }
  void add(BoxCollider3D& collider) { colliders_.push_back(&collider); }
  void remove(BoxCollider3D& collider) { std::erase(colliders_, &collider); }

 private:
  std::vector<Rigidbody2D*> bodies_;                            // in creation order
  std::vector<BoxCollider3D*> colliders_;                       // in creation order
  std::set<std::pair<std::uint64_t, std::uint64_t>> touching_;  // component serials
  bool moved_ = false;
};

}  // namespace pa
