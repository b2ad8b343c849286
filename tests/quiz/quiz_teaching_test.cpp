// The shipped quiz teaches, played through the headless driver: a wrong answer is followed by
// the right one in a line under the question while the option colours stay the screen's own, a
// time-out says "Time's up!", the game over lists what was missed, "Try again" plays the same
// category once more, and a capitals question shows the country's outline beside its text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "app/register_game.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "quiz/question.h"
#include "quiz/quiz_game_ui.h"
#include "quiz_fixture.h"

namespace pa::quiz {
namespace {

using nlohmann::json;

// Category indices of the shipped quiz.
constexpr int kCapitals = 0;
constexpr int kFlags = 2;

class TeachingQuiz : public ::testing::Test {
 protected:
  TeachingQuiz() {
    registerGame(registry_);
    start(FrameOrder::Forward);
  }
  // A fresh game with the quiz scene loaded; components run their frames in `order`.
  void start(FrameOrder order) {
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.randomSeed = 11;
    o.frameOrder = order;
    driver_.reset();
    rt_.reset();
    rt_ = std::make_unique<Runtime>(registry_, o);
    driver_ = std::make_unique<driver::HeadlessDriver>(*rt_, out_);
    EXPECT_TRUE(rt_->loadSceneNow("GameScene"));
    run("frames 2");
  }

  // Runs a driver script; the JSON lines it printed.
  std::vector<json> run(const std::string& script) {
    const auto parsed = driver::parseScript(script);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    out_.str("");
    driver_->run(parsed.commands);
    std::vector<json> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
  json query(const std::string& path) {
    const auto lines = run("query object \"" + path + "\"");
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? json() : lines.back();
  }
  std::string text(const std::string& path) { return query(path).value("text", "(no text)"); }
  bool shown(const std::string& path) { return query(path).value("activeInHierarchy", false); }

  // The category buttons share one name, so the click goes to the object itself.
  void pick(int category) {
    rt_->queueClick(rt_->world()
                        .findByPath("Canvas/Menu/Holder")
                        ->child(static_cast<std::size_t>(category))
                        ->ref());
    run("frames 2");
  }
  const Question& question() {
    const Question* q =
        rt_->world().findByPath("Quiz")->getComponent<QuizGameUI>()->ShownQuestion();
    EXPECT_NE(q, nullptr);
    return *q;
  }
  // An option of the shown question other than the right one.
  std::string wrongOption() {
    for (const std::string& o : question().options)
      if (o != question().correctAns) return o;
    ADD_FAILURE() << "no wrong option";
    return "";
  }
  std::string option(const std::string& label) { return "Canvas/Game/Options/" + label; }
  // Answers with `label`, in the frame the click is delivered.
  void answer(const std::string& label) { run("click \"" + option(label) + "\""); }
  // A wrong answer, then the pause until the next question.
  void missOne() {
    answer(wrongOption());
    run("seconds 0.5");
  }

  Registry registry_;
  std::unique_ptr<Runtime> rt_;
  std::ostringstream out_;
  std::unique_ptr<driver::HeadlessDriver> driver_;
};

TEST_F(TeachingQuiz, AWrongAnswerShowsTheRightOneUnderTheQuestionUntilTheNextQuestion) {
  pick(kCapitals);
  const Question first = question();
  const std::string wrong = wrongOption();
  answer(wrong);
  EXPECT_EQ(text("Canvas/Game/Answer"), "The answer: " + first.correctAns);
  // The options keep the screen's colours: the clicked one wrong, the right one not marked.
  const json wrongCol = json::array({0.97f, 0.55f, 0.5f, 1.0f});
  const json normalCol = json::array({0.93f, 0.95f, 0.98f, 1.0f});
  for (const std::string& o : first.options)
    EXPECT_EQ(query(option(o))["color"], o == wrong ? wrongCol : normalCol) << o;
  EXPECT_EQ(question().questionInfo, first.questionInfo);  // still in the pause

  run("seconds 0.5");
  EXPECT_NE(question().questionInfo, first.questionInfo);
  EXPECT_EQ(text("Canvas/Game/Answer"), "");
  // A right answer tells nothing.
  answer(question().correctAns);
  EXPECT_EQ(text("Canvas/Game/Answer"), "");
}

// How a game ends decides the notice; the list holds exactly the questions answered wrongly,
// whichever way round the components run in a frame.
TEST_F(TeachingQuiz, TheGameOverSaysTimesUpOnATimeOutAndListsTheQuestionsMissed) {
  struct Case {
    const char* name;
    int misses;
    bool byTime;
  };
  for (const FrameOrder order : {FrameOrder::Forward, FrameOrder::Backward, FrameOrder::Shuffled})
    for (const Case c :
         {Case{"three wrong answers", 3, false}, Case{"one wrong, then the time", 1, true},
          Case{"a right answer, then the time", 0, true}}) {
      SCOPED_TRACE(std::string(c.name) + ", frame order " +
                   std::to_string(static_cast<int>(order)));
      start(order);
      pick(kCapitals);
      std::vector<Question> missed;
      for (int i = 0; i < c.misses; ++i) {
        missed.push_back(question());
        missOne();
      }
      if (c.byTime) {
        answer(question().correctAns);  // a right answer is not listed
        run("seconds 61");
      }
      ASSERT_TRUE(shown("Canvas/Over"));
      EXPECT_EQ(shown("Canvas/Over/Time Up"), c.byTime);
      if (c.byTime) {
        EXPECT_EQ(text("Canvas/Over/Time Up"), "Time's up!");
      }
      std::string list = missed.empty() ? "No question missed." : "Missed:";
      for (const Question& q : missed)
        list += "\n" + q.questionInfo + "\nThe answer: " + q.correctAns;
      EXPECT_EQ(text("Canvas/Over/Missed"), list);
    }
}

TEST_F(TeachingQuiz, TryAgainPlaysTheSameCategoryAfreshAndRetryStillLeadsToTheMenu) {
  pick(kFlags);
  for (int i = 0; i < 3; ++i) missOne();
  ASSERT_TRUE(shown("Canvas/Over"));
  EXPECT_EQ(rt_->settings().getInt("Flags", -1), 0);

  run("click \"Canvas/Over/Try again\"\nframes 3");
  EXPECT_EQ(run("query scene").back()["name"], "GameScene");
  EXPECT_FALSE(shown("Canvas/Menu"));
  EXPECT_TRUE(shown("Canvas/Game"));
  EXPECT_FALSE(shown("Canvas/Over"));
  EXPECT_EQ(question().questionType, QuestionType::IMAGE);
  EXPECT_EQ(text("Canvas/Game/Info"), "Which country's flag is this?");
  // A fresh game: the designer's score text and lives, nothing missed yet.
  EXPECT_EQ(text("Canvas/Game/Score"), "Score:0");
  EXPECT_EQ(query("Canvas/Game/Lives/Life2")["color"], json::array({1.0f, 1.0f, 1.0f, 1.0f}));
  missOne();
  for (int i = 0; i < 2; ++i) missOne();
  EXPECT_EQ(text("Canvas/Over/Missed").find("Missed:\n"), 0u);

  run("click Canvas/Over/Retry\nframes 3");
  EXPECT_TRUE(shown("Canvas/Menu"));
  EXPECT_FALSE(shown("Canvas/Game"));
}

// Another scene loaded before the quiz's (the back key while it reads its files) drops the
// replay: the next visit to the quiz opens on its categories.
TEST_F(TeachingQuiz, TryAgainOvertakenByAnotherSceneIsForgotten) {
  pick(kFlags);
  for (int i = 0; i < 3; ++i) missOne();
  run("click \"Canvas/Over/Try again\"");
  rt_->loadScene("Menu");
  run("frames 2");
  EXPECT_EQ(run("query scene").back()["name"], "Menu");
  rt_->loadScene("GameScene");
  run("frames 3");
  EXPECT_TRUE(shown("Canvas/Menu"));
  EXPECT_FALSE(shown("Canvas/Game"));
}

TEST_F(TeachingQuiz, ACapitalsQuestionShowsItsCountrysOutlineOutsideTheMediaHolder) {
  pick(kCapitals);
  for (int i = 0; i < 3; ++i) {
    const std::string info = question().questionInfo;
    SCOPED_TRACE(info);
    const json outline = query("Canvas/Game/Outline");
    EXPECT_TRUE(outline["activeInHierarchy"]);
    std::string country = info.substr(std::string("What is the capital of ").size());
    country.pop_back();  // the question mark
    if (country.rfind("the ", 0) == 0) country.erase(0, 4);
    std::string file;
    for (char ch : country)
      file += ch == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (country == "United Kingdom") file = "uk";
    if (country == "United States") file = "usa";
    EXPECT_EQ(outline["sprite"], "sprites/outlines/" + file + ".png");
    EXPECT_FALSE(shown("Canvas/Game/Media"));  // still a text question
    answer(question().correctAns);
    run("seconds 0.5");
  }
  rt_->loadScene("GameScene");
  run("frames 2");
  pick(kFlags);
  EXPECT_FALSE(shown("Canvas/Game/Outline"));
  EXPECT_TRUE(shown("Canvas/Game/Media/Image"));
}

// A scene whose outline list does not match its category says so and shows none.
TEST(QuestionOutline, AListThatDoesNotMatchItsCategoryIsReportedAndShowsNothing) {
  test::QuizGame quiz;
  quiz.writeCategory("cats/a.json",
                     test::category("A", {test::textQuestion("one?"), test::textQuestion("two?")}));
  json scene = test::sceneJson({.categoryFiles = {"cats/a.json"}});
  scene["objects"][0]["components"].push_back({{"type", "QuestionOutline"},
                                               {"quizGameUI", "Quiz"},
                                               {"category", "cats/a.json"},
                                               {"outlines", {"media/picture.png"}},
                                               {"image", "#outline"}});
  scene["objects"][1]["children"][1]["children"].push_back(
      {{"name", "Outline"}, {"id", "outline"}, {"components", {{{"type", "Image"}}}}});
  quiz.addScene("Quiz", scene);
  ASSERT_TRUE(quiz.rt().loadSceneNow("Quiz")) << quiz.errors();
  quiz.frame();
  quiz.pickCategory(0);
  quiz.frame();
  EXPECT_NE(
      quiz.errors().find("\"Quiz\": QuestionOutline: 1 outlines for the 2 questions of \"A\""),
      std::string::npos)
      << quiz.errors();
  EXPECT_FALSE(quiz.find("Canvas/Game/Outline")->activeSelf());
}

}  // namespace
}  // namespace pa::quiz
