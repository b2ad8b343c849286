// The quiz screen: category buttons with stored results, the media set-up of each kind of
// question, shuffled options, the answer lock and its feedback, the audio replay routines and
// the retry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/media/sprite.h"
#include "quiz_fixture.h"

namespace pa::quiz::test {
namespace {

using ::testing::HasSubstr;

// Plays small quizzes through the fixture's scene and reads the outcome from the scene's objects,
// the stored settings, the error log and the recorded sound plays. A test writes its category
// files before the scene that names them is loaded, then picks a category and answers by clicks,
// each of which runs one frame of 1/32 s. Where the order of questions matters, the generator is
// seeded between loading and picking. Most tests run 0.5 s after an answer, because the next
// question comes only after 0.4 s.
json questionsOf(int count, const std::string& prefix) {
  std::vector<json> qs;
  // Counts from 1, so a single question with the prefix "R" is called "R1".
  for (int i = 1; i <= count; ++i) qs.push_back(textQuestion(prefix + std::to_string(i)));
  return qs;
}

TEST(QuizScreenMenu, CategoryButtonsShowStoredResultsInCategoryOrder) {
  QuizGame g;
  g.writeCategory("quiz/capitals.json", category("Capitals", questionsOf(10, "C")));
  g.writeCategory("quiz/flags.json", category("Flags", questionsOf(3, "F")));
  g.writeCategory("quiz/rivers.json", category("Rivers", questionsOf(1, "R")));
  // Results are stored under the category's name. This one has to be there before load, whose
  // first frame makes the buttons and their labels.
  g.rt().settings().setInt("Capitals", 7);
  // A null entry gets no button; the others keep their index.
  g.load({.categoryFiles = {"quiz/capitals.json", "", "quiz/flags.json", "quiz/rivers.json"}});
  const auto buttons = g.categoryButtons();
  // Four entries with one null give three buttons; the lookups by index below rely on it.
  ASSERT_EQ(buttons.size(), 3u);
  // Stored right answers over the number of questions: 7 of 10 for Capitals, and 0 where nothing
  // is stored yet.
  const std::pair<const char*, const char*> expected[] = {
      {"Capitals", "7/10"}, {"Flags", "0/3"}, {"Rivers", "0/1"}};
  // The copies share the template's name; their labels are told apart by position.
  const auto label = [&](std::size_t button, std::size_t child) {
    // In the template, child 0 is the title label and child 1 the score label.
    return buttons[button]->child(child)->getComponent<Text>()->text;
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(label(i, 0), expected[i].first);
    EXPECT_EQ(label(i, 1), expected[i].second);
  }
  EXPECT_TRUE(g.shown("Canvas/Menu"));
  EXPECT_FALSE(g.shown("Canvas/Game"));

  // The third button belongs to entry 3 of the list, since entry 1 is null. Seeing "R1" proves
  // that the button kept its entry's index; its own position, 2, would have opened Flags.
  g.pickCategory(2);
  EXPECT_EQ(g.question(), "R1");
  EXPECT_FALSE(g.shown("Canvas/Menu"));
  EXPECT_TRUE(g.shown("Canvas/Game"));
  EXPECT_FALSE(g.shown("Canvas/Over"));
  g.answer("right");
  // Rivers has one question, so this answer ends the game and the result is already stored.
  EXPECT_EQ(g.stored("Rivers"), 1);
}

TEST(QuizScreenMenu, TemplateWithoutItsScriptMakesNoButtonsAndIsReported) {
  // One round has no template at all, the other a template whose object lacks the button script.
  for (const json& prefab : {json(nullptr), json("templates/plain.json")}) {
    SCOPED_TRACE(prefab.dump());
    QuizGame g;
    g.game().writeFile("templates/plain.json", R"({"objects": [{"name": "Plain"}]})");
    g.writeCategory("quiz/flags.json", category("Flags", questionsOf(3, "F")));
    // Two entries, so that a report for each category would show up as two log lines.
    json scene = sceneJson({.categoryFiles = {"quiz/flags.json", "quiz/flags.json"}});
    // In the fixture's scene, object 0 is "Quiz" and its component 1 is the QuizGameUI.
    scene["objects"][0]["components"][1]["categoryBtnPrefab"] = prefab;
    g.addScene("Quiz", scene);
    ASSERT_TRUE(g.rt().loadSceneNow("Quiz"));
    g.frame();
    // A second frame would bring out a report that is repeated every frame.
    g.frame();
    EXPECT_TRUE(g.categoryButtons().empty());
    const std::string errors = g.errors();
    // errors() ends each log line with a line break, so counting the breaks counts the reports.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_THAT(errors, HasSubstr("categoryBtnPrefab"));
  }
}

TEST(QuizScreenMenu, RetryReloadsTheSceneByBuildIndexWithTheNewResult) {
  QuizGame g;
  // Takes build index 0 and leaves index 1 to the quiz, so a retry that loaded the first scene
  // would be noticed.
  g.addScene("Elsewhere", json::parse(R"({"objects": [{"name": "Nothing"}]})"));
  g.writeCategory("quiz/flags.json", category("Flags", questionsOf(3, "F")));
  g.load({.categoryFiles = {"quiz/flags.json"}});
  g.pickCategory(0);
  // Two right answers and one wrong: the game ends because the three questions are used up, with
  // lives left over.
  for (const char* a : {"right", "wrong1", "right"}) {
    g.answer(a);
    g.run(0.5f);
  }
  ASSERT_TRUE(g.shown("Canvas/Over"));
  g.click("Canvas/Over/Retry");
  // The reloaded scene needs a frame to start its screen, which makes the category buttons.
  g.frame();
  EXPECT_EQ(g.rt().activeSceneBuildIndex(), 1);
  EXPECT_EQ(g.rt().activeSceneName(), "Quiz");
  EXPECT_TRUE(g.shown("Canvas/Menu"));
  EXPECT_FALSE(g.shown("Canvas/Game"));
  EXPECT_FALSE(g.shown("Canvas/Over"));
  EXPECT_EQ(g.manager().GameStatus(), GameStatus::NEXT);
  // The score stood at 100 before the retry; "Score:0" is the text the scene file gives the label.
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:0");
  ASSERT_EQ(g.categoryButtons().size(), 1u);
  // The result of the game just played, read back from the settings by the new button.
  EXPECT_EQ(g.categoryButtons()[0]->child(1)->getComponent<Text>()->text, "2/3");
}

// The active flag of each media object itself, not of its parents, so the state of a child can
// still be read while the holder is hidden.
struct MediaState {
  bool holder, image, video, audio;
  bool operator==(const MediaState&) const = default;
};
// Lets a failed comparison print the four flags by name.
std::ostream& operator<<(std::ostream& o, const MediaState& m) {
  return o << "{holder " << m.holder << ", image " << m.image << ", video " << m.video << ", audio "
           << m.audio << "}";
}

TEST(QuizScreenQuestion, MediaIsSetUpByKindInItsOrder) {
  // Indexed by question kind, 0 to 3, so the order must follow QuestionType.
  const json media[] = {json::object(),
                        {{"questionImage", "media/picture.png"}},
                        {{"audioClip", "media/short.wav"}},
                        {{"videoClip", "media/clip.ogv"}}};
  struct Case {
    int kind;
    bool audioOnImage;  // the audio source shares the picture's object: the order shows
    MediaState before, after;
  };
  const MediaState all{true, true, true, true}, none{false, false, false, false};
  // Text is run from both starting states: with one alone, a flag that was left as it was could
  // not be told from one that was set. The other kinds start from flags that differ from at least
  // one expected value.
  const Case cases[] = {
      // Text hides the holder only; the media objects keep their state inside it.
      {0, false, all, {false, true, true, true}},
      {0, false, none, none},
      {1, false, none, {true, true, false, false}},
      {1, false, all, {true, true, false, false}},
      {2, false, all, {true, false, false, true}},
      {3, false, none, {true, false, true, false}},
      // Image: shows the picture, then hides the audio object, which is the same object.
      {1, true, all, {true, false, false, false}},
      // Audio: hides the picture, then shows the audio object.
      {2, true, none, {true, true, false, true}},
      {3, true, all, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.audioOnImage ? " audio on image" : ""));
    QuizGame g;
    g.writeCategory("quiz/one.json",
                    category("One", {question("Q", c.kind, {"right", "wrong1", "wrong2"}, "right",
                                              media[c.kind])}));
    g.load({.categoryFiles = {"quiz/one.json"}, .audioOnImage = c.audioOnImage});
    // The flags are set after the scene has loaded and before the pick, because the pick shows the
    // question and changes them.
    g.find("Canvas/Game/Media")->setActive(c.before.holder);
    g.find("Canvas/Game/Media/Image")->setActive(c.before.image);
    g.find("Canvas/Game/Media/Video")->setActive(c.before.video);
    // With a shared object the audio flag is the picture's flag, already set above.
    if (!c.audioOnImage) g.find("Canvas/Game/Media/Audio")->setActive(c.before.audio);
    g.pickCategory(0);

    // For a shared object both the image and the audio flag are read from the picture's object,
    // which is why they are equal in those cases.
    MediaState after{
        g.shown("Canvas/Game/Media"), g.shown("Canvas/Game/Media/Image"),
        g.shown("Canvas/Game/Media/Video"),
        g.shown(c.audioOnImage ? "Canvas/Game/Media/Image" : "Canvas/Game/Media/Audio")};
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(g.question(), "Q");
    const Image* img = g.get<Image>("Canvas/Game/Media/Image");
    EXPECT_EQ(img->sprite ? img->sprite->name() : "", c.kind == 1 ? "media/picture.png" : "");
    const VideoPlayer* video = g.get<VideoPlayer>("Canvas/Game/Media/Video");
    EXPECT_EQ(video->isPlaying(), c.kind == 3);
    EXPECT_EQ(video->clip ? video->clip->name() : "", c.kind == 3 ? "media/clip.ogv" : "");
    // The pick runs a single frame, so an audio question has played its clip just once by now.
    EXPECT_EQ(g.plays(), c.kind == 2 ? std::vector<std::string>{"media/short.wav"}
                                     : std::vector<std::string>{});
    EXPECT_EQ(g.errors(), "");
  }
}

TEST(QuizScreenQuestion, NextVideoQuestionPlaysItsClipFromTheStart) {
  // Both questions use the same 1 s clip; the player keeps its position unless told otherwise.
  struct Case {
    const char* name;
    // 1.5 s lies past the end of the 1 s clip, 0.25 s well inside it.
    float watched;  // seconds of the first video before the answer
  };
  for (const Case& c :
       {Case{"after the clip has ended", 1.5f}, Case{"while it still plays", 0.25f}}) {
    SCOPED_TRACE(c.name);
    QuizGame g;
    const json clip = {{"videoClip", "media/clip.ogv"}};
    // Either question may be drawn first: both have the same clip and the same right answer.
    g.writeCategory("quiz/v.json",
                    category("V", {question("V1", 3, {"right", "wrong1"}, "right", clip),
                                   question("V2", 3, {"right", "wrong1"}, "right", clip)}));
    g.load({.categoryFiles = {"quiz/v.json"}});
    g.pickCategory(0);
    g.run(c.watched);
    g.answer("right");
    g.run(0.5f);  // the next question comes 0.4 s after the answer
    ASSERT_FALSE(g.shown("Canvas/Over"));
    const VideoPlayer* video = g.get<VideoPlayer>("Canvas/Game/Media/Video");
    EXPECT_TRUE(video->isPlaying());
    // The second question has been on screen for about 0.1 s. A position carried over from the
    // first would be 0.25 s or more.
    EXPECT_LT(video->time(), 0.2);
  }
}

TEST(QuizScreenQuestion, MediaQuestionWithoutItsMediaIsShownAsTextWithOneLogLine) {
  for (int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    QuizGame g;
    g.writeCategory("quiz/one.json", category("One", {question("Bare", kind, {"a", "b"}, "a")}));
    g.load({.categoryFiles = {"quiz/one.json"}});
    g.pickCategory(0);
    EXPECT_FALSE(g.shown("Canvas/Game/Media"));
    EXPECT_EQ(g.question(), "Bare");
    EXPECT_TRUE(g.find("Canvas/Game/Options/a"));
    const std::string errors = g.errors();
    // One line in all, although the question stays on screen for only one frame here; the text
    // must name the question.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_THAT(errors, HasSubstr("without its"));
    EXPECT_THAT(errors, HasSubstr("\"Bare\""));
    // Long enough for a replay routine to show itself, had the audio question started one without
    // a clip.
    g.run(2);
    EXPECT_EQ(g.plays(), std::vector<std::string>{});
    // The question still counts: its answer ends the one-question game and stores the result.
    g.answer("a");
    EXPECT_EQ(g.stored("One"), 1);
  }
}

// The labels and object names of the option buttons, in button order.
std::vector<std::pair<std::string, std::string>> optionFaces(QuizGame& g) {
  std::vector<std::pair<std::string, std::string>> out;
  // Hidden buttons are left out, so the size of the result is the number of options on screen.
  for (GameObject* o : g.optionButtons())
    if (o->activeSelf()) out.emplace_back(o->getComponentInChildren<Text>()->text, o->name());
  return out;
}

TEST(QuizScreenQuestion, ShuffledOptionsGoIntoLabelsAndObjectNames) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    int shown;  // buttons left shown
  };
  // With five options for three buttons the shuffle decides which three are shown. The checks
  // therefore ask only that each face is one of the options and that none comes twice.
  const Case cases[] = {
      {"as many as buttons", {"Paris", "Lyon", "Nice"}, 3},
      {"more options than buttons", {"a", "b", "c", "d", "e"}, 3},
      {"fewer options than buttons", {"yes", "no"}, 2},
      {"no options", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuizGame g;
    g.writeCategory(
        "quiz/one.json",
        category("One", {question("Q", 0, c.options, c.options.empty() ? "" : c.options[0])}));
    g.load({.categoryFiles = {"quiz/one.json"}});
    g.pickCategory(0);
    const auto faces = optionFaces(g);
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(c.shown));
    std::set<std::string> seen;
    for (const auto& [label, name] : faces) {
      EXPECT_EQ(label, name);
      EXPECT_THAT(c.options, ::testing::Contains(label));
      seen.insert(label);
    }
    EXPECT_EQ(seen.size(), faces.size());  // each option once
    for (GameObject* o : g.optionButtons())
      if (o->activeSelf()) {
        // The scene file makes these buttons blue, so the normal colour can only come from showing
        // the question.
        EXPECT_EQ(o->getComponent<Image>()->color, kNormal);
      }
  }
}

TEST(QuizScreenQuestion, HiddenSpareButtonsComeBackForALongerQuestion) {
  QuizGame g;
  g.writeCategory("quiz/two.json",
                  category("Two", {question("Short", 0, {"yes", "no"}, "yes"),
                                   question("Long", 0, {"right", "wrong1", "wrong2"}, "right")}));
  g.load({.categoryFiles = {"quiz/two.json"}});
  // Makes the first draw among two questions give index 0, "Short". It has to stand after load,
  // which creates the scene, and before the pick, which draws.
  g.drawFirst(2, 0);
  g.pickCategory(0);
  ASSERT_EQ(g.question(), "Short");
  // Taken by position, as the buttons are renamed after their options. "Short" fills buttons 0 and
  // 1, which leaves button 2 hidden.
  GameObject* spare = g.optionButtons()[2];
  EXPECT_FALSE(spare->activeSelf());
  g.click(spare);  // hidden: takes no click
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:0");
  // The checks here take Life2 as the first life to go, so it would be red if the hidden button
  // had counted as a wrong answer.
  EXPECT_FALSE(g.get<Image>("Canvas/Game/Lives/Life2")->color == QuizGameUI::kRed);
  g.answer("yes");
  g.run(0.5f);
  ASSERT_EQ(g.question(), "Long");
  EXPECT_EQ(optionFaces(g).size(), 3u);
}

TEST(QuizScreenAnswer, ClicksCountOnlyOncePerQuestionAndOnlyWhilePlaying) {
  QuizGame g;
  g.writeCategory("quiz/cat.json", category("Cat", questionsOf(5, "Q")));
  g.load({.categoryFiles = {"quiz/cat.json"}});
  // Before a category is picked (the panel shown by hand): refused.
  g.find("Canvas/Game")->setActive(true);
  // The panel is active by now, so the click reaches a visible button and has to be refused for
  // want of a running game.
  g.click(g.optionButtons()[0]);
  EXPECT_FALSE(g.rt().settings().hasKey("Cat"));
  EXPECT_FALSE(g.get<Image>("Canvas/Game/Lives/Life2")->color == QuizGameUI::kRed);

  g.pickCategory(0);
  // All five questions have the same option texts, so these names find a button whichever question
  // is drawn.
  g.answer("wrong1");
  // A second click, on the same option or another, waits for the next question.
  g.answer("wrong1");
  g.answer("right");
  g.answer("wrong2");
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:0");
  // Life1 would be the second life to go; its colour shows that the four clicks cost one life at
  // most.
  EXPECT_FALSE(g.get<Image>("Canvas/Game/Lives/Life1")->color == QuizGameUI::kRed);
  EXPECT_EQ(g.optionColor("wrong1"), kWrong);
  EXPECT_EQ(g.optionColor("right"), kNormal);  // the right option is not marked
  EXPECT_EQ(g.optionColor("wrong2"), kNormal);
  g.run(0.5f);
  // The button called "wrong1" now belongs to the next question and is back to the normal colour.
  EXPECT_EQ(g.optionColor("wrong1"), kNormal);
  g.answer("right");
  // A right answer is worth 50 points.
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:50");
  g.run(0.5f);
  g.answer("wrong2");
  g.run(0.5f);
  g.answer("wrong2");
  // Three wrong answers use up the three lives after four of the five questions, so the game ends
  // with one question unasked and the single right answer is stored.
  EXPECT_EQ(g.stored("Cat"), 1);
  // After the end: refused.
  g.run(0.5f);
  g.answer("right");
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:50");
  EXPECT_EQ(g.stored("Cat"), 1);
}

TEST(QuizScreenAnswer, TwoOptionsWithTheRightTextAreBothRight) {
  QuizGame g;
  const json q = question("Q", 0, {"same", "other", "same"}, "same");
  // The same question twice, so the order of the draw does not matter.
  g.writeCategory("quiz/cat.json", category("Cat", {q, q}));
  g.load({.categoryFiles = {"quiz/cat.json"}});
  g.pickCategory(0);
  // Clicks the first or the last button called "same". The shuffle moves them about, but with two
  // of them these are always different buttons. A path by name could not tell them apart, so the
  // click goes to the object.
  const auto clickSame = [&](bool last) {
    auto buttons = g.optionButtons();
    if (last) std::reverse(buttons.begin(), buttons.end());
    for (GameObject* o : buttons)
      if (o->name() == "same") return g.click(o);
  };
  clickSame(false);
  g.run(0.5f);
  clickSame(true);
  // 50 for each of the two clicks.
  EXPECT_EQ(g.text("Canvas/Game/Score"), "Score:100");
}

TEST(QuizScreenAnswer, RightOptionBlinksTwiceAndKeepsTheCorrectColour) {
  QuizGame g;
  // A single question, so no next one resets the colours while they are sampled.
  g.writeCategory("quiz/cat.json", category("Cat", questionsOf(1, "Q")));
  g.load({.categoryFiles = {"quiz/cat.json"}});
  g.pickCategory(0);
  g.answer("right");
  // One colour per frame of 1/32 s from the click's frame on; the waits are 0.1 s.
  std::string seen;
  // The colour is read before the frame runs, so the first letter shows the state right after the
  // click.
  for (int f = 0; f < 20; ++f) {
    const Color c = g.optionColor("right");
    seen += c == QuizGameUI::kWhite ? 'W' : c == kCorrect ? 'C' : '?';
    g.frame();
  }
  // Three frames are 0.094 s, short of the 0.1 s wait, so each step lasts four frames: white,
  // correct, white, then correct for good.
  EXPECT_EQ(seen, "WWWWCCCCWWWWCCCCCCCC");
}

TEST(QuizScreenAnswer, NextQuestionResetsTheBlinkingOption) {
  QuizGame g;
  g.writeCategory("quiz/cat.json", category("Cat", questionsOf(2, "Q")));
  g.load({.categoryFiles = {"quiz/cat.json"}});
  g.pickCategory(0);
  g.answer("right");
  // The last blink step comes after 3 x 4 frames, 0.375 s, just before the next question at 0.4 s.
  // Running 0.75 s passes both, so a step that came late would leave its colour behind.
  g.run(0.75f);
  for (GameObject* o : g.optionButtons()) EXPECT_EQ(o->getComponent<Image>()->color, kNormal);
}

TEST(QuizScreenAnswer, ReduceLifeTurnsOnlyThatImageRed) {
  QuizGame g;
  g.writeCategory("quiz/cat.json", category("Cat", questionsOf(1, "Q")));
  g.load({.categoryFiles = {"quiz/cat.json"}});
  // Called straight on the screen, with no category picked.
  g.screen().ReduceLife(1);
  g.screen().ReduceLife(-1);  // outside the list: nothing
  // The scene has three life images, 0 to 2, so this index is the first past the end.
  g.screen().ReduceLife(3);
  EXPECT_EQ(g.get<Image>("Canvas/Game/Lives/Life0")->color, kLife);
  EXPECT_EQ(g.get<Image>("Canvas/Game/Lives/Life1")->color, QuizGameUI::kRed);
  EXPECT_EQ(g.get<Image>("Canvas/Game/Lives/Life2")->color, kLife);
}

// The plays of the record with their game time relative to `start`.
std::vector<std::pair<std::string, float>> playsSince(QuizGame& g, float start) {
  std::vector<std::pair<std::string, float>> out;
  // The record also holds events of other kinds; only plays count here.
  for (const auto& e : g.rt().audio().recording()->events())
    if (e.kind == RecordingAudioBackend::Event::Kind::Play)
      out.emplace_back(e.clip, e.time - start);
  return out;
}

void expectPlays(const std::vector<std::pair<std::string, float>>& actual,
                 const std::vector<std::pair<std::string, float>>& expected) {
  // On a wrong count this leaves the helper only, before the loop could index past the shorter
  // list; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].first, expected[i].first);
    // The record stamps a play with the previous frame's time; wakes fall on frame ends.
    EXPECT_NEAR(actual[i].second, expected[i].second, 2 * QuizGame::kFrame);
  }
}

json audioQuestion(const std::string& info, const std::string& clip) {
  return question(info, 2, {"right", "wrong1", "wrong2"}, "right", {{"audioClip", clip}});
}

TEST(QuizScreenAudio, ClipReplaysEveryLengthPlusHalfASecondAlsoAfterTheEnd) {
  QuizGame g;
  g.writeCategory("quiz/a.json", category("A", {audioQuestion("Hear", "media/short.wav")}));
  g.load({.categoryFiles = {"quiz/a.json"}});
  g.pickCategory(0);
  // Taken after the pick's frame, in which the clip was first played, so that play counts as time
  // 0.
  const float start = g.rt().time();
  g.answer("right");  // the game ends; the clip goes on behind the game-over panel
  ASSERT_TRUE(g.shown("Canvas/Over"));
  // Reaches the fourth play at 3 s and stops well before a fifth at 4 s.
  g.run(3.1f);
  expectPlays(playsSince(g, start), {{"media/short.wav", 0},
                                     {"media/short.wav", 1},
                                     {"media/short.wav", 2},
                                     {"media/short.wav", 3}});
}

TEST(QuizScreenAudio, QuestionOfAnotherKindEndsTheCycleAtItsNextWake) {
  QuizGame g;
  g.writeCategory("quiz/a.json",
                  category("A", {audioQuestion("Hear", "media/short.wav"), textQuestion("Read")}));
  g.load({.categoryFiles = {"quiz/a.json"}});
  // Puts the audio question first; in the other order its routine would start later and the single
  // play expected at 0 would not fit.
  g.drawFirst(2, 0);
  g.pickCategory(0);
  ASSERT_EQ(g.question(), "Hear");
  const float start = g.rt().time();
  g.answer("right");
  g.run(0.5f);
  ASSERT_EQ(g.question(), "Read");
  // The routine of the 0.5 s clip wakes 1 s after its start, so 3 s more are enough to see that it
  // does not play again.
  g.run(3);
  expectPlays(playsSince(g, start), {{"media/short.wav", 0}});
  // The replay routine has ended and is not merely silent; the blink and the wait for the next
  // question are over too.
  EXPECT_EQ(g.rt().routines().routineCount(), 0u);
}

TEST(QuizScreenAudio, TwoAudioQuestionsInARowLeaveTwoRoutinesPlayingTheCurrentClip) {
  QuizGame g;
  g.writeCategory("quiz/a.json", category("A", {audioQuestion("Short", "media/short.wav"),
                                                audioQuestion("Long", "media/long.wav")}));
  g.load({.categoryFiles = {"quiz/a.json"}});
  g.drawFirst(2, 0);
  g.pickCategory(0);
  ASSERT_EQ(g.question(), "Short");
  const float start = g.rt().time();
  g.run(0.25f);
  g.answer("right");
  // 0.25 s of listening and the click's own frame: 0.28125 s.
  const float answered = g.rt().time() - start;
  g.run(3.1f);
  ASSERT_EQ(g.question(), "Long");
  // The first routine wakes after 0.5 + 0.5 s and from then on plays the long clip every
  // 1.5 + 0.5 s; the second started with the long question 0.4 s after the answer.
  const float second = answered + 0.4f;
  // In order of time, with the second routine starting at about 0.68 s: plays at 0, 0.68, 1, 2.68
  // and 3. The run ends near 3.4 s, before the next one at 4.68 s.
  expectPlays(playsSince(g, start), {{"media/short.wav", 0},
                                     {"media/long.wav", second},
                                     {"media/long.wav", 1},
                                     {"media/long.wav", second + 2},
                                     {"media/long.wav", 3}});
}

}  // namespace
}  // namespace pa::quiz::test
