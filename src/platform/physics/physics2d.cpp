/*
 * Keeps the set of live colliders and feeds their shapes and placements to the point index.
 * Registration and shape changes only mark the object dirty in the world; the next query drains
 * those marks through sync() and update() before it searches, so its answer reflects the pending
 * changes.
 */
#include "platform/physics/physics2d.h"

#include "platform/physics/colliders.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace pa {

std::uint32_t Physics2D::add(Collider2D& collider) {
  const std::uint32_t id = nextId_++;
  colliders_.emplace(id, &collider);
  world_.trackCollider(collider.object(), +1);
  world_.markPhysicsDirty(collider.object());
  return id;
}

void Physics2D::remove(Collider2D& collider) {
  // A collider that is not registered stops here, so the world's tracking count drops once per
  // registration.
  if (colliders_.erase(collider.colliderId()) == 0) return;
  index_.remove(collider.colliderId());
  world_.trackCollider(collider.object(), -1);
}

void Physics2D::shapeChanged(Collider2D& collider) {
  world_.markPhysicsDirty(collider.object());
}

void Physics2D::update(Collider2D& c) {
  const GameObject& o = c.object();
  if (!c.enabled() || !o.activeInHierarchy()) {
    // The collider stays in colliders_, so a later update can index it again.
    index_.remove(c.colliderId());
    return;
  }
  const Vec3 p = o.position();
  const Vec3 s = o.lossyScale();
  index_.set(c.colliderId(), c.shape(),
             Placement2D{{p.x, p.y}, o.rotation().zAngleRadians(), {s.x, s.y}}, o.layer(),
             o.raisedAt());
}

void Physics2D::sync() {
  for (ObjectRef r : world_.takePhysicsDirty()) {
    GameObject* o = world_.resolve(r);
    // The object may be gone since it was marked.
    if (!o) continue;
    for (const auto& comp : o->components())
      if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && colliders_.count(c->colliderId()))
        update(*c);
  }
}

Collider2D* Physics2D::colliderAt(Vec2 point, std::uint32_t skipLayers) {
  // A covered point returns before sync(), leaving pending changes for a later query.
  if (covers_ && covers_(point)) return nullptr;
  sync();
  const auto id = index_.colliderAt(point, skipLayers);
  if (!id) return nullptr;
  auto it = colliders_.find(*id);
  return it == colliders_.end() ? nullptr : it->second;
}

GameObject* Physics2D::objectAt(Vec2 point, std::uint32_t skipLayers) {
  Collider2D* c = colliderAt(point, skipLayers);
  return c ? &c->object() : nullptr;
}

}  // namespace pa
