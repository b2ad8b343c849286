// Writes a board as a scene file: the camera, the board's drag controller and completion
// monitor, the grey map that shows where pieces go, the pieces, and the completion objects
// with their scene-changing buttons.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board_layout.h"
#include "board_maker.h"
#include "colouring.h"
#include "piece_shapes.h"

namespace boardtool {

struct BoardScene {
  pa::boards::BoardId id;
  const BoardLayout* layout;
  const std::vector<PieceShape>* shapes;
  std::vector<Rgb> colours;
  const std::vector<std::string>* names;              // each piece's name
  const std::vector<std::vector<Point>>* silhouette;  // the whole land's triangles, world units
  const std::vector<Point>* labelSpots = nullptr;     // each piece's, from its home
  const CapitalMark* capital = nullptr;               // none: no capital is marked
  // The regions inside each piece named by its macro-region, for its label's second line.
  const std::vector<std::string>* details = nullptr;
};

nlohmann::ordered_json boardSceneJson(const BoardScene& board);

// The scene name under which a board is loaded: a country's first board is its country scene
// ("Mexico"), its second board its MCITY scene ("MCITY 1").
std::string boardSceneName(pa::boards::BoardId id);
// The scene file inside the content folder: "scenes/boards/south_africa_board_2.json".
std::string boardSceneFile(pa::boards::BoardId id);

// The edge effect that second-board pieces make where they snap: a short golden ring.
inline constexpr const char* kEdgeEffectFile = "templates/board_edge_effect.json";
nlohmann::ordered_json edgeEffectJson();

}  // namespace boardtool
