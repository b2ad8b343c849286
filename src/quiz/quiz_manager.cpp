#include "quiz/quiz_manager.h"

#include <stdexcept>

#include "platform/core/time_span.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "quiz/quiz_game_ui.h"

namespace pa::quiz {

QuizGameUI* QuizManager::ui() const {
  return runtime().world().resolve(quizGameUI);
}

void QuizManager::StartGame(int categoryIndex, std::string category) {
  if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= quizDataList.size() ||
      !quizDataList[static_cast<std::size_t>(categoryIndex)])
    return;
  currentCategory = std::move(category);
  correctAnswerCount = 0;
  gameScore = 0;
  lifesRemaining = kStartLives;
  currentTime = timeInSeconds;
  questions.clear();
  dataScriptable = quizDataList[static_cast<std::size_t>(categoryIndex)];
  for (const Question& q : dataScriptable->questions)
    questions.push_back(std::shared_ptr<const Question>(dataScriptable, &q));
  // A category without questions has nothing to show: the game ends at once and stores 0.
  if (questions.empty()) {
    GameEnd();
    return;
  }
  SelectQuestion();
  // Only now: the first question is on screen before answers are accepted.
  gameStatus = ::pa::quiz::GameStatus::PLAYING;
}

void QuizManager::SelectQuestion() {
  // Nothing left to draw (only reachable through a stray delayed call).
  if (questions.empty()) return;
  const auto index = static_cast<std::size_t>(
      runtime().random().range(0, static_cast<std::int32_t>(questions.size())));
  selectedQuetion = questions[index];
  if (QuizGameUI* screen = ui()) screen->SetQuestion(selectedQuetion);
  questions.erase(questions.begin() + static_cast<std::ptrdiff_t>(index));
}

bool QuizManager::Answer(const std::string& selectedOption) {
  QuizGameUI* screen = ui();
  bool correct = false;
  if (selectedOption == selectedQuetion->correctAns) {
    ++correctAnswerCount;
    gameScore += kPointsPerCorrectAnswer;
    if (screen)
      if (Text* label = screen->ScoreText()) label->text = "Score:" + std::to_string(gameScore);
    correct = true;
  } else {
    --lifesRemaining;
    if (screen) screen->ReduceLife(lifesRemaining);
    if (lifesRemaining == 0) GameEnd();
  }
  // The third wrong answer has ended the game already; GameEnd runs once per answer.
  if (gameStatus == ::pa::quiz::GameStatus::PLAYING) {
    if (questions.empty())
      GameEnd();
    else
      invokeLater("SelectQuestion", kNextQuestionDelay);
  }
  return correct;
}

void QuizManager::onFrame() {
  if (gameStatus != ::pa::quiz::GameStatus::PLAYING) return;
  currentTime -= runtime().deltaTime();
  SetTime(currentTime);
}

void QuizManager::SetTime(float value) {
  if (QuizGameUI* screen = ui())
    if (Text* label = screen->TimerText()) {
      // A time beyond what a span holds (about 290 million years) leaves the label as it is.
      try {
        label->text = TimeSpan::fromSeconds(static_cast<double>(value)).format("mm':'ss");
      } catch (const std::out_of_range&) {
        if (!timeTooLongReported) {
          timeTooLongReported = true;
          runtime().log().error("\"" + object().path() + "\": QuizManager: " +
                                std::to_string(value) + " s is too long for the timer label");
        }
      }
    }
  if (value <= 0) GameEnd();
}

void QuizManager::GameEnd() {
  gameStatus = ::pa::quiz::GameStatus::NEXT;
  if (QuizGameUI* screen = ui())
    if (GameObject* panel = screen->GameOverPanel()) panel->setActive(true);
  // Every finished game replaces the category's last result, also with a smaller count.
  runtime().settings().setInt(currentCategory, correctAnswerCount);
}

}  // namespace pa::quiz
