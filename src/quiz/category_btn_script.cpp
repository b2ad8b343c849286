/*
 * Writes a quiz category's title and stored result into its button's labels, skipping a label that
 * does not resolve.
 */
#include "quiz/category_btn_script.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/ui.h"

namespace pa::quiz {

void CategoryBtnScript::SetButton(const std::string& title, int totalQuestion) {
  World& world = runtime().world();
  if (Text* t = world.resolve(categoryTitleText)) t->text = title;
  // A title with nothing stored counts as 0: ten questions give "0/10".
  if (Text* s = world.resolve(scoreText))
    s->text =
        std::to_string(runtime().settings().getInt(title, 0)) + "/" + std::to_string(totalQuestion);
}

Button* CategoryBtnScript::Btn() const {
  return runtime().world().resolve(btn);
}

}  // namespace pa::quiz
