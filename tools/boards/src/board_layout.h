// Where a board's map goes on the screen, and what the camera shows.
//
// The camera's whole view is 16:9, at least 10 world units high (orthographic size 5) and no
// higher than it must be: it holds everywhere a scattered piece can reach, the controls'
// corner (controls_corner.h) stays clear of the scatter range's area (kScatterMargin around
// it), and the map goes into the largest box clear of both, drawn as large as that box allows.
// The scatter ranges are the game's data; the map's place is ours, so the map moves aside
// rather than the view growing, and the map and the range never overlap.
#pragma once

#include <vector>

#include "boards/catalogue.h"
#include "geos_util.h"
#include "piece_shapes.h"

namespace boardtool {

inline constexpr double kAspect = 16.0 / 9.0;
inline constexpr double kDefaultOrthographicSize = 5;
// The highest view a board is given room in (world units).
inline constexpr double kTallestView = 20;
// Room kept around a scattered piece's centre so that the piece itself lies inside the view.
inline constexpr double kScatterMargin = 0.6;

struct BoardLayout {
  Point cameraCentre;
  double orthographicSize = kDefaultOrthographicSize;
  Box view;          // what the camera shows at 16:9
  Box scatter;       // the rectangle that pieces start in
  Box area;          // the map's box in world units
  double scale = 1;  // world units per metre
  Point from;        // the map's centre in metres ...
  Point to;          // ... lands here in world units

  Point toWorld(Point metres) const {
    return {to.x + (metres.x - from.x) * scale, to.y + (metres.y - from.y) * scale};
  }
};

// Where the map has land, on a grid over its box in metres: the map's box may reach under the
// controls' corner where the land does not.
struct LandMask {
  Box metres;
  int columns = 0, rows = 0;
  std::vector<char> land;  // row by row from the bottom left: 1 where a cell touches land
  // Whether any land lies in `part` (metres); true for a mask without cells.
  bool anyIn(const Box& part) const;
};

// `shrink` below 1 draws the map smaller than the room it is fitted into (about its centre).
// `extentPerScale` is how far the pieces reach around their positions per unit of the map's
// scale (their local bounds over the scale they were cut at); empty while not known, when
// kScatterMargin stands in for it.
BoardLayout layOutBoard(const pa::boards::BoardSpec& board, const Box& mapMetres, double shrink = 1,
                        const Box& extentPerScale = {}, const LandMask& land = {});

// Where pieces can lie at the start: a piece whose shape spans `extents` around its position
// (the union of every piece's local bounds) starts anywhere in the scatter rectangle.
Box startReach(const Box& scatter, const Box& extents);
// How much smaller the pieces would have to be for `reach` (pieces of `extents`) to fit in
// the view: 1 when they fit.
double shrinkToFit(const BoardLayout& layout, const Box& extents);
// Widens and moves the camera just enough that it also shows `need` (with kEdgeRoom to
// spare), at 16:9; the map stays where it is.
inline constexpr double kEdgeRoom = 0.05;
void widenViewToShow(BoardLayout& layout, const Box& need);

// The finger-sized disc a collider holds, in world units: kMinColliderRadius in the standard
// view, more in a wider one so that it stays as large on the screen.
double colliderRadius(const BoardLayout& layout);

}  // namespace boardtool
