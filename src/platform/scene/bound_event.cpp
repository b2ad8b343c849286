/*
 * Carries out an event's calls in order, through a class-level operation or a component's method,
 * passing 0 where no argument was bound.
 */
#include "platform/scene/bound_event.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/world.h"

namespace pa {

void invoke(const BoundEvent& event, SceneContext& context) {
  for (const BoundCall& call : event) {
    if (call.operation) {
      call.operation->call(context.runtime(), call.argument.value_or(0));
      continue;
    }
    GameObject* o = context.world().resolve(call.object);
    // The slot is only an index, so it is checked against the components the object has now.
    if (!o || call.slot >= o->components().size() || !call.method) continue;
    call.method->call(*o->components()[call.slot], call.argument.value_or(0));
  }
}

}  // namespace pa
