// Where a scroll bar's handle lies on screen. The bar runs along its longer side; the handle
// is a fifth of the bar long, never shorter than the bar is thick, and slides along the rest
// of the bar with the bar's value. Drawing and dragging both go by it, so that the handle
// follows the pointer exactly where it is drawn.
#pragma once

#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace pa {

struct ScrollbarHandle {
  ScreenRect bar;
  bool horizontal = true;
  float length = 0;     // of the bar, along its direction
  float thickness = 0;  // of the bar, across it
  float handle = 0;     // the handle's length
  float travel = 0;     // how far the handle slides: from value 0 to value 1

  // The handle's rectangle at the bar's value.
  ScreenRect at(float value) const;
  // The value that puts the middle of the handle under screen point `p`; `current` when the
  // handle fills the bar.
  float valueUnder(Vec2 p, float current) const;
};

ScrollbarHandle scrollbarHandle(const Scrollbar& bar);

}  // namespace pa
