/*
 * Keeps an object's local transform and composes its world values on demand. The transform setters
 * end in transformChanged(), which marks the cached world values of the object and its descendants
 * stale; position(), rotation() and lossyScale() each recompute their own value at the next read.
 * Parents and children are ObjectRefs resolved through the World at each use, so a parent that
 * does not resolve leaves the object acting as a root.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

namespace pa {

void GameObject::setLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  if (colliderCount_ > 0) world_->markPhysicsDirty(*this);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->activationChanged(*this);
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? world_->resolve(children_[index]) : nullptr;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (GameObject* o = world_->resolve(parent_); o; o = o->world_->resolve(o->parent_))
    p = o->name_ + "/" + p;
  return p;
}

Component* GameObject::componentByClass(std::string_view className) const {
  for (const auto& c : components_)
    if (c->className() == className) return c.get();
  return nullptr;
}

// The walk does not stop at objects that are already stale, because each descendant also needs a
// new raisedAt_ and its physics mark.
void GameObject::transformChanged() {
  raisedAt_ = world_->nextRaise();
  worldStale_ = kAllStale;
  if (colliderCount_ > 0) world_->markPhysicsDirty(*this);
  for (ObjectRef c : children_)
    if (GameObject* o = world_->resolve(c)) o->transformChanged();
}

void GameObject::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  transformChanged();
}
void GameObject::setLocalRotation(Quat q) {
  localRotation_ = q;
  transformChanged();
}
void GameObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  transformChanged();
}

Vec3 GameObject::localToWorld(Vec3 local) const {
  // Scale first, then rotation, then the offset. With scale 2, no rotation and position x = 10,
  // local x = 1 becomes 12, which the parent then maps further.
  Vec3 p = localPosition_ + localRotation_.rotate(scaled(localScale_, local));
  if (GameObject* parent = world_->resolve(parent_)) return parent->localToWorld(p);
  return p;
}

Vec3 GameObject::position() const {
  if (worldStale_ & kPositionStale) {
    GameObject* parent = world_->resolve(parent_);
    worldPosition_ = parent ? parent->localToWorld(localPosition_) : localPosition_;
    worldStale_ &= ~kPositionStale;
  }
  return worldPosition_;
}

void GameObject::setPosition(Vec3 world) {
  GameObject* parent = world_->resolve(parent_);
  if (!parent) {
    setLocalPosition(world);
    return;
  }
  // Undoes the parent's transform in the reverse order of localToWorld(): offset, rotation, then
  // scale.
  const Vec3 rel = parent->rotation().inverse().rotate(world - parent->position());
  setLocalPosition(unscaled(rel, parent->lossyScale()));
}

Quat GameObject::rotation() const {
  if (worldStale_ & kRotationStale) {
    GameObject* parent = world_->resolve(parent_);
    worldRotation_ = parent ? parent->rotation() * localRotation_ : localRotation_;
    worldStale_ &= ~kRotationStale;
  }
  return worldRotation_;
}

void GameObject::setRotation(Quat world) {
  GameObject* parent = world_->resolve(parent_);
  // Chosen so that the parent's rotation times the local one gives `world` again in rotation().
  setLocalRotation(parent ? parent->rotation().inverse() * world : world);
}

Vec3 GameObject::lossyScale() const {
  if (worldStale_ & kScaleStale) {
    GameObject* parent = world_->resolve(parent_);
    worldScale_ = parent ? scaled(parent->lossyScale(), localScale_) : localScale_;
    worldStale_ &= ~kScaleStale;
  }
  return worldScale_;
}

}  // namespace pa
