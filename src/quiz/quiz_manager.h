// The quiz game controller: runs one game of a category that the player picks.
//
// It draws the category's questions one at a time at random without repeating any, judges
// each answer, keeps score, lives and a countdown, and when the lives, the questions or the
// time run out it shows the game-over panel and stores the number of correct answers under
// the category's name. It has no display of its own: it drives the quiz screen (QuizGameUI),
// which calls StartGame on a category click and Answer on an option click.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "quiz/game_status.h"
#include "quiz/question.h"
#include "quiz/quiz_data_scriptable.h"

namespace pa {
class Registry;
}

namespace pa::quiz {

class QuizGameUI;

class QuizManager : public pa::Component {
 public:
  static constexpr std::int32_t kStartLives = 3;
  static constexpr std::int32_t kPointsPerCorrectAnswer = 50;
  static constexpr float kNextQuestionDelay = 0.4f;  // as long as the correct option's blink

  // Designer data.
  Ref<QuizGameUI> quizGameUI;
  std::vector<Asset<QuizDataScriptable>> quizDataList;  // a category's index is its position
  float timeInSeconds = 0;                              // for one game

  // Starts a game of the category at `categoryIndex`; `category` is the stored-settings key of
  // its result (the screen passes the category's name).
  void StartGame(int categoryIndex, std::string category);
  // Judges the chosen option's text; true when it is the right answer.
  bool Answer(const std::string& selectedOption);

  ::pa::quiz::GameStatus GameStatus() const { return gameStatus; }
  const std::vector<Asset<QuizDataScriptable>>& QuizData() const { return quizDataList; }
  // The running or last game's score and right answers.
  std::int32_t Score() const { return gameScore; }
  std::int32_t CorrectAnswers() const { return correctAnswerCount; }
  // Lives and time left in the running or last game, and its category (null before the first).
  std::int32_t LivesRemaining() const { return lifesRemaining; }
  float TimeLeft() const { return currentTime; }
  const Asset<QuizDataScriptable>& Category() const { return dataScriptable; }

  // The countdown.
  void onFrame() override;

 private:
  friend void registerQuiz(Registry& registry);

  // Draws, shows and removes the next question; also the delayed call after an answer.
  void SelectQuestion();
  void SetTime(float value);
  void GameEnd();
  QuizGameUI* ui() const;

  std::string currentCategory;
  std::int32_t correctAnswerCount = 0;
  // Not yet drawn in the running game; they share the category's records.
  std::vector<std::shared_ptr<const Question>> questions;
  std::shared_ptr<const Question> selectedQuetion = std::make_shared<const Question>();
  std::int32_t gameScore = 0;
  std::int32_t lifesRemaining = 0;
  float currentTime = 0;
  Asset<QuizDataScriptable> dataScriptable;
  ::pa::quiz::GameStatus gameStatus = ::pa::quiz::GameStatus::NEXT;
  bool timeTooLongReported = false;  // the timer label's one log line
};

}  // namespace pa::quiz
