// Autoplay walks a short chain with the pointer: Mexico's first board, its second board in
// "MCITY 1", then on to the end scene, clicking the completion button that leads somewhere new.
#include "app/autoplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace pa {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Builds one draggable piece whose script class is cls. The collider is 0.6 wide and board() sets
// neighbours 1 unit apart in x, so no two pieces overlap and a press lands on one piece only.
json piece(const std::string& cls, int i, float x, float y) {
  return {{"name", "Piece " + std::to_string(i)},
          {"tag", "Puzzle"},
          {"position", {x, y, 0.0}},
          {"components",
           {{{"type", "BoxCollider2D"}, {"size", {0.6, 0.6}}},
            {{"type", "DrawGroup"}, {"drawOrder", 1}},
            {{"type", cls}}}}};
}

// A completion object holding a button bound to a scene-changing class.
json completion(const std::string& name, const std::string& buttonClass) {
  // Starts inactive, so the button cannot be clicked until the board switches the object on. The
  // click handler targets the object itself by name, calling backTomainMenu on the buttonClass
  // component beside the button.
  return {{"name", name},
          {"active", false},
          {"components",
           {{{"type", buttonClass}},
            {{"type", "Button"},
             {"onClick",
              {{{"target", name}, {"component", buttonClass}, {"method", "backTomainMenu"}}}}}}}};
}

// Puts a board scene together from class names: "Mexico" with suffix "1" gives Mexico1-style names
// such as MexicoGM1 and MexicopiecesScript1. It only refers to the completion objects by name; the
// caller has to add "Complete", and "Complete1" when complete1 is true.
json board(const std::string& prefix, const std::string& suffix, int count, bool complete1) {
  json pieces = json::array();
  // Pieces step right one unit each and cycle through three rows: i = 4 lands at x = -3, y = 2.
  for (int i = 0; i < count; ++i)
    pieces.push_back(piece(prefix + "piecesScript" + suffix, i + 1, -7.0f + i, 3.0f - (i % 3)));
  json monitor = {{"type", prefix + "GM" + suffix}, {"Complete", "Complete"}};
  if (complete1) monitor["Complete1"] = "Complete1";
  json objects = {
      {{"name", "Main Camera"},
       {"tag", "MainCamera"},
       {"position", {0, 0, -10}},
       {"components", {{{"type", "Camera"}, {"orthographicSize", 5.0}}}}},
      {{"name", "Board"}, {"components", {{{"type", prefix + "DragAndDrop" + suffix}}, monitor}}},
      {{"name", "Pieces"}, {"children", pieces}}};
  return {{"objects", objects}};
}

TEST(Autoplay, PlaysEveryBoardOfTheChainToTheEndScene) {
  test::TestGame game;
  json mexico = board("Mexico", "", 4, false);
  mexico["objects"].push_back(completion("Complete", "MexicoPlay1"));
  json mcity = board("Mexico", "1", 9, true);
  mcity["objects"].push_back(completion("Complete", "MexicoPlay"));  // on to Colombia
  mcity["objects"].push_back(completion("Complete1", "Play1"));      // out to the end: not yet
  json colombia = board("Colombia", "", 3, true);
  colombia["objects"].push_back(completion("Complete", "MexicoPlay11"));  // back: visited
  colombia["objects"].push_back(completion("Complete1", "Play1"));
  game.addScene("Mexico", mexico);
  game.addScene("MCITY 1", mcity);
  game.addScene("Colombia", colombia);
  // The end scene needs no objects, but it has to exist for the last button to load it.
  game.addScene("Levels", json{{"objects", json::array()}});

  std::ostringstream out;
  EXPECT_EQ(driver::autoplay(game.runtime(), out), 0) << out.str();
  // These compare raw output text, so key order and spacing matter as well as the values. The
  // three boards in the last line are Mexico, MCITY 1 and Colombia.
  EXPECT_THAT(out.str(), HasSubstr(R"("board":1,"country":"Mexico")"));
  EXPECT_THAT(out.str(), HasSubstr(R"("board":2,"country":"Mexico","frames")"));
  EXPECT_THAT(out.str(), HasSubstr(R"("board":1,"country":"Colombia")"));
  EXPECT_THAT(out.str(), HasSubstr(R"("autoplay":"done","boards":3)"));
  EXPECT_EQ(game.runtime().activeSceneName(), "Levels");
}

// The only button leads back to the scene just played, so the run has to end with result 1 instead
// of playing Mexico again.
TEST(Autoplay, FailsWhenNoCompletionButtonLeadsOn) {
  test::TestGame game;
  json mexico = board("Mexico", "", 4, false);
  mexico["objects"].push_back(completion("Complete", "MexicoPlay11"));  // reloads itself
  game.addScene("Mexico", mexico);
  std::ostringstream out;
  EXPECT_EQ(driver::autoplay(game.runtime(), out), 1);
  EXPECT_THAT(out.str(), HasSubstr("no completion button came on"));
}

}  // namespace
}  // namespace pa
