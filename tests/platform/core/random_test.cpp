// The shared generator's bounded draws and the tick-seeded generator.
#include <gtest/gtest.h>
#include <time.h>

#include "platform/core/random.h"

namespace pa {
namespace {

// Two cases give the larger bound first, so the checks order the bounds with min and max. lo and
// hi start far outside every case, so the first draw replaces both.
TEST(SharedRandom, FloatDrawStaysWithinBoundsGivenInEitherOrder) {
  struct Case {
    float a, b;
  };
  for (Case c : {Case{3, 5.5f}, Case{1.5f, -2}, Case{-7.01f, 1}, Case{4.55f, 4.5f}}) {
    SharedRandom r(42);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
      const float v = r.range(c.a, c.b);
      ASSERT_GE(v, std::min(c.a, c.b));
      ASSERT_LE(v, std::max(c.a, c.b));
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The whole range is used, not only part of it.
    EXPECT_LT(lo - std::min(c.a, c.b), 0.01f * std::abs(c.b - c.a) + 1e-6f);
    // For bounds 3 and 5.5 the slack is 0.025, so some draw must exceed 5.475; 20000 draws make
    // that practically sure for an even spread.
    EXPECT_GT(hi - std::max(c.a, c.b), -0.01f * std::abs(c.b - c.a) - 1e-6f);
  }
}

TEST(SharedRandom, EqualBoundsGiveTheBound) {
  SharedRandom r(1);
  for (float b : {5.0f, 0.0f, -0.25f, 9.3f}) EXPECT_EQ(r.range(b, b), b);
}

TEST(SharedRandom, IntegerDrawIsHalfOpenAndCoversTheRange) {
  SharedRandom r(7);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int v = r.range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    ++seen[v];
  }
  // An even spread puts about 1000 of the 5000 draws on each value.
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(r.range(3, 3), 3);
  // With no value to choose from, or the bounds reversed, the first argument comes back.
  EXPECT_EQ(r.range(4, 2), 4);
  // This range is wider than an int can hold, so its width must not be computed as one.
  const int wide = r.range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(SharedRandom, SameSeedRepeatsTheSequence) {
  SharedRandom a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 10; ++i) {
    const float x = a.range(0.0f, 1.0f);
    EXPECT_EQ(x, b.range(0.0f, 1.0f));
    differs = differs || x != c.range(0.0f, 1.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(TickSeededRandom, SameTickGivesTheSameDraws) {
  TickSeededRandom a(123456), b(123456);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(0, 1000), b.next(0, 1000));
}

TEST(SystemClock, TicksCountFromTheSystemsStartNotTheProgramsOnLinux) {
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const auto expected = static_cast<std::uint32_t>(boot.tv_sec * 1000 + boot.tv_nsec / 1'000'000);
  const auto ticks = static_cast<std::uint32_t>(SystemClock().millisecondTicks());
  // Both values wrap at 32 bits, and unsigned subtraction still gives the true distance across a
  // wrap. The boot clock is read first; ticks that lagged behind it would give a huge difference
  // and fail.
  EXPECT_LE(ticks - expected, 1000u) << "ticks " << ticks << ", boot clock " << expected;
}

}  // namespace
}  // namespace pa
