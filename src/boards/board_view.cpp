#include "boards/board_view.h"

#include <algorithm>
#include <cmath>

#include "boards/drag_controller.h"
#include "boards/piece_land.h"
#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"

namespace pa::boards {
namespace {

// A tap: press and release this close in time and place (seconds, screen pixels); a double
// tap: two taps this close.
constexpr float kTapSeconds = 0.3f, kTapTravel = 24;
constexpr float kDoubleTapSeconds = 0.4f, kDoubleTapTravel = 48;
// A held piece within this share of the screen's shorter side from an edge pans the view, at
// up to this many screen heights a second (faster the nearer the edge).
constexpr float kEdgeShare = 0.1f, kEdgeSpeed = 1.2f;

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The longer side of a piece's drawn shape, world units (0 without a shape).
float pieceSize(const GameObject& piece) {
  const auto box = drawnBounds(piece);
  return box ? std::max(box->max.x - box->min.x, box->max.y - box->min.y) : 0;
}

}  // namespace

void BoardView::onStart() {
  smallestPiece_ = 0;
  for (PuzzlePiece* p : activePieces(runtime().world())) {
    const float size = pieceSize(p->object());
    if (size > 0 && (smallestPiece_ == 0 || size < smallestPiece_)) smallestPiece_ = size;
  }
}

void BoardView::onFrame() {
  Camera* camera = runtime().mainCamera();
  if (!camera) return;
  const bool holding = holdingPiece();
  fitZoomRange(*camera);
  applyAsks(*camera, holding);
  pinch(*camera, holding);
  doubleTap(*camera, holding);
  if (holding) panAtEdge(*camera);
}

bool BoardView::holdingPiece() const {
  const World& world = runtime().world();
  for (const DragController* drag : world.activeOfType<DragController>())
    if (world.resolve(drag->SelectedPiece)) return true;
  return false;
}

void BoardView::fitZoomRange(Camera& camera) {
  const Vec2 screen = runtime().screenSize();
  if (screen.x != fittedFor_.x || screen.y != fittedFor_.y) {
    fittedFor_ = screen;
    float most = kLeastMaxZoom;
    const float wholeHeight = camera.wholeViewHeight(screen);
    if (smallestPiece_ > 0 && wholeHeight > 0 && screen.y > 0) {
      const float pixels = smallestPiece_ * screen.y / wholeHeight;
      most = std::max(most, kFingerPixels / pixels);
    }
    camera.maxZoom = most;
  }
  // A turned or resized screen keeps the zoom and pan as far as its whole view allows.
  camera.setView(camera.zoom(), camera.pan(), screen);
}

void BoardView::applyAsks(Camera& camera, bool holding) {
  const Input& input = runtime().input();
  const Vec2 screen = runtime().screenSize();
  if (!holding)
    for (const ZoomAsk& ask : input.zoomAsks()) camera.zoomAbout(ask.factor, ask.at, screen);
  if (input.panAsk().x != 0 || input.panAsk().y != 0) camera.panBy(input.panAsk(), screen);
}

void BoardView::pinch(Camera& camera, bool holding) {
  const auto& touches = runtime().input().touches();
  if (touches.size() < 2 || (holding && !pinch_)) {
    pinch_.reset();
    return;
  }
  const Touch& a = touches[0];
  const Touch& b = touches[1];
  pinchedSincePress_ = true;
  if (pinch_ && pinch_->first == a.id && pinch_->second == b.id) {
    const Vec2 screen = runtime().screenSize();
    const Vec2 before = (pinch_->a + pinch_->b) * 0.5f;
    const Vec2 now = (a.position + b.position) * 0.5f;
    camera.panBy(now - before, screen);
    const float was = length(pinch_->b - pinch_->a);
    const float is = length(b.position - a.position);
    if (was > 1 && is > 1) camera.zoomAbout(is / was, now, screen);
  }
  pinch_ = Pinch{a.id, b.id, a.position, b.position};
}

void BoardView::doubleTap(Camera& camera, bool holding) {
  Runtime& rt = runtime();
  const PointerState& p = rt.input().pointer();
  if (p.wentDown) {
    const Vec3 world = rt.screenToWorld(p.position);
    // Empty sea: no piece, loose or placed, and no part of the interface.
    const bool onSea = !holding && !rt.physics().interfaceCovers(world.xy()) &&
                       !rt.physics().objectAt(world.xy(), 0);
    press_ = Press{rt.time(), p.position, onSea};
    pinchedSincePress_ = rt.input().touches().size() > 1;
  }
  if (!p.wentUp || !press_) return;
  const Press press = *press_;
  press_.reset();
  const bool tap = press.onSea && !pinchedSincePress_ && rt.time() - press.time <= kTapSeconds &&
                   length(p.position - press.at) <= kTapTravel;
  if (!tap) {
    lastTap_.reset();
    return;
  }
  if (lastTap_ && press.time - lastTap_->time <= kDoubleTapSeconds &&
      length(press.at - lastTap_->at) <= kDoubleTapTravel) {
    lastTap_.reset();
    const Vec2 screen = rt.screenSize();
    if (camera.zoom() > 1.01f) {
      camera.setView(1, {}, screen);
    } else {
      camera.zoomAbout(std::min(kDoubleTapZoom, camera.maxZoom), press.at, screen);
    }
    return;
  }
  lastTap_ = press;
}

void BoardView::panAtEdge(Camera& camera) {
  if (camera.zoom() <= 1) return;
  Runtime& rt = runtime();
  const Vec2 screen = rt.screenSize();
  const Vec2 at = rt.input().pointer().position;
  const float band = kEdgeShare * std::min(screen.x, screen.y);
  if (band <= 0) return;
  // How deep into the band at each edge, 0 to 1.
  auto depth = [band](float distance) { return std::clamp(1 - distance / band, 0.0f, 1.0f); };
  const Vec2 toward{depth(screen.x - at.x) - depth(at.x), depth(screen.y - at.y) - depth(at.y)};
  if (toward.x == 0 && toward.y == 0) return;
  // The world slides away from the edge, as though the hand pushed the view over.
  camera.panBy(toward * (-kEdgeSpeed * screen.y * rt.deltaTime()), screen);
}

}  // namespace pa::boards
