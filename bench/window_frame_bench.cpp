// Frames per second of the desktop window on the largest board (USA's second, 52 pieces) while
// a piece is dragged, at 1280x720 on whatever GL the display offers (Mesa's software renderer
// under Xvfb). One iteration is a whole frame: the runtime's frame, the drawing, and glFinish,
// so that a renderer that queues work on threads is timed to the end of it.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "boards/drag_controller.h"
#include "largest_board.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/gl/frame_step.h"
#include "platform/gl/gl_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/build_list.h"
#include "platform/scene/game_object.h"

namespace pa {
namespace {

using namespace bench;
using nlohmann::json;

constexpr int kWidth = 1280, kHeight = 720;

// The board with what a player sees: every piece a filled, outlined 24-point shape, a map
// under the homes, and a title label and a button over it all.
json drawnBoardScene() {
  json scene = boardScene();
  for (json& o : scene["objects"]) {
    if (o["name"] != "Pieces") continue;
    int i = 0;
    for (json& piece : o["children"]) {
      const json ring = piece["components"][0]["paths"][0];
      json fan = json::array();
      for (std::size_t v = 0; v < ring.size(); ++v) {
        fan.push_back({0.0, 0.0});
        fan.push_back(ring[v]);
        fan.push_back(ring[(v + 1) % ring.size()]);
      }
      piece["components"].push_back({{"type", "ShapeRenderer"},
                                     {"triangles", json::array({fan})},
                                     {"outlines", json::array({ring})},
                                     {"fillColor", {0.3 + 0.01 * i, 0.6, 0.9 - 0.01 * i}}});
      ++i;
    }
  }
  const json square = {{-4.5, -3.6}, {3.0, -3.6}, {3.0, 4.2},
                       {-4.5, -3.6}, {3.0, 4.2},  {-4.5, 4.2}};
  scene["objects"].push_back({{"name", "Map"},
                              {"position", {-4.5, 0.0, 0.0}},
                              {"components",
                               {{{"type", "DrawGroup"}, {"drawOrder", -1}},
                                {{"type", "ShapeRenderer"},
                                 {"triangles", json::array({square})},
                                 {"fillColor", {0.85, 0.85, 0.8}}}}}});
  scene["objects"].push_back({{"name", "Title"},
                              {"components",
                               {{{"type", "Text"},
                                 {"anchor", {0.5, 1.0}},
                                 {"offset", {0, -40}},
                                 {"size", {700, 60}},
                                 {"text", "United States of America: second board"},
                                 {"fontSize", 36}}}}});
  scene["objects"].push_back(
      {{"name", "Back"},
       {"components",
        {{{"type", "Image"}, {"anchor", {0, 0}}, {"offset", {110, 50}}, {"size", {180, 60}}},
         {{"type", "Button"}, {"anchor", {0, 0}}, {"offset", {110, 50}}, {"size", {180, 60}}}}},
       {"children",
        {{{"name", "Label"},
          {"components",
           {{{"type", "Text"}, {"size", {180, 60}}, {"text", "Back"}, {"fontSize", 28}}}}}}}});
  return scene;
}

void windowFrameDragging(benchmark::State& state) {
  // One window for the whole program: repetitions reuse its GL context.
  static std::string why;
  static const auto window =
      DesktopWindow::open({.width = 64, .height = 64, .visible = false, .vsync = false}, why);
  if (!window) {
    state.SkipWithError(("no GL window: " + why).c_str());
    return;
  }
  TempContent content;
  writeLargestBoard(content);
  content.write(kSceneFile, drawnBoardScene());
  RuntimeOptions options;
  options.contentRoot = content.root();
  options.randomSeed = 1;
  options.screenSize = {kWidth, kHeight};
  Runtime rt(gameRegistry(), options);
  rt.setBuildList(BuildList(std::vector<BuildEntry>{{kSceneName, kSceneFile}}));
  if (!rt.loadSceneNow(kSceneName)) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  rt.frame();

  GlRenderer renderer;
  renderer.loadFont(PA_SOURCE_DIR "/content/fonts/Quicksand.ttf", rt.log());
  OffscreenTarget target(kWidth, kHeight);
  target.bind();
  const Vec2 size{kWidth, kHeight};
  const ViewFit fit = fitView(size, size);

  GameObject* pieces = rt.world().findByPath("Pieces");
  GameObject* first = rt.world().resolve(pieces->children().front());
  rt.input().pointerDown(rt.worldToScreen(first->position()));
  rt.frame();
  auto* controller = rt.world().findByPath("Board")->getComponent<boards::DragController>();
  if (!controller || !rt.world().resolve(controller->SelectedPiece)) {
    state.SkipWithError("the press picked up no piece");
    return;
  }
  renderer.draw(sceneView(rt), fit, {}, size);  // glyph atlases packed outside the timed part
  glFinish();

  const Vec2 points[2] = {rt.worldToScreen({4.0f, 1.5f, 0}), rt.worldToScreen({5.0f, -1.5f, 0})};
  std::size_t i = 0;
  for (auto _ : state) {
    rt.input().pointerMove(points[i++ & 1]);
    rt.frame();
    renderer.draw(sceneView(rt), fit, {}, size);
    glFinish();
  }
  if (!rt.world().resolve(controller->SelectedPiece)) state.SkipWithError("the drag ended");
  // To look at what was measured: PA_BENCH_SCREENSHOT=file.png.
  if (const char* file = std::getenv("PA_BENCH_SCREENSHOT"))
    writeFramebufferPng(file, kWidth, kHeight);
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["vertices"] = double(renderer.lastVertexCount());
  state.counters["drawCalls"] = double(renderer.lastDrawCalls());
  state.counters["triangles"] = double(renderer.lastTrianglesDrawn());
  state.counters["uploadBytes"] = double(renderer.lastUploadBytes());
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  target.unbind();
}
// A fixed count: every repetition then runs as many frames (the statistics need that).
BENCHMARK(windowFrameDragging)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

}  // namespace
}  // namespace pa
