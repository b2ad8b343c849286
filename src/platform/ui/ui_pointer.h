// The pointer's work on the user interface that goes beyond clicks: which button is held down
// (for its pressed look) and dragging a scroll bar's handle.
//
// Called by a backend after it has fed the frame's input and before the runtime's frame, so that
// the components see the scroll bar's new value in the same frame. The topmost element under
// the pointer, the latest in hierarchy order, is the one pressed, as with clicks.
#pragma once

#include "platform/core/object_ref.h"

namespace pa {

class UiContext;
class World;

class UiPointer {
 public:
  void update(UiContext& ui, World& world);
  // The button that the pointer went down on, while it is held and still over it.
  ObjectRef pressedButton() const { return over_ ? button_ : ObjectRef{}; }
  ObjectRef draggedScrollbar() const { return scrollbar_; }

 private:
  ObjectRef button_;
  ObjectRef scrollbar_;
  bool over_ = false;
};

}  // namespace pa
