/*
 * Draws unbiased integers and floats from 64-bit Mersenne Twister engines, and reads a millisecond
 * counter cut to 32 bits.
 */
#include "platform/core/random.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace pa {

// The limit is a multiple of bound: for 10 it ends in 610, and the few draws from there up, which
// would favour small remainders, are thrown away. bound must not be 0.
std::uint64_t uniformBelow(std::mt19937_64& engine, std::uint64_t bound) {
  // Rejection keeps every value equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  std::uint64_t v;
  do v = engine();
  while (v >= limit);
  return v % bound;
}

namespace {
std::int32_t boundedInt(std::mt19937_64& engine, std::int32_t lo, std::int32_t hi) {
  // An empty or reversed range gives lo and leaves the engine untouched.
  if (hi <= lo) return lo;
  // Widened first, since hi - lo can exceed 32 signed bits. For 3 and 7 the span is 4 and the
  // results are 3 to 6.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(uniformBelow(engine, span)));
}
}  // namespace

SharedRandom::SharedRandom() {
  std::random_device rd;
  seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
       static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

float SharedRandom::range(float a, float b) {
  // 24 random bits over [0, 2^24 - 1] give a fraction with both ends reachable.
  const float u = static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
  const float v = a + (b - a) * u;
  // Rounding can carry v just past an end; min and max allow a > b.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

std::int32_t SharedRandom::range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  return boundedInt(engine_, minInclusive, maxExclusive);
}

std::int32_t TickSeededRandom::next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  return boundedInt(engine_, minInclusive, maxExclusive);
}

std::int32_t SystemClock::millisecondTicks() const {
#ifdef __EMSCRIPTEN__
  const auto ms = static_cast<std::uint64_t>(emscripten_get_now());
#else
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000 +
                  static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000;
#endif
  // Wraps rather than saturates: the count turns negative after 2^31 ms, about 24.9 days.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

}  // namespace pa
