// The fade between scenes: the first scene simply appears, a load in waiting thickens the
// cover over the old scene without hiding it, the new scene comes up out of a full cover that
// is gone within its reveal time, and the new scene takes clicks from its first frame.
#include "platform/render/scene_fade.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa {
namespace {

const char* kScene = R"({"objects": [{"name": "Go", "components": [{"type": "Button"}]}]})";

TEST(SceneFade, CoversTheChangeAndClearsWithinItsRevealTime) {
  test::TestGame game;
  game.addSceneText("a", kScene);
  game.addSceneText("b", kScene);
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("a"));
  SceneFade fade;
  auto loads = [&] { return SceneLoads{rt.sceneLoadCount(), rt.sceneLoadPending()}; };
  const float dt = 1.0f / 60;
  rt.frame(dt);
  EXPECT_EQ(fade.step(loads(), dt).a, 0) << "the first scene is not covered";
  rt.frame(dt);
  EXPECT_EQ(fade.step(loads(), dt).a, 0);

  rt.loadScene("b");  // carried out at the next frame
  EXPECT_GT(fade.step(loads(), 0.1f).a, 0.5f);
  EXPECT_LE(fade.step(loads(), 1.0f).a, SceneFade::kWaitingCover) << "the old scene stays in sight";

  rt.frame(dt);
  ASSERT_EQ(rt.activeSceneName(), "b");
  EXPECT_EQ(fade.step(loads(), dt).a, 1) << "the new scene's first frame is fully covered";
  EXPECT_TRUE(rt.world().findByPath("Go")->getComponent<Button>()->click())
      << "clicks reach the new scene under the cover";
  float cover = 1, t = 0;
  for (; cover > 0 && t < 5; t += dt) {
    rt.frame(dt);
    cover = fade.step(loads(), dt).a;
  }
  EXPECT_EQ(cover, 0);
  EXPECT_LE(t, SceneFade::kRevealSeconds + 2 * dt);
}

}  // namespace
}  // namespace pa
