// What the scene's own code asks of whoever runs the scene: the world and its registry, the
// content, the routines, the game time and template copies.
//
// The runtime implements this and the other parts' contexts (physics, media, ui), so that
// the parts below it never name it: a component reaches these services through its
// `context()`, while the game's components, which sit above the runtime, use `runtime()`.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/object_template.h"

namespace pa {

class ContentLoader;
class GameObject;
class Log;
class Registry;
class RoutineScheduler;
class Runtime;
class World;

class SceneContext {
 public:
  virtual World& world() = 0;
  virtual const Registry& registry() const = 0;
  virtual Log& log() = 0;
  virtual ContentLoader& content() = 0;
  virtual RoutineScheduler& routines() = 0;

  // The delta of the current frame, the game time at its start plus that delta (seconds), and
  // the number of frames run so far.
  virtual float deltaTime() const = 0;
  virtual float time() const = 0;
  virtual std::uint64_t frameCount() const = 0;

  // Copies of templates: at a world position and rotation as a root object, or under a parent
  // with the template's own local values.
  virtual ObjectRef instantiate(const TemplateRef& t, Vec3 position, Quat rotation) = 0;
  virtual ObjectRef instantiate(const TemplateRef& t, ObjectRef parent) = 0;

  // Called by the world as an object goes.
  virtual void objectDestroyed(GameObject& object) = 0;

  // The slot of one class's class-level state, which outlives scene loads for the program run
  // (see classState below).
  virtual std::shared_ptr<void>& classStateSlot(std::type_index type) = 0;

  // The whole runtime, handed on unopened to the game's components (see Component::runtime).
  virtual Runtime& runtime() = 0;

 protected:
  ~SceneContext() = default;
};

// The class-level state of type T, made on first use.
template <class T>
T& classState(SceneContext& context) {
  auto& slot = context.classStateSlot(std::type_index(typeid(T)));
  if (!slot) slot = std::make_shared<T>();
  return *std::static_pointer_cast<T>(slot);
}

}  // namespace pa
