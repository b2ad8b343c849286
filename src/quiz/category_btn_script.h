// One category button of the quiz menu: the category's title and its last stored result out
// of its number of questions ("7/10"). It sits on the category-button template.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa {
class Button;
class Text;
}  // namespace pa

namespace pa::quiz {

class CategoryBtnScript : public pa::Component {
 public:
  // Designer data, on the template.
  Ref<Text> categoryTitleText;
  Ref<Text> scoreText;
  Ref<Button> btn;

  // Fills in the button; the result is read from the stored settings under `title`.
  void SetButton(const std::string& title, int totalQuestion);
  Button* Btn() const;
};

}  // namespace pa::quiz
