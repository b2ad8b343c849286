// What world-space objects draw: vector shapes (the map pieces) and sprites.
//
// These hold only the description of the picture; a backend draws them in draw-order order
// (an object's DrawGroup, or its nearest ancestor's; 0 when there is none, lower first), after
// the camera's background and before the user interface.
#pragma once

#include "platform/core/math.h"
#include "platform/media/sprite.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

namespace pa {

// A filled shape with an outline, in the object's local coordinates (world units before the
// object's scale, rotation and position). `triangles` holds runs of points in which every
// three consecutive points are one triangle; `outlines` holds closed rings.
class ShapeRenderer : public Component {
 public:
  Paths triangles;
  Paths outlines;
  Color fillColor{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0.03f;  // world units
};

// A sprite centred on the object, `size` world units across (x, y) before the object's scale.
class SpriteRenderer : public Component {
 public:
  Asset<Sprite> sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};
};

}  // namespace pa
