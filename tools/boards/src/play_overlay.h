// What a board shows over its play besides the Parts' objects: the "Levels" button, the header
// and the "Hint" button in a corner that covers neither the map nor the scatter area, the
// piece name label, the object that gives snap and completion feedback and the pieces' looks,
// and on the first board of the chain the tutorial's hand.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board_layout.h"

namespace boardtool {

// The reference screen that the corner is chosen on (the window's default size, in UI units).
inline constexpr double kScreenWidth = 1280, kScreenHeight = 720;

struct OverlayCorner {
  bool left = true, top = true;
  bool beside = false;  // the header beside the button along the edge, not stacked inward
  // Sample points of the corner's panels that fall on the map or the scatter area: 0 when the
  // corner is clear.
  int covered = 0;
};

// The first clear corner of top left, top right, bottom left, bottom right, with the header
// stacked inward of the button, then with it beside the button; else the one that covers least.
// `land` holds runs of triangles in world units.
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
