// The shape of a 2D collider and where it sits in the world.
//
// A shape is described in local units; its placement maps local space to world space by scaling
// first, then rotating about z, then translating. Map pieces are polygons of one or more paths
// (a mainland, islands, lakes); buttons and simple props use a box or a circle.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace pa {

struct ColliderShape {
  enum class Kind { Box, Circle, Polygon };
  Kind kind = Kind::Box;
  // Box and circle: the shape's centre in local units, relative to the placement's origin.
  // Polygons ignore it; their paths are already in local units.
  Vec2 offset;
  // Box: full width and height in local units, both positive.
  Vec2 size{1, 1};
  // Circle: radius in local units, positive. The world radius is this times the larger |scale|
  // component, so a circle stays round under a non-uniform scale.
  float radius = 0.5f;
  // Polygon: closed paths in local units; the closing vertex may be given or left out. A point is
  // inside when an odd number of paths enclose it (even-odd rule), so a path inside another is a
  // hole and a path inside a hole is an island. Each path should be simple; one that crosses
  // itself is filled by its winding count.
  std::vector<std::vector<Vec2>> paths;
};

struct Placement2D {
  // World position of the local origin, world units.
  Vec2 position;
  // Rotation about z in radians, counter-clockwise, applied after the scale.
  float rotation = 0;
  // Local-to-world scale per axis; a negative component mirrors, zero makes the collider unusable.
  Vec2 scale{1, 1};
};

}  // namespace pa
