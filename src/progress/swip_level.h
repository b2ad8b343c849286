// The level-select carousel: the direct children of its object are the pages of a scrolled
// view that a scroll bar (0 to 1) drives.
//
// Page i is centred at scroll-bar value i / (n - 1). While the pointer is held the carousel
// records the scroll-bar value; once it is let go, the scroll bar eases toward the page centred
// at the recorded value. Every frame all pages grow or shrink toward scale 1, the centred page
// more slowly than the others, so it stands out while it settles.
#pragma once

#include <vector>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::progress {

// Fraction of the remaining distance to the centred page's position that the scroll bar covers
// each frame after release: the same easing as the centred page's growth, so the page reaches
// the middle as it reaches full size. At 60 frames a second it is nine tenths there in about a
// third of a second, quick enough to feel like a snap yet visibly a glide.
inline constexpr float kSnapRate = 0.1f;
// Fractions of the remaining distance to scale 1 covered each frame.
inline constexpr float kCentredPageRate = 0.1f;
inline constexpr float kOtherPageRate = 0.2f;

class Swip_Level : public pa::Component {
 public:
  ObjectRef scrollbar;  // the object carrying the carousel's Scrollbar

  void onFrame() override;

 private:
  float scroll_pos = 0;    // the scroll-bar value last recorded while the pointer was held
  std::vector<float> pos;  // page positions, rebuilt every frame
};

}  // namespace pa::progress
