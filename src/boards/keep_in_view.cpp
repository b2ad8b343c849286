/*
 * Notices the frame in which a held piece is let go and, unless it landed in its place, shifts it
 * by the least amount that brings its drawn bounds inside the unzoomed view. Release is found by
 * comparing the pieces selected now with those remembered from the frame before.
 */
#include "boards/keep_in_view.h"

#include <algorithm>

#include "boards/piece_land.h"
#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void KeepPiecesInView::onFrame() {
  std::vector<ObjectRef> held;
  for (PuzzlePiece* p : activePieces(runtime().world())) {
    const ObjectRef ref = p->object().ref();
    if (p->Selected) {
      held.push_back(ref);
    } else if (!p->InRightPosition && std::find(held_.begin(), held_.end(), ref) != held_.end()) {
      pullIntoView(p->object());
    }
  }
  // Replacing the list each frame means a drop is handled once; a piece already let go is not
  // moved again.
  held_ = std::move(held);
}

void KeepPiecesInView::pullIntoView(GameObject& piece) {
  const auto box = drawnBounds(piece);
  if (!box) return;
  const Vec2 low = box->min, high = box->max;
  Runtime& rt = runtime();
  // The whole view, unzoomed: what lies there the player can always reach by zooming out.
  Vec3 a = rt.screenToWorld({0, 0});
  // These corners of the current view serve only when there is no main camera.
  Vec3 b = rt.screenToWorld(rt.screenSize());
  if (const Camera* camera = rt.mainCamera()) {
    const Vec2 screen = rt.screenSize();
    const float height = camera->wholeViewHeight(screen);
    const float width = screen.y > 0 ? height * screen.x / screen.y : 0;
    const Vec3 c = camera->object().position();
    a = {c.x - width / 2, c.y - height / 2, 0};
    b = {c.x + width / 2, c.y + height / 2, 0};
  }
  // Per axis: the shift that brings the piece inside; a piece larger than the view is centred.
  auto shift = [](float lo, float hi, float viewLo, float viewHi) {
    viewLo += kViewMargin;
    viewHi -= kViewMargin;
    // A view from -5 to 5 shrinks to -4.9 to 4.9; a piece from 0 to 12 is too large for it and
    // shifts by -6, to lie from -6 to 6. A piece from 4.5 to 5.5 fits and shifts by -0.6.
    if (hi - lo > viewHi - viewLo) return (viewLo + viewHi - lo - hi) * 0.5f;
    if (lo < viewLo) return viewLo - lo;
    if (hi > viewHi) return viewHi - hi;
    return 0.0f;
  };
  // The fallback corners may come in either order on an axis, so they are sorted before use.
  const float dx = shift(low.x, high.x, std::min(a.x, b.x), std::max(a.x, b.x));
  const float dy = shift(low.y, high.y, std::min(a.y, b.y), std::max(a.y, b.y));
  if (dx == 0 && dy == 0) return;
  piece.setPosition(piece.position() + Vec3{dx, dy, 0});
}

}  // namespace pa::boards
