// Numbers the distinct points of a list, so that triangles given corner by corner can share
// their vertices: a fan of 24 triangles around a centre is 25 points, not 72.
//
// Points are the same when their coordinates are the same floats bit for bit (a -0 beside a 0
// only costs a vertex). The tables are kept between calls, so that numbering every shape of
// every frame allocates nothing once they have grown.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace pa {

class DistinctPoints {
 public:
  // Numbers `count` points: numbers()[i] is the number of points[i], distinct()[n] the point
  // numbered n; numbers go to the points in order of first appearance.
  void number(const Vec2* points, std::size_t count);
  const std::vector<Vec2>& distinct() const { return distinct_; }
  const std::vector<std::uint32_t>& numbers() const { return numbers_; }

 private:
  std::vector<Vec2> distinct_;
  std::vector<std::uint32_t> numbers_;
  std::vector<std::uint32_t> slots_;  // open addressing: number + 1, 0 when free
};

}  // namespace pa
