// Designer-bound calls: a list of component methods, by name, that a scene file wires to an
// event (a button's click, a timer's tick) and that the event calls in order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/object_ref.h"

namespace pa {

struct ClassOperation;
struct MethodInfo;
class SceneContext;

// One designer-bound call: a method of a component, by name, with an optional integer; or a
// class-level operation, which needs no object and so outlives every copy of the class.
struct BoundCall {
  ObjectRef object;
  std::uint32_t slot = 0;
  const MethodInfo* method = nullptr;
  std::optional<std::int32_t> argument;
  const ClassOperation* operation = nullptr;
};
using BoundEvent = std::vector<BoundCall>;

// Calls the bound methods of an event in order, skipping targets that no longer exist.
void invoke(const BoundEvent& event, SceneContext& context);

}  // namespace pa
