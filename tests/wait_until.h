// Waiting in a test for something that another thread or process does: poll until it is done,
// with a bound that only stops a test that would hang. The bound is no speed requirement, so it
// is far above what the slowest machine needs.
#pragma once

#include <chrono>
#include <thread>

namespace pa::test {

inline constexpr std::chrono::seconds kHangGuard{120};

// Calls step() until done() holds or the hang guard runs out; whether done() holds.
template <typename Done, typename Step>
bool waitUntil(Done done, Step step) {
  const auto until = std::chrono::steady_clock::now() + kHangGuard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace pa::test
