#include "quiz/quiz_coach.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "quiz/question.h"
#include "quiz/quiz_game_ui.h"
#include "quiz/quiz_manager.h"

namespace pa::quiz {

std::string QuizCoach::answerLine(const Question& q) {
  return "The answer: " + q.correctAns;
}

std::string QuizCoach::missedList(const std::vector<const Question*>& missed) {
  if (missed.empty()) return "No question missed.";
  std::string out = "Missed:";
  for (const Question* q : missed) out += "\n" + q->questionInfo + "\n" + answerLine(*q);
  return out;
}

void QuizCoach::onFrame() {
  World& world = runtime().world();
  const QuizManager* manager = world.resolve(quizManager);
  const QuizGameUI* screen = world.resolve(quizGameUI);
  if (!manager || !screen) return;
  const Question* shown = screen->ShownQuestion();
  const int lives = manager->LivesRemaining();
  // An answer is judged in the click, before any frame work: the question is still the one
  // answered. A new game raises the lives, which is no answer.
  if (shown && shown == lastQuestion_ && lives < lastLives_) {
    missed_.push_back(shown);
    showAnswer(shown);
  } else if (telling_ && shown != telling_) {
    showAnswer(nullptr);  // the pause is over: the next question is on screen
  }
  lastQuestion_ = shown;
  lastLives_ = lives;
  // The game over is told as its panel shows: the game, and so what it missed, is over then.
  const GameObject* over = screen->GameOverPanel();
  const bool overShown = over && over->activeInHierarchy() && manager->Category();
  if (overShown && !overShown_) showGameOver(*manager);
  overShown_ = overShown;
}

void QuizCoach::showAnswer(const Question* q) {
  telling_ = q;
  Text* line = runtime().world().resolve(answerText);
  if (!line) return;
  line->text = q ? answerLine(*q) : "";
}

void QuizCoach::showGameOver(const QuizManager& manager) {
  World& world = runtime().world();
  // The countdown stops at the frame that takes it to zero or below; nothing else ends a game
  // with no time left.
  if (GameObject* notice = world.resolve(timeUp)) notice->setActive(manager.TimeLeft() <= 0);
  if (Text* list = world.resolve(missedText)) list->text = missedList(missed_);
}

void registerQuizCoach(Registry& registry) {
  registry.add<QuizCoach>("QuizCoach")
      .field("quizManager", &QuizCoach::quizManager)
      .field("quizGameUI", &QuizCoach::quizGameUI)
      .field("answerText", &QuizCoach::answerText)
      .field("timeUp", &QuizCoach::timeUp)
      .field("missedText", &QuizCoach::missedText);
}

}  // namespace pa::quiz
