/*
 * Checks once at start that the outlines pair up with the category's questions, then watches the
 * quiz screen each frame. Work is done only when the shown question's pointer changes: its text is
 * looked up in the category, and the index found there picks the outline.
 */
#include "quiz/question_outline.h"

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "quiz/question.h"
#include "quiz/quiz_game_ui.h"

namespace pa::quiz {

void QuestionOutline::onStart() {
  if (!category) return;
  // The lookup uses a question's index on outlines, so unequal sizes could read past the end.
  usable_ = outlines.size() == category->questions.size();
  if (!usable_)
    runtime().log().error("\"" + object().path() +
                          "\": QuestionOutline: " + std::to_string(outlines.size()) +
                          " outlines for the " + std::to_string(category->questions.size()) +
                          " questions of \"" + category->categoryName + "\"; no outline is shown");
}

void QuestionOutline::onFrame() {
  World& world = runtime().world();
  const QuizGameUI* screen = world.resolve(quizGameUI);
  const Question* shown = screen ? screen->ShownQuestion() : nullptr;
  // followed_ lets the first frame through even when no question is shown, so the image starts
  // hidden.
  if (followed_ && shown == lastShown_) return;
  followed_ = true;
  lastShown_ = shown;
  Asset<Sprite> picture;
  if (usable_ && shown)
    for (std::size_t i = 0; i < category->questions.size(); ++i)
      if (category->questions[i].questionInfo == shown->questionInfo) {
        // The first match wins if two questions share a text.
        picture = outlines[i];
        break;
      }
  GameObject* o = world.resolve(image.object);
  if (!o) return;
  // The sprite is set before the object is activated, so the previous outline does not appear.
  if (picture)
    if (Image* img = world.resolve(image)) img->sprite = picture;
  if (o->activeSelf() != (picture != nullptr)) o->setActive(picture != nullptr);
}

void registerQuestionOutline(Registry& registry) {
  registry.add<QuestionOutline>("QuestionOutline")
      .field("quizGameUI", &QuestionOutline::quizGameUI)
      .field("category", &QuestionOutline::category)
      .field("outlines", &QuestionOutline::outlines)
      .field("image", &QuestionOutline::image);
}

}  // namespace pa::quiz
