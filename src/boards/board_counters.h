// The board counters: for every board, the pieces still to place on this visit to it.
//
// Class-level state: one counter per board, shared by the board's monitor and pieces and
// counted down by the pieces as they snap. Every visit to a board (every load of a scene)
// starts its counter again at the board's piece count, on first use in that visit: the first
// frame of the board's monitor or the first count-down by one of its pieces, whichever comes
// first. So a board left half done, or finished, plays as new the next time it is opened.
#pragma once

#include <cstdint>

#include "boards/per_visit.h"
#include "platform/runtime/runtime.h"

namespace pa::boards {

class BoardCounters : public PerVisit<BoardCounters> {
 public:
  std::int32_t& remainingPieces(BoardId id, std::uint64_t visit) {
    return on(id, visit, boardSpec(id).pieces);
  }
};

// The counter of a board on the visit under way.
inline std::int32_t& remainingPieces(Runtime& rt, BoardId id) {
  return rt.classState<BoardCounters>().remainingPieces(id, rt.sceneLoadCount());
}

}  // namespace pa::boards
