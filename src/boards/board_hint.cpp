/*
 * Shows a hint by building temporary glow objects from a piece's shape, then repainting them each
 * frame until their time is up. A press picks a piece, clears earlier glows, notes the start time,
 * creates the new ones and counts the hint. The frame handler works from the same list of glows
 * and start time, and an empty list means no hint is showing.
 */
#include "boards/board_hint.h"

#include <cmath>
#include <numbers>

#include "boards/board_hints.h"
#include "boards/puzzle_piece.h"
#include "platform/media/renderers.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

namespace {

// Over the two seconds this makes three whole pulses: brightness is 1 at the start, 0.5 after a
// third of a second and 1 again after two thirds.
constexpr float kPulsesPerSecond = 1.5f;
constexpr float kHomeFill = 0.55f;  // the home's fill, as a share of the glow's brightness

template <class T>
T& add(GameObject& o, const char* className) {
  return static_cast<T&>(o.world().addComponent(o, std::make_unique<T>(), className));
}

ShapeRenderer& copyShape(GameObject& to, const ShapeRenderer& from) {
  auto& shape = add<ShapeRenderer>(to, "ShapeRenderer");
  shape.triangles = from.triangles;
  shape.outlines = from.outlines;
  return shape;
}

int drawOrderOf(const PuzzlePiece& p) {
  const auto* group = p.object().getComponent<DrawGroup>();
  return group ? group->drawOrder : 0;
}

}  // namespace

// A held piece wins at once; otherwise the highest draw order does, and the first found keeps a
// tie. Null when every piece is placed.
PuzzlePiece* BoardHint::pieceToShow() const {
  PuzzlePiece* best = nullptr;
  for (PuzzlePiece* p : activePieces(runtime().world())) {
    if (p->InRightPosition) continue;
    if (p->Selected) return p;
    if (!best || drawOrderOf(*p) > drawOrderOf(*best)) best = p;
  }
  return best;
}

void BoardHint::hint() {
  PuzzlePiece* piece = pieceToShow();
  if (!piece) return;
  // A second press during a glow restarts it instead of stacking another set.
  endGlow();
  startedAt_ = runtime().time();
  glowAtHome(*piece);
  if (!piece->Selected) glowOn(*piece);
  paintGlows(1);
  // A piece whose role names no board still glows but adds to no count.
  if (piece->role().board) ++hintsUsed(runtime(), *piece->role().board);
}

void BoardHint::glowAtHome(const PuzzlePiece& piece) {
  const auto* shape = piece.object().getComponent<ShapeRenderer>();
  if (!shape) return;
  World& world = runtime().world();
  GameObject& o = world.createObject("Hint home");
  o.setPosition(piece.homePosition());
  // The glow has no parent, so the piece's world rotation and scale serve as its local ones.
  o.setLocalRotation(piece.object().rotation());
  o.setLocalScale(piece.object().lossyScale());
  // Over the map (drawn at -1 before it) and under every piece.
  add<DrawGroup>(o, "DrawGroup").drawOrder = -1;
  copyShape(o, *shape);
  world.createPending(o);
  glows_.push_back(o.ref());
}

void BoardHint::glowOn(const PuzzlePiece& piece) {
  const auto* shape = piece.object().getComponent<ShapeRenderer>();
  if (!shape) return;
  World& world = runtime().world();
  GameObject& o = world.createObject("Hint glow", piece.object().ref());
  o.setLocalPosition({0, 0, 0});
  copyShape(o, *shape).fillColor = {0, 0, 0, 0};
  world.createPending(o);
  glows_.push_back(o.ref());
}

void BoardHint::endGlow() {
  for (ObjectRef g : glows_) runtime().world().destroy(g);
  glows_.clear();
}

void BoardHint::onFrame() {
  if (glows_.empty()) return;
  const float t = runtime().time() - startedAt_;
  if (t >= kHintSeconds) {
    endGlow();
    return;
  }
  // Pulsing between half and full brightness.
  paintGlows(0.75f + 0.25f * std::cos(2 * std::numbers::pi_v<float> * kPulsesPerSecond * t));
}

void BoardHint::paintGlows(float pulse) {
  for (ObjectRef g : glows_) {
    GameObject* o = runtime().world().resolve(g);
    auto* shape = o ? o->getComponent<ShapeRenderer>() : nullptr;
    if (!shape) continue;
    // Only the ring is created with a parent, which tells the two glows apart.
    const bool atHome = !o->parent();
    shape->outlineColor = {glowColor.r, glowColor.g, glowColor.b, glowColor.a * pulse};
    shape->outlineWidth = glowWidth;
    if (atHome) {
      shape->fillColor = {glowColor.r, glowColor.g, glowColor.b, glowColor.a * pulse * kHomeFill};
    } else if (GameObject* piece = runtime().world().resolve(o->parent())) {
      // Read on every repaint, since the player may pick the piece up while its ring glows.
      if (const auto* lifted = piece->getComponent<ShapeRenderer>())
        shape->lift.scale = lifted->lift.scale;  // a picked-up piece is drawn larger
    }
  }
}

}  // namespace pa::boards
