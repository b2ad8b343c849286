/*
 * Turns the pointer's press, movement and release into a tap on a puzzle piece: a press stores the
 * piece under it, later frames measure how far the pointer is from that spot, and the release
 * yields the piece or null.
 */
#include "boards/piece_tap.h"

#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

GameObject* TapWatch::pieceAt(Runtime& rt, Vec2 screen) {
  const Vec3 at = rt.screenToWorld(screen);
  // Loose pieces first, as the drag controller's query finds them; then placed ones too.
  for (const std::uint32_t skip : {layerBit(kPlacedPieceLayer), 0u}) {
    GameObject* hit = rt.physics().objectAt({at.x, at.y}, skip);
    if (hit && hit->getComponent<PuzzlePiece>()) return hit;
  }
  return nullptr;
}

GameObject* TapWatch::tapped(Runtime& rt) {
  const PointerState& p = rt.input().pointer();
  if (p.wentDown) {
    GameObject* piece = pieceAt(rt, p.position);
    pressed_ = piece ? piece->ref() : ObjectRef{};
    pressedAt_ = p.position;
    strayed_ = false;
  }
  // Once set, strayed_ holds until the next press, so a pointer that wanders 13 units off and
  // comes back gives no tap.
  if (pressed_ &&
      distance(Vec3{p.position.x, p.position.y, 0}, Vec3{pressedAt_.x, pressedAt_.y, 0}) > kTapSlop)
    strayed_ = true;
  if (!p.wentUp || !pressed_) return nullptr;
  const ObjectRef piece = pressed_;
  pressed_ = {};
  return strayed_ ? nullptr : rt.world().resolve(piece);
}

}  // namespace pa::boards
