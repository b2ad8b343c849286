// The way back: the device's "back" (Escape on the desktop, the browser's back button) clicks
// the scene's own back button, so that it does exactly what a tap on that button does.
//
// The scenes that have a way back carry one: the boards (their "Levels" button), the level
// select and the quiz (their menu buttons). A scene without one (the menu) ignores "back".
#pragma once

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::progress {

class BackKey : public pa::Component {
 public:
  ObjectRef button;  // the object whose button "back" clicks

  void onFrame() override;
};

}  // namespace pa::progress
