// Keeps a finished board's completion panels off the map: each panel goes to the free place
// nearest the one the designer gave it, where it covers no placed piece, no panel placed
// before it and none of the objects it is given (the board's header and its Levels button).
// Where a shown panel finds no such place, the map moves aside to make room: the camera
// shifts and, as far as it must, zooms out so that the map fits beside a strip for the panels
// (see room_for_panels.h). The places are found again whenever the screen's size changes.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

class ClearOfMap : public pa::Component {
 public:
  static constexpr float kMargin = 8;        // screen pixels kept from the map and the edges
  static constexpr float kRoomyMargin = 24;  // kept where there is room for it

  std::vector<ObjectRef> keepClearOf;  // interface objects the panel never covers

  void onCreate() override;  // placed at once, so that it never shows over the map
  void onDestroy() override;
  void onFrame() override;

 private:
  friend class PanelPlacer;
  Vec2 designAnchor_, designOffset_;  // where the scene put it
};

}  // namespace pa::boards
