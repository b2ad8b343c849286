// A scene object: name, tag, layer, active flag, transform, children and components.
//
// Positions are kept local to the parent; world values are composed on request and kept until
// the object or an ancestor moves, so moving a parent moves its children. Objects are owned by the
// World; hold an ObjectRef, not a pointer, across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa {

class World;

class GameObject {
 public:
  GameObject(World& world, ObjectRef ref) : world_(&world), ref_(ref) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  ObjectRef ref() const { return ref_; }
  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date as the object or an ancestor is shown or hidden.
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  // Showing an object creates the components of it and its children that were never active.
  void setActive(bool active);

  ObjectRef parent() const { return parent_; }
  const std::vector<ObjectRef>& children() const { return children_; }
  GameObject* child(std::size_t index) const;
  // A slash-separated path of names from the root, for messages and the driver.
  std::string path() const;

  // Transform. World values compose the parent chain: rotation and scale of the parent apply.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  // The product of the scales up the chain (exact without rotations in between).
  Vec3 lossyScale() const;
  // Maps a point from this object's local space into the world.
  Vec3 localToWorld(Vec3 local) const;

  // When the object last came to the top among its equals: it was created, shown or moved (or
  // an ancestor was), or its draw group's draw order was set. Higher is more recent; the
  // pointer query and the drawing of equal draw orders both put the most recent on top.
  std::uint64_t raisedAt() const { return raisedAt_; }

  // Components, in the order in which they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first component registered under `className`, or null.
  Component* componentByClass(std::string_view className) const;
  // This object first, then its descendants depth-first in child order; inactive ones too.
  template <class T>
  T* getComponentInChildren() const;

 private:
  friend class World;
  void transformChanged();

  World* world_;
  ObjectRef ref_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool destroyed_ = false;
  ObjectRef parent_;
  std::vector<ObjectRef> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
  int colliderCount_ = 0;
  bool physicsDirty_ = false;
  std::uint64_t raisedAt_ = 0;
  // World values as last composed; a bit per value says it must be composed again.
  enum : unsigned char { kPositionStale = 1, kRotationStale = 2, kScaleStale = 4, kAllStale = 7 };
  mutable unsigned char worldStale_ = kAllStale;
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_;
};

}  // namespace pa

#include "platform/scene/world.h"

namespace pa {
template <class T>
T* GameObject::getComponentInChildren() const {
  if (T* t = getComponent<T>()) return t;
  for (ObjectRef c : children_)
    if (GameObject* o = world_->resolve(c))
      if (T* t = o->getComponentInChildren<T>()) return t;
  return nullptr;
}
}  // namespace pa
