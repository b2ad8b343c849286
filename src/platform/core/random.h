// Random numbers: the runtime's shared generator, and generators seeded from the tick counter.
//
// The shared generator serves the whole game (piece scatter, question draws). The game never
// seeds it; it starts from an unpredictable seed, and the headless driver may fix one so that
// runs repeat. The bounded draws are our own, so a seed gives the same sequence with every
// standard library.
#pragma once

#include <cstdint>
#include <random>

namespace pa {

class SharedRandom {
 public:
  SharedRandom();  // unpredictable seed
  explicit SharedRandom(std::uint64_t seed) { this->seed(seed); }
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform between the two bounds, both included, in either order; equal bounds give the bound.
  float range(float a, float b);
  // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
  std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive);

 private:
  std::mt19937_64 engine_;
};

// Uniform integer below `bound` (> 0) without modulo bias.
std::uint64_t uniformBelow(std::mt19937_64& engine, std::uint64_t bound);

// The millisecond tick counter: milliseconds since the system started, as a signed 32-bit value
// that wraps (after about 25 days). Injectable so that tests can fix it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int32_t millisecondTicks() const = 0;
};

// On Linux the boot clock, which also counts time spent suspended; in a browser, whose page
// cannot see the system's uptime, the page's own clock (milliseconds since it was opened).
class SystemClock final : public Clock {
 public:
  std::int32_t millisecondTicks() const override;
};

// A general-purpose generator seeded from the tick counter, made fresh where it is used.
class TickSeededRandom {
 public:
  explicit TickSeededRandom(std::int32_t ticks) : engine_(static_cast<std::uint32_t>(ticks)) {}
  explicit TickSeededRandom(const Clock& clock) : TickSeededRandom(clock.millisecondTicks()) {}
  // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
  std::int32_t next(std::int32_t minInclusive, std::int32_t maxExclusive);

 private:
  std::mt19937_64 engine_;
};

}  // namespace pa
