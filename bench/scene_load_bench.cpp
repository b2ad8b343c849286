// Loading the largest board scene (USA's second, 52 pieces) from its file: the parse and check
// alone, and the whole load into a runtime, with and without the loader's scene cache.
//
// The scene is written by this program into a temporary content folder, in the same form as the
// board frame benchmark's: 52 tagged pieces with 24-vertex polygon colliders, draw groups and the
// piece script with its edge effect, plus the camera, drag controller and completion monitor.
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
#include "platform/build_list.h"
#include "platform/content_loader.h"
#include "platform/registry.h"
#include "platform/runtime.h"

namespace pa {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr boards::BoardId kBoard{49, 1};  // USA, second board
constexpr int kVertices = 24;
constexpr const char* kSceneFile = "scenes/usa_board_2.json";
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

// The content folder with the board scene and the edge effect template it refers to.
struct Content {
  TempContent dir;

  Content() {
    dir.write(kSceneFile, boardScene());
    dir.write("templates/edge_effect.json",
              {{"objects",
                {{{"name", "Edge effect"},
                  {"components", {{{"type", "Lifetime"}, {"seconds", 0.5}}}}}}}});
  }
  std::unique_ptr<Runtime> runtime() const {
    RuntimeOptions options;
    options.contentRoot = dir.root();
    options.randomSeed = 1;
    auto rt = std::make_unique<Runtime>(gameRegistry(), options);
    rt->setBuildList(BuildList(std::vector<BuildEntry>{{kSceneName, kSceneFile}}));
    return rt;
  }
};

// JSON text to checked object tree. The edge effect template that all 52 pieces name is read
// on the first reference and served from the loader's template cache afterwards, as in a real
// load; the scene text itself is parsed afresh every time.
void sceneParse(benchmark::State& state) {
  const Content content;
  ContentLoader loader(gameRegistry(), content.dir.root());
  const std::string text = loader.readText(kSceneFile, "benchmark");
  for (auto _ : state) {
    ObjectTree tree = loader.parseTree(text, kSceneFile);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
  state.counters["fileBytes"] = double(text.size());
}
BENCHMARK(sceneParse)->Unit(benchmark::kMicrosecond);

// The whole load as at start-up: read the file, parse and check it, build the objects and
// create their components. The loader caches every scene it has read by file and never lets
// go, so alternating between copies of the file would hide the parse after the first round;
// instead each iteration gets a fresh runtime (and with it a fresh loader), made and torn down
// outside the timed part.
void sceneLoadCold(benchmark::State& state) {
  const Content content;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Runtime> rt = content.runtime();
    state.ResumeTiming();
    const bool loaded = rt->loadSceneNow(kSceneName);
    state.PauseTiming();
    if (!loaded) state.SkipWithError("the board scene did not load");
    rt.reset();
    state.ResumeTiming();
    if (!loaded) break;
  }
}
BENCHMARK(sceneLoadCold)->Unit(benchmark::kMicrosecond);

// Loading the board again over itself from the cached tree: the old objects are destroyed and
// the new ones built, without reading or parsing. The frame that frees the old objects and
// starts the new ones is run outside the timed part.
void sceneLoadCached(benchmark::State& state) {
  const Content content;
  std::unique_ptr<Runtime> rt = content.runtime();
  if (!rt->loadSceneNow(kSceneName)) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  rt->frame();
  for (auto _ : state) {
    const bool loaded = rt->loadSceneNow(kSceneName);
    state.PauseTiming();
    rt->frame();
    if (!loaded) state.SkipWithError("the board scene did not load");
    state.ResumeTiming();
    if (!loaded) break;
  }
}
BENCHMARK(sceneLoadCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pa
