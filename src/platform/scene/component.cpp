#include "platform/scene/component.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace pa {

ObjectRef Component::objectRef() const {
  return owner_->ref();
}

void Component::startRoutine(Routine routine) {
  runtime().routines().start(*this, std::move(routine), runtime().time(), runtime().frameCount());
}

void Component::invokeLater(std::string_view method, float seconds) {
  const ClassInfo* cls = runtime().registry().find(className_);
  const MethodInfo* m = cls ? cls->method(method) : nullptr;
  if (!m || m->takesInt) {
    runtime().log().error("\"" + object().path() + "\": " + className_ + " has no method \"" +
                          std::string(method) + "\" without arguments to call later");
    return;
  }
  runtime().routines().invokeLater(*this, *m, runtime().time() + seconds);
}

}  // namespace pa

namespace pa {

bool Component::callMethod(std::string_view method) {
  const ClassInfo* cls = runtime().registry().find(className_);
  const MethodInfo* m = cls ? cls->method(method) : nullptr;
  if (!m || m->takesInt) {
    runtime().log().error("\"" + object().path() + "\": " + className_ + " has no method \"" +
                          std::string(method) + "\" without arguments to call");
    return false;
  }
  m->call(*this, 0);
  return true;
}

}  // namespace pa
