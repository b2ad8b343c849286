// Distinct points are numbered in order of first appearance; equal means equal bits.
#include "platform/render/distinct_points.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

TEST(DistinctPoints, NumbersEachPointByItsFirstAppearance) {
  const Vec2 points[] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 1}, {2, 2}, {1, 0}, {-0.0f, 0}};
  DistinctPoints d;
  d.number(points, std::size(points));
  const std::vector<std::uint32_t> want = {0, 1, 2, 0, 2, 3, 1, 4};  // -0 is a point of its own
  EXPECT_EQ(d.numbers(), want);
  ASSERT_EQ(d.distinct().size(), 5u);
  for (std::size_t i = 0; i < std::size(points); ++i)
    EXPECT_EQ(d.distinct()[d.numbers()[i]], points[i]);

  // Used again, with more points than the table held: nothing of the last call is left.
  std::vector<Vec2> grid;
  for (int i = 0; i < 300; ++i) grid.push_back({float(i % 20), float(i / 20 % 10)});
  d.number(grid.data(), grid.size());
  EXPECT_EQ(d.distinct().size(), 200u);
  EXPECT_EQ(d.numbers()[250], d.numbers()[50]);
  EXPECT_EQ(d.distinct()[199], (Vec2{19, 9}));
}

}  // namespace
}  // namespace pa
