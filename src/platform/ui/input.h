// Input: the primary pointer (the mouse's first button or the first touch), and the device's
// "back" (Escape on the desktop, the browser's back).
//
// A backend, or the headless driver, reports presses, moves, releases and backs before a
// frame; the runtime clears the went-down, went-up and back edges after the frame.
#pragma once

#include "platform/core/math.h"

namespace pa {

struct PointerState {
  bool wentDown = false;  // pressed during this frame
  bool wentUp = false;    // released during this frame
  bool held = false;
  Vec2 position;  // screen pixels, origin at the bottom left, y up
};

class Input {
 public:
  const PointerState& pointer() const { return pointer_; }
  void pointerDown(Vec2 screen) {
    pointer_.position = screen;
    pointer_.wentDown = true;
    pointer_.held = true;
  }
  void pointerMove(Vec2 screen) { pointer_.position = screen; }
  void pointerUp() {
    if (!pointer_.held) return;
    pointer_.wentUp = true;
    pointer_.held = false;
  }
  // Whether "back" was asked for during this frame.
  bool backRequested() const { return back_; }
  void requestBack() { back_ = true; }
  void endFrame() {
    pointer_.wentDown = false;
    pointer_.wentUp = false;
    back_ = false;
  }

 private:
  PointerState pointer_;
  bool back_ = false;
};

}  // namespace pa
