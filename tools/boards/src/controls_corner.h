// The corner of every board's screen that holds its controls: the "Levels" button at the very
// corner and, beside it along the bottom edge, the header and whatever joins them there. It is
// the bottom left on every board, so the player finds the way back in one place; the bottom
// left because the boards' scatter ranges keep clear of it far more often than of any other.
//
// The panels are laid out on the reference screen (the window's default size, in UI units) and
// anchored to the screen's bottom left, so a wider screen keeps them as far from the map.
#pragma once

#include <array>

#include "geos_util.h"

namespace boardtool {

// The reference screen (UI units); its 16:9 shape is the camera's whole view.
inline constexpr double kScreenWidth = 1280, kScreenHeight = 720;

// The panels' sizes and spacing (UI units). The button is touch-sized: 84 units are 44 CSS
// pixels on a phone, whose shorter side of about 390 CSS pixels is 720 units.
inline constexpr double kEdgeMargin = 12, kGap = 8;
inline constexpr double kButtonWidth = 170, kButtonHeight = 84;
inline constexpr double kHeaderWidth = 380, kHeaderHeight = 52;
// Room kept along the edge after the header for one more touch-sized button: the hint.
inline constexpr double kSpareWidth = kGap + kButtonHeight;

struct UiRect {
  double minX, minY, maxX, maxY;  // UI units, origin bottom left
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

// The button's, the header's and the hint button's rectangles on the reference screen, from
// the corner outwards.
std::array<UiRect, 3> controlsPanels();
// Everything the corner keeps clear: the panels, the spare room and a margin around them.
UiRect controlsCorner();
// That corner in world units, for a camera showing `view` (16:9) on the reference screen.
Box controlsCornerInView(const Box& view);

}  // namespace boardtool
