// The committed quiz sample (content/scenes/quiz_sample.json) played through the headless
// driver as a person would: read the question, click an option, wait, and at the end retry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "test_support.h"

namespace pa::quiz {
namespace {

using nlohmann::json;

// Points into the source tree, so the expectations below (four questions, the category title, the
// minute on the clock) depend on the sample files as they stand there.
const std::filesystem::path kShippedContent = std::filesystem::path(PA_SOURCE_DIR) / "content";

// Turns script text into parsed JSON replies. Each helper goes through run(), which empties the
// shared output buffer first, so a reply belongs to the latest script only, while error lines pile
// up in errors_ for one check at the end.
class SamplePlayer {
 public:
  SamplePlayer() {
    RuntimeOptions options;
    options.contentRoot = kShippedContent;
    options.randomSeed = 7;
    rt_ = std::make_unique<Runtime>(pa::test::gameRegistry(), options);
    // The single entry gives GameScene build index 0, which the test expects again after the
    // retry.
    rt_->setBuildList(BuildList(std::vector<BuildEntry>{{"GameScene", "scenes/quiz_sample.json"}}));
    EXPECT_TRUE(rt_->loadSceneNow("GameScene"));
    driver_ = std::make_unique<driver::HeadlessDriver>(*rt_, out_);
  }
  ~SamplePlayer() { driver_.reset(); }

  // Runs script lines; returns the JSON lines they printed.
  std::vector<json> run(const std::string& script) {
    const auto parsed = driver::parseScript(script);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    out_.str("");
    driver_->run(parsed.commands);
    std::vector<json> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) {
      lines.push_back(json::parse(line));
      if (lines.back().contains("error")) errors_ += line + "\n";
    }
    return lines;
  }
  // Error lines printed so far: the runtime's reports and script faults.
  const std::string& errors() const { return errors_; }
  // Takes the last line printed, so the script must print at least one: back() on an empty vector
  // is undefined.
  json query(const std::string& what) { return run("query " + what).back(); }
  std::string text(const std::string& path) { return query("object \"" + path + "\"")["text"]; }
  bool active(const std::string& path) { return query("object \"" + path + "\"")["active"]; }
  // The first printed line is taken as the click's own result, and a missing "delivered" key
  // counts as not delivered. A failed ASSERT leaves only this helper, not the calling test.
  void click(const std::string& path) {
    const auto lines = run("click \"" + path + "\"");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().value("delivered", false), true) << lines.front().dump();
  }

 private:
  std::unique_ptr<Runtime> rt_;
  std::ostringstream out_;
  // Built over rt_ and out_, so it has to be destroyed before both.
  std::unique_ptr<driver::HeadlessDriver> driver_;
  std::string errors_;
};

// Keyed by the question text, the only thing the screen gives to look a question up by. Two
// questions with the same text would collapse into one entry, which the caller's size check would
// reveal.
std::map<std::string, json> questionsByText(const std::string& file) {
  std::ifstream in(kShippedContent / file);
  std::map<std::string, json> out;
  const json doc = json::parse(in);
  for (const json& q : doc["questions"]) out[q["questionInfo"]] = q;
  return out;
}

TEST(QuizSample, PlaysByClickingThroughEveryKindOfQuestionAndRetries) {
  const auto questions = questionsByText("quiz/sample/geography.json");
  ASSERT_EQ(questions.size(), 4u);
  SamplePlayer p;
  p.run("frames 1");
  const std::string button = "Canvas/Menu/Holder/CategoryButton";
  EXPECT_EQ(p.text(button + "/Title"), "Sample Geography");
  EXPECT_EQ(p.text(button + "/Score"), "0/4");
  p.click(button);
  EXPECT_FALSE(p.active("Canvas/Menu"));
  EXPECT_TRUE(p.active("Canvas/Game"));

  // Right, wrong, right, wrong: whatever the order, every kind is seen once.
  std::set<int> kinds;
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    const std::string info = p.text("Canvas/Game/Info");
    ASSERT_TRUE(questions.count(info)) << info;
    const json& q = questions.at(info);
    const int kind = q["questionType"];
    kinds.insert(kind);
    EXPECT_EQ(p.query("object Canvas/Game/Media")["active"], kind != 0);
    if (kind == 1) {
      EXPECT_EQ(p.query("object Canvas/Game/Media/Image")["sprite"], q["questionImage"]);
    }
    if (kind == 3) {
      const json video = p.query("object Canvas/Game/Media/Video");
      EXPECT_EQ(video["videoClip"], q["videoClip"]);
      EXPECT_TRUE(video["videoPlaying"]);
    }
    if (kind == 2) {
      // Earlier sounds may still be in the event list, so only the newest is compared.
      const json audio = p.query("audio");
      ASSERT_FALSE(audio["events"].empty());
      EXPECT_EQ(audio["events"].back()["clip"], q["audioClip"]);
    }
    std::string pick = q["correctAns"];
    // Odd turns (1 and 3) swap the right answer for the first option that differs from it.
    if (turn % 2 == 1)
      for (const std::string option : q["options"])
        if (option != pick) {
          pick = option;
          break;
        }
    p.click("Canvas/Game/Options/" + pick);
    // Half a second outlasts the 0.4 s pause before the next question. The last answer ends the
    // game at once, so nothing is waited for.
    if (turn < 3) p.run("seconds 0.5");
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
  // Two right answers at 50 points each.
  EXPECT_EQ(p.text("Canvas/Game/Score"), "Score:100");
  const auto lifeRed = [&](int i) {
    return p.query("object Canvas/Game/Lives/Life" + std::to_string(i))["color"] ==
           json::array({1, 0, 0, 1});
  };
  // Lives turn red from the highest index down: the miss in turn 1 takes Life2, the one in turn 3
  // takes Life1.
  EXPECT_FALSE(lifeRed(0));
  EXPECT_TRUE(lifeRed(1));
  EXPECT_TRUE(lifeRed(2));
  // About two seconds of the minute are gone.
  EXPECT_THAT(p.text("Canvas/Game/Timer"), ::testing::MatchesRegex("00:5[78]"));
  EXPECT_TRUE(p.active("Canvas/Over"));
  const json stored = p.query("setting \"Sample Geography\"");
  // The stored value counts right answers, not points, and supplies the "2/4" on the menu after
  // the retry.
  EXPECT_EQ(stored["value"], 2);

  p.click("Canvas/Over/Retry");
  p.run("frames 1");
  const json scene = p.query("scene");
  EXPECT_EQ(scene["name"], "GameScene");
  EXPECT_EQ(scene["buildIndex"], 0);
  EXPECT_TRUE(p.active("Canvas/Menu"));
  EXPECT_FALSE(p.active("Canvas/Game"));
  EXPECT_FALSE(p.active("Canvas/Over"));
  EXPECT_EQ(p.text(button + "/Score"), "2/4");
  // Covers the whole play, since errors_ is never cleared between scripts.
  EXPECT_EQ(p.errors(), "");
}

}  // namespace
}  // namespace pa::quiz
