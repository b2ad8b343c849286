// The cost of one frame on the largest board (USA's second, 52 pieces), idle and while a piece
// is being dragged.
//
// The scene is written by this program into a temporary content folder: 52 tagged pieces, each
// with a 24-vertex polygon collider, a draw group and the piece script with its edge effect, plus
// the camera, the drag controller and the completion monitor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_game.h"
#include "boards/catalogue.h"
#include "boards/drag_controller.h"
#include "platform/build_list.h"
#include "platform/game_object.h"
#include "platform/registry.h"
#include "platform/runtime.h"

namespace pa {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr boards::BoardId kBoard{49, 1};  // USA, second board
constexpr int kVertices = 24;
constexpr const char* kSceneName = "USA board 2";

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

// Coordinates as a designer's file holds them: a few decimals, not a float's full expansion.
double rounded(double v, double scale) {
  return std::round(v * scale) / scale;
}

// A piece outline of kVertices points around radius 0.5, wobbling so no two pieces match.
nlohmann::json pieceOutline(int index) {
  nlohmann::json path = nlohmann::json::array();
  for (int v = 0; v < kVertices; ++v) {
    const double a = 2 * kPi * v / kVertices;
    const double r = 0.5 + 0.08 * std::sin(3 * a + index) + 0.03 * std::cos(7 * a);
    path.push_back({rounded(r * std::cos(a), 1e4), rounded(r * std::sin(a), 1e4)});
  }
  return nlohmann::json::array({path});
}

nlohmann::json boardScene() {
  const int count = boards::boardSpec(kBoard).pieces;
  nlohmann::json pieces = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    // Homes fill an 8-wide grid on the left, well away from the scatter column (x = -0.25),
    // so that no piece snaps home and the board stays the same from frame to frame.
    const double x = rounded(-8.0 + (i % 8) * 0.9, 1e3), y = rounded(3.6 - (i / 8) * 1.2, 1e3);
    pieces.push_back({
        {"name", "Piece " + std::to_string(i + 1)},
        {"tag", "Puzzle"},
        {"layer", 0},
        {"position", {x, y, 0.0}},
        {"components",
         {{{"type", "PolygonCollider2D"}, {"paths", pieceOutline(i)}},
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

const Registry& gameRegistry() {
  static const Registry registry = [] {
    Registry r;
    registerGame(r);
    return r;
  }();
  return registry;
}

// The board loaded and its first frame run, so every piece has started and scattered.
struct Board {
  TempContent content;
  std::unique_ptr<Runtime> runtime;

  Board() {
    content.write("scenes/usa_board_2.json", boardScene());
    content.write("templates/edge_effect.json",
                  {{"objects",
                    {{{"name", "Edge effect"},
                      {"components", {{{"type", "Lifetime"}, {"seconds", 0.5}}}}}}}});
    RuntimeOptions options;
    options.contentRoot = content.root();
    options.randomSeed = 1;
    runtime = std::make_unique<Runtime>(gameRegistry(), options);
    runtime->setBuildList(
        BuildList(std::vector<BuildEntry>{{kSceneName, "scenes/usa_board_2.json"}}));
  }
  bool load() {
    if (!runtime->loadSceneNow(kSceneName)) return false;
    runtime->frame();
    return true;
  }
  GameObject* pieces() { return runtime->world().findByPath("Pieces"); }
  boards::DragController* controller() {
    GameObject* board = runtime->world().findByPath("Board");
    return board ? board->getComponent<boards::DragController>() : nullptr;
  }
};

void boardFrameIdle(benchmark::State& state) {
  Board board;
  if (!board.load()) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  for (auto _ : state) board.runtime->frame();
  state.counters["pieces"] = double(board.pieces()->children().size());
}
BENCHMARK(boardFrameIdle);

// The pointer presses on a piece once, then moves between two points on the empty right half
// of the view every frame; the held piece follows it.
void boardFrameDragging(benchmark::State& state) {
  Board board;
  if (!board.load()) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  Runtime& rt = *board.runtime;
  GameObject* target = rt.world().resolve(board.pieces()->children().front());
  rt.input().pointerDown(rt.worldToScreen(target->position()));
  rt.frame();
  boards::DragController* controller = board.controller();
  if (!controller || !rt.world().resolve(controller->SelectedPiece)) {
    state.SkipWithError("the press picked up no piece");
    return;
  }
  const Vec2 points[2] = {rt.worldToScreen({4.0f, 1.5f, 0}), rt.worldToScreen({5.0f, -1.5f, 0})};
  std::size_t i = 0;
  for (auto _ : state) {
    rt.input().pointerMove(points[i++ & 1]);
    rt.frame();
  }
  // The drag must still be on, or this measured the idle frame.
  if (!rt.world().resolve(controller->SelectedPiece)) state.SkipWithError("the drag ended");
}
BENCHMARK(boardFrameDragging);

}  // namespace
}  // namespace pa
