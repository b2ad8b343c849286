// The quiz game controller, played through its screen: scoring, lives, the countdown and its
// label, the ways a game ends, the draw without repetition and the stored result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "quiz_fixture.h"

namespace pa::quiz::test {
namespace {

json textCategory(const std::string& name, int count) {
  std::vector<json> qs;
  for (int i = 1; i <= count; ++i) qs.push_back(textQuestion("Q" + std::to_string(i)));
  return category(name, qs);
}

// Loads a scene with one category of `count` text questions and picks it.
void startGame(QuizGame& g, int count, float timeInSeconds = 100, const std::string& name = "Cat") {
  g.writeCategory("quiz/cat.json", textCategory(name, count));
  g.load({.categoryFiles = {"quiz/cat.json"}, .timeInSeconds = timeInSeconds});
  g.pickCategory(0);
}

std::vector<bool> livesLost(QuizGame& g) {
  std::vector<bool> out;
  for (int i = 0; i < 3; ++i)
    out.push_back(g.get<Image>("Canvas/Game/Lives/Life" + std::to_string(i))->color ==
                  QuizGameUI::kRed);
  return out;
}

TEST(QuizManagerGame, AnswersScoreLoseLivesAndEndTheGame) {
  struct Case {
    const char* name;
    int questions;
    const char* answers;  // R right, W wrong, each after the 0.4 s pause
    const char* scoreLabel;
    std::vector<bool> lost;  // life images 0, 1, 2 turned red
    bool ended;
    std::int32_t stored;  // -1: nothing stored
  };
  const Case cases[] = {
      {"three right", 5, "RRR", "Score:150", {false, false, false}, false, -1},
      {"first wrong marks life 2", 5, "W", "Score:0", {false, false, true}, false, -1},
      {"three wrong end it", 5, "WWW", "Score:0", {true, true, true}, true, 0},
      {"lives end it with answers right before",
       6,
       "RWRWW",
       "Score:100",
       {true, true, true},
       true,
       2},
      {"right to the last question", 2, "RR", "Score:100", {false, false, false}, true, 2},
      {"wrong to the last question with lives left",
       2,
       "RW",
       "Score:50",
       {false, false, true},
       true,
       1},
      {"last life on the last question", 3, "WWW", "Score:0", {true, true, true}, true, 0},
      {"one question, right", 1, "R", "Score:50", {false, false, false}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuizGame g;
    startGame(g, c.questions);
    ASSERT_EQ(g.manager().GameStatus(), GameStatus::PLAYING);
    for (const char* a = c.answers; *a; ++a) {
      g.answer(*a == 'R' ? "right" : "wrong1");
      if (a[1]) g.run(0.5f);
    }
    // The end comes with the answer itself, without the pause.
    EXPECT_EQ(g.text("Canvas/Game/Score"), c.scoreLabel);
    EXPECT_EQ(livesLost(g), c.lost);
    EXPECT_EQ(g.manager().GameStatus(), c.ended ? GameStatus::NEXT : GameStatus::PLAYING);
    EXPECT_EQ(g.shown("Canvas/Over"), c.ended);
    EXPECT_EQ(g.stored("Cat"), c.stored);
  }
}

TEST(QuizManagerGame, TimerLabelShowsMinutesAndSecondsOfTheRoundedTime) {
  struct Case {
    float seconds;
    const char* label;
    bool ended;
  };
  const Case cases[] = {
      {75.3f, "01:15", false}, {59.9996f, "01:00", false}, {3725, "02:05", false},
      {-0.02f, "00:00", true}, {0.5f, "00:00", false},     {59.4994f, "00:59", false},
      {0, "00:00", true},      {-75.3f, "01:15", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    QuizGame g;
    // A frame of no time: the countdown step shows the allowed time itself.
    g.writeCategory("quiz/cat.json", textCategory("Cat", 3));
    g.load({.categoryFiles = {"quiz/cat.json"}, .timeInSeconds = c.seconds});
    g.pickCategory(0, 0.0f);
    EXPECT_EQ(g.text("Canvas/Game/Timer"), c.label);
    EXPECT_EQ(g.manager().GameStatus(), c.ended ? GameStatus::NEXT : GameStatus::PLAYING);
  }
}

TEST(QuizManagerGame, TimeTooLongForATimeSpanLeavesTheLabelAndIsReportedOnce) {
  QuizGame g;
  startGame(g, 2, 1e30f);
  g.run(0.25f);
  EXPECT_EQ(g.text("Canvas/Game/Timer"), "");
  EXPECT_EQ(g.manager().GameStatus(), GameStatus::PLAYING);
  EXPECT_THAT(g.errors(), ::testing::HasSubstr("too long for the timer label"));
  const std::string errors = g.errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(QuizManagerGame, CountdownEndsTheGameAndLeavesTheLabelAtZero) {
  struct Case {
    const char* name;
    float timeInSeconds;
    int framesToEnd;    // frames of 1/32 s from the category click to the end, that one included
    const char* label;  // a negative time shows its magnitude
  };
  for (const Case& c : {Case{"zero ends in the click's frame", 0, 1, "00:00"},
                        Case{"negative ends in the click's frame", -3, 1, "00:03"},
                        Case{"a quarter second", 0.25f, 8, "00:00"}}) {
    SCOPED_TRACE(c.name);
    QuizGame g;
    startGame(g, 3, c.timeInSeconds);
    for (int f = 1; f < c.framesToEnd; ++f) {
      EXPECT_EQ(g.manager().GameStatus(), GameStatus::PLAYING) << f;
      g.frame();
    }
    EXPECT_EQ(g.manager().GameStatus(), GameStatus::NEXT);
    EXPECT_EQ(g.text("Canvas/Game/Timer"), c.label);
    EXPECT_TRUE(g.shown("Canvas/Over"));
    EXPECT_EQ(g.stored("Cat"), 0);
    // Stopped: the label is not refreshed, answers are refused.
    g.get<Text>("Canvas/Game/Timer")->text = "untouched";
    g.answer("right");
    g.run(0.5f);
    EXPECT_EQ(g.text("Canvas/Game/Timer"), "untouched");
    EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:0");
  }
}

TEST(QuizManagerGame, TimeOutDuringThePauseStillShowsTheScheduledQuestion) {
  QuizGame g;
  startGame(g, 3, 0.25f);
  const std::string first = g.question();
  g.answer("right");  // 2/32 s into the game; the next question is due 0.4 s later
  g.run(0.25f);
  EXPECT_EQ(g.manager().GameStatus(), GameStatus::NEXT);
  EXPECT_EQ(g.stored("Cat"), 1);
  EXPECT_EQ(g.question(), first);
  g.run(0.25f);
  // Drawn and shown although the game is over; it can no longer be answered.
  EXPECT_NE(g.question(), first);
  g.answer("right");
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:50");
  EXPECT_EQ(g.stored("Cat"), 1);
}

// The order in which a game shows a category's questions, answering each one right.
std::vector<std::string> playOrder(std::uint64_t seed, int count) {
  RuntimeOptions options;
  options.randomSeed = seed;
  QuizGame g(options);
  startGame(g, count);
  std::vector<std::string> order;
  for (int i = 0; i < count; ++i) {
    order.push_back(g.question());
    g.answer("right");
    g.run(0.5f);
  }
  EXPECT_EQ(g.stored("Cat"), count);
  return order;
}

TEST(QuizManagerGame, QuestionsAreDrawnAtRandomWithoutRepetition) {
  std::set<std::vector<std::string>> orders;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    const auto order = playOrder(seed, 6);
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 6u) << seed;
    orders.insert(order);
  }
  // The draw comes from the shared generator: a seed repeats its order, seeds differ.
  EXPECT_EQ(playOrder(4, 6), playOrder(4, 6));
  EXPECT_GT(orders.size(), 3u);
}

TEST(QuizManagerGame, ResultIsStoredUnderTheCategoryNameAndReplacedByTheNextGame) {
  QuizGame g;
  // Two files with one name share one stored value.
  g.writeCategory("quiz/a.json", textCategory("World Capitals", 3));
  g.writeCategory("quiz/b.json", textCategory("World Capitals", 1));
  g.addScene("Quiz", sceneJson({.categoryFiles = {"quiz/a.json", "quiz/b.json"}}));
  const auto play = [&](int index, const std::string& answers) {
    ASSERT_TRUE(g.rt().loadSceneNow("Quiz"));
    g.frame();
    g.pickCategory(index);
    for (char a : answers) {
      g.answer(a == 'R' ? "right" : "wrong2");
      g.run(0.5f);
    }
  };
  play(0, "RRR");
  EXPECT_EQ(g.stored("World Capitals"), 3);
  play(1, "W");
  EXPECT_EQ(g.stored("World Capitals"), 0);
  EXPECT_FALSE(g.rt().settings().hasKey("world capitals"));
}

TEST(QuizManagerGame, EmptyCategoryEndsAtOnceAndStoresZero) {
  QuizGame g;
  g.writeCategory("quiz/empty.json", category("Empty", {}));
  g.load({.categoryFiles = {"quiz/empty.json"}});
  g.rt().settings().setInt("Empty", 5);
  g.pickCategory(0);
  EXPECT_EQ(g.manager().GameStatus(), GameStatus::NEXT);
  EXPECT_TRUE(g.shown("Canvas/Over"));
  EXPECT_EQ(g.stored("Empty"), 0);
  g.run(1);
  EXPECT_EQ(g.manager().GameStatus(), GameStatus::NEXT);
}

TEST(QuizManagerGame, AnswerComparesTheTextExactly) {
  QuizGame g;
  g.writeCategory("quiz/cat.json", category("Cat", {question("Q", 0, {"Paris", "Lyon"}, "Paris"),
                                                    question("Q2", 0, {"a", "b"}, "a")}));
  g.load({.categoryFiles = {"quiz/cat.json"}});
  g.pickCategory(0);
  QuizManager& m = g.manager();
  const bool firstIsParis = g.question() == "Q";
  const std::string right = firstIsParis ? "Paris" : "a";
  for (const std::string& wrong : {std::string("paris"), std::string(" Paris"), std::string(""),
                                   std::string("nothing like it"), right + " "})
    EXPECT_FALSE(m.Answer(wrong)) << '"' << wrong << '"';
  EXPECT_TRUE(m.Answer(right));
}

}  // namespace
}  // namespace pa::quiz::test
