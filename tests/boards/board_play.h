// Playing a board with the pointer, in each of the frame orders: the board tests run in all
// three, so that no component may count on coming before another. A fixture holds the runtime
// (rt()); these helpers start a scene, find objects by path, run frames and press, move and
// release the pointer at points of the world.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa::test {

class BoardPlay : public ::testing::TestWithParam<FrameOrder> {
 protected:
  // The runtime's options for the test's frame order.
  static RuntimeOptions playOptions(std::uint64_t frameOrderSeed,
                                    std::optional<std::uint64_t> randomSeed = std::nullopt) {
    RuntimeOptions o;
    o.frameOrder = GetParam();
    o.frameOrderSeed = frameOrderSeed;
    o.randomSeed = randomSeed;
    return o;
  }

  virtual Runtime& rt() = 0;

  void start(const std::string& scene) {
    ASSERT_TRUE(rt().loadSceneNow(scene));
    rt().frame();
  }
  GameObject& obj(const std::string& path) {
    GameObject* o = rt().world().findByPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt().frame();
  }
  void down(Vec3 world) {
    rt().input().pointerDown(rt().worldToScreen(world));
    rt().frame();
  }
  void move(Vec3 world) {
    rt().input().pointerMove(rt().worldToScreen(world));
    rt().frame();
  }
  // The piece may test itself before or after the controller, and the monitor may look before
  // or after the piece: three frames see a release through to the completion.
  void up(int framesAfter = 3) {
    rt().input().pointerUp();
    frames(framesAfter);
  }
};

// A board of the shipped content (content/), played as the game plays it.
class ShippedBoardPlay : public BoardPlay {
 protected:
  ShippedBoardPlay(std::uint64_t frameOrderSeed, std::uint64_t randomSeed) {
    RuntimeOptions o = playOptions(frameOrderSeed, randomSeed);
    o.contentRoot = PA_SOURCE_DIR "/content";
    rt_ = std::make_unique<Runtime>(gameRegistry(), o);
  }
  Runtime& rt() override { return *rt_; }

  std::unique_ptr<Runtime> rt_;
};

}  // namespace pa::test

// Runs the suite's tests once in each frame order.
#define PA_IN_EVERY_FRAME_ORDER(Suite)                                                    \
  INSTANTIATE_TEST_SUITE_P(                                                               \
      EveryFrameOrder, Suite,                                                             \
      ::testing::Values(FrameOrder::Forward, FrameOrder::Backward, FrameOrder::Shuffled), \
      [](const auto& info) { return test::frameOrderName(info.param); })
