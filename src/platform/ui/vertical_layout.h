// A vertical list: places the active children of its object one under another, from the top
// of its object's interface element, each centred across. Children made at run time (copies of a
// template under a list holder) fall into place at the next frame.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace pa {

class VerticalLayout : public Component {
 public:
  float padding = 10;  // pixels above the first child
  float spacing = 10;  // pixels between children

  void onFrame() override;
};

void registerVerticalLayout(Registry& registry);

}  // namespace pa
