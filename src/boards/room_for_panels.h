// Where the camera goes when a finished board's panels find no place beside the map: the map
// moves aside, and shrinks as far as it must, so that it fits the screen less a strip along
// one or more edges where the panels then sit.
#pragma once

#include <vector>

#include "boards/piece_land.h"
#include "platform/core/math.h"

namespace pa::boards {

struct CameraPlace {
  Vec2 position;           // world units
  float orthographicSize;  // half the height of the 16:9 box the camera always shows
};

struct PanelRoomRequest {
  Vec2 screen;               // pixels
  WorldBox map;              // the map's box, world units
  std::vector<Vec2> panels;  // the panels' sizes, pixels
  CameraPlace camera;        // where the camera is now
  float margin = 8;          // pixels between panels, the map and the screen's edges
};

struct PanelRoom {
  CameraPlace camera;
  std::vector<Vec2> slots;  // where each panel's centre goes, screen pixels
};

// The camera that shows the map as large as it can be (never larger than now) beside a strip
// for the panels: each panel along the left, right, bottom or top edge, however they fit best,
// panels along one edge in a line centred on it.
PanelRoom roomForPanels(const PanelRoomRequest& request);

// Pixels per world unit for a camera of that size on that screen.
float pixelsPerUnit(float orthographicSize, Vec2 screen);

}  // namespace pa::boards
