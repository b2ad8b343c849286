// A check of how the interface sits on the screen, for tests and the test hooks: it walks the
// shown interface elements that a player reads or presses (buttons, and labels that are not
// part of a button: a button's labels are its own business) and reports every one that reaches
// outside the screen, that overlaps another, or that is a button smaller than the given size.
//
// Elements under a full-screen shade (an image covering the whole screen, drawn after them)
// are hidden by it and not checked; elements inside a scroll view count with the part of them
// that the view shows, and not at all when it shows none.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace pa {

class SceneContext;

struct UiLayoutItem {
  std::string path;
  bool button = false;
  ScreenRect rect;  // screen pixels, cut to the scroll views it lies in
};

struct UiLayoutReport {
  std::vector<UiLayoutItem> items;
  std::vector<std::string> problems;  // empty when the screen is sound
};

// `minButtonSize`: the least width and height of a button, screen pixels.
UiLayoutReport checkUiLayout(SceneContext& context, float minButtonSize);

}  // namespace pa
