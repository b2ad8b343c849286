// Resumable routines: C++20 coroutines that the runtime resumes between frames.
//
// A component starts a routine with Component::startRoutine(); its first step runs inside that
// call. The routine then waits with `co_await waitSeconds(s)` (game time), `co_await
// nextFrame()` or `co_await nextFrameWatching()`. The scheduler is the routine's only owner: it
// resumes it, and destroys it when it finishes or when the object of the component that started it
// is destroyed.
#pragma once

#include <exception>
#include <utility>

#include "platform/core/coroutine_compat.h"

namespace pa {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, Watching };
  Kind kind = Kind::None;
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Suspended at first so that the scheduler runs the first step when it adopts the routine.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Hands the coroutine over; the caller becomes its owner.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Suspends the routine for `seconds` of game time (at least until the next frame).
inline WaitAwaiter waitSeconds(float seconds) {
  return {{RoutineWait::Kind::Seconds, seconds}};
}
// Suspends the routine until the next frame.
inline WaitAwaiter nextFrame() {
  return {{RoutineWait::Kind::NextFrame, 0}};
}
// The same, for a routine that only watches what the rest of the game does (a counter that
// pieces count down): it is resumed after every frame that runs, but a backend that sleeps
// while nothing can change runs no frame for it alone.
inline WaitAwaiter nextFrameWatching() {
  return {{RoutineWait::Kind::Watching, 0}};
}

}  // namespace pa
