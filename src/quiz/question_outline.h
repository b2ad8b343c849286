// A picture beside the question for the questions of one category: the capitals questions
// show the country's outline. The picture is an image of its own, not the screen's media
// holder, so a text question keeps its kind.
//
// `outlines` follows the order of `category`'s questions; the shown question is found in the
// category by its text. Any other question hides the picture.
#pragma once

#include <vector>

#include "platform/core/object_ref.h"
#include "platform/media/sprite.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "quiz/quiz_data_scriptable.h"

namespace pa {
class Image;
class Registry;
}  // namespace pa

namespace pa::quiz {

class QuizGameUI;

class QuestionOutline : public pa::Component {
 public:
  Ref<QuizGameUI> quizGameUI;
  Asset<QuizDataScriptable> category;
  std::vector<Asset<Sprite>> outlines;  // one per question of `category`, in its order
  Ref<Image> image;                     // its object is shown while it has a picture

  void onStart() override;
  void onFrame() override;

 private:
  bool usable_ = false;
  bool followed_ = false;  // the picture was set for lastShown_
  const Question* lastShown_ = nullptr;
};

void registerQuestionOutline(Registry& registry);

}  // namespace pa::quiz
