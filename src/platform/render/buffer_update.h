// What of a GPU buffer to write so that it holds a pass's new data: nothing when the data is
// what it already holds, the one span from the first to the last byte that differs when the
// size is the same (a dragged piece moves only its own vertices), or all of it otherwise.
//
// Plain data, free of any graphics API, so that the choice can be tested on its own.
#pragma once

#include <cstddef>

namespace pa {

struct BufferUpdate {
  enum Kind { kNone, kSpan, kWhole };
  Kind kind = kNone;
  std::size_t first = 0, count = 0;  // bytes, for a span
};

// The offset of the first byte at which `a` and `b` differ; `bytes` when they are alike.
std::size_t firstDifference(const void* a, const void* b, std::size_t bytes);

BufferUpdate planBufferUpdate(const void* held, std::size_t heldBytes, const void* next,
                              std::size_t nextBytes);

}  // namespace pa
