/*
 * Numbers points through a hash table keyed on their bit patterns: each point either finds the
 * number of an earlier equal or takes the next one. All three tables are reset on each call.
 */
#include "platform/render/distinct_points.h"

#include <algorithm>
#include <cstring>

namespace pa {
namespace {

std::uint64_t bitsOf(Vec2 p) {
  std::uint32_t x = 0, y = 0;
  std::memcpy(&x, &p.x, sizeof x);
  std::memcpy(&y, &p.y, sizeof y);
  return (std::uint64_t{y} << 32) | x;
}

}  // namespace

void DistinctPoints::number(const Vec2* points, std::size_t count) {
  distinct_.clear();
  numbers_.clear();
  numbers_.reserve(count);
  // At most half full, so that a search ends soon.
  std::size_t size = 16;
  // Kept in step with the size, which is 2^(64 - shift), so the product's top bits index the table
  // exactly: 20 points give size 64 and shift 58.
  int shift = 60;
  while (size < 2 * count) {
    size *= 2;
    --shift;
  }
  slots_.assign(size, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t key = bitsOf(points[i]);
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    // The mask wraps the probe because the size is a power of two; the free half guarantees an
    // end.
    for (;; slot = (slot + 1) & (size - 1)) {
      const std::uint32_t held = slots_[slot];
      if (held == 0) {
        distinct_.push_back(points[i]);
        slots_[slot] = static_cast<std::uint32_t>(distinct_.size());
        numbers_.push_back(static_cast<std::uint32_t>(distinct_.size() - 1));
        break;
      }
      if (bitsOf(distinct_[held - 1]) == key) {
        numbers_.push_back(held - 1);
        break;
      }
    }
  }
}

}  // namespace pa
