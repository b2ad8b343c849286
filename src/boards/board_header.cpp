/*
 * Recounts the active pieces on each frame and rewrites the label's Text, so no count is stored
 * that could go stale.
 */
#include "boards/board_header.h"

#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {

void BoardHeader::onFrame() {
  GameObject* o = runtime().world().resolve(label);
  auto* text = o ? o->getComponent<Text>() : nullptr;
  // A label that doesn't resolve, or has no Text, skips the frame.
  if (!text) return;
  int placed = 0, total = 0;
  for (const PuzzlePiece* p : activePieces(runtime().world())) {
    ++total;
    if (p->InRightPosition) ++placed;
  }
  text->text = country + "   " + std::to_string(placed) + " / " + std::to_string(total);
}

}  // namespace pa::boards
