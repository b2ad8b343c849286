// A repeating call fires once per interval of game time; a scene loader loads its scene.
#include "platform/ui/designer_helpers.h"

#include <gtest/gtest.h>

#include "platform/runtime/builtin_registration.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

// Shared by all Ticker objects, because the runtime creates them from the scene text. A test that
// counts must reset it first.
int ticks = 0;

class Ticker : public Component {
 public:
  void tick() { ++ticks; }
};

// Built on the first call and never deleted, so it outlives each game that is given a pointer to
// it. The built-in components must be registered too, as the scenes use them next to Ticker.
const Registry& registry() {
  static const Registry* r = [] {
    auto* reg = new Registry;
    registerBuiltinComponents(*reg);
    // The scene text finds the type and the method by these two names, so they must match the
    // strings there.
    reg->add<Ticker>("Ticker").method("tick", &Ticker::tick);
    return reg;
  }();
  return *r;
}

TEST(DesignerHelpers, RepeatingCallFiresOncePerInterval) {
  ticks = 0;
  test::TestGame game({}, &registry());
  game.addSceneText("s", R"({"objects": [{"name": "T", "components": [{"type": "Ticker"},
    {"type": "RepeatingCall", "interval": 0.4,
     "onTime": [{"target": "T", "component": "Ticker", "method": "tick"}]}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  for (int i = 0; i < 60; ++i) rt.frame(1.0f / 60);  // one second: started at 1/60 s
  // Starting at 1/60 s, calls fall due after 0.4 s and 0.8 s; the third, after 1.2 s, lies beyond
  // the 60 frames.
  EXPECT_EQ(ticks, 2);
  rt.frame(5.0f);  // one long frame: one call, not ten
  EXPECT_EQ(ticks, 3);
}

TEST(DesignerHelpers, SceneLoaderLoadsItsSceneAndAnUnknownOneKeepsTheScene) {
  test::TestGame game({}, &registry());
  game.addSceneText("a", R"({"objects": [{"name": "L", "components": [
    {"type": "SceneLoader", "scene": "b"}]}, {"name": "M", "components": [
    {"type": "SceneLoader", "scene": "nowhere"}]}]})");
  game.addSceneText("b", R"({"objects": []})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("a"));
  // "M" has to be tried first: once "b" is loaded, neither loader object exists any more.
  rt.world().findByPath("M")->getComponent<SceneLoader>()->load();
  rt.frame();
  EXPECT_EQ(rt.activeSceneName(), "a");
  rt.world().findByPath("L")->getComponent<SceneLoader>()->load();
  // The change of scene is checked only after a frame has run, since load() is called between
  // frames.
  rt.frame();
  EXPECT_EQ(rt.activeSceneName(), "b");
}

}  // namespace
}  // namespace pa
