/*
 * Implements two small components that look up the quiz screen or controller afresh on each use
 * and do nothing while it cannot be found. The registration at the end makes them known by name,
 * together with their reference fields and the replay method.
 */
#include "quiz/quiz_extras.h"

#include <string>

#include "platform/media/audio.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "quiz/question.h"
#include "quiz/quiz_game_ui.h"
#include "quiz/quiz_manager.h"

namespace pa::quiz {

void SpokenReplay::replay() {
  const QuizGameUI* ui = runtime().world().resolve(quizGameUI);
  const Question* q = ui ? ui->ShownQuestion() : nullptr;
  // The type is tested as well as the clip, because a question of another kind may carry an
  // audioClip too.
  if (!q || q->questionType != QuestionType::AUDIO || !q->audioClip) return;
  if (auto* source = object().getComponent<AudioSource>()) source->PlayOneShot(q->audioClip);
}

void QuizResultText::onFrame() {
  const QuizManager* manager = runtime().world().resolve(quizManager);
  auto* label = object().getComponent<Text>();
  // Without a controller the label keeps its last text.
  if (!manager || !label) return;
  label->text = "Score: " + std::to_string(manager->Score()) +
                "   Right answers: " + std::to_string(manager->CorrectAnswers());
}

void registerQuizExtras(Registry& registry) {
  registry.add<SpokenReplay>("SpokenReplay")
      .field("quizGameUI", &SpokenReplay::quizGameUI)
      .method("replay", &SpokenReplay::replay);
  registry.add<QuizResultText>("QuizResultText").field("quizManager", &QuizResultText::quizManager);
}

}  // namespace pa::quiz
