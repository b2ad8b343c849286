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

// How a shape is drawn beyond its paths and colours: lifted off the board with a shadow under
// it. Only the picture changes; the object and its collider stay where they are.
struct ShapeLift {
  float scale = 1;           // drawn this much larger about the object's origin
  Color shadow{0, 0, 0, 0};  // the shadow's colour; no shadow while it is clear
  Vec2 shadowOffset{0, 0};   // world units, from the shape to its shadow
  float shadowSoftness = 0;  // world units over which the shadow's edge fades out
  friend bool operator==(const ShapeLift&, const ShapeLift&) = default;
};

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
  ShapeLift lift;
};

// A sprite centred on the object, `size` world units across (x, y) before the object's scale.
class SpriteRenderer : public Component {
 public:
  Asset<Sprite> sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};
};

}  // namespace pa
