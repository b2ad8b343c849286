// The set of live scene objects, and the lifecycle of their components.
//
// The world hands out ObjectRefs with generations, so a reference to a destroyed object
// resolves to nothing. Destroying is immediate for everyone who looks (the reference goes dead
// at once), while the memory is released at the end of the frame, so a component may destroy
// its own object and return safely.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

namespace pa {

class GameObject;
class SceneContext;

// The order in which a frame runs the components' entry points. Nothing may depend on it.
enum class FrameOrder { Forward, Backward, Shuffled };

class World {
 public:
  explicit World(SceneContext& context);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameObject& createObject(std::string name, ObjectRef parent = {});
  // An object as `def` describes it, below `parent` (none: a root).
  GameObject& createObject(const ObjectDef& def, ObjectRef parent);
  GameObject* resolve(ObjectRef ref) const;
  bool alive(ObjectRef ref) const { return resolve(ref) != nullptr; }
  template <class T>
  T* resolve(Ref<T> ref) const;
  // The component in `slot` of the object `ref` names; null if either is gone.
  Component* resolveComponent(ObjectRef ref, std::uint32_t slot) const;

  // Adds a component; it is created (onCreate) when its object is active in the hierarchy and
  // createPending() runs, which happens after a scene or template has all its fields set.
  Component& addComponent(GameObject& object, std::unique_ptr<Component> component,
                          std::string className);
  // Calls onCreate on every component whose object is active and that was never created.
  void createPending(GameObject& root);

  // Re-parents `child`; the world position is kept.
  void setParent(GameObject& child, ObjectRef parent);
  void destroy(ObjectRef ref);
  // Keeps a root object (with its children) across scene loads.
  void keepAcrossLoads(ObjectRef ref);
  bool isKept(ObjectRef ref) const;
  // Destroys every root object that is not kept.
  void destroySceneObjects();

  std::vector<ObjectRef> roots() const;
  // The first live object at a slash-separated path of names from a root, or null.
  GameObject* findByPath(std::string_view path) const;

  // Created, enabled components of active objects, in creation order.
  std::vector<Component*> activeComponents() const { return liveComponents(); }
  // The created, enabled components of active objects whose class is exactly T, in creation
  // order: what activeComponents() holds of T, found without looking at every component.
  template <class T>
  std::vector<T*> activeOfType() const;
  // Called as a component is enabled or disabled, so the frame's lists follow.
  void componentStateChanged(Component& component);

  // The frame's entry points, in the configured order.
  void startPending();
  void runFrame();
  void setFrameOrder(FrameOrder order, std::uint64_t shuffleSeed = 1);
  // Frees destroyed objects; called at the end of every frame.
  void collectGarbage();
  // Something may start in the next frame, or was destroyed in this one: the world changed
  // in a way that the next frame's components may answer.
  bool startsWaiting() const { return startQueueChanged_; }
  bool destroyedWaiting() const { return !graveyard_.empty(); }

  // Objects whose transform, layer or activity changed since the physics last looked.
  std::vector<ObjectRef> takePhysicsDirty();
  void markPhysicsDirty(GameObject& object);
  // Colliders on an object make its moves interesting to the physics.
  void trackCollider(GameObject& object, int delta);
  // The next stamp of GameObject::raisedAt(); stamps only grow.
  std::uint64_t nextRaise() { return ++lastRaise_; }
  // Brings an object (and its descendants) to the top among its equals, as a move does.
  void raise(GameObject& object);
  // The colliders of every live object are re-read (used when physics first attaches).
  std::size_t objectCount() const { return liveCount_; }

 private:
  friend class GameObject;
  void activationChanged(GameObject& object);
  // Recomputes the cached activeInHierarchy of `object` and its descendants.
  void refreshActive(GameObject& object, bool parentActive);
  void destroyRecursive(GameObject& object);
  std::vector<Component*> liveComponents() const;
  static bool live(const Component& c);
  // Puts a started component into the frame list, or takes it out, as its state says.
  void refreshFrameEntry(Component& c);
  void tidyFrameList();

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  SceneContext& context_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<Component*> components_;  // creation order; destroyed ones leave at collection
  // The same, by exact class.
  std::unordered_map<std::type_index, std::vector<Component*>> byType_;
  // Created components that have not started yet; they start once they are live.
  std::vector<Component*> startQueue_;
  bool startQueueChanged_ = false;  // something may have become ready to start
  // Started, live components with frame work; kept in creation order before each frame.
  std::vector<Component*> frameList_;
  bool frameListUnsorted_ = false;
  bool frameListStale_ = false;    // some entries wait to leave
  std::vector<Component*> batch_;  // the frame's snapshot of a list
  std::vector<ObjectRef> rootOrder_;
  std::vector<ObjectRef> physicsDirty_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t lastRaise_ = 0;
  std::size_t liveCount_ = 0;
  FrameOrder order_ = FrameOrder::Forward;
  std::mt19937_64 shuffle_{1};
};

template <class T>
std::vector<T*> World::activeOfType() const {
  std::vector<T*> out;
  const auto it = byType_.find(std::type_index(typeid(T)));
  if (it == byType_.end()) return out;
  for (Component* c : it->second)
    if (live(*c)) out.push_back(static_cast<T*>(c));
  return out;
}

template <class T>
T* World::resolve(Ref<T> ref) const {
  return dynamic_cast<T*>(resolveComponent(ref.object, ref.slot));
}

}  // namespace pa
