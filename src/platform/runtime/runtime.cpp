/*
 * Runs the game one frame at a time: frame() applies a waiting scene load, updates components,
 * routines and physics, then records whether the next frame may have work. A load request only
 * stores an index in pendingIndex_; applyPendingLoad reads the scene's tree, removes the current
 * scene's objects and passes the tree to build(), which instantiate() uses as well. Objects can be
 * destroyed while handlers run, so they are kept as ObjectRef and resolved before use.
 */
#include "platform/runtime/runtime.h"

#include <filesystem>

#include "platform/core/task.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"

namespace pa {

Runtime::Runtime(const Registry& registry, RuntimeOptions options,
                 std::unique_ptr<SettingsStore> settings, std::unique_ptr<Clock> clock)
    : registry_(registry),
      options_(std::move(options)),
      settings_(settings ? std::move(settings) : std::make_unique<MemorySettingsStore>()),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      content_(registry, options_.contentRoot),
      physics_(world_),
      routines_(world_, log_),
      world_(*this) {
  if (options_.randomSeed) random_.seed(*options_.randomSeed);
  world_.setFrameOrder(options_.frameOrder, options_.frameOrderSeed);
  physics_.setInterfaceCover([this](Vec2 at) {
    return interfaceCovers(world_, worldToScreen({at.x, at.y, 0}));
  });
  deltaTime_ = options_.fixedDeltaTime;
  const std::string listFile = "build_list.json";
  // A list that cannot even be looked at is read all the same, so that the reason is reported.
  std::error_code unseen;
  if (!options_.contentRoot.empty() &&
      (std::filesystem::exists(options_.contentRoot / listFile, unseen) || unseen)) {
    try {
      buildList_ = BuildList::parse(content_.readText(listFile, listFile), listFile);
    } catch (const ContentError& e) {
      log_.error(e.what());
    } catch (const std::exception& e) {
      log_.error(listFile + ": cannot be read: " + e.what());
    }
  }
}

Runtime::~Runtime() = default;

// Considers at most one camera from each active root, the one the child search returns. The first
// tagged MainCamera wins, otherwise the earliest active one in root order; null means none was
// found.
Camera* Runtime::mainCamera() {
  Camera* first = nullptr;
  for (ObjectRef r : world_.roots()) {
    GameObject* root = world_.resolve(r);
    if (!root || !root->activeInHierarchy()) continue;
    Camera* c = root->getComponentInChildren<Camera>();
    if (!c || !c->object().activeInHierarchy()) continue;
    if (c->object().tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Vec3 Runtime::screenToWorld(Vec2 screen) {
  Camera* cam = mainCamera();
  return cam ? cam->screenToWorld(screen, screenSize()) : Vec3{screen.x, screen.y, 0};
}

Vec2 Runtime::worldToScreen(Vec3 world) {
  Camera* cam = mainCamera();
  return cam ? cam->worldToScreen(world, screenSize()) : world.xy();
}

void Runtime::loadScene(std::string_view name) {
  const auto index = buildList_.indexOf(name);
  if (!index) {
    log_.error("cannot load scene \"" + std::string(name) +
               "\": it is not in the build list (build_list.json); staying in \"" +
               activeSceneName() + "\"");
    return;
  }
  pendingIndex_ = *index;
}

void Runtime::loadScene(int buildIndex) {
  if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
    log_.error("cannot load scene at build index " + std::to_string(buildIndex) +
               ": the build list has " + std::to_string(buildList_.size()) +
               " scenes; staying in \"" + activeSceneName() + "\"");
    return;
  }
  pendingIndex_ = buildIndex;
}

bool Runtime::loadSceneNow(std::string_view name) {
  // An earlier request is dropped first, so that an index pending after loadScene can only mean
  // that this name was found.
  pendingIndex_.reset();
  loadScene(name);
  if (!pendingIndex_) return false;
  const int wanted = *pendingIndex_;
  applyPendingLoad();
  return activeIndex_ == wanted;
}

std::string Runtime::activeSceneName() const {
  return activeIndex_ >= 0 ? buildList_.entries()[activeIndex_].name : std::string();
}

void Runtime::applyPendingLoad(bool inBackground) {
  if (!pendingIndex_) return;
  const int index = *pendingIndex_;
  const BuildEntry& entry = buildList_.entries()[index];
  if (options_.sceneContentReady && !options_.sceneContentReady(entry)) return;
  // A background load spans several calls: one starts the worker and returns, later ones poll
  // without blocking, and the one that finds the result ready goes on. If scene 2 is requested
  // while scene 1 is being read, calls return until 1 is done, then one drops it and starts 2. A
  // request changed back to 1 meanwhile picks up the running load.
  if (inBackground) {
    using namespace std::chrono_literals;
    const bool ready =
        backgroundLoad_.valid() && backgroundLoad_.wait_for(0s) == std::future_status::ready;
    // A load for another scene is let finish first: dropping a running one would wait for it.
    if (backgroundLoad_.valid() && backgroundIndex_ != index) {
      if (!ready) return;
      backgroundLoad_ = {};
    }
    if (!backgroundLoad_.valid()) {
      // A loader of its own, so that nothing the main thread uses is touched from the worker.
      backgroundIndex_ = index;
      // Root and file name are copied into the task, since entry refers into a build list that
      // setBuildList may replace while the worker runs.
      backgroundLoad_ =
          startTask([&registry = registry_, root = options_.contentRoot, file = entry.file] {
            return ContentLoader(registry, root).loadScene(file);
          });
      return;
    }
    if (!ready) return;
  }
  // Cleared before the read, so that a scene that fails is reported once and not tried again every
  // frame.
  pendingIndex_.reset();
  std::shared_ptr<const ObjectTree> tree;
  try {
    // get() rethrows what the worker threw, so both ways of loading share the handlers below. It
    // also leaves the future invalid, which lets the next background load start afresh.
    tree = inBackground ? backgroundLoad_.get() : content_.loadScene(entry.file);
  } catch (const ContentError& e) {
    log_.error(std::string("cannot load scene \"") + entry.name + "\": " + e.what());
    return;
  } catch (const std::exception& e) {
    // Whatever else a load throws stays in this frame too: the current scene goes on.
    log_.error(std::string("cannot load scene \"") + entry.name + "\": " + entry.file + ": " +
               e.what());
    return;
  }
  // The old scene goes only once the new tree is in hand, so the failures above leave it running.
  world_.destroySceneObjects();
  activeIndex_ = index;
  ++sceneLoads_;
  build(*tree);
}

// Works in three passes: objects with their components, then field values, then createPending on
// each root. References in the tree are indices that may point to a later object, so made must be
// full before a field is assigned, and createPending waits until the fields of the whole tree are
// set.
std::vector<ObjectRef> Runtime::build(const ObjectTree& tree, ObjectRef parent) {
  std::vector<ObjectRef> made(tree.objects.size());
  // Objects in pre-order: a parent always comes before its children.
  std::vector<ObjectRef> parentOf(tree.objects.size(), parent);
  for (std::size_t i = 0; i < tree.objects.size(); ++i) {
    const ObjectDesc& d = tree.objects[i];
    GameObject& o = world_.createObject(d, parentOf[i]);
    made[i] = o.ref();
    // If object 0 has children 1 and 3, both slots of parentOf get its ref before the loop reaches
    // them; roots keep the parent passed in.
    for (int c : d.children) parentOf[c] = o.ref();
    for (const ComponentDesc& cd : d.components)
      world_.addComponent(o, cd.cls->create(), cd.cls->name);
  }
  auto toObject = [&](const DescRef& r) { return r.object < 0 ? ObjectRef{} : made[r.object]; };
  for (std::size_t i = 0; i < tree.objects.size(); ++i) {
    GameObject* o = world_.resolve(made[i]);
    const auto& comps = tree.objects[i].components;
    for (std::size_t slot = 0; slot < comps.size(); ++slot) {
      Component& c = *o->components()[slot];
      for (const auto& entry : comps[slot].fields) {
        const auto& field = entry.first;  // plain names: lambdas capture them
        const auto& value = entry.second;
        FieldValue v = std::visit(
            [&](const auto& x) -> FieldValue {
              using X = std::decay_t<decltype(x)>;
              if constexpr (std::is_same_v<X, DescRef>) {
                if (field->kind == FieldKind::Component)
                  return ComponentHandle{toObject(x), x.slot};
                return toObject(x);
              } else if constexpr (std::is_same_v<X, DescEvent>) {
                BoundEvent out;
                for (const auto& call : x)
                  out.push_back({call.operation ? ObjectRef{} : toObject(call.target),
                                 call.target.slot, call.method, call.argument, call.operation});
                return out;
              } else if constexpr (std::is_same_v<X, std::vector<DescRef>>) {
                if (field->kind == FieldKind::ComponentList) {
                  std::vector<ComponentHandle> out;
                  for (const auto& r : x) out.push_back({toObject(r), r.slot});
                  return out;
                }
                std::vector<ObjectRef> out;
                for (const auto& r : x) out.push_back(toObject(r));
                return out;
              } else {
                return x;
              }
            },
            value);
        field->assign(c, v);
      }
    }
  }
  std::vector<ObjectRef> roots;
  for (int r : tree.roots) roots.push_back(made[r]);
  // Each root is resolved only when its turn comes, as creating an earlier one may have destroyed
  // it. Such a root is skipped here, but its ref is still returned.
  for (ObjectRef r : roots)
    if (GameObject* o = world_.resolve(r)) world_.createPending(*o);
  return roots;
}

ObjectRef Runtime::instantiate(const TemplateRef& t, Vec3 position, Quat rotation) {
  if (!t) return {};
  // Placed before its components are created, so that they see where they are.
  ObjectTree tree = t->tree;
  // Pre-order puts the root at index 0, so the tree must hold at least one object. Only the copy
  // is changed; the template keeps its own placement for later copies.
  tree.objects[0].position = position;
  tree.objects[0].rotation = rotation;
  return build(tree).front();
}

ObjectRef Runtime::instantiate(const TemplateRef& t, ObjectRef parent) {
  if (!t) return {};
  return build(t->tree, parent).front();
}

void Runtime::objectDestroyed(GameObject& object) {
  routines_.objectDestroyed(object.ref());
}

void Runtime::frame(std::optional<float> delta) {
  const std::uint64_t loadsBefore = sceneLoads_;
  applyPendingLoad(options_.loadScenesInBackground);
  assetReferences_.completePending(*this);
  deltaTime_ = delta.value_or(options_.fixedDeltaTime);
  time_ += deltaTime_;
  ++frameCount_;
  // Only clock reads from here until the copy into clockReadInFrame_ count. Reads between frames,
  // such as the one in frameNeed, are wiped here and do not keep frames coming.
  clockRead_ = false;
  world_.startPending();
  const bool clicked = deliverClicks();
  world_.runFrame();
  const std::size_t steps = routines_.step(time_, frameCount_);
  const auto entries = stepper_.step(deltaTime_);
  deliverTriggers(entries);
  // Asked before the collection, which frees the very objects this looks for.
  const bool destroyed = world_.destroyedWaiting();
  world_.collectGarbage();
  audio_.backend().update(time_);
  // The pointer is held by reference, so its edges must be read before endFrame clears them.
  const PointerState& p = input_.pointer();
  const bool touched = p.wentDown || p.wentUp || p.held || input_.backRequested();
  input_.endFrame();
  clockReadInFrame_ = clockRead_;
  eventful_ = clicked || steps > 0 || !entries.empty() || destroyed || touched ||
              stepper_.moved() || world_.startsWaiting() || sceneLoads_ != loadsBefore;
}

}  // namespace pa

namespace pa {

bool Runtime::deliverClicks() {
  std::vector<ObjectRef> queued;
  // The queue is emptied by the swap before a handler runs, so a click queued from within a
  // handler waits for the next frame and cannot disturb the loop.
  queued.swap(queuedClicks_);
  bool clicked = false;
  for (ObjectRef r : queued)
    if (GameObject* o = world_.resolve(r))
      if (auto* b = o->getComponent<Button>()) {
        b->click();
        clicked = true;
      }

  // A click is a press and a release on the same button; the topmost (latest) one wins.
  const PointerState& p = input_.pointer();
  auto buttonUnderPointer = [&] { return buttons_.topmostAt(p.position, true); };
  if (p.wentDown) {
    Button* b = buttonUnderPointer();
    pressedButton_ = b ? b->objectRef() : ObjectRef{};
  }
  if (p.wentUp) {
    Button* b = buttonUnderPointer();
    // Pressing on one button and releasing on another clicks neither. When both edges fall in one
    // frame, the press block has just set pressedButton_, so a quick tap still counts.
    if (b && b->objectRef() == pressedButton_) {
      b->click();
      clicked = true;
    }
    pressedButton_ = {};
  }
  return clicked;
}

void Runtime::deliverTriggers(const std::vector<PhysicsStepper::Entry>& entries) {
  for (const auto& e : entries) {
    GameObject* trigger = world_.resolve(e.trigger);
    GameObject* other = world_.resolve(e.other);
    if (!trigger || !other || !trigger->activeInHierarchy()) continue;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < trigger->components().size(); ++i) {
      Component& c = *trigger->components()[i];
      if (c.created() && c.enabled()) c.onTriggerEnter(*other);
      // A handler may destroy either object, and then the trigger's remaining components are not
      // told. Later entries naming a destroyed object are skipped by the resolve above.
      if (!world_.alive(e.trigger) || !world_.alive(e.other)) break;
    }
  }
}

}  // namespace pa
