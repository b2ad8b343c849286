// A horizontal scroll view: a window onto a wider content element, driven by a scroll bar.
//
// The content element is a child of the view, anchored at the view's centre; its offset follows
// the scroll bar's value (0 shows its left edge, 1 its right edge). Dragging the pointer across
// the view moves the scroll bar, so the player can swipe the content.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/ui/ui.h"

namespace pa {

class ScrollView : public UiElement {
 public:
  ObjectRef content;    // the object with the content's UiElement
  ObjectRef scrollbar;  // the object with the Scrollbar

  void onFrame() override;

 private:
  bool dragging_ = false;
  float lastX_ = 0;
};

}  // namespace pa
