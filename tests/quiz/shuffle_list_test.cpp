// ShuffleListItems: a new list, each element once per occurrence, in an order seeded from the
// millisecond tick counter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "quiz/shuffle_list.h"

namespace pa::quiz {
namespace {

// Pins the tick count that seeds the shuffle, so a test can repeat one order or step through many.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(std::int32_t ticks) : ticks_(ticks) {}
  std::int32_t millisecondTicks() const override { return ticks_; }

 private:
  std::int32_t ticks_;
};

TEST(ShuffleList, KeepsEveryOccurrenceAndLeavesTheInputAlone) {
  using List = std::vector<std::string>;
  // The inputs cover nothing to shuffle, a single element and a repeated one. The matcher counts
  // occurrences, so losing one "Paris" or doubling "Lyon" would fail.
  for (const List& input : {List{}, List{"only"}, List{"Paris", "Paris", "Lyon"},
                            List{"a", "b", "c", "d", "e", "f", "g"}}) {
    SCOPED_TRACE(input.size());
    const List before = input;
    // The tick count is a signed integer, so a negative seed is tried as well.
    for (std::int32_t ticks : {0, 1, 977, -5}) {
      const List out = ShuffleList::ShuffleListItems(input, FixedClock(ticks));
      EXPECT_EQ(input, before);
      EXPECT_THAT(out, ::testing::UnorderedElementsAreArray(input));
    }
  }
}

TEST(ShuffleList, OneTickGivesOneOrderAndTicksGiveEveryOrder) {
  const std::vector<int> input{1, 2, 3};
  EXPECT_EQ(ShuffleList::ShuffleListItems(input, FixedClock(42)),
            ShuffleList::ShuffleListItems(input, FixedClock(42)));
  std::set<std::vector<int>> orders;
  std::vector<int> firstCounts(3);
  // 600 consecutive ticks should put each of the three elements first about 200 times, with 150 to
  // 250 accepted. All 3! = 6 orders must turn up as well.
  for (std::int32_t t = 0; t < 600; ++t) {
    const auto out = ShuffleList::ShuffleListItems(input, FixedClock(t));
    orders.insert(out);
    // The values 1 to 3 map to the counters 0 to 2.
    ++firstCounts[static_cast<std::size_t>(out[0] - 1)];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (int n : firstCounts) EXPECT_NEAR(n, 200, 50);  // each element leads about a third
}

}  // namespace
}  // namespace pa::quiz
