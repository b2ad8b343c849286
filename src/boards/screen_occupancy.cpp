/*
 * Rasterises the pieces' triangles onto a grid of screen cells and answers rectangle queries from
 * it. The constructor marks each cell a triangle meets, then turns the marks into running sums,
 * after which the marks are dropped. Both queries go through cellsUnder and count, so their cost
 * does not depend on the rectangle's size or the number of pieces. The grid is a snapshot: after
 * the camera, the screen or the pieces change, a new object is needed.
 */
#include "boards/screen_occupancy.h"

#include <algorithm>
#include <cmath>

// Boost 1.74's geometry pulls in one of its own deprecated headers; the notice is not ours to fix.
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace pa::boards {
namespace {
namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point, false, false>;
using Box = bg::model::box<Point>;
}  // namespace

ScreenOccupancy::ScreenOccupancy(const std::vector<PieceLand>& lands, Vec2 screen,
                                 const std::function<Vec2(Vec2)>& toScreen) {
  // Rounded up so that a partial cell at the far edge is kept, and at least 1 so that the grid is
  // never empty.
  columns_ = std::max(1, static_cast<int>(std::ceil(screen.x / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil(screen.y / kCell)));
  std::vector<char> covered(static_cast<std::size_t>(columns_) * rows_, 0);
  for (const PieceLand& land : lands)
    for (const auto& t : land.triangles) {
      Polygon tri;
      float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
      for (Vec2 w : t) {
        const Vec2 p = toScreen(w);
        tri.outer().push_back({p.x, p.y});
        lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
        hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
      }
      // The polygon type expects counterclockwise points, and a triangle may arrive wound either
      // way; correct() reverses it where needed.
      bg::correct(tri);
      // The clamping also drops triangles off the screen: one ending at x = -5 gets x1 = -1, below
      // x0 = 0, and the loops don't run.
      const int x0 = std::max(0, static_cast<int>(std::floor(lo[0] / kCell)));
      const int y0 = std::max(0, static_cast<int>(std::floor(lo[1] / kCell)));
      const int x1 = std::min(columns_ - 1, static_cast<int>(std::floor(hi[0] / kCell)));
      const int y1 = std::min(rows_ - 1, static_cast<int>(std::floor(hi[1] / kCell)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          char& c = covered[static_cast<std::size_t>(y) * columns_ + x];
          if (c) continue;
          // A triangle within one cell (or a sliver) meets the cells of its bounds.
          if (x0 == x1 && y0 == y1) {
            c = 1;
            continue;
          }
          const Box cell{{x * kCell, y * kCell}, {(x + 1) * kCell, (y + 1) * kCell}};
          if (bg::intersects(cell, tri)) c = 1;
        }
    }
  // The extra first row and column stay 0, so lookups at the grid's edge need no special case.
  // Each other entry counts the covered cells before it in both directions; the diagonal neighbour
  // is subtracted because both sums beside it include it.
  sums_.assign(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1), 0);
  for (int y = 0; y < rows_; ++y)
    for (int x = 0; x < columns_; ++x)
      sums_[(y + 1) * (columns_ + 1) + x + 1] =
          covered[y * columns_ + x] + sums_[y * (columns_ + 1) + x + 1] +
          sums_[(y + 1) * (columns_ + 1) + x] - sums_[y * (columns_ + 1) + x];
}

// Minimums round down and maximums up, so a cell touched in part counts whole: x from 10 to 17
// gives columns [1, 3). Clamping makes a rectangle wholly off the screen an empty range.
ScreenOccupancy::Cells ScreenOccupancy::cellsUnder(const ScreenRect& r) const {
  auto column = [&](float x, bool up) {
    return std::clamp(static_cast<int>(up ? std::ceil(x / kCell) : std::floor(x / kCell)), 0,
                      columns_);
  };
  auto row = [&](float y, bool up) {
    return std::clamp(static_cast<int>(up ? std::ceil(y / kCell) : std::floor(y / kCell)), 0,
                      rows_);
  };
  return {column(r.min.x, false), row(r.min.y, false), column(r.max.x, true), row(r.max.y, true)};
}

// Takes the sum up to the far corner, less the strips before y0 and before x0, plus the corner
// block that was subtracted twice.
int ScreenOccupancy::count(const Cells& c) const {
  if (c.x1 <= c.x0 || c.y1 <= c.y0) return 0;
  const int w = columns_ + 1;
  return sums_[c.y1 * w + c.x1] - sums_[c.y0 * w + c.x1] - sums_[c.y1 * w + c.x0] +
         sums_[c.y0 * w + c.x0];
}

bool ScreenOccupancy::covers(const ScreenRect& r) const {
  return count(cellsUnder(r)) > 0;
}

// Cells beyond the screen are in neither number, so a rectangle half off the screen is judged by
// its visible half; with no cells the share is 0.
float ScreenOccupancy::coveredShare(const ScreenRect& r) const {
  const Cells c = cellsUnder(r);
  const int all = std::max(0, c.x1 - c.x0) * std::max(0, c.y1 - c.y0);
  return all > 0 ? static_cast<float>(count(c)) / static_cast<float>(all) : 0.0f;
}

}  // namespace pa::boards
