// Whether a frame's picture differs from the one last drawn, so that a backend can leave the
// screen as it is (no drawing, no buffer swap) while nothing on it changes: an idle board, a
// menu waiting for a tap. The game's frame still runs every time; only the drawing is saved.
//
// Two frames show the same picture when their triangles, textures, background and projections
// are the same and they go to a framebuffer of the same size through the same view. Changes
// that the triangles do not show (a texture's pixels replaced, such as a video's next picture,
// or made) are reported with invalidate(); a screen that lost what it showed, with forget().
#pragma once

#include <cstdint>

#include "platform/render/scene_painter.h"
#include "platform/render/view_fit.h"

namespace pa {

class RepaintCheck {
 public:
  // True when `frame`, drawn through `fit` into `framebufferSize` pixels, would not repeat the
  // picture last recorded; a changed frame is recorded as the last one drawn.
  bool changed(const PaintedFrame& frame, const ViewFit& fit, Vec2 framebufferSize);
  // The next frame counts as changed whatever it holds: a texture's pixels were replaced or
  // made. Counted, so that a picture kept of earlier frames can be let go too.
  void invalidate() {
    recorded_ = false;
    ++invalidations_;
  }
  std::uint64_t invalidations() const { return invalidations_; }
  // The next frame counts as changed: the screen no longer shows what was recorded.
  void forget() { recorded_ = false; }

 private:
  bool recorded_ = false;
  std::uint64_t invalidations_ = 0;
  PaintedFrame last_;
  ViewFit fit_{};
  Vec2 size_;
};

}  // namespace pa
