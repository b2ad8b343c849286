// What a board shows over its play besides the Parts' objects: the "Levels" button, the header
// and the "Hint" button in the controls' corner (controls_corner.h, the same on every board),
// the piece name label, the object that gives snap and completion feedback and the pieces'
// looks, the player's zoom and pan of the view, and on the first board of the chain the
// tutorial's hand.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board_layout.h"
#include "controls_corner.h"

namespace boardtool {

struct OverlayCorner {
  // Sample points of the controls' corner that fall on the map's land or the scatter area: 0
  // when the corner is clear, as the layout keeps it.
  int covered = 0;
};

// The controls' corner on this board, tested on the reference screen. `land` holds runs of
// triangles in world units.
OverlayCorner chooseOverlayCorner(const BoardLayout& layout,
                                  const std::vector<std::vector<Point>>& land);

// The overlay's objects that stay where they are: the completion panels keep clear of them.
inline nlohmann::ordered_json overlayFixedPaths() {
  return nlohmann::ordered_json::array({"Levels", "Header", "Hint"});
}

// The scene's root objects for the overlay, in drawing order; with `tutorial`, the hand that
// shows a new player how a piece goes home.
std::vector<nlohmann::ordered_json> overlayObjects(const OverlayCorner& corner,
                                                   const std::string& countryName, bool tutorial);

}  // namespace boardtool
