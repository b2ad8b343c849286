// Where a board's map goes on the screen, and what the camera shows.
//
// The view is 10 world units high (orthographic size 5) on the narrowest supported screen
// shape, 16:9, unless the board's scatter range reaches outside it: then the camera widens and
// moves just enough that every scattered piece can be seen and reached. The map is fitted into
// the largest part of the view that keeps clear of the scatter range, by default about x from
// -8 to 2 and y from -4.5 to 4.5.
#pragma once

#include "boards/catalogue.h"
#include "geos_util.h"
#include "piece_shapes.h"

namespace boardtool {

inline constexpr double kAspect = 16.0 / 9.0;
inline constexpr double kDefaultOrthographicSize = 5;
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

// `shrink` below 1 draws the map smaller than the room it is fitted into (about its centre).
BoardLayout layOutBoard(const pa::boards::BoardSpec& board, const Box& mapMetres,
                        double shrink = 1);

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
