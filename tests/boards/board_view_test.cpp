// The player's zoom and pan of a board, on the Philippines' second board (the one with the
// smallest pieces) as the tool writes it, on a phone held sideways: the range that makes the
// smallest piece a fingertip wide, zooming about a point, pinching, double taps on the sea, a
// held piece panning the view at its edge, and that zooming and dragging never mix.
#include <gtest/gtest.h>

#include <cmath>

#include "boards/board_view.h"
#include "boards/drag_controller.h"
#include "boards/puzzle_piece.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa::boards {
namespace {

constexpr Vec2 kPhone{844, 390};

class BoardViewTest : public ::testing::TestWithParam<FrameOrder> {
 protected:
  BoardViewTest() {
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.frameOrder = GetParam();
    o.randomSeed = 3;
    rt_ = std::make_unique<Runtime>(test::gameRegistry(), o);
    rt_->setScreenSize(kPhone);
    EXPECT_TRUE(rt_->loadSceneNow("MCITY 44"));
    rt_->frame();
    camera_ = rt_->mainCamera();
  }
  BoardView& view() { return *rt_->world().activeOfType<BoardView>().at(0); }
  DragController& drag() { return *rt_->world().activeOfType<DragController>().at(0); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt_->frame();
  }
  // A point of empty sea, clear of pieces and of the interface, with sea around it.
  Vec2 seaPoint() {
    auto sea = [&](Vec2 at) {
      const Vec3 w = rt_->screenToWorld(at);
      return !rt_->physics().interfaceCovers(w.xy()) && !rt_->physics().objectAt(w.xy(), 0);
    };
    for (float x = 150; x < kPhone.x - 150; x += 10)
      for (float y = 40; y < kPhone.y - 40; y += 10)
        if (sea({x, y}) && sea({x - 120, y}) && sea({x + 120, y})) return {x, y};
    ADD_FAILURE() << "no sea on the board";
    return {};
  }
  void tap(Vec2 at) {
    rt_->input().pointerDown(at);
    rt_->frame();
    rt_->input().pointerUp();
    rt_->frame();
  }
  PuzzlePiece& loosePiece() {
    for (PuzzlePiece* p : activePieces(rt_->world()))
      if (!p->InRightPosition) return *p;
    throw std::runtime_error("no loose piece");
  }

  std::unique_ptr<Runtime> rt_;
  Camera* camera_ = nullptr;
};

TEST_P(BoardViewTest, FullZoomMakesTheSmallestPieceAFingertipWide) {
  ASSERT_GT(view().smallestPiece(), 0);
  camera_->setView(camera_->maxZoom, {}, kPhone);
  const float pixels = view().smallestPiece() * kPhone.y / camera_->viewHeight(kPhone);
  EXPECT_NEAR(pixels, BoardView::kFingerPixels, 0.5f);
  // The whole board is the far end of the range: no zooming out past it.
  camera_->setView(0.2f, {}, kPhone);
  EXPECT_EQ(camera_->zoom(), 1);
}

TEST_P(BoardViewTest, ZoomKeepsThePointUnderItAndTheViewInsideTheBoard) {
  const Vec2 at{600, 120};
  const Vec3 before = rt_->screenToWorld(at);
  const float wholeHeight = camera_->viewHeight(kPhone);
  rt_->input().askZoom(2, at);
  rt_->frame();
  EXPECT_FLOAT_EQ(camera_->zoom(), 2);
  EXPECT_NEAR(rt_->screenToWorld(at).x, before.x, 1e-3f);
  EXPECT_NEAR(rt_->screenToWorld(at).y, before.y, 1e-3f);
  EXPECT_NEAR(camera_->viewHeight(kPhone), wholeHeight / 2, 1e-4f);

  // Panning far past the board's edge stops with the view's edge on the whole view's edge.
  const Vec3 cameraAt = camera_->object().position();
  rt_->input().askPan({-1e5f, 1e5f});
  rt_->frame();
  const float halfWidth = wholeHeight * kPhone.x / kPhone.y / 2;
  EXPECT_NEAR(rt_->screenToWorld({kPhone.x, 0}).x, cameraAt.x + halfWidth, 1e-3f);
  EXPECT_NEAR(rt_->screenToWorld({0, 0}).y, cameraAt.y - wholeHeight / 2, 1e-3f);

  // Zooming all the way out shows the whole board again, centred.
  rt_->input().askZoom(1e-3f, at);
  rt_->frame();
  EXPECT_EQ(camera_->zoom(), 1);
  EXPECT_NEAR(camera_->centre().x, cameraAt.x, 1e-4f);
  EXPECT_NEAR(camera_->centre().y, cameraAt.y, 1e-4f);
}

TEST_P(BoardViewTest, TwoFingersPinchAndPanWithoutPickingAPiece) {
  const Vec2 a = seaPoint();
  const Vec2 b = a + Vec2{100, 0};
  Input& in = rt_->input();
  in.pointerDown(a);  // the first finger is also the primary pointer
  in.touchDown(1, a);
  rt_->frame();
  in.touchDown(2, b);
  rt_->frame();
  // Apart to twice the distance, about their middle.
  const Vec2 mid = (a + b) * 0.5f;
  const Vec3 underMid = rt_->screenToWorld(mid);
  for (int k = 1; k <= 10; ++k) {
    const float spread = 50 + 5.0f * k;
    in.touchMove(1, mid - Vec2{spread, 0});
    in.pointerMove(mid - Vec2{spread, 0});
    in.touchMove(2, mid + Vec2{spread, 0});
    rt_->frame();
  }
  EXPECT_NEAR(camera_->zoom(), 2, 1e-3f);
  EXPECT_NEAR(rt_->screenToWorld(mid).x, underMid.x, 1e-3f);
  EXPECT_FALSE(rt_->world().resolve(drag().SelectedPiece));
  // Both fingers move up together: the world follows them.
  const Vec3 before = rt_->screenToWorld(mid);
  in.touchMove(1, mid + Vec2{-100, 30});
  in.touchMove(2, mid + Vec2{100, 30});
  rt_->frame();
  EXPECT_NEAR(rt_->screenToWorld(mid + Vec2{0, 30}).y, before.y, 1e-3f);
  in.touchUp(2);
  in.touchUp(1);
  in.pointerUp();
  rt_->frame();
  EXPECT_FALSE(rt_->world().resolve(drag().SelectedPiece));
}

TEST_P(BoardViewTest, AHeldPieceNeverZoomsButPansTheViewAtItsEdge) {
  rt_->input().askZoom(3, kPhone * 0.5f);
  rt_->frame();
  PuzzlePiece& piece = loosePiece();
  // Bring the piece into the zoomed view, then take it.
  const Vec3 middle = rt_->screenToWorld(kPhone * 0.5f);
  piece.object().setPosition({middle.x, middle.y, 0});
  rt_->world().raise(piece.object());
  Input& in = rt_->input();
  in.pointerDown(kPhone * 0.5f);
  in.touchDown(1, kPhone * 0.5f);
  rt_->frame();
  ASSERT_TRUE(piece.Selected);
  // A second finger, the wheel and the keys leave the zoom alone while it is held.
  in.touchDown(2, kPhone * 0.5f + Vec2{120, 0});
  in.askZoom(2, kPhone * 0.5f);
  rt_->frame();
  in.touchMove(2, kPhone * 0.5f + Vec2{300, 0});
  rt_->frame();
  EXPECT_FLOAT_EQ(camera_->zoom(), 3);
  in.touchUp(2);
  // Carried to the right edge, it pans the view right and stays under the finger.
  const float centreBefore = camera_->centre().x;
  in.pointerMove({kPhone.x - 2, kPhone.y * 0.5f});
  frames(10);
  EXPECT_GT(camera_->centre().x, centreBefore + 0.05f);
  const Vec3 under = rt_->screenToWorld(in.pointer().position);
  EXPECT_NEAR(piece.object().position().x, under.x, 0.2f);
  in.pointerUp();
  in.touchUp(1);
  rt_->frame();
  // Let go, the view stays where it is.
  const float centreAfter = camera_->centre().x;
  frames(5);
  EXPECT_FLOAT_EQ(camera_->centre().x, centreAfter);
}

TEST_P(BoardViewTest, DoubleTapOnTheSeaZoomsInThereAndASecondOneOut) {
  const Vec2 sea = seaPoint();
  const Vec3 underTap = rt_->screenToWorld(sea);
  tap(sea);
  EXPECT_EQ(camera_->zoom(), 1);  // one tap is not enough
  tap(sea);
  EXPECT_GT(camera_->zoom(), 1.5f);
  EXPECT_NEAR(rt_->screenToWorld(sea).x, underTap.x, 1e-3f);
  // Taps too far apart in time are two single taps.
  const float zoomed = camera_->zoom();
  tap(sea);
  frames(40);
  tap(sea);
  EXPECT_FLOAT_EQ(camera_->zoom(), zoomed);
  const Vec2 seaNow = seaPoint();
  tap(seaNow);
  tap(seaNow);
  EXPECT_EQ(camera_->zoom(), 1);

  // A double tap on a piece picks it (twice) and zooms nothing.
  PuzzlePiece& piece = loosePiece();
  rt_->world().raise(piece.object());
  const Vec2 on = rt_->worldToScreen(piece.object().position());
  tap(on);
  tap(on);
  EXPECT_EQ(camera_->zoom(), 1);
}

TEST_P(BoardViewTest, ATurnedScreenKeepsTheViewInsideTheBoard) {
  rt_->input().askZoom(4, {800, 380});
  rt_->frame();
  rt_->setScreenSize({390, 844});
  rt_->frame();
  const Vec2 upright{390, 844};
  const float wholeHeight = camera_->wholeViewHeight(upright);
  const Vec3 c = camera_->object().position();
  const Vec3 low = rt_->screenToWorld({0, 0}), high = rt_->screenToWorld(upright);
  EXPECT_GE(low.y, c.y - wholeHeight / 2 - 1e-3f);
  EXPECT_LE(high.y, c.y + wholeHeight / 2 + 1e-3f);
  EXPECT_GE(low.x, c.x - wholeHeight * upright.x / upright.y / 2 - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(EveryFrameOrder, BoardViewTest,
                         ::testing::Values(FrameOrder::Forward, FrameOrder::Backward,
                                           FrameOrder::Shuffled));

}  // namespace
}  // namespace pa::boards
