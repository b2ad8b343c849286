// Rounded rectangles for the user interface: a filled plate with smoothed edges and a soft
// shadow beneath it, as triangles in a MeshBuilder.
//
// Each shape is a convex polygon (a quarter circle at each corner), cut to the builder's clip
// (a scroll view's window) so that plates scroll out of a view as flat rectangles do. Edges
// fade out over `feather` pixels, which is how they look smooth without multisampling.
#pragma once

#include <vector>

#include "platform/render/mesh_builder.h"

namespace pa {

// The outline of a rounded rectangle, counter-clockwise, the same number of points for every
// radius (so that two outlines can be joined point to point).
std::vector<Vec2> roundedOutline(Vec2 min, Vec2 max, float radius);

// A plate in `color`; the edge fades from full to clear across `feather` pixels centred on it.
void roundedRect(MeshBuilder& mesh, Vec2 min, Vec2 max, float radius, Color color,
                 float feather = 1);

// A shadow: the rectangle in `color`, blurred over `blur` pixels around its edge.
void softShadow(MeshBuilder& mesh, Vec2 min, Vec2 max, float radius, Color color, float blur);

}  // namespace pa
