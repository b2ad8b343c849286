/*
 * Ties 2D colliders to the physics of the context that runs them: creation registers the collider
 * and keeps the id it gets, destruction withdraws it. shape() builds a new description from the
 * current fields on every call, so an edited field reaches the index only when the collider's
 * object is next marked dirty and synced.
 */
#include "platform/physics/colliders.h"

#include "platform/physics/physics2d.h"
#include "platform/physics/physics_context.h"

namespace pa {

void Collider2D::onCreate() {
  colliderId_ = physicsContext(*this).physics().add(*this);
}
void Collider2D::onDestroy() {
  physicsContext(*this).physics().remove(*this);
}
void Collider2D::shapeChanged() {
  physicsContext(*this).physics().shapeChanged(*this);
}

ColliderShape BoxCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  s.offset = offset;
  return s;
}

ColliderShape CircleCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.radius = radius;
  s.offset = offset;
  return s;
}

ColliderShape PolygonCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.paths = paths;
  return s;
}

}  // namespace pa
