// The scene-changing buttons: their names and targets against the country catalogue, the walk
// along the whole country chain, the general buttons and the quit button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "boards/catalogue.h"
#include "platform/scene/registry.h"
#include "progress/scene_button.h"
#include "progress/scene_button_table.h"
#include "test_support.h"

namespace pa::progress {
namespace {

using nlohmann::json;

// Scenes are generated with buttons whose objects are named after their classes, so a test can
// find a button by class name, queue a click on it and run frames to see which scene becomes
// active. Expected names and targets come from the country catalogue or from literals, and are
// compared with the button table, the registry and the running game. A load needs two frames after
// the click is queued: one delivers the click, the next carries out the load. Failed loads show up
// as error lines in the runtime's log, which the tests read back.
std::vector<std::string> errors(Runtime& rt) {
  std::vector<std::string> out;
  for (const LogLine& l : rt.log().lines())
    if (l.level == LogLine::Level::Error) out.push_back(l.text);
  return out;
}

// A scene holding one button per class name, each bound to that class's handler.
json buttonScene(const std::vector<std::string>& classes) {
  // Starting from an explicit array keeps "objects" an empty list rather than null when no classes
  // are given, as for scenes that serve just as targets.
  json objects = json::array();
  for (const std::string& cls : classes) {
    // Quit has its own handler name; the other classes share "backTomainMenu", whichever scene
    // they open.
    const bool quit = cls == "Quit";
    objects.push_back({{"name", cls},
                       {"components",
                        {{{"type", cls}},
                         {{"type", "Button"},
                          {"onClick",
                           {{{"target", cls},
                             {"component", cls},
                             {"method", quit ? "quit" : "backTomainMenu"}}}}}}}});
  }
  return {{"objects", objects}};
}

// Every scene that a scene-changing button can open, plus a start scene holding `classes`.
void addEveryTarget(test::TestGame& game, const std::vector<std::string>& classes) {
  game.addScene("Start", buttonScene(classes));
  for (const auto& row : boards::kCatalogue) {
    game.addScene(std::string(row.scene), buttonScene({}));
    game.addScene("MCITY " + std::to_string(row.chain), buttonScene({}));
  }
  // These targets are not country or MCITY scenes, so the loop above does not supply them. Without
  // them their buttons would log an error and stay on Start.
  for (const char* s : {"Levels", "MexicoCity1", "GameScene"}) game.addScene(s, buttonScene({}));
}

TEST(SceneButtons, TableFollowsTheCountryCatalogue) {
  for (int c = 0; c < boards::kCountryCount; ++c) {
    SCOPED_TRACE(boards::kCatalogue[c].prefix);
    // The table must keep two adjacent rows per country, in catalogue order: country 3 owns rows 6
    // and 7. Inserting a row among them shifts the later pairs and fails here.
    const SceneButtonRow& next = sceneButtonTable()[2 * c];
    const SceneButtonRow& mcity = sceneButtonTable()[2 * c + 1];
    EXPECT_EQ(next.className, boards::nextCountryButtonName(c));
    EXPECT_EQ(next.scene, boards::nextCountryScene(c));
    EXPECT_EQ(mcity.className, boards::mcityButtonName(c));
    EXPECT_EQ(mcity.scene, boards::mcityScene(c));
  }
}

TEST(SceneButtons, EveryNameIsRegisteredOnceWithItsHandler) {
  const Registry& registry = test::gameRegistry();
  std::set<std::string> names;
  for (const SceneButtonRow& row : sceneButtonTable()) {
    SCOPED_TRACE(row.className);
    names.insert(row.className);
    const ClassInfo* info = registry.find(row.className);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->fields.empty());
    ASSERT_EQ(info->methods.size(), 1u);
    EXPECT_EQ(info->methods[0].name, "backTomainMenu");
    EXPECT_FALSE(info->methods[0].takesInt);
    // The cast to a reference throws if the prototype is not a SceneButton, so a name registered
    // with another class fails the test too.
    EXPECT_EQ(dynamic_cast<const SceneButton&>(*info->prototype).target(), row.scene);
  }
  ASSERT_NE(registry.find("Quit"), nullptr);
  names.insert("Quit");
  // That is 104 distinct table names plus Quit. A repeated name would collapse in the set and
  // lower the count.
  EXPECT_EQ(names.size(), 105u);

  // Spelled out as literals because the catalogue test compares the table with the name helpers: a
  // spelling changed in both would still agree there.
  for (const char* irregular :
       {"Paraguayplay", "PraguayPlay1", "PapuanewGuineaplay", "PapuanewGuineaplay1"})
    EXPECT_TRUE(names.count(irregular)) << irregular;
  // The regular spellings of the irregular names do not exist.
  for (const char* absent : {"PraguayPlay", "ParaguayPlay", "ParaguayPlay1", "PapuanewGuineaPlay",
                             "PapuanewGuineaPlay1"})
    EXPECT_EQ(registry.find(absent), nullptr) << absent;
}

TEST(SceneButtons, EachButtonClickOpensItsScene) {
  struct Case {
    std::string cls, scene;
  };
  // Expected targets come from the catalogue's own name helpers, not from the table under test.
  std::vector<Case> cases;
  for (int c = 0; c < boards::kCountryCount; ++c) {
    cases.push_back({boards::nextCountryButtonName(c), boards::nextCountryScene(c)});
    // MCITY scenes count from 1 while countries count from 0, so country 0 opens "MCITY 1".
    cases.push_back({boards::mcityButtonName(c), "MCITY " + std::to_string(c + 1)});
  }
  cases.push_back({"MexicoPlay11", "Mexico"});
  cases.push_back({"Play1", "Levels"});
  cases.push_back({"Play2", "MexicoCity1"});
  cases.push_back({"Quiz", "GameScene"});
  std::vector<std::string> classes;
  for (const Case& c : cases) classes.push_back(c.cls);

  test::TestGame game;
  addEveryTarget(game, classes);
  Runtime& rt = game.runtime();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    // Start is loaded anew for each case, since the previous click left a target scene that holds
    // no buttons.
    ASSERT_TRUE(rt.loadSceneNow("Start"));
    rt.queueClick(rt.world().findByPath(c.cls)->ref());
    rt.frame();
    rt.frame();  // the load asked for in the click is carried out at the start of this frame
    EXPECT_EQ(rt.activeSceneName(), c.scene);
  }
  // One runtime serves all the cases, so this single check covers every click above.
  EXPECT_TRUE(errors(rt).empty());
}

TEST(SceneButtons, NextCountryButtonsWalkTheWholeChainToLevels) {
  test::TestGame game;
  // Each country scene carries that country's two buttons, as its completion objects would.
  for (int c = 0; c < boards::kCountryCount; ++c)
    game.addScene(std::string(boards::kCatalogue[c].scene),
                  buttonScene({boards::nextCountryButtonName(c), boards::mcityButtonName(c)}));
  game.addScene("Levels", buttonScene({}));
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("Mexico"));
  // The starting scene is recorded before any click, so the list ends up one longer than the
  // number of countries: each country in turn, then Levels.
  std::vector<std::string> visited{rt.activeSceneName()};
  for (int c = 0; c < boards::kCountryCount; ++c) {
    rt.queueClick(rt.world().findByPath(boards::nextCountryButtonName(c))->ref());
    rt.frame();
    rt.frame();
    visited.push_back(rt.activeSceneName());
  }
  std::vector<std::string> expected;
  for (const auto& row : boards::kCatalogue) expected.emplace_back(row.scene);
  expected.push_back("Levels");
  EXPECT_EQ(visited, expected);
  EXPECT_TRUE(errors(rt).empty());
}

TEST(SceneButtons, TargetMissingFromTheBuildListIsReportedAndTheSceneStays) {
  test::TestGame game;
  // Only Menu is added, so Play2's target, MexicoCity1, cannot be loaded.
  game.addScene("Menu", buttonScene({"Play2"}));
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("Menu"));
  rt.queueClick(rt.world().findByPath("Play2")->ref());
  rt.frame();
  rt.frame();
  EXPECT_EQ(rt.activeSceneName(), "Menu");
  // Asserted rather than expected, because the next line indexes the first error.
  ASSERT_EQ(errors(rt).size(), 1u);
  EXPECT_THAT(errors(rt)[0], ::testing::HasSubstr("\"MexicoCity1\""));
}

TEST(SceneButtons, QuitLogsItsLineThenEndsTheRunWithExitCodeZero) {
  test::TestGame game;
  game.addScene("Menu", buttonScene({"Quit"}));
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("Menu"));
  std::vector<std::pair<std::string, bool>> seen;  // line, whether the quit was already asked
  // The sink samples the quit state at the moment each line is logged; false beside the line
  // proves that the message comes before the request.
  rt.log().setSink([&](const LogLine& l) { seen.emplace_back(l.text, rt.quitRequested()); });
  rt.queueClick(rt.world().findByPath("Quit")->ref());
  // One frame is enough here: the quit is asked for while the click is handled, with no scene load
  // to wait for.
  rt.frame();
  // The sink holds a reference to `seen`, which is destroyed before `game`. Clearing it keeps
  // anything logged during teardown from reaching a dead vector.
  rt.log().setSink({});
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"has quit game", false}}));
  EXPECT_EQ(rt.quitRequested(), 0);
  EXPECT_EQ(rt.activeSceneName(), "Menu");
}

}  // namespace
}  // namespace pa::progress
