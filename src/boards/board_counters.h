// The board counters: for every board, the pieces still to place in this program run.
//
// Class-level state: one counter per board, shared by the board's monitor and pieces, kept
// across scene loads and never reset within a run. A counter takes its board's piece count on
// first use: the first frame of the board's monitor or the first count-down by one of its
// pieces, whichever comes first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "boards/catalogue.h"

namespace pa::boards {

class BoardCounters {
 public:
  std::int32_t& remainingPieces(BoardId id) {
    auto& slot = counters_[id.index()];
    if (!slot) slot = boardSpec(id).pieces;
    return *slot;
  }
  // Whether the counter has been used in this run (for the driver's reports).
  bool used(BoardId id) const { return counters_[id.index()].has_value(); }

 private:
  std::array<std::optional<std::int32_t>, kBoardCount> counters_{};
};

}  // namespace pa::boards
