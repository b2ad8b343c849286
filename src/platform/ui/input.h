// Input: the primary pointer (the mouse's first button or the first touch), every finger on
// a touch screen, the player's asks to zoom and pan the view (wheel, keys, a drag with the
// right or middle button), and the device's "back" (Escape on the desktop, the browser's back).
//
// A backend, or the headless driver, reports presses, moves, releases and backs before a
// frame; the runtime clears the went-down, went-up and back edges and the view asks after
// the frame. What zooms or pans on those asks is up to the scene (a board's view).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/math.h"

namespace pa {

// One finger on the screen; the first one down is also the primary pointer.
struct Touch {
  long id = 0;
  Vec2 position;  // screen pixels, origin at the bottom left, y up
};

// A wish to zoom by `factor` keeping the point `at` (screen pixels) where it is.
struct ZoomAsk {
  float factor = 1;
  Vec2 at;
};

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
  // Every finger down, in the order they went down.
  const std::vector<Touch>& touches() const { return touches_; }
  void touchDown(long id, Vec2 screen) {
    touchUp(id);
    touches_.push_back({id, screen});
  }
  void touchMove(long id, Vec2 screen) {
    for (Touch& t : touches_)
      if (t.id == id) t.position = screen;
  }
  void touchUp(long id) {
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
  }

  // The view asks of this frame: zooms in the order asked, and the sum of the pans (screen
  // pixels that the world should follow, as under a dragging hand).
  const std::vector<ZoomAsk>& zoomAsks() const { return zoomAsks_; }
  Vec2 panAsk() const { return panAsk_; }
  void askZoom(float factor, Vec2 at) { zoomAsks_.push_back({factor, at}); }
  void askPan(Vec2 pixels) { panAsk_ = panAsk_ + pixels; }

  // Whether "back" was asked for during this frame.
  bool backRequested() const { return back_; }
  void requestBack() { back_ = true; }
  void endFrame() {
    pointer_.wentDown = false;
    pointer_.wentUp = false;
    back_ = false;
    zoomAsks_.clear();
    panAsk_ = {};
  }

 private:
  PointerState pointer_;
  std::vector<Touch> touches_;
  std::vector<ZoomAsk> zoomAsks_;
  Vec2 panAsk_;
  bool back_ = false;
};

}  // namespace pa
