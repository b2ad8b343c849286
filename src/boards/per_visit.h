// A number per board that lives for one visit to the board: started again, at a value given on
// first use, on every load of a scene. The board counters and the hints taken are such numbers;
// each kind is class-level state of its own, told apart by `Kind`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "boards/catalogue.h"

namespace pa::boards {

template <class Kind>
class PerVisit {
 public:
  // The number of board `id` on visit `visit` (the runtime's count of scene loads), `start`
  // when the visit has not used it yet.
  std::int32_t& on(BoardId id, std::uint64_t visit, std::int32_t start) {
    auto& slot = values_[id.index()];
    if (!slot || slot->visit != visit) slot = Value{visit, start};
    return slot->value;
  }
  // Whether the visit has used it.
  bool used(BoardId id, std::uint64_t visit) const {
    const auto& slot = values_[id.index()];
    return slot && slot->visit == visit;
  }

 private:
  struct Value {
    std::uint64_t visit;
    std::int32_t value;
  };
  std::array<std::optional<Value>, kBoardCount> values_{};
};

}  // namespace pa::boards
