// What the quiz teaches beside its own screen: after a wrong answer the right one shows in a
// line under the question until the next question comes; the game-over panel says "Time's up!"
// when the time ran out, and lists the questions answered wrongly with their right answers.
//
// It only watches the controller and the screen: a life lost while a question is shown is a
// wrong answer to that question. A scene holds one game (the retry buttons load it afresh), so
// what it records starts empty with the scene.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa {
class Registry;
class Text;
}  // namespace pa

namespace pa::quiz {

class QuizGameUI;
class QuizManager;
struct Question;

class QuizCoach : public pa::Component {
 public:
  Ref<QuizManager> quizManager;
  Ref<QuizGameUI> quizGameUI;
  Ref<Text> answerText;  // the line under the question; empty while it has nothing to tell
  ObjectRef timeUp;      // shown on the game-over panel when the game ended by time
  Ref<Text> missedText;  // on the game-over panel: the questions missed and their answers

  void onFrame() override;

  // "The answer: Port Moresby".
  static std::string answerLine(const Question& q);
  // The game-over list of the missed questions, one question and its answer per entry.
  static std::string missedList(const std::vector<const Question*>& missed);

 private:
  void showAnswer(const Question* q);
  void showGameOver(const QuizManager& manager);

  const Question* lastQuestion_ = nullptr;
  int lastLives_ = 0;
  const Question* telling_ = nullptr;  // the question whose answer the line shows
  bool overShown_ = false;             // the game-over panel showed in the last frame
  std::vector<const Question*> missed_;
};

void registerQuizCoach(Registry& registry);

}  // namespace pa::quiz
