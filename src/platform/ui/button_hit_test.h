// The buttons that a press or a release may land on.
//
// A button signs in as it is created and out as it goes, so that finding the one under the
// pointer looks at buttons only, never at every component of the scene. The topmost is the
// latest created of those that are enabled and active, as they are drawn.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace pa {

class Button;

class ButtonHitTest {
 public:
  void signIn(Button& button);
  void signOut(Button& button);
  // The topmost live button whose rectangle holds `point`; with `interactableOnly`, buttons
  // that ignore clicks are looked through.
  Button* topmostAt(Vec2 point, bool interactableOnly) const;

 private:
  std::vector<Button*> buttons_;  // creation order
};

}  // namespace pa
