// The country catalogue against its invariants, and the class names registered from it.
#include <gtest/gtest.h>

#include <set>

#include "boards/catalogue.h"
#include "platform/scene/registry.h"
#include "test_support.h"

namespace pa::boards {
namespace {

// Checks the country table against fixed totals and sample rows, and the scene, button and class
// names derived from it. A country is known by its zero-based row, which countryByPrefix finds,
// and a board by that row plus 0 or 1. An axis whose two bounds are exactly equal has a single
// start position, and the scatter counts rest on this test. The last test looks the derived class
// names up in the game's registry, which ties the table to the scripts that scenes can name.
bool fixed(float a, float b) {
  return a == b;
}

TEST(Catalogue, ChainRunsFromMexicoThroughEveryCountryToLevels) {
  std::set<std::string_view> scenes, prefixes;
  std::string scene = "Mexico";
  for (int c = 0; c < kCountryCount; ++c) {
    EXPECT_EQ(kCatalogue[c].chain, c + 1);
    EXPECT_EQ(kCatalogue[c].scene, scene) << "chain " << c + 1;
    scenes.insert(kCatalogue[c].scene);
    prefixes.insert(kCatalogue[c].prefix);
    // Each row names the scene expected of the next row, so a row out of place fails at its own
    // position; the last one must lead out to "Levels".
    scene = nextCountryScene(c);
  }
  EXPECT_EQ(scene, "Levels");
  EXPECT_EQ(kCatalogue.back().scene, "USA");
  // Sets drop duplicates, so a size of 50 means that no two countries share a scene.
  EXPECT_EQ(scenes.size(), 50u);
  EXPECT_EQ(prefixes.size(), 50u);
}

TEST(Catalogue, StackedBoardsAndTheCommonFirstBoardRange) {
  int secondBothFixed = 0, secondOneFixed = 0, commonRange = 0;
  std::set<std::string_view> firstStacked;
  for (const auto& row : kCatalogue) {
    const BoardSpec& s = row.second;
    const int fixedPairs = fixed(s.xFirst, s.xSecond) + fixed(s.yFirst, s.ySecond);
    // The comparison adds 1 or 0, so each board is counted under at most one of the two totals.
    secondBothFixed += fixedPairs == 2;
    secondOneFixed += fixedPairs == 1;
    const BoardSpec& f = row.first;
    if (fixed(f.xFirst, f.xSecond) && fixed(f.yFirst, f.ySecond)) firstStacked.insert(row.prefix);
    commonRange += f.xFirst == 3.0f && f.xSecond == 5.5f && f.yFirst == 1.5f && f.ySecond == -2.0f;
  }
  EXPECT_EQ(secondBothFixed, 29);
  // Together with the 29 above this makes all 50, so no second board scatters on both axes.
  EXPECT_EQ(secondOneFixed, 21);
  EXPECT_EQ(firstStacked, (std::set<std::string_view>{"Canada", "Nepal"}));
  EXPECT_EQ(commonRange, 15);
  EXPECT_EQ(kGenericPieceRange.xFirst, 3.0f);
  EXPECT_EQ(kGenericPieceRange.ySecond, -2.0f);
}

TEST(Catalogue, SpotChecksOfRows) {
  const auto poland = *countryByPrefix("Poland");
  EXPECT_EQ(boardSpec({poland, 1}).pieces, 22);
  EXPECT_EQ(boardSpec({poland, 1}).xFirst, 5.0f);
  EXPECT_EQ(boardSpec({poland, 1}).yFirst, 0.0f);
  const auto myanmar = *countryByPrefix("Myanmar");
  EXPECT_EQ(boardSpec({myanmar, 0}).pieces, 3);
  EXPECT_EQ(boardSpec({myanmar, 1}).pieces, 37);
  EXPECT_EQ(boardSpec({myanmar, 1}).xFirst, -4.84f);
  const auto usa = *countryByPrefix("USA");
  EXPECT_EQ(boardSpec({usa, 1}).pieces, 52);
}

TEST(Catalogue, ButtonNamesAndTheirScenes) {
  struct Case {
    std::string_view prefix;
    std::string next, nextScene, mcity, mcityTarget;
  };
  // Spelling and capitals are part of the names and differ between rows, as in "Paraguayplay"
  // beside "PraguayPlay1", so they are compared whole. The MCITY numbers follow the chain: Chad
  // leads to Nigeria, 21 to 22.
  const Case cases[] = {
      {"Mexico", "MexicoPlay", "Colombia", "MexicoPlay1", "MCITY 1"},
      {"Praguay", "Paraguayplay", "Brazil", "PraguayPlay1", "MCITY 4"},
      {"PapuanewGuinea", "PapuanewGuineaplay", "Philippines", "PapuanewGuineaplay1", "MCITY 43"},
      {"Chad", "ChadPlay", "Nigeria", "ChadPlay1", "MCITY 21"},
      {"Nigeria", "NigeriaPlay", "South Africa", "NigeriaPlay1", "MCITY 22"},
      {"USA", "USAPlay", "Levels", "USAPlay1", "MCITY 50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    const int i = *countryByPrefix(c.prefix);
    EXPECT_EQ(nextCountryButtonName(i), c.next);
    EXPECT_EQ(nextCountryScene(i), c.nextScene);
    EXPECT_EQ(mcityButtonName(i), c.mcity);
    EXPECT_EQ(mcityScene(i), c.mcityTarget);
  }
}

TEST(Catalogue, EveryBoardRoleIsRegisteredUnderItsName) {
  const Registry& r = test::gameRegistry();
  int withoutSecond = 0;
  for (int c = 0; c < kCountryCount; ++c) {
    for (int b = 0; b < 2; ++b) {
      const BoardId id{c, b};
      EXPECT_NE(r.find(pieceClassName(id)), nullptr) << pieceClassName(id);
      EXPECT_NE(r.find(dragControllerClassName(id)), nullptr) << dragControllerClassName(id);
      // Stops the test if the class is not found, since its fields are read next.
      const ClassInfo* gm = r.find(monitorClassName(id));
      ASSERT_NE(gm, nullptr) << monitorClassName(id);
      EXPECT_NE(gm->field("Complete"), nullptr);
      withoutSecond += gm->field("Complete1") == nullptr;
      // Only second-board pieces have an edge effect to set.
      EXPECT_EQ(r.find(pieceClassName(id))->field("edgeParticles") != nullptr, b == 1);
    }
  }
  // These are the first boards of Algeria and Mexico; every other monitor has the field, Algeria's
  // second board included.
  EXPECT_EQ(withoutSecond, 2);
  EXPECT_EQ(r.find("AlgeriaGM")->field("Complete1"), nullptr);
  EXPECT_EQ(r.find("MexicoGM")->field("Complete1"), nullptr);
  EXPECT_NE(r.find("AlgeriaGM1")->field("Complete1"), nullptr);
  // Scenes find classes by exact spelling, so these odd forms must stay as they are.
  for (const char* name : {"piecesScript", "PraguaypiecesScript", "KazakhistanDragAndDrop1",
                           "PapuanewGuineaGM1", "TurkamanistanpiecesScript1", "SouthkoreaGM"})
    EXPECT_NE(r.find(name), nullptr) << name;
  // The regular spellings must not be registered as well: "PapuanewGuineaGM1" is found above, but
  // "PapuaNewGuineaGM" is not.
  for (const char* name : {"ParaguaypiecesScript", "KazakhstanGM", "PapuaNewGuineaGM"})
    EXPECT_EQ(r.find(name), nullptr) << name;
}

}  // namespace
}  // namespace pa::boards
