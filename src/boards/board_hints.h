// The hints taken on each board during the visit under way: counted as a hint shows, read by
// the board's stars. Class-level state like the board counters, and started again at 0 on
// every visit to a board, the same way (per_visit.h).
#pragma once

#include <cstdint>

#include "boards/per_visit.h"
#include "platform/runtime/runtime.h"

namespace pa::boards {

class BoardHints : public PerVisit<BoardHints> {};

// The hints taken on a board on the visit under way.
inline std::int32_t& hintsUsed(Runtime& rt, BoardId id) {
  return rt.classState<BoardHints>().on(id, rt.sceneLoadCount(), 0);
}

}  // namespace pa::boards
