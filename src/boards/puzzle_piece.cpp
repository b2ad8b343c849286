#include "boards/puzzle_piece.h"

#include "boards/board_counters.h"
#include "platform/physics/physics2d.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void PuzzlePiece::onStart() {
  RightPosition = object().position();
  auto& rng = runtime().random();
  // x is drawn before y: with a fixed seed, runs repeat.
  const float x = rng.range(role_.scatter.xFirst, role_.scatter.xSecond);
  const float y = rng.range(role_.scatter.yFirst, role_.scatter.ySecond);
  object().setPosition({x, y, 0});
}

void PuzzlePiece::onFrame() {
  if (Selected || InRightPosition) return;  // the cheap tests first: most pieces stop here
  if (!(distance(object().position(), RightPosition) < kSnapDistance)) return;
  snap();
}

void PuzzlePiece::snap() {
  object().setPosition(RightPosition);
  InRightPosition = true;
  endFrameWork();  // a placed piece stays placed: its frame would only return
  if (auto* group = object().getComponent<DrawGroup>()) group->setDrawOrder(0);
  object().setLayer(kPlacedPieceLayer);
  if (role_.board) --remainingPieces(runtime(), *role_.board);
  if (role_.edgeEffect && edgeParticles)
    runtime().instantiate(edgeParticles, RightPosition, edgeParticles->rotation());
}

std::vector<PuzzlePiece*> activePieces(const World& world) {
  return world.activeOfType<PuzzlePiece>();
}

}  // namespace pa::boards
