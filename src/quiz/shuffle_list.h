// Puts a list into random order, as the quiz screen does with a question's options.
//
// Every call seeds a fresh generator from the millisecond tick counter, so two calls within
// the same millisecond on lists of equal length give the same order; the options of one
// question are shuffled once per showing, which makes that harmless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/random.h"

namespace pa::quiz {

class ShuffleList {
 public:
  // A new list holding each element of `inputList` once per occurrence, in random order;
  // `inputList` is left as it is.
  template <class E>
  static std::vector<E> ShuffleListItems(const std::vector<E>& inputList, const Clock& clock) {
    std::vector<E> working(inputList.begin(), inputList.end());
    std::vector<E> result;
    result.reserve(working.size());
    TickSeededRandom random(clock);
    // Draw without replacement, keeping the remaining elements in order.
    while (!working.empty()) {
      const auto index =
          static_cast<std::size_t>(random.next(0, static_cast<std::int32_t>(working.size())));
      result.push_back(std::move(working[index]));
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
  }

 protected:
  ShuffleList() = default;
};

}  // namespace pa::quiz
