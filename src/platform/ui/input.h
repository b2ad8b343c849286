// Pointer input: the primary pointer (the mouse's first button or the first touch).
//
// A backend, or the headless driver, reports presses, moves and releases before a frame; the
// runtime clears the went-down and went-up edges after the frame.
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
  void endFrame() {
    pointer_.wentDown = false;
    pointer_.wentUp = false;
  }

 private:
  PointerState pointer_;
};

}  // namespace pa
