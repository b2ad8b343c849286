/*
 * Each frame turns pointer edges into a selection and moves the selected piece to the pointer.
 * SelectedPiece carries the drag between frames, while the piece's Selected flag tells the piece
 * itself not to snap yet.
 */
#include "boards/drag_controller.h"

#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void DragController::onFrame() {
  const PointerState& p = runtime().input().pointer();
  // Press, release and follow in this order: a pressed piece jumps to the pointer at once.
  if (p.wentDown) press();
  // A press and release within one frame select and deselect the piece without moving it, since
  // follow() then finds nothing selected.
  if (p.wentUp) release();
  follow();
}

void DragController::press() {
  Runtime& rt = runtime();
  const Vec3 at = rt.screenToWorld(rt.input().pointer().position);
  GameObject* hit = rt.physics().objectAt({at.x, at.y});
  if (!hit || hit->tag() != "Puzzle") return;
  auto* piece = dynamic_cast<PuzzlePiece*>(hit->componentByClass(pieceClass_));
  if (!piece || piece->InRightPosition) return;
  SelectedPiece = hit->ref();
  piece->Selected = true;
  // The first pick gets order 1, the next 2, and so on; a snapped piece returns to 0, below them
  // all.
  if (auto* group = hit->getComponent<DrawGroup>()) group->setDrawOrder(OIL);
  ++OIL;
}

void DragController::release() {
  GameObject* selected = runtime().world().resolve(SelectedPiece);
  if (!selected) return;
  if (auto* piece = dynamic_cast<PuzzlePiece*>(selected->componentByClass(pieceClass_)))
    piece->Selected = false;
  SelectedPiece = {};
}

void DragController::follow() {
  GameObject* selected = runtime().world().resolve(SelectedPiece);
  if (!selected) return;
  const Vec3 at = runtime().screenToWorld(runtime().input().pointer().position);
  selected->setPosition({at.x, at.y, 0});
}

}  // namespace pa::boards
