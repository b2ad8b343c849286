/*
 * Lays the panels out left to right from the corner, then derives the reserved area from them and
 * scales it into the camera's world units.
 */
#include "controls_corner.h"

namespace boardtool {

std::array<UiRect, 3> controlsPanels() {
  const UiRect button{kEdgeMargin, kEdgeMargin, kEdgeMargin + kButtonWidth,
                      kEdgeMargin + kButtonHeight};
  const double hx = button.maxX + kGap;
  const double hy = button.minY + (kButtonHeight - kHeaderHeight) / 2;
  const double ix = hx + kHeaderWidth + kGap;  // the spare room's touch-sized square
  return {button, UiRect{hx, hy, hx + kHeaderWidth, hy + kHeaderHeight},
          UiRect{ix, button.minY, ix + kButtonHeight, button.maxY}};
}

UiRect controlsCorner() {
  // The button ends at 182 and the header at 570, so the corner is 674 by 108.
  const auto panels = controlsPanels();
  return {0, 0, panels[1].maxX + kSpareWidth + kEdgeMargin, panels[0].maxY + kEdgeMargin};
}

Box controlsCornerInView(const Box& view) {
  // A view 7.2 units high gives 0.01 per pixel, so the corner covers 6.74 by 1.08.
  const double unitsPerPixel = view.height() / kScreenHeight;
  const UiRect c = controlsCorner();
  return {view.minX + c.minX * unitsPerPixel, view.minY + c.minY * unitsPerPixel,
          view.minX + c.maxX * unitsPerPixel, view.minY + c.maxY * unitsPerPixel};
}

}  // namespace boardtool
