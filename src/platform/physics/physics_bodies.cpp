/*
 * Moves 2D bodies by their velocity and reports which 3D box colliders have newly begun to overlap
 * a trigger. Components enter the stepper's lists in onCreate() and leave in onDestroy(), so the
 * raw pointers there stay valid. step() moves bodies before it tests boxes, so entries reflect the
 * new positions.
 */
#include "platform/physics/physics_bodies.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_context.h"
#include "platform/scene/game_object.h"

namespace pa {

void BoxCollider3D::worldBounds(Vec3& min, Vec3& max) const {
  const Vec3 s = object().lossyScale();
  const Vec3 c = object().localToWorld(center);
  // The absolute value keeps min below max under a mirroring scale: size 2 at scale -3 gives a
  // half extent of 3.
  const Vec3 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                  std::fabs(size.z * s.z) * 0.5f};
  min = c - half;
  max = c + half;
}

void Rigidbody2D::onCreate() {
  physicsContext(*this).physicsStepper().add(*this);
}
void Rigidbody2D::onDestroy() {
  physicsContext(*this).physicsStepper().remove(*this);
}
void BoxCollider3D::onCreate() {
  physicsContext(*this).physicsStepper().add(*this);
}
void BoxCollider3D::onDestroy() {
  physicsContext(*this).physicsStepper().remove(*this);
}

namespace {
template <class T>
std::vector<T*> working(const std::vector<T*>& all) {
  std::vector<T*> out;
  for (T* c : all)
    if (c->enabled() && c->object().activeInHierarchy()) out.push_back(c);
  return out;
}
}  // namespace

std::vector<PhysicsStepper::Entry> PhysicsStepper::step(float dt) {
  const std::vector<Rigidbody2D*> bodies = working(bodies_);
  const std::vector<BoxCollider3D*> colliders = working(colliders_);
  moved_ = false;
  for (Rigidbody2D* b : bodies) {
    if (b->velocity == Vec2{}) continue;
    moved_ = true;
    const Vec3 p = b->object().position();
    b->object().setPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
  }

  std::vector<Entry> entries;
  std::set<std::pair<std::uint64_t, std::uint64_t>> now;
  for (BoxCollider3D* t : colliders) {
    if (!t->isTrigger) continue;
    Vec3 tmin, tmax;
    t->worldBounds(tmin, tmax);
    for (BoxCollider3D* o : colliders) {
      if (o == t || &o->object() == &t->object()) continue;
      Vec3 omin, omax;
      o->worldBounds(omin, omax);
      // Boxes that merely share a face count as overlapping.
      const bool overlap = tmin.x <= omax.x && omin.x <= tmax.x && tmin.y <= omax.y &&
                           omin.y <= tmax.y && tmin.z <= omax.z && omin.z <= tmax.z;
      if (!overlap) continue;
      // The trigger comes first in the key, so two overlapping triggers yield two entries, one for
      // each.
      const auto key = std::make_pair(t->serial(), o->serial());
      now.insert(key);
      if (!touching_.count(key)) entries.push_back({t->objectRef(), o->objectRef()});
    }
  }
  // Pairs no longer overlapping, or with a collider now disabled or inactive, drop out here and
  // are reported again when they next meet.
  touching_ = std::move(now);
  return entries;
}

}  // namespace pa
