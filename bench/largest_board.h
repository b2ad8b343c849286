// The largest board (USA's second, 52 pieces) as a benchmark fixture: a content folder in a
// temporary directory holding its scene and the edge effect template it names.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/register_game.h"
#include "boards/catalogue.h"
#include "platform/scene/registry.h"

namespace pa::bench {

inline constexpr double kPi = 3.14159265358979323846;
constexpr boards::BoardId kBoard{49, 1};  // USA, second board
constexpr int kVertices = 24;
constexpr const char* kSceneName = "USA board 2";
constexpr const char* kSceneFile = "scenes/usa_board_2.json";

// A content folder that removes itself.
class TempContent {
 public:
  TempContent() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("pa-bench-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  void write(const std::string& rel, const nlohmann::json& doc) const {
    const auto path = root_ / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << doc.dump(2);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

namespace detail {

// Coordinates as a designer's file holds them: a few decimals, not a float's full expansion.
inline double rounded(double v, double scale) {
  return std::round(v * scale) / scale;
}

// A piece outline of kVertices points around radius 0.5, wobbling so no two pieces match.
inline nlohmann::json pieceOutline(int index) {
  nlohmann::json path = nlohmann::json::array();
  for (int v = 0; v < kVertices; ++v) {
    const double a = 2 * kPi * v / kVertices;
    const double r = 0.5 + 0.08 * std::sin(3 * a + index) + 0.03 * std::cos(7 * a);
    path.push_back({rounded(r * std::cos(a), 1e4), rounded(r * std::sin(a), 1e4)});
  }
  return nlohmann::json::array({path});
}

}  // namespace detail

// The board scene: 52 tagged pieces with 24-vertex polygon colliders, draw groups and the piece
// script with its edge effect, plus the camera, the drag controller and the completion monitor.
inline nlohmann::json boardScene() {
  const int count = boards::boardSpec(kBoard).pieces;
  nlohmann::json pieces = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    // Homes fill an 8-wide grid on the left, well away from the scatter column (x = -0.25),
    // so that no piece snaps home and the board stays the same from frame to frame.
    const double x = detail::rounded(-8.0 + (i % 8) * 0.9, 1e3),
                 y = detail::rounded(3.6 - (i / 8) * 1.2, 1e3);
    pieces.push_back({
        {"name", "Piece " + std::to_string(i + 1)},
        {"tag", "Puzzle"},
        {"layer", 0},
        {"position", {x, y, 0.0}},
        {"components",
         {{{"type", "PolygonCollider2D"}, {"paths", detail::pieceOutline(i)}},
          {{"type", "DrawGroup"}, {"drawOrder", 1}},
          {{"type", boards::pieceClassName(kBoard)},
           {"edgeParticles", "templates/edge_effect.json"}}}},
    });
  }
  return {{"objects",
           {{{"name", "Main Camera"},
             {"tag", "MainCamera"},
             {"position", {0.0, 0.0, -10.0}},
             {"components", {{{"type", "Camera"}, {"orthographicSize", 5.0}}}}},
            {{"name", "Board"},
             {"components",
              {{{"type", boards::dragControllerClassName(kBoard)}},
               {{"type", boards::monitorClassName(kBoard)},
                {"Complete", "Complete"},
                {"Complete1", "Complete1"}}}}},
            {{"name", "Pieces"}, {"children", pieces}},
            {{"name", "Complete"}, {"active", false}, {"position", {0.0, -4.0, 0.0}}},
            {{"name", "Complete1"}, {"active", false}, {"position", {0.0, 4.0, 0.0}}}}}};
}

inline const Registry& gameRegistry() {
  static const Registry registry = [] {
    Registry r;
    registerGame(r);
    return r;
  }();
  return registry;
}

// Writes the board scene and its edge effect template into a content folder.
inline void writeLargestBoard(const TempContent& content) {
  content.write(kSceneFile, boardScene());
  content.write(
      "templates/edge_effect.json",
      {{"objects",
        {{{"name", "Edge effect"}, {"components", {{{"type", "Lifetime"}, {"seconds", 0.5}}}}}}}});
}

}  // namespace pa::bench
