#include "platform/scene/bound_event.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace pa {

void invoke(const BoundEvent& event, World& world) {
  for (const BoundCall& call : event) {
    GameObject* o = world.resolve(call.object);
    if (!o || call.slot >= o->components().size() || !call.method) continue;
    call.method->call(*o->components()[call.slot], call.argument.value_or(0));
  }
}

}  // namespace pa
