// Where a piece's name is written on a finished map: the point deepest inside the piece's land
// (the centre of the largest circle that fits in it), in the piece's own coordinates. The
// boards tool writes it beside the piece's own component; the piece never reads it.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa::boards {

class MapLabelSpot : public pa::Component {
 public:
  Vec2 at;  // world units from the piece's position
};

}  // namespace pa::boards
