/*
 * Moves a pale copy of one loose piece from where that piece lies to its home, over and over, with
 * a hand image kept on it. onFrame first looks for a press on a piece, then makes sure it has a
 * loose piece and a copy of it, and last derives the position from the time since onStart. Every
 * way out goes through stop: a returning player, a press, or no loose piece left.
 */
#include "boards/first_board_tutorial.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "boards/board_stars.h"
#include "boards/piece_tap.h"
#include "boards/puzzle_piece.h"
#include "platform/media/renderers.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {

namespace {

constexpr float kGhostAlpha = 0.7f;
constexpr int kGhostDrawOrder = 1 << 20;  // over every piece the player can pick

// Slow at both ends, fastest in the middle: 0.25 gives about 0.16 and 0.5 gives 0.5. The clamp
// holds the result at 1 once the drag time is over, which keeps the copy at home during the rest.
float easeInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void FirstBoardTutorial::onStart() {
  SettingsStore& s = runtime().settings();
  if (s.getInt(kBoardsFinishedKey, 0) > 0 || s.getInt(seenKey, 0) > 0) {
    stop(false);
    return;
  }
  startedAt_ = runtime().time();
}

// Only a press on a piece passes true and so stores the key. onFrame must return right after this
// call, or the same frame would go on to make a new copy.
void FirstBoardTutorial::stop(bool seen) {
  World& world = runtime().world();
  if (GameObject* h = world.resolve(hand)) h->setActive(false);
  world.destroy(ghost_);
  ghost_ = {};
  if (seen) runtime().settings().setInt(seenKey, 1);
  endFrameWork();
}

void FirstBoardTutorial::place(Vec3 at) {
  GameObject* h = runtime().world().resolve(hand);
  auto* image = h ? h->getComponent<Image>() : nullptr;
  if (!image) return;
  h->setActive(true);
  // The fingertip, near the top middle of the picture, on the point.
  const float k = std::max(image->uiScale(), 1e-3f);
  // Screen pixels divided by the UI scale give the image's own units. With the point at (150, 90)
  // there and an image of 100 by 200, the offset is (155, 10).
  const Vec2 tip = runtime().worldToScreen(at) * (1.0f / k);
  image->anchor = {0, 0};
  image->offset = {tip.x + image->size.x * 0.05f, tip.y - image->size.y * 0.4f};
}

void FirstBoardTutorial::onFrame() {
  Runtime& rt = runtime();
  const PointerState& p = rt.input().pointer();
  if (p.wentDown && TapWatch::pieceAt(rt, p.position)) {
    stop(true);
    return;
  }
  World& world = rt.world();
  GameObject* piece = world.resolve(piece_);
  auto* loose = piece ? piece->getComponent<PuzzlePiece>() : nullptr;
  // A new choice is made only when the shown piece is gone or placed. The old copy goes with it,
  // since it has the old piece's shape.
  if (!loose || loose->InRightPosition) {
    // Show the first loose piece; a board with none left has nothing to show.
    world.destroy(ghost_);
    ghost_ = {};
    loose = nullptr;
    for (PuzzlePiece* candidate : activePieces(world))
      if (!candidate->InRightPosition) {
        loose = candidate;
        break;
      }
    if (!loose) {
      stop(false);
      return;
    }
    piece_ = loose->object().ref();
  }
  GameObject* ghost = world.resolve(ghost_);
  if (!ghost) {
    const auto* shape = loose->object().getComponent<ShapeRenderer>();
    if (!shape) return;
    ghost = &world.createObject("Tutorial piece");
    ghost->setLocalScale(loose->object().lossyScale());
    ghost->setLocalRotation(loose->object().rotation());
    auto& group = static_cast<DrawGroup&>(
        world.addComponent(*ghost, std::make_unique<DrawGroup>(), "DrawGroup"));
    group.drawOrder = kGhostDrawOrder;
    auto& copy = static_cast<ShapeRenderer&>(
        world.addComponent(*ghost, std::make_unique<ShapeRenderer>(), "ShapeRenderer"));
    copy.triangles = shape->triangles;
    copy.outlines = shape->outlines;
    copy.fillColor = shape->fillColor;
    copy.fillColor.a *= kGhostAlpha;
    copy.outlineColor = shape->outlineColor;
    copy.outlineColor.a *= kGhostAlpha;
    copy.outlineWidth = shape->outlineWidth;
    world.createPending(*ghost);
    ghost_ = ghost->ref();
  }
  const float cycle = kTutorialDragSeconds + kTutorialRestSeconds + kTutorialPauseSeconds;
  // One cycle lasts 2.4 seconds. At 3.1 seconds t is 0.7, half of the drag, so the copy is halfway
  // home.
  const float t = std::fmod(rt.time() - startedAt_, cycle);
  const Vec3 from = loose->object().position(), to = loose->homePosition();
  const float u = easeInOut(t / kTutorialDragSeconds);
  const Vec3 at = from + (to - from) * u;
  const bool shown = t < kTutorialDragSeconds + kTutorialRestSeconds;
  ghost->setActive(shown);
  ghost->setPosition({at.x, at.y, 0});
  if (shown)
    place(at);
  else if (GameObject* h = world.resolve(hand))
    h->setActive(false);
}

}  // namespace pa::boards
