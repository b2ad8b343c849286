#include "app/web_test_hook.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "boards/piece_name_label.h"
#include "boards/puzzle_piece.h"
#include "platform/media/renderers.h"
#include "platform/render/draw_list.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "platform/web/frame_scheduler.h"
#include "platform/web/web_canvas.h"

namespace pa::web {
namespace {

Runtime* gRuntime = nullptr;
const WebCanvas* gCanvas = nullptr;
FrameScheduler* gFrames = nullptr;
std::string gAnswer;  // the last answer, alive until the next call

const char* answer(const nlohmann::json& j) {
  gAnswer = j.dump();
  return gAnswer.c_str();
}

// A game-area point (pixels, origin bottom left) as a page point (CSS pixels, origin top left).
nlohmann::json pagePoint(Vec2 screen) {
  const ViewFit& view = gCanvas->view();
  const float css = gCanvas->unitsPerCssPixel();
  return {{"x", (screen.x + view.areaOrigin.x) / css},
          {"y", (view.windowSize.y - (screen.y + view.areaOrigin.y)) / css}};
}

// A page point (CSS pixels, origin top left) as a game-area point.
Vec2 screenPoint(double x, double y) {
  const ViewFit& view = gCanvas->view();
  const float css = gCanvas->unitsPerCssPixel();
  return {static_cast<float>(x) * css - view.areaOrigin.x,
          view.windowSize.y - static_cast<float>(y) * css - view.areaOrigin.y};
}

// The `index`-th of the objects at `path` (copies of one template share a name under their
// parent), or null.
GameObject* findNth(World& world, std::string_view path, int index) {
  const std::size_t slash = path.rfind('/');
  std::vector<ObjectRef> level;
  if (slash == std::string_view::npos) {
    level = world.roots();
  } else {
    GameObject* parent = world.findByPath(path.substr(0, slash));
    if (!parent) return nullptr;
    level = parent->children();
  }
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (ObjectRef r : level) {
    GameObject* o = world.resolve(r);
    if (o && o->name() == name && index-- == 0) return o;
  }
  return nullptr;
}

}  // namespace

void setTestHookTarget(Runtime* runtime, const WebCanvas* canvas) {
  gRuntime = runtime;
  gCanvas = canvas;
}

void setTestHookFrames(FrameScheduler* frames) {
  gFrames = frames;
}

}  // namespace pa::web

using namespace pa;
using pa::web::answer;
using pa::web::findNth;
using pa::web::gCanvas;
using pa::web::gFrames;
using pa::web::gRuntime;
using pa::web::pagePoint;
using pa::web::screenPoint;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pa_hook_scene() {
  return answer(gRuntime ? nlohmann::json(gRuntime->activeSceneName()) : nlohmann::json());
}

EMSCRIPTEN_KEEPALIVE double pa_hook_frame() {
  return gRuntime ? static_cast<double>(gRuntime->frameCount()) : 0.0;
}

EMSCRIPTEN_KEEPALIVE double pa_hook_drawn() {
  return gCanvas ? static_cast<double>(gCanvas->framesDrawn()) : 0.0;
}

// The browser's animation callbacks taken so far: none while the page sleeps.
EMSCRIPTEN_KEEPALIVE double pa_hook_callbacks() {
  return gFrames ? static_cast<double>(gFrames->callbacks()) : 0.0;
}

// Runs at least the next `count` frames, whether or not the game waits for anything.
EMSCRIPTEN_KEEPALIVE void pa_hook_run_frames(int count) {
  if (gFrames) gFrames->holdAwake(count);
}

// Loads a scene by name, as a button would (the tests' way to a board deep in the chain); a
// sleeping page wakes for it.
EMSCRIPTEN_KEEPALIVE void pa_hook_load(const char* scene) {
  if (gRuntime) gRuntime->loadScene(scene);
  if (gFrames) gFrames->wake();
}

// One `query ...` line of the driver's script language; its JSON answer, or {"error": ...}.
EMSCRIPTEN_KEEPALIVE const char* pa_hook_query(const char* line) {
  if (!gRuntime) return answer({{"error", "the game is not running yet"}});
  auto parsed = driver::parseScript(line);
  if (parsed.error) return answer({{"error", *parsed.error}});
  if (parsed.commands.size() != 1 || parsed.commands[0].kind != driver::Command::Kind::Query)
    return answer({{"error", "only one query line is answered here"}});
  std::ostringstream out;
  {
    driver::HeadlessDriver reader(*gRuntime, out);
    reader.run(parsed.commands);
  }
  std::istringstream lines(out.str());
  nlohmann::json result;
  for (std::string l; std::getline(lines, l);) {
    auto j = nlohmann::json::parse(l, nullptr, false);
    if (j.is_object() && j.contains("query")) result = std::move(j);
  }
  return answer(result);
}

// Where an object is on the page: a UI element's centre, else its position.
EMSCRIPTEN_KEEPALIVE const char* pa_hook_locate(const char* path, int index) {
  if (!gRuntime) return answer(nullptr);
  GameObject* o = findNth(gRuntime->world(), path, index);
  if (!o) return answer(nullptr);
  nlohmann::json j;
  if (auto* ui = o->getComponent<UiElement>()) {
    const ScreenRect r = ui->screenRect();
    j = pagePoint((r.min + r.max) * 0.5f);
    j["width"] = (r.max.x - r.min.x) / gCanvas->unitsPerCssPixel();
    j["height"] = (r.max.y - r.min.y) / gCanvas->unitsPerCssPixel();
  } else {
    j = pagePoint(gRuntime->worldToScreen(o->position()));
  }
  j["active"] = o->activeInHierarchy();
  if (auto* b = o->getComponent<Button>()) j["interactable"] = b->interactable;
  return answer(j);
}

// The board's pieces, with where they lie and where their homes are on the page.
// A piece's longer side on the page, CSS pixels: its drawn shape's box.
double pieceSizeOnPage(const GameObject& piece) {
  const auto* shape = piece.getComponent<ShapeRenderer>();
  if (!shape) return 0;
  float lowX = 1e30f, lowY = 1e30f, highX = -1e30f, highY = -1e30f;
  for (const auto& run : shape->triangles)
    for (Vec2 p : run) {
      const Vec2 s = gRuntime->worldToScreen(piece.localToWorld({p.x, p.y, 0}));
      lowX = std::min(lowX, s.x), lowY = std::min(lowY, s.y);
      highX = std::max(highX, s.x), highY = std::max(highY, s.y);
    }
  if (lowX > highX) return 0;
  return std::max(highX - lowX, highY - lowY) / gCanvas->unitsPerCssPixel();
}

EMSCRIPTEN_KEEPALIVE const char* pa_hook_pieces() {
  nlohmann::json out = nlohmann::json::array();
  if (!gRuntime) return answer(out);
  for (const boards::PuzzlePiece* p : boards::activePieces(gRuntime->world())) {
    const auto at = pagePoint(gRuntime->worldToScreen(p->object().position()));
    const auto home = pagePoint(gRuntime->worldToScreen(p->homePosition()));
    out.push_back({{"path", p->object().path()},
                   {"name", boards::pieceName(p->object())},
                   {"placed", p->InRightPosition},
                   {"held", p->Selected},
                   {"x", at["x"]},
                   {"y", at["y"]},
                   {"homeX", home["x"]},
                   {"homeY", home["y"]},
                   {"size", pieceSizeOnPage(p->object())}});
  }
  return answer(out);
}

// The loose piece drawn on top at a page point (what a finger there sees), or null.
EMSCRIPTEN_KEEPALIVE const char* pa_hook_top_piece(double x, double y) {
  if (!gRuntime) return answer(nullptr);
  const Vec3 at = gRuntime->screenToWorld(screenPoint(x, y));
  const ShapeRenderer* top =
      topShapeAt(gRuntime->world(), {at.x, at.y}, [](const ShapeRenderer& s) {
        const auto* piece = s.object().getComponent<boards::PuzzlePiece>();
        return piece && !piece->InRightPosition;
      });
  return answer(top ? nlohmann::json(top->object().path()) : nlohmann::json());
}

// Whether a finger pressed at a page point takes a piece: the pointer query, colliders and all.
EMSCRIPTEN_KEEPALIVE int pa_hook_press_takes(double x, double y) {
  if (!gRuntime) return 0;
  const Vec3 at = gRuntime->screenToWorld(screenPoint(x, y));
  const GameObject* hit = gRuntime->physics().objectAt({at.x, at.y});
  return hit && hit->tag() == "Puzzle" ? 1 : 0;
}

}  // extern "C"
