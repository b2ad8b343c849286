/*
 * Owns the scene objects in reusable slots and takes their components through create, start, frame
 * and destroy. Components are created by createPending(), started in rounds by startPending(), and
 * then run by runFrame() from a frame list that follows their state. Destroying an object kills
 * its references at once but parks its memory in a graveyard, so raw component pointers held by
 * the running loops stay valid until collectGarbage(). Changes in activity flow down the tree
 * through refreshActive(), which keeps the cached flags and the frame list in step.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_context.h"

namespace pa {

World::World(SceneContext& context) : context_(context) {
  slots_.emplace_back();  // index 0 stays null
}

World::~World() {
  // Components may look at other objects while they go; drop references first, then objects.
  components_.clear();
  graveyard_.clear();
  slots_.clear();
}

// Reuses the slot freed last, or appends a new one. A parent that does not resolve makes the
// object a root.
GameObject& World::createObject(std::string name, ObjectRef parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // The slot's generation becomes part of the reference. If slot 5 was freed at generation 1, the
  // next object there gets {5, 2}, and an old {5, 1} no longer resolves.
  slot.object = std::make_unique<GameObject>(*this, ObjectRef{index, slot.generation});
  GameObject& o = *slot.object;
  o.setName(std::move(name));
  o.raisedAt_ = nextRaise();
  ++liveCount_;
  if (GameObject* p = resolve(parent)) {
    o.parent_ = p->ref();
    o.activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(o.ref());
  } else {
    rootOrder_.push_back(o.ref());
  }
  return o;
}

GameObject& World::createObject(const ObjectDef& def, ObjectRef parent) {
  GameObject& o = createObject(def.name, parent);
  o.setTag(def.tag);
  o.setLayer(def.layer);
  // Set directly rather than through activationChanged(), so no onCreate runs while the object is
  // still being set up.
  o.activeSelf_ = def.active;
  o.activeInHierarchy_ = o.activeInHierarchy_ && def.active;  // it has no children yet
  o.setLocalPosition(def.position);
  o.setLocalRotation(def.rotation);
  o.setLocalScale(def.scale);
  return o;
}

GameObject* World::resolve(ObjectRef ref) const {
  if (ref.index == 0 || ref.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[ref.index];
  if (slot.generation != ref.generation || !slot.object) return nullptr;
  return slot.object.get();
}

Component* World::resolveComponent(ObjectRef ref, std::uint32_t slot) const {
  GameObject* o = resolve(ref);
  if (!o || slot >= o->components().size()) return nullptr;
  return o->components()[slot].get();
}

Component& World::addComponent(GameObject& object, std::unique_ptr<Component> component,
                               std::string className) {
  Component& c = *component;
  c.owner_ = &object;
  c.context_ = &context_;
  c.runtime_ = &context_.runtime();
  c.className_ = std::move(className);
  // The slot is the index the component is about to take in its object, which is how
  // resolveComponent() finds it again.
  c.slot_ = static_cast<std::uint32_t>(object.components_.size());
  c.serial_ = nextSerial_++;
  object.components_.push_back(std::move(component));
  components_.push_back(&c);
  // The typeid of the reference gives the component's actual class, the key that activeOfType()
  // looks up.
  byType_[std::type_index(typeid(c))].push_back(&c);
  return c;
}

// Goes from parent to children: an object's own components are created before those below it. An
// inactive object is passed over with its whole subtree, and activationChanged() comes back here
// when it is switched on.
void World::createPending(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  // Index loops: onCreate may add children or components.
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    Component& c = *root.components_[i];
    if (c.created_) continue;
    // Marked before onCreate, so that a nested createPending() on the same object does not create
    // it twice.
    c.created_ = true;
    startQueue_.push_back(&c);
    startQueueChanged_ = true;
    c.onCreate();
    // The object may have destroyed itself in onCreate; it is still readable because it sits in
    // the graveyard.
    if (root.destroyed_) return;
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i)
    if (GameObject* child = resolve(root.children_[i])) createPending(*child);
}

void World::activationChanged(GameObject& object) {
  const GameObject* parent = resolve(object.parent_);
  refreshActive(object, parent ? parent->activeInHierarchy_ : true);
  object.transformChanged();  // physics re-reads whether its colliders take part
  createPending(object);
}

void World::refreshActive(GameObject& object, bool parentActive) {
  const bool active = parentActive && object.activeSelf_;
  // Descendants depend on this object only through this flag, so if it stays the same nothing
  // below can change.
  if (object.activeInHierarchy_ == active) return;
  object.activeInHierarchy_ = active;
  if (active) startQueueChanged_ = true;
  for (auto& c : object.components_) refreshFrameEntry(*c);
  for (ObjectRef r : object.children_)
    if (GameObject* child = resolve(r)) refreshActive(*child, active);
}

void World::componentStateChanged(Component& component) {
  if (component.enabled_) startQueueChanged_ = true;
  refreshFrameEntry(component);
}

bool World::live(const Component& c) {
  return c.created_ && c.enabled_ && !c.owner_->destroyed_ && c.owner_->activeInHierarchy();
}

// Keeps two flags apart: inFrameList_ says whether the component belongs in the list, frameListed_
// whether its pointer is physically there. Leaving only clears the first and marks the list stale,
// and tidyFrameList() erases the pointer later.
void World::refreshFrameEntry(Component& c) {
  const bool wanted = c.started_ && c.frameWork_ && live(c);
  if (wanted == c.inFrameList_) return;
  c.inFrameList_ = wanted;
  if (!wanted) {
    frameListStale_ = true;
    return;
  }
  if (c.frameListed_) return;  // left and came back before the list was tidied
  c.frameListed_ = true;
  // Appending keeps creation order unless an older component arrives late: with serials 3 and 7
  // listed, adding 5 calls for a sort.
  if (!frameList_.empty() && frameList_.back()->serial_ > c.serial_) frameListUnsorted_ = true;
  frameList_.push_back(&c);
}

void World::tidyFrameList() {
  if (frameListStale_) {
    std::erase_if(frameList_, [](Component* c) {
      if (c->inFrameList_) return false;
      c->frameListed_ = false;
      return true;
    });
    frameListStale_ = false;
  }
  if (frameListUnsorted_) {
    std::sort(frameList_.begin(), frameList_.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    frameListUnsorted_ = false;
  }
}

void World::setParent(GameObject& child, ObjectRef parent) {
  // Read before the links change, because the same local values would mean another place under the
  // new parent.
  const Vec3 worldPos = child.position();
  const Quat worldRot = child.rotation();
  if (GameObject* old = resolve(child.parent_)) {
    std::erase(old->children_, child.ref());
  } else {
    std::erase(rootOrder_, child.ref());
  }
  GameObject* p = resolve(parent);
  if (p) {
    child.parent_ = p->ref();
    p->children_.push_back(child.ref());
  } else {
    child.parent_ = {};
    rootOrder_.push_back(child.ref());
  }
  child.transformChanged();
  // The child takes on the activity of its new parent, and a root counts as having an active one.
  refreshActive(child, p ? p->activeInHierarchy_ : true);
  child.setPosition(worldPos);
  child.setRotation(worldRot);
}

void World::destroy(ObjectRef ref) {
  GameObject* o = resolve(ref);
  if (!o) return;
  if (GameObject* p = resolve(o->parent_)) {
    std::erase(p->children_, ref);
  } else {
    std::erase(rootOrder_, ref);
  }
  destroyRecursive(*o);
}

// Children go before their parent. Only destroy() unlinks the top object from its parent, so the
// child lists walked here are not edited by the recursion itself.
void World::destroyRecursive(GameObject& object) {
  for (ObjectRef c : object.children_)
    if (GameObject* child = resolve(c)) destroyRecursive(*child);
  // Set before the components are visited, so that live() is false and refreshFrameEntry() takes
  // them out of the frame list.
  object.destroyed_ = true;
  for (auto& c : object.components_) {
    refreshFrameEntry(*c);
    // References to this object still resolve during onDestroy and the context's notification, as
    // the slot is emptied only afterwards. A component that was never created gets no onDestroy.
    if (c->created_) c->onDestroy();
  }
  context_.objectDestroyed(object);
  // Fetched only now, because onDestroy may create objects and so reallocate slots_.
  Slot& slot = slots_[object.ref().index];
  graveyard_.push_back(std::move(slot.object));
  ++slot.generation;
  freeSlots_.push_back(object.ref().index);
  --liveCount_;
}

void World::keepAcrossLoads(ObjectRef ref) {
  GameObject* o = resolve(ref);
  if (!o) return;
  if (o->parent_) setParent(*o, {});  // only whole root trees survive a load
  o->kept_ = true;
}

bool World::isKept(ObjectRef ref) const {
  GameObject* o = resolve(ref);
  return o && o->kept_;
}

void World::destroySceneObjects() {
  // Walks the copy that roots() returns, since destroy() edits rootOrder_. A root that another
  // one's onDestroy already took is dead by then, and destroying it does nothing.
  for (ObjectRef r : roots())
    if (!isKept(r)) destroy(r);
}

std::vector<ObjectRef> World::roots() const {
  std::vector<ObjectRef> out;
  for (ObjectRef r : rootOrder_)
    if (alive(r)) out.push_back(r);
  return out;
}

// Takes the first match at each level and never backtracks. For "a/b" with two roots named "a",
// only the first is searched for "b".
GameObject* World::findByPath(std::string_view path) const {
  std::vector<ObjectRef> level = roots();
  GameObject* found = nullptr;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    found = nullptr;
    for (ObjectRef r : level) {
      GameObject* o = resolve(r);
      if (o && o->name() == name) {
        found = o;
        break;
      }
    }
    if (!found || slash == std::string_view::npos) return found;
    path.remove_prefix(slash + 1);
    level = found->children();
  }
}

std::vector<Component*> World::liveComponents() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (Component* c : components_)
    if (live(*c)) out.push_back(c);
  return out;
}

void World::startPending() {
  // Starting may create further objects whose components must start before their first frame.
  // Each round starts, in creation order, the waiting components that are live as it begins.
  while (startQueueChanged_) {
    startQueueChanged_ = false;
    batch_.clear();
    for (Component* c : startQueue_)
      if (!c->started_ && live(*c)) batch_.push_back(c);
    // Components that are not live stay in the queue, and the flag stays false until some change
    // of state sets it again.
    if (batch_.empty()) break;
    std::sort(batch_.begin(), batch_.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    for (Component* c : batch_) {
      // Only destruction is checked again here; a component that an earlier start in this round
      // disabled still starts.
      if (c->started_ || c->owner_->destroyed_) continue;
      // Must precede refreshFrameEntry(), which admits only started components.
      c->started_ = true;
      refreshFrameEntry(*c);
      c->onStart();
    }
    std::erase_if(startQueue_, [](const Component* c) { return c->started_; });
    startQueueChanged_ = true;  // look again for what the starts made ready
  }
}

void World::runFrame() {
  tidyFrameList();
  // Runs over a snapshot, because onFrame may change the frame list; what joins during the frame
  // waits for the next one.
  batch_.assign(frameList_.begin(), frameList_.end());
  if (order_ == FrameOrder::Backward) std::reverse(batch_.begin(), batch_.end());
  if (order_ == FrameOrder::Shuffled) std::shuffle(batch_.begin(), batch_.end(), shuffle_);
  for (Component* c : batch_) {
    // Skip what an earlier component destroyed, disabled or hid in this frame.
    if (c->owner_->destroyed_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
    c->onFrame();
    if (!c->frameWork_) refreshFrameEntry(*c);
  }
}

// Reseeding restarts the shuffle sequence, so the same seed repeats the same orders for the same
// lists.
void World::setFrameOrder(FrameOrder order, std::uint64_t shuffleSeed) {
  order_ = order;
  shuffle_.seed(shuffleSeed);
}

void World::collectGarbage() {
  if (graveyard_.empty()) return;
  // Reads the owner, so every list must be purged before the graveyard frees the objects and their
  // components.
  auto gone = [](const Component* c) { return c->owner_->destroyed_; };
  std::erase_if(components_, gone);
  for (auto& [type, list] : byType_) std::erase_if(list, gone);
  std::erase_if(startQueue_, gone);
  tidyFrameList();
  graveyard_.clear();
}

void World::markPhysicsDirty(GameObject& object) {
  // The flag keeps an object from being queued twice; takePhysicsDirty() clears it so that later
  // changes queue it again.
  if (object.physicsDirty_) return;
  object.physicsDirty_ = true;
  physicsDirty_.push_back(object.ref());
}

void World::raise(GameObject& object) {
  object.transformChanged();
}

void World::trackCollider(GameObject& object, int delta) {
  object.colliderCount_ += delta;
}

// Hands over the queue and leaves it empty. The result may hold references to objects destroyed
// since they were marked, so the caller has to resolve each one.
std::vector<ObjectRef> World::takePhysicsDirty() {
  std::vector<ObjectRef> out;
  out.swap(physicsDirty_);
  for (ObjectRef r : out)
    if (GameObject* o = resolve(r)) o->physicsDirty_ = false;
  return out;
}

}  // namespace pa
