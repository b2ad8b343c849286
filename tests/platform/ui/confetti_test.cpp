// A confetti burst: its bits are thrown up from the element, fall back and are gone after its
// time; a burst is the same on every run and leaves the game's shared random sequence alone.
#include "platform/ui/confetti.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

const char* kScene = R"({"objects": [{"name": "Burst", "components": [
  {"type": "Confetti", "size": [200, 100], "count": 40, "seconds": 2}]}]})";

struct BurstRun {
  std::vector<Vec2> positions;  // after a quarter second
  float sharedDraw = 0;         // the shared generator's next number after the burst
};

BurstRun burstOnce() {
  test::TestGame game;
  game.addSceneText("s", kScene);
  Runtime& rt = game.runtime();
  EXPECT_TRUE(rt.loadSceneNow("s"));
  auto* c = rt.world().findByPath("Burst")->getComponent<Confetti>();
  const float dt = 1.0f / 60;
  rt.frame(dt);
  EXPECT_EQ(c->bits().size(), 40u);
  for (int i = 0; i < 15; ++i) rt.frame(dt);
  BurstRun r;
  float highest = -1e9f;
  for (const auto& b : c->bits()) {
    r.positions.push_back(b.position);
    highest = std::max(highest, b.position.y);
  }
  EXPECT_GT(highest, 100) << "thrown up";
  EXPECT_FLOAT_EQ(c->opacity(), 1);
  for (int i = 0; i < 70; ++i) rt.frame(dt);
  EXPECT_LT(c->opacity(), 1) << "fading in its last third";
  for (int i = 0; i < 60; ++i) rt.frame(dt);
  EXPECT_TRUE(c->bits().empty()) << "gone after its time";
  c->burst();
  EXPECT_EQ(c->bits().size(), 40u) << "burst throws again";
  r.sharedDraw = rt.random().range(0.0f, 1.0f);
  return r;
}

TEST(Confetti, BurstsFallsAndIsGoneTheSameOnEveryRun) {
  const BurstRun a = burstOnce(), b = burstOnce();
  ASSERT_EQ(a.positions.size(), b.positions.size());
  for (std::size_t i = 0; i < a.positions.size(); ++i) EXPECT_EQ(a.positions[i], b.positions[i]);
  // Without any burst, the shared generator of a run with the same seed draws the same number.
  test::TestGame plain;
  plain.addSceneText("s", R"({"objects": []})");
  ASSERT_TRUE(plain.runtime().loadSceneNow("s"));
  for (int i = 0; i < 146; ++i) plain.runtime().frame(1.0f / 60);
  EXPECT_EQ(a.sharedDraw, plain.runtime().random().range(0.0f, 1.0f));
}

}  // namespace
}  // namespace pa
