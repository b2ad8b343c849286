// The hints taken on each board during the visit under way: counted as a hint shows, read by
// the board's stars. Class-level state like the board counters, and started again at 0 on
// every visit to a board, the same way (see board_counters.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "boards/catalogue.h"
#include "platform/runtime/runtime.h"

namespace pa::boards {

class BoardHints {
 public:
  // `visit` tells visits apart: the runtime's count of scene loads.
  std::int32_t& used(BoardId id, std::uint64_t visit) {
    auto& slot = hints_[id.index()];
    if (!slot || slot->visit != visit) slot = Count{visit, 0};
    return slot->used;
  }

 private:
  struct Count {
    std::uint64_t visit;
    std::int32_t used;
  };
  std::array<std::optional<Count>, kBoardCount> hints_{};
};

// The hints taken on a board on the visit under way.
inline std::int32_t& hintsUsed(Runtime& rt, BoardId id) {
  return rt.classState<BoardHints>().used(id, rt.sceneLoadCount());
}

}  // namespace pa::boards
