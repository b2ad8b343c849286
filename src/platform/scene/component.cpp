/*
 * Passes a component's requests on to the world and the routine scheduler. Methods called by name
 * are looked up in the registry under className_, and one that takes an integer is refused like a
 * missing one. endFrameWork and setEnabled tell the world only when their flag really changes.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/world.h"

namespace pa {

ObjectRef Component::objectRef() const {
  return owner_->ref();
}

void Component::endFrameWork() {
  if (!frameWork_) return;
  frameWork_ = false;
  if (owner_) owner_->world().componentStateChanged(*this);
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner there is no world to tell, and just the flag is kept.
  if (owner_) owner_->world().componentStateChanged(*this);
}

void Component::startRoutine(Routine routine) {
  context().routines().start(*this, std::move(routine), context().time(), context().frameCount());
}

void Component::invokeLater(std::string_view method, float seconds) {
  // The lookup happens now, so a wrong name is logged at the call and not after the delay.
  const ClassInfo* cls = context().registry().find(className_);
  const MethodInfo* m = cls ? cls->method(method) : nullptr;
  if (!m || m->takesInt) {
    context().log().error("\"" + object().path() + "\": " + className_ + " has no method \"" +
                          std::string(method) + "\" without arguments to call later");
    return;
  }
  // The due time is absolute: 3 seconds asked for at time 12 gives 15.
  context().routines().invokeLater(*this, *m, context().time() + seconds);
}

}  // namespace pa

namespace pa {

bool Component::callMethod(std::string_view method) {
  const ClassInfo* cls = context().registry().find(className_);
  const MethodInfo* m = cls ? cls->method(method) : nullptr;
  if (!m || m->takesInt) {
    context().log().error("\"" + object().path() + "\": " + className_ + " has no method \"" +
                          std::string(method) + "\" without arguments to call");
    return false;
  }
  // takesInt is false here, so the 0 just fills the parameter.
  m->call(*this, 0);
  return true;
}

}  // namespace pa
