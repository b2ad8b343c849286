// Beside the quiz screen, in the shipped quiz scene: a spoken question shows its speaker and a
// replay button that plays the clip once more, and the game-over panel tells the game's score
// and right answers.
#include <gtest/gtest.h>

#include "app/register_game.h"
#include "platform/media/audio.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "quiz/question.h"
#include "quiz/quiz_game_ui.h"

namespace pa::quiz {
namespace {

class ShippedQuiz : public ::testing::Test {
 protected:
  ShippedQuiz() {
    registerGame(registry_);
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.randomSeed = 2;
    rt_ = std::make_unique<Runtime>(registry_, o);
    EXPECT_TRUE(rt_->loadSceneNow("GameScene"));
    rt_->frame();
  }
  GameObject* find(const std::string& path) { return rt_->world().findByPath(path); }
  void click(GameObject* o) {
    ASSERT_NE(o, nullptr);
    rt_->queueClick(o->ref());
    rt_->frame();
  }
  // The category button at `index` of the menu's list.
  GameObject* category(std::size_t index) { return find("Canvas/Menu/Holder")->child(index); }
  const Question* shown() { return find("Quiz")->getComponent<QuizGameUI>()->ShownQuestion(); }
  int plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : rt_->audio().recording()->events())
      n += e.kind == RecordingAudioBackend::Event::Kind::Play && e.clip == clip;
    return n;
  }

  Registry registry_;
  std::unique_ptr<Runtime> rt_;
};

TEST_F(ShippedQuiz, ASpokenQuestionShowsItsSpeakerAndReplaysItsClipOnATap) {
  click(category(3));  // "Spoken Names"
  ASSERT_NE(shown(), nullptr);
  ASSERT_EQ(shown()->questionType, QuestionType::AUDIO);
  EXPECT_FALSE(find("Canvas/Game/Info")->getComponent<Text>()->text.empty());
  EXPECT_TRUE(find("Canvas/Game/Media/Audio/Speaker")->activeInHierarchy());
  GameObject* replay = find("Canvas/Game/Media/Audio/Replay");
  ASSERT_TRUE(replay->activeInHierarchy());
  const std::string clip = shown()->audioClip->name();
  const int before = plays(clip);
  EXPECT_GE(before, 1);
  click(replay);
  EXPECT_EQ(plays(clip), before + 1);
}

TEST_F(ShippedQuiz, OtherQuestionsShowNoSpeaker) {
  click(category(0));  // "Capitals": text questions
  ASSERT_NE(shown(), nullptr);
  ASSERT_NE(shown()->questionType, QuestionType::AUDIO);
  EXPECT_FALSE(find("Canvas/Game/Media/Audio/Speaker")->activeInHierarchy());
  EXPECT_FALSE(find("Canvas/Game/Media/Audio/Replay")->activeInHierarchy());
}

TEST_F(ShippedQuiz, TheGameOverPanelTellsTheScoreAndTheRightAnswers) {
  click(category(0));
  for (int answered = 0; answered < 2; ++answered) {
    const std::string right = shown()->correctAns;
    // An option's object carries its text as its name while a question is shown.
    GameObject* options = find("Canvas/Game/Options");
    for (std::size_t i = 0; i < options->children().size(); ++i)
      if (GameObject* option = options->child(i); option->name() == right) {
        click(option);
        break;
      }
    for (int i = 0; i < 60; ++i) rt_->frame();  // the next question comes after the blink
  }
  for (int i = 0; i < 61 * 60; ++i) rt_->frame();  // the time runs out
  ASSERT_TRUE(find("Canvas/Over")->activeInHierarchy());
  EXPECT_EQ(find("Canvas/Over/Result")->getComponent<Text>()->text,
            "Score: 100   Right answers: 2");
}

}  // namespace
}  // namespace pa::quiz
