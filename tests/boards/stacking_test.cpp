// Pressing on a pile of pieces takes the piece drawn on top of it, whatever the frame order: the
// pointer query and the drawing agree on what lies on top.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "boards/board_play.h"
#include "boards/puzzle_piece.h"
#include "platform/media/renderers.h"
#include "platform/render/draw_list.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa::boards {
namespace {

// The loose piece drawn on top at `p`, or null.
const GameObject* topDrawnPieceAt(const World& world, Vec2 p) {
  const ShapeRenderer* top = topShapeAt(world, p, [](const ShapeRenderer& s) {
    const auto* piece = s.object().getComponent<PuzzlePiece>();
    return piece && !piece->InRightPosition;
  });
  return top ? &top->object() : nullptr;
}

// Whether `shape` is drawn over `p` (whatever lies above it).
bool drawnAt(const ShapeRenderer& shape, Vec2 p) {
  return topShapeAt(shape.object().world(), p,
                    [&](const ShapeRenderer& s) { return &s == &shape; }) != nullptr;
}

class Stacking : public test::ShippedBoardPlay {
 protected:
  Stacking() : ShippedBoardPlay(7, 11) {}

  const GameObject* selected() {
    for (PuzzlePiece* p : activePieces(rt_->world()))
      if (p->Selected) return &p->object();
    return nullptr;
  }
  void press(Vec2 at) { down({at.x, at.y, 0}); }
  void moveAndRelease(Vec2 to) {
    move({to.x, to.y, 0});
    up(2);
  }
  void tap(Vec2 at) {
    rt_->input().pointerDown(rt_->worldToScreen({at.x, at.y, 0}));
    rt_->input().pointerUp();
    rt_->frame();
  }
};

TEST_P(Stacking, EveryPressOnThePileTakesThePieceDrawnOnTop) {
  ASSERT_TRUE(rt_->loadSceneNow("MCITY 1"));  // nine pieces, all starting at (7, -0.4)
  rt_->frame();
  const Vec2 pile{7.0f, -0.4f};
  for (int round = 0; round < 9; ++round) {
    SCOPED_TRACE(round);
    const GameObject* top = topDrawnPieceAt(rt_->world(), pile);
    ASSERT_NE(top, nullptr);
    press(pile);
    ASSERT_EQ(selected(), top) << "took " << (selected() ? selected()->path() : "nothing")
                               << ", drawn on top: " << top->path();
    const Vec3 home = top->getComponent<PuzzlePiece>()->homePosition();
    if (round % 3 == 2) {
      moveAndRelease({home.x, home.y});  // placed: the query no longer sees it
      EXPECT_TRUE(top->getComponent<PuzzlePiece>()->InRightPosition);
    } else {
      // Aside, clear of the pile; a tap there raises it without moving it.
      const Vec2 aside{pile.x - 1.5f - 0.1f * round, pile.y - 2.5f};
      moveAndRelease(aside);
      tap(aside);
    }
  }
}

TEST_P(Stacking, TappedPieceComesToTheTopOfAnOverlapWithoutMoving) {
  ASSERT_TRUE(rt_->loadSceneNow("MCITY 1"));
  rt_->frame();
  const Vec2 pile{7.0f, -0.4f};
  // Two pieces put down side by side so that they overlap.
  press(pile);
  GameObject* first = const_cast<GameObject*>(selected());
  moveAndRelease({0.0f, 0.0f});
  const Vec3 firstAt = first->position();
  press(pile);
  const GameObject* second = selected();
  moveAndRelease({0.6f, 0.0f});
  ASSERT_NE(first, second);
  // A point of the overlap (the second is drawn there), and one that only the first covers.
  std::optional<Vec2> overlap, firstOnly;
  for (float y = -3.0f; y <= 3.0f; y += 0.1f) {
    for (float x = -3.0f; x <= 3.6f; x += 0.1f) {
      const Vec2 p{x, y};
      const bool a = drawnAt(*first->getComponent<ShapeRenderer>(), p);
      const bool b = drawnAt(*second->getComponent<ShapeRenderer>(), p);
      if (a && b && !overlap) overlap = p;
      if (a && !b && !firstOnly) firstOnly = p;
    }
  }
  ASSERT_TRUE(overlap && firstOnly);
  ASSERT_EQ(topDrawnPieceAt(rt_->world(), *overlap), second);

  // A tap on the first piece where the second is not: it is drawn on top from then on, without
  // having moved, and a press on the overlap takes it.
  tap(*firstOnly);
  EXPECT_EQ(first->position(), firstAt);
  rt_->frame();
  EXPECT_EQ(topDrawnPieceAt(rt_->world(), *overlap), first);
  press(*overlap);
  EXPECT_EQ(selected(), first);
}

PA_IN_EVERY_FRAME_ORDER(Stacking);

}  // namespace
}  // namespace pa::boards
