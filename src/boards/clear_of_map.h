// Keeps a completion panel clear of the finished map: each frame it shows, the panel moves to
// the strip of screen beside the map (left, right, below or above) where it fits best, away
// from the panels placed before it. On a wide screen that is usually a side, on a phone held
// upright the space under or over the map. It also keeps clear of the objects it is given
// (the board's header and its Levels button), which stay where they are.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

class ClearOfMap : public pa::Component {
 public:
  static constexpr float kMargin = 8;  // screen pixels kept from the map and the screen's edge

  Vec2 mapMin, mapMax;                 // the map's box, world units
  std::vector<ObjectRef> keepClearOf;  // interface objects the panel never covers

  void onCreate() override;  // placed at once, so that it never shows over the map
  void onDestroy() override;
  void onFrame() override { place(); }

 private:
  void place();
};

}  // namespace pa::boards
