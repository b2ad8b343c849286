// Scene loads read on a worker thread (the window's setting): the current scene runs on while
// the new one is read, then it replaces it at the start of a frame; a faulty file is reported
// and the current scene stays.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "test_support.h"
#include "wait_until.h"

namespace pa {
namespace {

using nlohmann::json;

json sceneWith(const std::string& objectName) {
  return {{"objects", {{{"name", objectName}}}}};
}

// Runs frames until the pending load is done, however long the worker takes to read it.
void framesUntilLoaded(Runtime& rt) {
  EXPECT_TRUE(test::waitUntil([&] { return !rt.sceneLoadPending(); }, [&] { rt.frame(); }));
}

class BackgroundSceneLoad : public ::testing::Test {
 protected:
  BackgroundSceneLoad() : game_(options()) {
    game_.addScene("A", sceneWith("In A"));
    game_.addScene("B", sceneWith("In B"));
    game_.addSceneText("Broken", "{\"objects\": [{\"name\": 3}]}");
  }
  static RuntimeOptions options() {
    RuntimeOptions o;
    o.loadScenesInBackground = true;
    return o;
  }
  test::TestGame game_;
};

TEST_F(BackgroundSceneLoad, CurrentSceneRunsUntilTheNewOneIsRead) {
  Runtime& rt = game_.runtime();
  ASSERT_TRUE(rt.loadSceneNow("A")) << "a start-up load is made at once";
  rt.loadScene("B");
  rt.frame();  // starts the read; this frame still belongs to A
  EXPECT_EQ(rt.activeSceneName(), "A");
  EXPECT_NE(rt.world().findByPath("In A"), nullptr);
  framesUntilLoaded(rt);
  EXPECT_FALSE(rt.sceneLoadPending());
  EXPECT_EQ(rt.activeSceneName(), "B");
  EXPECT_NE(rt.world().findByPath("In B"), nullptr);
  EXPECT_EQ(rt.world().findByPath("In A"), nullptr);
}

TEST_F(BackgroundSceneLoad, LaterRequestWinsAndFaultyFileKeepsTheScene) {
  Runtime& rt = game_.runtime();
  ASSERT_TRUE(rt.loadSceneNow("A"));
  rt.loadScene("Broken");
  rt.frame();
  rt.loadScene("B");  // asked for while the broken one is being read
  framesUntilLoaded(rt);
  EXPECT_EQ(rt.activeSceneName(), "B");

  rt.loadScene("Broken");
  framesUntilLoaded(rt);
  EXPECT_EQ(rt.activeSceneName(), "B");
  EXPECT_NE(rt.world().findByPath("In B"), nullptr);
  ASSERT_FALSE(rt.log().lines().empty());
  EXPECT_NE(rt.log().lines().back().text.find("cannot load scene \"Broken\""), std::string::npos)
      << rt.log().lines().back().text;
}

}  // namespace
}  // namespace pa
