#include "quiz/try_again.h"

#include <cstddef>
#include <cstdint>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "quiz/quiz_manager.h"

namespace pa::quiz {

namespace {
// Outlives the scene load: the category index to start, or -1, and the scene loads done when it
// was asked for. Only the very next scene built takes it: one loaded instead (the menu, through
// the back key while the quiz reads its files) drops it.
struct PendingReplay {
  int category = -1;
  std::uint64_t loadsBefore = 0;
};
}  // namespace

void TryAgain::tryAgain() {
  const QuizManager* manager = runtime().world().resolve(quizManager);
  if (!manager || !manager->Category()) return;
  const auto& list = manager->QuizData();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == manager->Category()) {
      runtime().classState<PendingReplay>() = {static_cast<int>(i), runtime().sceneLoadCount()};
      runtime().loadScene(runtime().activeSceneBuildIndex());
      return;
    }
}

void TryAgain::onFrame() {
  // Only the first frame: the category buttons are made when the quiz screen starts.
  endFrameWork();
  PendingReplay& pending = runtime().classState<PendingReplay>();
  const int index = runtime().sceneLoadCount() == pending.loadsBefore + 1 ? pending.category : -1;
  pending.category = -1;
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
