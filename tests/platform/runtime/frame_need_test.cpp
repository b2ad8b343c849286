// When a backend that can wait between frames must run the next one: at once while anything
// follows the clock, moves, or has just happened; after the earliest timer; or only on an
// outside event. The shipped menu, a settled board and the quiz's categories need no frame; the
// level select's drifting scenery and the quiz's running clock need every one.
#include "platform/runtime/frame_need.h"

#include <gtest/gtest.h>

#include "platform/physics/physics_bodies.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

constexpr BackendActivity kQuietBackend{.pictureChanged = false, .busy = false};

FrameNeed afterFrame(Runtime& rt, BackendActivity backend = kQuietBackend) {
  rt.frame(1.0f / 60);
  return frameNeed(rt, backend);
}

// Frames until the runtime needs none for at least two seconds; -1 if it never settles.
int framesToSettle(Runtime& rt, int limit) {
  for (int i = 1; i <= limit; ++i) {
    const FrameNeed need = afterFrame(rt);
    if (need.kind == FrameNeed::Kind::Event ||
        (need.kind == FrameNeed::Kind::After && need.seconds >= 2))
      return i;
  }
  return -1;
}

TEST(FrameNeed, AStillSceneWaitsForAnEventOnceItsStartHasRun) {
  test::TestGame game;
  game.addSceneText("s", R"({"objects": [{"name": "Plain"}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::Event);

  // What the backend or the input has in flight keeps frames coming.
  EXPECT_EQ(afterFrame(rt, {.pictureChanged = true, .busy = false}).kind,
            FrameNeed::Kind::NextFrame);
  EXPECT_EQ(afterFrame(rt, {.pictureChanged = false, .busy = true}).kind,
            FrameNeed::Kind::NextFrame);
  rt.input().pointerDown({10, 10});
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::NextFrame) << "a touch held down";
  rt.input().pointerUp();
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::NextFrame) << "the touch lifted this frame";
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::Event);
  rt.loadScene("s");
  EXPECT_EQ(frameNeed(rt, kQuietBackend).kind, FrameNeed::Kind::NextFrame) << "a load waits";
}

TEST(FrameNeed, WhatFollowsTheClockOrMovesNeedsEveryFrame) {
  test::TestGame game;
  game.addSceneText("s", R"({"objects": [
    {"name": "Short-lived", "components": [{"type": "Lifetime", "seconds": 0.5}]},
    {"name": "Still body", "components": [{"type": "Rigidbody2D"}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  afterFrame(rt);
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::NextFrame) << "a lifetime counts the time";
  EXPECT_GT(framesToSettle(rt, 60), 0) << "once it is gone, nothing does";

  rt.world().findByPath("Still body")->getComponent<Rigidbody2D>()->velocity = {1, 0};
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::NextFrame) << "a moving body";
  rt.world().findByPath("Still body")->getComponent<Rigidbody2D>()->velocity = {};
  EXPECT_GT(framesToSettle(rt, 3), 0);
}

TEST(FrameNeed, AWaitingRoutineSleepsUntilItIsDueAndIdleTimeBringsItOn) {
  test::TestGame game;
  game.addSceneText("s", R"({"objects": [{"name": "Timed", "components": [
    {"type": "DrawGroup"}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  auto* c = rt.world().findByPath("Timed")->components().front().get();
  afterFrame(rt);
  afterFrame(rt);
  bool ran = false;
  c->startRoutine([](bool& ran) -> Routine {
    co_await waitSeconds(3);
    ran = true;
  }(ran));
  FrameNeed need = afterFrame(rt);
  ASSERT_EQ(need.kind, FrameNeed::Kind::After);
  EXPECT_NEAR(need.seconds, 3.0f, 0.05f);
  rt.passIdleTime(need.seconds);
  need = afterFrame(rt);
  EXPECT_TRUE(ran) << "the time slept counts as game time";
  EXPECT_EQ(need.kind, FrameNeed::Kind::NextFrame) << "the routine just ended";
  EXPECT_EQ(afterFrame(rt).kind, FrameNeed::Kind::Event);
}

class ShippedScenes : public ::testing::Test {
 protected:
  ShippedScenes() {
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.randomSeed = 1;
    rt_ = std::make_unique<Runtime>(test::gameRegistry(), o);
  }
  std::unique_ptr<Runtime> rt_;
};

TEST_F(ShippedScenes, TheMenuAndASettledBoardNeedNoFrameWhileTheLevelSelectDrifts) {
  ASSERT_TRUE(rt_->loadSceneNow("Menu"));
  EXPECT_GT(framesToSettle(*rt_, 120), 0) << "the menu";
  ASSERT_TRUE(rt_->loadSceneNow("Mexico"));
  EXPECT_EQ(framesToSettle(*rt_, 120), -1) << "a new player's first board: the tutorial's hand";
  rt_->settings().setInt("Boards finished", 1);  // a player who has finished a board sees none
  ASSERT_TRUE(rt_->loadSceneNow("Mexico"));
  EXPECT_GT(framesToSettle(*rt_, 600), 0) << "the first board";
  ASSERT_TRUE(rt_->loadSceneNow("Levels"));
  EXPECT_EQ(framesToSettle(*rt_, 120), -1) << "the level select's scenery";
}

TEST_F(ShippedScenes, TheQuizClockNeedsEveryFrameWhileItRuns) {
  ASSERT_TRUE(rt_->loadSceneNow("GameScene"));
  EXPECT_GT(framesToSettle(*rt_, 120), 0) << "the categories wait for a tap";
  rt_->queueClick(rt_->world().findByPath("Canvas/Menu/Holder")->child(0)->ref());
  afterFrame(*rt_);
  EXPECT_EQ(framesToSettle(*rt_, 120), -1) << "the question's clock counts down";
}

}  // namespace
}  // namespace pa
