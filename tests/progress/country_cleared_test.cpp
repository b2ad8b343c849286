// A country's clear recorded when its second board is finished (CountryCleared): the level's
// unlock and the country's done mark together, once however often the level is finished or
// left, and the board's "Next country" (Levelcleared) then adding nothing.
#include "progress/country_cleared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/scene/game_object.h"
#include "progress/levelcleared.h"
#include "test_support.h"

namespace pa::progress {
namespace {

using nlohmann::json;

// Build indices 0 and 1 are other scenes; "Second board" (2) holds both recorders.
class CountryClear : public ::testing::Test {
 protected:
  CountryClear() {
    game_.addScene("Menu", json{{"objects", json::array()}});
    game_.addScene("First board", json{{"objects", json::array()}});
    game_.addScene("Second board", {{"objects",
                                     {{{"name", "Board"},
                                       {"components",
                                        {{{"type", "CountryCleared"}, {"doneKey", "Mexico done"}},
                                         {{"type", "Levelcleared"}}}}}}}});
    game_.addScene("Next country", json{{"objects", json::array()}});
  }
  Runtime& rt() { return game_.runtime(); }
  template <class T>
  T& on() {
    return *rt().world().findByPath("Board")->getComponent<T>();
  }
  void openSecondBoard() {
    ASSERT_TRUE(rt().loadSceneNow("Second board"));
    rt().frame();
  }
  long clearedLines() {
    const auto lines = rt().log().infoTexts();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.starts_with("level cleared"); });
  }

  test::TestGame game_;
};

TEST_F(CountryClear, RecordsTheLevelWithItsDoneMarkOnlyWhenAboveTheHighestRecorded) {
  struct Case {
    const char* what;
    std::optional<int> cleared, count, mark;  // stored before; none: absent
    int clearedAfter, countAfter;
    bool logs;
  };
  const Case cases[] = {
      {"a fresh install", std::nullopt, std::nullopt, std::nullopt, 2, 1, true},
      {"a damaged mark reads as none", 0, 0, 7, 2, 1, true},
      {"already recorded by an earlier finish", 2, 1, 1, 2, 1, false},
      {"recorded, but without its mark", 2, 1, std::nullopt, 2, 1, false},
      {"replayed after later countries", 6, 3, 1, 6, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.restart();
    SettingsStore& s = rt().settings();
    for (auto [key, v] :
         {std::pair{"LevelCleared", c.cleared}, std::pair{"LevelClearedCount", c.count},
          std::pair{"Mexico done", c.mark}})
      if (v) s.setInt(key, *v);
    openSecondBoard();
    const long before = clearedLines();
    on<CountryCleared>().record();
    on<CountryCleared>().record();  // a second finish on the same visit adds nothing either
    EXPECT_EQ(s.getInt("LevelCleared", -1), c.clearedAfter);
    EXPECT_EQ(s.getInt("LevelClearedCount", -1), c.countAfter);
    EXPECT_EQ(s.getInt("Mexico done", -1), 1);
    EXPECT_EQ(clearedLines() - before, c.logs ? 1 : 0);
    if (c.logs) {
      EXPECT_EQ(rt().log().infoTexts().back(), "level cleared count1");
    }
  }
}

TEST_F(CountryClear, NextCountryAfterTheRecordAddsNothingAndGoesOn) {
  openSecondBoard();
  on<CountryCleared>().record();
  on<Levelcleared>().LevelCleared();
  rt().frame();
  EXPECT_EQ(rt().activeSceneName(), "Next country");
  EXPECT_EQ(rt().settings().getInt("LevelClearedCount", 0), 1);
  EXPECT_EQ(clearedLines(), 1);

  // Finished again on a later visit: still counted once.
  openSecondBoard();
  on<CountryCleared>().record();
  on<Levelcleared>().LevelCleared();
  EXPECT_EQ(rt().settings().getInt("LevelClearedCount", 0), 1);
  EXPECT_EQ(clearedLines(), 1);
}

}  // namespace
}  // namespace pa::progress
