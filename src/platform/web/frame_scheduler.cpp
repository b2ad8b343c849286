#include "platform/web/frame_scheduler.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>

namespace pa {
namespace {

FrameScheduler* gWoken = nullptr;  // the page's one scheduler, for the page's events

EM_BOOL animationFrame(double, void* self) {
  static_cast<FrameScheduler*>(self)->onAnimationFrame();
  return EM_FALSE;  // each frame asks for the next itself
}

void timer(void* self) {
  static_cast<FrameScheduler*>(self)->onTimer();
}

// Events of the page that may change what the game shows: a resize or rotation, a change made by
// another tab, the browser's back, the network coming or going, input. The page's visibility
// is told through setHidden.
// clang-format off
EM_JS(void, pa_frames_watch_page, (), {
  Module.paWake = () => Module._pa_frames_wake();
  for (const type of ["resize", "orientationchange", "storage", "popstate", "online", "offline", "pageshow", "focus"])
    window.addEventListener(type, Module.paWake, {passive: true});
  // Input and the canvas's context, seen on their way down to the canvas's own handlers, which
  // hand them to the game before the frame asked for here runs.
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel", "mousedown", "mousemove", "mouseup",
                      "pointerdown", "pointermove", "pointerup", "keydown", "webglcontextlost", "webglcontextrestored"])
    window.addEventListener(type, Module.paWake, {capture: true, passive: true});
});
// clang-format on

}  // namespace

FrameScheduler::FrameScheduler(Tick tick, void* arg) : tick_(tick), arg_(arg) {
  gWoken = this;
  pa_frames_watch_page();
  request();
}

FrameScheduler::~FrameScheduler() {
  if (frameId_) emscripten_cancel_animation_frame(frameId_);
  cancelTimer();
  if (gWoken == this) gWoken = nullptr;
}

void FrameScheduler::request() {
  if (frameId_ || hidden_) return;
  frameId_ = emscripten_request_animation_frame(animationFrame, this);
}

void FrameScheduler::cancelTimer() {
  if (timerId_) emscripten_clear_timeout(timerId_);
  timerId_ = 0;
}

void FrameScheduler::onAnimationFrame() {
  frameId_ = 0;
  ++callbacks_;
  cancelTimer();
  slept_ = sleepingSince_ < 0 ? 0 : (emscripten_get_now() - sleepingSince_) / 1000.0;
  sleepingSince_ = -1;
  tick_(arg_);
}

void FrameScheduler::onTimer() {
  timerId_ = 0;
  request();
}

void FrameScheduler::frameDone(FrameNeed need) {
  if (holdAwake_ > 0) {
    --holdAwake_;
    need = {};
  }
  if (need.kind == FrameNeed::Kind::NextFrame || frameId_) {  // or woken during the frame
    request();
    return;
  }
  sleepingSince_ = emscripten_get_now();
  // A timer may fire a little early; the frame it brings then waits again for what is left.
  if (need.kind == FrameNeed::Kind::After && !hidden_)
    timerId_ = emscripten_set_timeout(timer, std::ceil(need.seconds * 1000.0) + 1, this);
}

void FrameScheduler::wake() {
  request();
}

void FrameScheduler::holdAwake(int count) {
  if (count > holdAwake_) holdAwake_ = count;
  request();
}

void FrameScheduler::setHidden(bool hidden) {
  hidden_ = hidden;
  sleepingSince_ = -1;  // the time away is no game time
  if (hidden) {
    if (frameId_) emscripten_cancel_animation_frame(frameId_);
    frameId_ = 0;
    cancelTimer();
  } else {
    request();
  }
}

}  // namespace pa

extern "C" EMSCRIPTEN_KEEPALIVE void pa_frames_wake() {
  if (pa::gWoken) pa::gWoken->wake();
}
