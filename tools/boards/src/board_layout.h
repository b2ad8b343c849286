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

BoardLayout layOutBoard(const pa::boards::BoardSpec& board, const Box& mapMetres);

}  // namespace boardtool
