// The board counters: for every board, the pieces still to place on this visit to it.
//
// Class-level state: one counter per board, shared by the board's monitor and pieces and
// counted down by the pieces as they snap. Every visit to a board (every load of a scene)
// starts its counter again at the board's piece count, on first use in that visit: the first
// frame of the board's monitor or the first count-down by one of its pieces, whichever comes
// first. So a board left half done, or finished, plays as new the next time it is opened.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "boards/catalogue.h"
#include "platform/runtime/runtime.h"

namespace pa::boards {

class BoardCounters {
 public:
  // `visit` tells visits apart: the runtime's count of scene loads.
  std::int32_t& remainingPieces(BoardId id, std::uint64_t visit) {
    auto& slot = counters_[id.index()];
    if (!slot || slot->visit != visit) slot = Counter{visit, boardSpec(id).pieces};
    return slot->remaining;
  }
  // Whether the counter has been used on this visit (for the driver's reports).
  bool used(BoardId id, std::uint64_t visit) const {
    const auto& slot = counters_[id.index()];
    return slot && slot->visit == visit;
  }

 private:
  struct Counter {
    std::uint64_t visit;
    std::int32_t remaining;
  };
  std::array<std::optional<Counter>, kBoardCount> counters_{};
};

// The counter of a board on the visit under way.
inline std::int32_t& remainingPieces(Runtime& rt, BoardId id) {
  return rt.classState<BoardCounters>().remainingPieces(id, rt.sceneLoadCount());
}

}  // namespace pa::boards
