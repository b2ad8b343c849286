// A board that teaches, through the headless driver as a player's script drives it: a tap
// names and speaks a piece, a hint glows the right home, and Mexico's first board shows a new
// player a hand that drags a piece home until a piece is touched.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "app/register_game.h"
#include "boards/board_stars.h"
#include "boards/piece_name_label.h"
#include "boards/piece_tap.h"
#include "boards/puzzle_piece.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa::driver {
namespace {

using nlohmann::json;

class TeachingDriver : public ::testing::Test {
 protected:
  TeachingDriver() {
    registerGame(registry_);
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.randomSeed = 4;
    rt_ = std::make_unique<Runtime>(registry_, o);
  }
  // Runs `script` and returns its answers, one per query.
  std::vector<json> run(const std::string& script) {
    std::ostringstream out;
    HeadlessDriver driver(*rt_, out);
    const auto parsed = parseScript(script);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    driver.run(parsed.commands);
    std::vector<json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      const json j = json::parse(line);
      if (j.contains("query")) answers.push_back(j);
    }
    return answers;
  }
  static std::string at(Vec3 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  GameObject& object(const std::string& path) { return *rt_->world().findByPath(path); }

  Registry registry_;
  std::unique_ptr<Runtime> rt_;
};

TEST_F(TeachingDriver, ATapNamesThePieceByItAndSpeaksIt) {
  ASSERT_TRUE(rt_->loadSceneNow("MCITY 1"));
  run("frames 1");
  GameObject& piece = object("Pieces/Piece 3");
  const Vec3 where = piece.position();
  GameObject* tapped = boards::TapWatch::pieceAt(*rt_, rt_->worldToScreen(where));
  ASSERT_NE(tapped, nullptr);
  const std::string name = boards::pieceName(*tapped);
  const auto a = run("tap " + at(where) +
                     "\nquery object \"Piece label/Text\"\nquery speech\nseconds 2.2\n"
                     "query object \"Piece label\"\n");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0]["activeInHierarchy"], true);
  EXPECT_EQ(a[0]["text"], name);
  ASSERT_EQ(a[1]["said"].size(), 1u);
  EXPECT_EQ(a[1]["said"][0]["text"], name);
  EXPECT_EQ(a[1]["said"][0]["brief"], false);
  EXPECT_EQ(a[2]["active"], false);
}

TEST_F(TeachingDriver, AHintGlowsTheHomeOfThePieceHeldThenOfALoosePiece) {
  ASSERT_TRUE(rt_->loadSceneNow("MCITY 1"));
  run("frames 1");
  GameObject& piece = object("Pieces/Piece 7");
  rt_->world().raise(piece);
  const Vec3 home = piece.getComponent<boards::PuzzlePiece>()->homePosition();
  const auto a = run("down " + at(piece.position()) + "\nclick Hint\nquery object \"Hint home\"\n" +
                     "query object \"Pieces/Piece 7/Hint glow\"\nup\nseconds 2.1\n" +
                     "query object \"Hint home\"\nclick Hint\nquery object \"Hint home\"\n" +
                     "query object \"Pieces/Piece 7/Hint glow\"\n");
  ASSERT_EQ(a.size(), 5u);
  ASSERT_EQ(a[0]["found"], true);
  EXPECT_NEAR(a[0]["position"][0].get<float>(), home.x, 1e-4);
  EXPECT_NEAR(a[0]["position"][1].get<float>(), home.y, 1e-4);
  EXPECT_EQ(a[1]["found"], false);  // the piece in hand does not glow: its home does
  EXPECT_EQ(a[2]["found"], false);  // two seconds on, the glow is gone
  // Nothing held: the piece picked up last glows together with its home.
  ASSERT_EQ(a[3]["found"], true);
  EXPECT_NEAR(a[3]["position"][0].get<float>(), home.x, 1e-4);
  EXPECT_EQ(a[4]["found"], true);
}

TEST_F(TeachingDriver, TheTutorialHandShowsANewPlayerUntilAPieceIsTouchedAndThenNeverAgain) {
  ASSERT_TRUE(rt_->loadSceneNow("Mexico"));
  run("frames 1");
  GameObject& piece = object("Pieces/Piece 2");
  rt_->world().raise(piece);
  const auto a =
      run("seconds 0.7\nquery object \"Tutorial hand\"\nquery object \"Tutorial piece\"\n"
          "down " +
          at(piece.position()) + "\nquery object \"Tutorial hand\"\n" +
          "query object \"Tutorial piece\"\nup\nquery setting \"Tutorial seen\"\n");
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0]["active"], true);
  EXPECT_EQ(a[1]["found"], true);
  EXPECT_EQ(a[2]["active"], false);
  EXPECT_EQ(a[3]["found"], false);
  EXPECT_EQ(a[4]["value"], 1);

  // Back on the board, the player has been shown: no hand.
  rt_->loadScene("Mexico");
  EXPECT_EQ(run("seconds 0.7\nquery object \"Tutorial hand\"\n")[0]["active"], false);

  // A player who has finished a board is never shown, and no other board has a hand.
  struct Case {
    const char* scene;
    bool finished;
  };
  for (const Case c : {Case{"Mexico", true}, Case{"MCITY 1", false}, Case{"Colombia", false}}) {
    SCOPED_TRACE(c.scene);
    RuntimeOptions options;
    options.contentRoot = PA_SOURCE_DIR "/content";
    Runtime fresh(registry_, options);
    if (c.finished) fresh.settings().setInt(boards::kBoardsFinishedKey, 1);
    ASSERT_TRUE(fresh.loadSceneNow(c.scene));
    for (int i = 0; i < 40; ++i) fresh.frame();
    GameObject* hand = fresh.world().findByPath("Tutorial hand");
    EXPECT_TRUE(!hand || !hand->activeSelf());
    EXPECT_EQ(hand != nullptr, std::string(c.scene) == "Mexico");
  }
}

}  // namespace
}  // namespace pa::driver
