// 2D colliders: the shapes that the pointer query hits.
//
// A collider takes part while it is created, enabled and its object active. Its placement comes
// from its object's world transform; changes to the transform, layer or activity reach the
// physics index on the next query. After changing a shape field from code, call shapeChanged().
#pragma once

#include <cstdint>

#include "platform/physics/collider_shape.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

namespace pa {

class Collider2D : public Component {
 public:
  void onCreate() override;
  void onDestroy() override;
  virtual ColliderShape shape() const = 0;
  void shapeChanged();
  // Creation order among colliders; the pointer query prefers the lowest.
  std::uint32_t colliderId() const { return colliderId_; }

 private:
  std::uint32_t colliderId_ = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};  // full width and height, local units (the object's scale applies)
  Vec2 offset;      // centre, local units
  ColliderShape shape() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // local units
  Vec2 offset;
  ColliderShape shape() const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  // Closed paths in local units (a mainland and its islands); a point inside an odd number of
  // paths is inside, so a path within another is a hole.
  Paths paths;
  ColliderShape shape() const override;
};

}  // namespace pa
