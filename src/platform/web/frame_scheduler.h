// The page's frames: one animation frame at a time, asked for only while the game needs one.
//
// After each frame the game says what it needs next (see platform/runtime/frame_need.h): the
// next animation frame, a wait until its earliest timer, or nothing until something from
// outside arrives. While it waits the page asks the browser for no frames at all, so an idle
// menu or a settled board costs the phone nothing; a touch, a key, a resize, a change made by
// another tab, the page shown again or the timer wake it. A hidden page asks for no frames and
// keeps no timer; shown again, it runs a frame at once.
#pragma once

#include <cstdint>

#include "platform/runtime/frame_need.h"

namespace pa {

class FrameScheduler {
 public:
  using Tick = void (*)(void* arg);

  // Asks for the first frame; each frame then calls `tick`.
  FrameScheduler(Tick tick, void* arg);
  ~FrameScheduler();
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // After each frame: asks for the next one as the game needs.
  void frameDone(FrameNeed need);
  // Something from outside may have changed the game: a frame soon.
  void wake();
  // Runs at least the next `count` frames, whatever the game needs (for tests that step it).
  void holdAwake(int count);
  void setHidden(bool hidden);

  // Seconds the page slept before the frame that runs now (0 when it did not wait): time in
  // which nothing could change, which the game's clock still counts.
  double sleptSeconds() const { return slept_; }
  // The browser's animation callbacks taken so far.
  std::uint64_t callbacks() const { return callbacks_; }

  // For the C callbacks.
  void onAnimationFrame();
  void onTimer();

 private:
  void request();
  void cancelTimer();

  Tick tick_;
  void* arg_;
  long frameId_ = 0;  // the animation frame asked for; 0 when none
  long timerId_ = 0;  // the timer that will wake the page; 0 when none
  bool hidden_ = false;
  int holdAwake_ = 0;
  double sleepingSince_ = -1;  // ms; -1 while frames follow one another
  double slept_ = 0;
  std::uint64_t callbacks_ = 0;
};

}  // namespace pa
