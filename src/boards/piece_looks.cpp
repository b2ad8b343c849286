/*
 * Sets each active piece's shadow and lift from its state every frame, and swaps a placed piece's
 * outline once.
 */
#include "boards/piece_looks.h"

#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void PieceLooks::onFrame() {
  for (PuzzlePiece* p : activePieces(runtime().world())) {
    auto* shape = p->object().getComponent<ShapeRenderer>();
    if (!shape) continue;
    const ObjectRef ref = p->object().ref();
    const std::uint64_t key = (std::uint64_t{ref.index} << 32) | ref.generation;
    // Only the first sight of a piece stores its outline; later frames get that same entry back,
    // even after the shape's outline has changed.
    const Outline& own =
        looseOutlines_.try_emplace(key, Outline{shape->outlineColor, shape->outlineWidth})
            .first->second;
    if (!p->InRightPosition) {
      shape->lift = p->Selected ? held : loose;
      continue;
    }
    shape->lift = {};
    if (shape->outlineColor == own.color && shape->outlineWidth == own.width) {
      shape->outlineColor = placedOutline;
      shape->outlineWidth = placedOutlineWidth;
    }
  }
}

}  // namespace pa::boards
