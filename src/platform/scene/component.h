// The base of every behaviour that a scene attaches to an object.
//
// A component has three optional entry points: onCreate (when its object first becomes active
// in the hierarchy, after the scene file's fields are set), onStart (once, before its first
// frame) and onFrame (every frame while its object is active and the component enabled);
// onDestroy tells the runtime's own components (colliders) that their object goes.
// Components are owned by their object; everyone else refers to them with Ref<T>.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/object_ref.h"
#include "platform/core/routine.h"

namespace pa {

class GameObject;
class Runtime;
class SceneContext;

class Component {
 public:
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onStart() {}
  // A component without frame work leaves this one alone; the world stops calling it once it
  // has seen this default run.
  virtual void onFrame() { frameWork_ = false; }
  // When its object is destroyed (also by a scene load), if it was ever created.
  virtual void onDestroy() {}
  // When a 3D collider of `other` enters a trigger on this component's object.
  virtual void onTriggerEnter(GameObject& /*other*/) {}

  GameObject& object() const { return *owner_; }
  ObjectRef objectRef() const;
  // The whole runtime, for the game's components. The runtime's own parts, which lie below it,
  // use context() and their part's context (physicsContext() and the like) instead.
  Runtime& runtime() const { return *runtime_; }
  SceneContext& context() const { return *context_; }
  // The name under which the registry built this component ("PolandpiecesScript1").
  const std::string& className() const { return className_; }
  std::uint32_t slot() const { return slot_; }
  // Creation order within the program run; never reused.
  std::uint64_t serial() const { return serial_; }
  // A typed reference to this component.
  template <class T>
  Ref<T> refAs() const {
    return {objectRef(), slot_};
  }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool created() const { return created_; }
  bool started() const { return started_; }

  // Starts a routine owned by this component; its first step runs before this returns.
  void startRoutine(Routine routine);
  // Calls the method registered under `method` on this component after `seconds` of game time.
  void invokeLater(std::string_view method, float seconds);
  // Calls the method registered under `method` now; false (and logged) when there is none.
  bool callMethod(std::string_view method);

 protected:
  // Says that onFrame has nothing more to do for the rest of this component's life, so the
  // frame stops calling it.
  void endFrameWork();

 private:
  friend class World;
  GameObject* owner_ = nullptr;
  SceneContext* context_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::string className_;
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;  // creation order, for the frame order switch
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool frameWork_ = true;     // until the default onFrame has run once
  bool inFrameList_ = false;  // it belongs in the world's frame list
  bool frameListed_ = false;  // it is in the list (perhaps waiting to leave)
};

}  // namespace pa
