/*
 * Measures a bar's screen rectangle once, then converts value to handle position and back from
 * those same measurements.
 */
#include "platform/ui/scrollbar_handle.h"

#include <algorithm>

namespace pa {

ScrollbarHandle scrollbarHandle(const Scrollbar& bar) {
  ScrollbarHandle h;
  h.bar = bar.screenRect();
  const Vec2 size = h.bar.max - h.bar.min;
  h.horizontal = size.x >= size.y;
  h.length = h.horizontal ? size.x : size.y;
  h.thickness = h.horizontal ? size.y : size.x;
  // A 200 by 20 bar gets a handle of 40; a 60 by 20 one gets 20, not 12.
  h.handle = std::min(h.length, std::max(h.thickness, h.length * 0.2f));
  h.travel = h.length - h.handle;
  return h;
}

ScreenRect ScrollbarHandle::at(float value) const {
  const float start = travel * std::clamp(value, 0.0f, 1.0f);
  const ScreenRect& r = bar;
  if (horizontal) return {{r.min.x + start, r.min.y}, {r.min.x + start + handle, r.max.y}};
  return {{r.min.x, r.min.y + start}, {r.max.x, r.min.y + start + handle}};
}

float ScrollbarHandle::valueUnder(Vec2 p, float current) const {
  // A square bar has no travel, and the division below would be by zero.
  if (travel <= 0) return current;
  const float along = horizontal ? p.x - bar.min.x : p.y - bar.min.y;
  // With handle 40 and travel 160, a point 100 along gives 0.5.
  return std::clamp((along - handle * 0.5f) / travel, 0.0f, 1.0f);
}

}  // namespace pa
