// Which parts of the screen the placed pieces cover, on a grid of small cells: a quick and
// safe answer to "does this rectangle cover any land?" for the many places a completion panel
// might go. A cell counts as covered when any piece's triangle meets it, so a rectangle found
// free is free.
#pragma once

#include <functional>
#include <vector>

#include "boards/piece_land.h"
#include "platform/ui/ui.h"

namespace pa::boards {

class ScreenOccupancy {
 public:
  static constexpr float kCell = 8;  // pixels

  // `toScreen` maps a world point to screen pixels.
  ScreenOccupancy(const std::vector<PieceLand>& lands, Vec2 screen,
                  const std::function<Vec2(Vec2)>& toScreen);

  bool covers(const ScreenRect& r) const;
  // The share of the cells under `r` that land covers, 0 to 1.
  float coveredShare(const ScreenRect& r) const;

 private:
  struct Cells {
    int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
  };
  Cells cellsUnder(const ScreenRect& r) const;
  int count(const Cells& c) const;  // the covered ones

  int columns_ = 0, rows_ = 0;
  std::vector<int> sums_;  // summed-area table, (columns_ + 1) x (rows_ + 1)
};

}  // namespace pa::boards
