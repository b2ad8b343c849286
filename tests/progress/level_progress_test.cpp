// Level progress: the cleared count (Levelcleared, LevelEnable), the unlock count (LevelScript,
// LevelManager) and the trigger advance (MoveToNextLevel), over a store kept on disk so that a
// restart of the program can be shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/physics/physics_bodies.h"
#include "platform/scene/game_object.h"
#include "platform/storage/sqlite/sqlite_settings_store.h"
#include "platform/ui/ui.h"
#include "progress/level_keys.h"
#include "test_support.h"

namespace pa::progress {
namespace {

using nlohmann::json;
using Setting = std::optional<std::int32_t>;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Build indices 0 to 8 are levels; the select screen comes last.
constexpr int kLevels = 9;
constexpr int kSelect = kLevels;

json boundCall(const char* target, const char* component, const char* method,
               std::optional<int> argument = std::nullopt) {
  json call{{"target", target}, {"component", component}, {"method", method}};
  if (argument) call["argument"] = *argument;
  return json::array({call});
}

// Four buttons per mechanism: "Cleared/L<k>" open build index k, "Unlocked/U<k>" index k + 2.
json selectScene() {
  json cleared = json::array(), unlocked = json::array(), list = json::array();
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    cleared.push_back({{"name", "L" + n},
                       {"components",
                        {{{"type", "Button"},
                          {"onClick", boundCall("Cleared", "LevelEnable", "playerLevel", k)}}}}});
    unlocked.push_back(
        {{"name", "U" + n},
         {"components",
          {{{"type", "Button"},
            {"onClick", boundCall("Unlocked", "LevelManager", "LoadLevel", k + 2)}}}}});
    list.push_back("Unlocked/U" + n);
  }
  return {
      {"objects",
       {{{"name", "Cleared"}, {"components", {{{"type", "LevelEnable"}}}}, {"children", cleared}},
        {{"name", "Unlocked"},
         {"components", {{{"type", "LevelManager"}, {"buttons", list}}}},
         {"children", unlocked}}}}};
}

// A level: its end button, its trigger, and an untagged hero walking into the trigger at one
// unit per frame (it overlaps it from the fourth frame to the eighth).
const json kLevel = json::parse(R"({"objects": [
  {"name": "Logic", "components": [{"type": "Levelcleared"}, {"type": "LevelScript"}]},
  {"name": "Done", "components": [{"type": "Button",
    "onClick": [{"target": "Logic", "component": "Levelcleared", "method": "LevelCleared"}]}]},
  {"name": "Goal", "components": [{"type": "BoxCollider3D", "isTrigger": true, "size": [2, 2, 2]},
                                  {"type": "MoveToNextLevel", "nextSceneLoad": 99}]},
  {"name": "Hero", "position": [-5, 0, 0],
   "components": [{"type": "BoxCollider3D"}, {"type": "Rigidbody2D", "velocity": [60, 0]}]}
]})");

// A game whose settings live in a file, as on a device, so that a restart keeps them.
class LevelProgress : public ::testing::Test {
 protected:
  LevelProgress() {
    std::vector<BuildEntry> entries;
    for (int b = 0; b < kLevels; ++b)
      entries.push_back({"Level " + std::to_string(b), "level.json"});
    entries.push_back({"Select", "select.json"});
    write("level.json", kLevel.dump());
    write("select.json", selectScene().dump());
    buildList_ = BuildList(entries);
  }

  Runtime& rt() {
    if (!runtime_) {
      RuntimeOptions o;
      o.contentRoot = content_.path();
      o.randomSeed = 1;
      runtime_ = std::make_unique<Runtime>(
          test::gameRegistry(), o, SqliteSettingsStore::open(data_.path() / "settings.db", {}));
      runtime_->setBuildList(buildList_);
    }
    return *runtime_;
  }
  void restart() { runtime_.reset(); }
  // A restart on a device where the game was never run.
  void freshInstall() {
    runtime_.reset();
    for (const auto& f : std::filesystem::directory_iterator(data_.path()))
      std::filesystem::remove(f.path());
  }

  void open(int buildIndex) {
    rt().loadScene(buildIndex);
    rt().frame();
    ASSERT_EQ(rt().activeSceneBuildIndex(), buildIndex);
  }
  // A click, then the frame that carries out any scene load it asked for.
  void click(const std::string& path) {
    GameObject* o = rt().world().findByPath(path);
    ASSERT_NE(o, nullptr) << path;
    rt().queueClick(o->ref());
    rt().frame();
    rt().frame();
  }
  Setting setting(std::string_view key) {
    return rt().settings().hasKey(key) ? Setting(rt().settings().getInt(key, 0)) : std::nullopt;
  }
  void store(std::string_view key, Setting value) {
    if (value) rt().settings().setInt(key, *value);
  }
  std::vector<bool> enabled(const std::string& panel) {
    std::vector<bool> out;
    for (ObjectRef c : rt().world().findByPath(panel)->children())
      out.push_back(rt().world().resolve(c)->getComponent<Button>()->interactable);
    return out;
  }
  std::vector<std::string> logLines() { return rt().log().infoTexts(); }

 private:
  void write(const std::string& file, const std::string& text) {
    std::ofstream(content_.path() / file) << text;
  }
  test::TempDir content_, data_;
  BuildList buildList_;
  std::unique_ptr<Runtime> runtime_;
};

using Enabled = std::vector<bool>;

TEST_F(LevelProgress, LevelEnableEnablesTheFirstClearedCountPlusOneButtons) {
  struct Case {
    Setting count;
    Enabled expected;
  };
  for (const Case& c :
       {Case{std::nullopt, {1, 0, 0, 0}}, Case{0, {1, 0, 0, 0}}, Case{2, {1, 1, 1, 0}},
        Case{3, {1, 1, 1, 1}}, Case{10, {1, 1, 1, 1}}, Case{kMax, {1, 1, 1, 1}},
        Case{-1, {0, 0, 0, 0}}, Case{kMin, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.count.value_or(-999));
    freshInstall();
    store(kLevelClearedCountKey, c.count);
    open(kSelect);
    EXPECT_EQ(enabled("Cleared"), c.expected);
    // Only a missing count is created; the highest cleared index is never touched here.
    EXPECT_EQ(setting(kLevelClearedCountKey), c.count.value_or(0));
    EXPECT_EQ(setting(kLevelClearedKey), std::nullopt);
  }
}

TEST_F(LevelProgress, OpeningTheSelectScreenAgainChangesNoStoredValue) {
  store(kLevelClearedKey, 5);
  store(kLevelClearedCountKey, 1);
  for (int visit = 0; visit < 3; ++visit) {
    open(kSelect);
    EXPECT_EQ(enabled("Cleared"), (Enabled{1, 1, 0, 0}));
  }
  EXPECT_EQ(setting(kLevelClearedKey), 5);
  EXPECT_EQ(setting(kLevelClearedCountKey), 1);
}

TEST_F(LevelProgress, LevelClearedRecordsOnlyAHigherLevelAndAlwaysMovesOn) {
  struct Case {
    Setting cleared, count;
    int buildIndex;
    std::int32_t clearedAfter, countAfter;
    std::vector<std::string> log;
  };
  for (const Case& c : {
           // Fresh install: the level at build index 0 is not above the default 0.
           Case{std::nullopt, std::nullopt, 0, 0, 0, {}},
           Case{std::nullopt, std::nullopt, 1, 1, 1, {"level cleared count1"}},
           Case{1, 1, 1, 1, 1, {}},  // cleared again
           Case{4, 2, 2, 4, 2, {}},  // below the highest
           Case{4, 2, 5, 5, 3, {"level cleared count3"}},
           // A count that can grow no further stays put rather than wrap to negative.
           Case{0, kMax, 3, 3, kMax, {"level cleared count2147483647"}},
       }) {
    SCOPED_TRACE(c.buildIndex);
    freshInstall();
    store(kLevelClearedKey, c.cleared);
    store(kLevelClearedCountKey, c.count);
    open(c.buildIndex);
    // Levelcleared creates its keys when it starts.
    EXPECT_EQ(setting(kLevelClearedKey), c.cleared.value_or(0));
    EXPECT_EQ(setting(kLevelClearedCountKey), c.count.value_or(0));
    click("Done");
    EXPECT_EQ(setting(kLevelClearedKey), c.clearedAfter);
    EXPECT_EQ(setting(kLevelClearedCountKey), c.countAfter);
    EXPECT_EQ(logLines(), c.log);
    EXPECT_EQ(rt().activeSceneBuildIndex(), c.buildIndex + 1);
  }
}

TEST_F(LevelProgress, ClearingLevelsInOrderEnablesOneMoreButtonEachAndSurvivesARestart) {
  open(kSelect);
  EXPECT_EQ(enabled("Cleared"), (Enabled{1, 0, 0, 0}));
  click("Cleared/L1");
  ASSERT_EQ(rt().activeSceneBuildIndex(), 1);
  click("Done");
  EXPECT_EQ(rt().activeSceneBuildIndex(), 2);
  open(kSelect);
  EXPECT_EQ(enabled("Cleared"), (Enabled{1, 1, 0, 0}));
  click("Cleared/L2");
  click("Done");
  click("Done");  // level 3, straight after
  open(1);
  click("Done");  // level 1 again adds nothing
  EXPECT_EQ(setting(kLevelClearedCountKey), 3);

  restart();
  open(kSelect);
  EXPECT_EQ(enabled("Cleared"), (Enabled{1, 1, 1, 1}));
  EXPECT_EQ(setting(kLevelClearedKey), 3);
  // A disabled button takes no click.
  store(kLevelClearedCountKey, 0);
  open(kSelect);
  click("Cleared/L3");
  EXPECT_EQ(rt().activeSceneBuildIndex(), kSelect);
}

TEST_F(LevelProgress, LevelManagerEnablesTheFirstUnlockedCountButtons) {
  struct Case {
    Setting unlocked;
    Enabled expected;
  };
  for (const Case& c : {Case{std::nullopt, {1, 1, 0, 0}}, Case{0, {0, 0, 0, 0}},
                        Case{1, {1, 0, 0, 0}}, Case{3, {1, 1, 1, 0}}, Case{6, {1, 1, 1, 1}},
                        Case{kMax, {1, 1, 1, 1}}, Case{-3, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.unlocked.value_or(-999));
    freshInstall();
    store(kLevelIsUnlockedKey, c.unlocked);
    open(kSelect);
    EXPECT_EQ(enabled("Unlocked"), c.expected);
    EXPECT_EQ(setting(kLevelIsUnlockedKey), c.unlocked);  // read only
  }
  freshInstall();
  open(kSelect);
  click("Unlocked/U2");
  EXPECT_EQ(rt().activeSceneBuildIndex(), 4);
}

TEST_F(LevelProgress, PassRaisesTheUnlockedCountToBuildIndexPlusTwoAndLogsIt) {
  struct Case {
    Setting unlocked;
    int buildIndex;
    std::int32_t after;
    const char* line;
  };
  for (const Case& c :
       {// Its own default is 0, not the select screen's 2.
        Case{std::nullopt, 0, 2, "LEVEL2 UNLOCKED"}, Case{std::nullopt, 3, 5, "LEVEL5 UNLOCKED"},
        Case{6, 4, 6, "LEVEL6 UNLOCKED"}, Case{6, 6, 8, "LEVEL8 UNLOCKED"},
        Case{6, 7, 9, "LEVEL9 UNLOCKED"}}) {
    SCOPED_TRACE(c.line);
    freshInstall();
    store(kLevelIsUnlockedKey, c.unlocked);
    open(c.buildIndex);
    EXPECT_TRUE(
        rt().world().findByPath("Logic")->componentByClass("LevelScript")->callMethod("Pass"));
    rt().frame();
    EXPECT_EQ(setting(kLevelIsUnlockedKey), c.after);
    EXPECT_EQ(logLines(), std::vector<std::string>{c.line});
    EXPECT_EQ(rt().activeSceneBuildIndex(), c.buildIndex);
  }
  // Passed levels show on the select screen from the next visit, after a restart too.
  restart();
  open(kSelect);
  EXPECT_EQ(enabled("Unlocked"), (Enabled{1, 1, 1, 1}));
}

TEST_F(LevelProgress, PlayerEnteringTheTriggerMovesOnAndRecordsTheFurthestLevel) {
  struct Case {
    int buildIndex;
    const char* tag;
    Setting levelAt;
    int sceneAfter;
    Setting levelAtAfter;
  };
  for (const Case& c : {
           Case{0, "Player", std::nullopt, 1, 1},
           Case{1, "Player", std::nullopt, 2, 2},
           Case{3, "Player", 6, 4, 6},  // not further than before
           Case{5, "Player", 2, 6, 6},
           Case{2, "player", std::nullopt, 2, std::nullopt},
           Case{2, "PLAYER", std::nullopt, 2, std::nullopt},
           Case{2, "Untagged", 1, 2, 1},
       }) {
    SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.buildIndex));
    freshInstall();
    store(kLevelAtKey, c.levelAt);
    open(c.buildIndex);
    rt().world().findByPath("Hero")->setTag(c.tag);
    for (int i = 0; i < 12; ++i) rt().frame();
    EXPECT_EQ(rt().activeSceneBuildIndex(), c.sceneAfter);
    EXPECT_EQ(setting(kLevelAtKey), c.levelAtAfter);
    EXPECT_TRUE(logLines().empty());
  }
}

TEST_F(LevelProgress, TriggerInTheLastLevelOnlyAnnouncesTheEndOnEachEntry) {
  open(7);
  GameObject& hero = *rt().world().findByPath("Hero");
  hero.setTag("Player");
  for (int i = 0; i < 12; ++i) rt().frame();  // through the goal and out
  hero.getComponent<Rigidbody2D>()->velocity = {-60, 0};
  for (int i = 0; i < 12; ++i) rt().frame();  // and back
  EXPECT_EQ(logLines(),
            (std::vector<std::string>{"You Completed ALL Levels", "You Completed ALL Levels"}));
  EXPECT_EQ(rt().activeSceneBuildIndex(), 7);
  EXPECT_EQ(setting(kLevelAtKey), std::nullopt);
}

}  // namespace
}  // namespace pa::progress
