// The game-over panel's "Try again": plays the same category once more.
//
// The quiz scene starts afresh, as its retry does (score label, lives and panels as the
// designer left them), and the category of the game just played is remembered across the load;
// in the new scene's first frame this component clicks that category's button, as a player
// would.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa {
class Registry;
}

namespace pa::quiz {

class QuizManager;

class TryAgain : public pa::Component {
 public:
  Ref<QuizManager> quizManager;
  ObjectRef categoryHolder;  // where the quiz screen makes the category buttons

  // Bound to the "Try again" button.
  void tryAgain();
  void onFrame() override;
};

void registerTryAgain(Registry& registry);

}  // namespace pa::quiz
