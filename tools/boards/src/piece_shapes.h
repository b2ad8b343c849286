// What a board needs of each piece: its home, its drawn triangles and outline, and a collider.
//
// Shapes are in the piece's local coordinates: the home position is the origin. The home is
// the centre of the largest circle inside the piece's largest part, so that a finger pressed
// on the piece's middle picks it, and the collider always holds a disc of kMinColliderRadius
// around it however small or scattered the drawn land is.
#pragma once

#include <vector>

#include "geos_util.h"

namespace boardtool {

// A finger's contact patch is 8-10 mm across. On a phone held sideways the 10-unit-high view
// spans the screen's short side, about 65 mm, so one world unit is about 6.5 mm and a disc of
// this radius (1.2 units across) is about 7.8 mm: the smallest target a finger hits reliably.
inline constexpr double kMinColliderRadius = 0.6;

struct PieceShape {
  Point home;                      // world units
  std::vector<Ring> polygonRings;  // every polygon's rings (local), exterior first
  std::vector<int> ringsPerPolygon;
  std::vector<std::vector<Point>> triangles;  // per polygon: every three points one triangle
  std::vector<Ring> outlines;                 // local closed rings
  std::vector<Ring> collider;                 // local closed rings, odd-even inside rule
};

// `colliderRadius` grows with a view wider than the standard one, so the disc keeps its size
// on the screen.
PieceShape shapePiece(const GEOSGeometry* piece, double colliderRadius = kMinColliderRadius);

// The drawn shape's bounds around the home (local), and those of several pieces together.
Box localBounds(const PieceShape& shape);
Box localBounds(const std::vector<PieceShape>& shapes);

// Triangles covering a polygon, as GEOS's constrained Delaunay triangulation gives them. Where
// it fails ("Unable to find a convex corner" and the like) or loses area, the polygon is cut in
// two and each half is tried again.
std::vector<Point> triangulate(const GEOSGeometry* polygon, int depth = 0);

double trianglesArea(const std::vector<Point>& triangles);

}  // namespace boardtool
