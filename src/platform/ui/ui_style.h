// Looks that a user-interface element may add beside its Image or Text: rounded corners with a
// soft shadow for a plate, an outline (or a drop shadow) around the glyphs of a label.
//
// They hold only the description; the backend's painter reads them when it draws the Image or
// Text on the same object. An object without them draws as before.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa {

// Rounded corners and a shadow for the object's Image (buttons, panels). Sizes in pixels,
// before the object's scale.
class PanelStyle : public Component {
 public:
  float cornerRadius = 16;
  Color shadowColor{0, 0, 0, 0.25f};  // alpha 0: no shadow
  Vec2 shadowOffset{0, -4};           // from the plate to its shadow, y up
  float shadowBlur = 10;              // how far the shadow's edge spreads
};

// An outline around each glyph of the object's Text, `width` pixels out, drawn under the
// glyphs; with an `offset` it falls to one side as a shadow.
class TextOutline : public Component {
 public:
  Color color{1, 1, 1, 0.9f};
  float width = 2;
  Vec2 offset;
};

class Registry;
void registerUiStyles(Registry& registry);

}  // namespace pa
