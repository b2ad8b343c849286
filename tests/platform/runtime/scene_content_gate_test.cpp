// A scene's files that arrive later (a browser fetches them): a load waits, with the current
// scene running, until the runtime is told the files are in, asking again every frame; the
// same holds when loads are read on a worker.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "test_support.h"
#include "wait_until.h"

namespace pa {
namespace {

class SceneContentGate : public ::testing::TestWithParam<bool> {};

TEST_P(SceneContentGate, LoadWaitsForTheFilesWhileTheCurrentSceneRuns) {
  bool filesIn = false;
  std::vector<std::string> asked;
  RuntimeOptions o;
  o.loadScenesInBackground = GetParam();
  o.sceneContentReady = [&](const BuildEntry& e) {
    asked.push_back(e.name + " " + e.file);
    return filesIn || e.name == "A";
  };
  test::TestGame game(o);
  game.addScene("A", {{"objects", {{{"name", "In A"}}}}});
  game.addScene("B", {{"objects", {{{"name", "In B"}}}}});
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("A"));

  asked.clear();
  rt.loadScene("B");
  for (int i = 0; i < 3; ++i) rt.frame();
  EXPECT_EQ(rt.activeSceneName(), "A");
  EXPECT_NE(rt.world().findByPath("In A"), nullptr);
  EXPECT_TRUE(rt.sceneLoadPending());
  ASSERT_EQ(asked.size(), 3u) << "asked once a frame";
  EXPECT_EQ(asked[0], "B scenes/scene1.json");

  filesIn = true;
  EXPECT_TRUE(test::waitUntil([&] { return !rt.sceneLoadPending(); }, [&] { rt.frame(); }));
  EXPECT_EQ(rt.activeSceneName(), "B");
  EXPECT_NE(rt.world().findByPath("In B"), nullptr);
  EXPECT_EQ(rt.world().findByPath("In A"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ReadOnTheMainThreadOrAWorker, SceneContentGate, ::testing::Bool());

}  // namespace
}  // namespace pa
