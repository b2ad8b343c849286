// Helpers beside the quiz screen: a replay button for spoken questions, and the game-over
// panel's line with the game's score and right answers. They only read the quiz's state.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa {
class Registry;
class Text;
}  // namespace pa

namespace pa::quiz {

class QuizGameUI;
class QuizManager;

// On the object with the spoken question's AudioSource: `replay` plays the shown question's
// clip once more.
class SpokenReplay : public pa::Component {
 public:
  Ref<QuizGameUI> quizGameUI;
  void replay();
};

// A label that shows "Score: N   Right answers: M" of the quiz's game while it is shown.
class QuizResultText : public pa::Component {
 public:
  Ref<QuizManager> quizManager;
  void onFrame() override;
};

void registerQuizExtras(Registry& registry);

}  // namespace pa::quiz
