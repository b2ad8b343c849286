#include "quiz/try_again.h"

#include <cstddef>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "quiz/quiz_manager.h"

namespace pa::quiz {

namespace {
// Outlives the scene load: the category index to start in the next quiz scene, or -1.
struct PendingReplay {
  int category = -1;
};
}  // namespace

void TryAgain::tryAgain() {
  const QuizManager* manager = runtime().world().resolve(quizManager);
  if (!manager || !manager->Category()) return;
  const auto& list = manager->QuizData();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == manager->Category()) {
      runtime().classState<PendingReplay>().category = static_cast<int>(i);
      runtime().loadScene(runtime().activeSceneBuildIndex());
      return;
    }
}

void TryAgain::onFrame() {
  // Only the first frame: the category buttons are made when the quiz screen starts.
  endFrameWork();
  int& pending = runtime().classState<PendingReplay>().category;
  const int index = pending;
  pending = -1;
  const QuizManager* manager = runtime().world().resolve(quizManager);
  GameObject* holder = runtime().world().resolve(categoryHolder);
  if (index < 0 || !manager || !holder) return;
  // A null entry of the list has no button: the buttons before the category count.
  const auto& list = manager->QuizData();
  std::size_t button = 0;
  for (int i = 0; i < index && static_cast<std::size_t>(i) < list.size(); ++i)
    button += list[static_cast<std::size_t>(i)] != nullptr;
  if (button < holder->children().size()) runtime().queueClick(holder->children()[button]);
}

void registerTryAgain(Registry& registry) {
  registry.add<TryAgain>("TryAgain")
      .field("quizManager", &TryAgain::quizManager)
      .field("categoryHolder", &TryAgain::categoryHolder)
      .method("tryAgain", &TryAgain::tryAgain);
}

}  // namespace pa::quiz
