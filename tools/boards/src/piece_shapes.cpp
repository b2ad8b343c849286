/*
 * Turns a piece in world units into the local shapes that a board draws and picks. shapePiece
 * finds the home first, since every triangle, outline and collider ring is then shifted by it.
 * Triangles come from GEOS and are checked by area; a polygon that fails is halved and each half
 * goes through the same check. The collider is built in world units from simplified land and a
 * disc, and shifted last.
 */
#include "piece_shapes.h"

#include <cmath>
#include <stdexcept>

namespace boardtool {

namespace {
constexpr double kColliderTolerance = 0.03;

// Expects rings() to leave out the repeated closing point, so that a triangle's ring has exactly
// three points.
void appendTriangles(const GEOSGeometry* tris, std::vector<Point>& out) {
  for (const Geom& t : polygons(tris)) {
    const Ring r = rings(t.get()).at(0);
    if (r.size() != 3) throw GeosError("triangulation gave a non-triangle");
    out.insert(out.end(), r.begin(), r.end());
  }
}

// Needs a piece with at least one polygon. The circle is searched for in the largest part alone,
// to a tolerance of a thousandth of that part's longer side.
Point homeOf(const GEOSGeometry* piece) {
  std::vector<Geom> parts = polygons(piece);
  size_t main = 0;
  for (size_t i = 1; i < parts.size(); ++i)
    if (area(parts[i].get()) > area(parts[main].get())) main = i;
  const Box b = envelope(parts[main].get());
  Geom line = own(GEOSMaximumInscribedCircle_r(geos(), parts[main].get(),
                                               std::max(b.width(), b.height()) * 1e-3),
                  "inscribed circle");
  // GEOS returns the circle as a line from its centre to a point on the boundary, so the start
  // point is the centre.
  Geom centre = own(GEOSGeomGetStartPoint_r(geos(), line.get()), "circle centre");
  Point p;
  GEOSGeomGetX_r(geos(), centre.get(), &p.x);
  GEOSGeomGetY_r(geos(), centre.get(), &p.y);
  return p;
}

Ring shifted(const Ring& r, Point by) {
  Ring out;
  out.reserve(r.size());
  for (const Point& p : r) out.push_back({p.x - by.x, p.y - by.y});
  return out;
}
}  // namespace

// Takes the absolute area of each triangle, so winding does not matter, and overlapping triangles
// count twice.
double trianglesArea(const std::vector<Point>& t) {
  double a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    a += std::abs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                  (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
         2;
  return a;
}

std::vector<Point> triangulate(const GEOSGeometry* polygon, int depth) {
  const double want = area(polygon);
  std::vector<Point> out;
  if (want <= 0) return out;
  GEOSGeometry* raw = GEOSConstrainedDelaunayTriangulation_r(geos(), polygon);
  // A null result is not an error here: it leads to the halving below.
  if (raw) {
    Geom tris(raw);
    appendTriangles(tris.get(), out);
    // The tolerance is relative above an area of 1 and absolute below it: an area of 50 may be off
    // by 0.00005.
    if (std::abs(trianglesArea(out) - want) <= 1e-6 * std::max(1.0, want)) return out;
    // Without this, triangles of the rejected attempt would stay beneath those of the halves.
    out.clear();
  }
  if (depth > 10) throw GeosError("cannot triangulate a polygon even in small parts");
  const Box b = envelope(polygon);
  const bool alongX = b.width() >= b.height();
  const Point c = b.centre();
  // The margin keeps the rectangles' outer sides off the polygon's edges, so only the shared
  // middle line cuts it.
  const Box big = b.expanded(1);
  const Box low =
      alongX ? Box{big.minX, big.minY, c.x, big.maxY} : Box{big.minX, big.minY, big.maxX, c.y};
  const Box high =
      alongX ? Box{c.x, big.minY, big.maxX, big.maxY} : Box{big.minX, c.y, big.maxX, big.maxY};
  for (const Box& half : {low, high}) {
    Geom r = rectangle(half);
    Geom piece = own(GEOSIntersection_r(geos(), polygon, r.get()), "halving");
    for (const Geom& p : polygons(piece.get())) {
      auto sub = triangulate(p.get(), depth + 1);
      out.insert(out.end(), sub.begin(), sub.end());
    }
  }
  return out;
}

PieceShape shapePiece(const GEOSGeometry* piece, double colliderRadius) {
  PieceShape s;
  s.home = homeOf(piece);
  for (const Geom& part : polygons(piece)) {
    const auto rs = rings(part.get());
    // Tells a reader of the flat polygonRings where each polygon ends; entry i also matches
    // triangles[i].
    s.ringsPerPolygon.push_back(static_cast<int>(rs.size()));
    std::vector<Point> tris = triangulate(part.get());
    for (Point& p : tris) p = {p.x - s.home.x, p.y - s.home.y};
    s.triangles.push_back(std::move(tris));
    for (const Ring& r : rs) {
      s.polygonRings.push_back(shifted(r, s.home));
      s.outlines.push_back(shifted(r, s.home));
    }
  }
  // The collider: the land, simplified, with a finger-sized disc around the home.
  Geom coarse = own(GEOSTopologyPreserveSimplify_r(geos(), piece, kColliderTolerance), "simplify");
  // Simplifying each ring alone can make a hole touch its shell.
  if (GEOSisValid_r(geos(), coarse.get()) != 1)
    coarse = polygonal(own(GEOSMakeValid_r(geos(), coarse.get()), "make valid"));
  Geom disc = circle(s.home, colliderRadius, 4);
  Geom hit = unite(coarse.get(), disc.get());
  // Rings of holes go in as well, and the odd-even rule keeps them open.
  for (const Geom& part : polygons(hit.get()))
    for (const Ring& r : rings(part.get())) s.collider.push_back(shifted(r, s.home));
  return s;
}

Box localBounds(const PieceShape& shape) {
  Box b{0, 0, 0, 0};
  for (const Ring& r : shape.outlines)
    for (const Point& p : r) b = b.unite({p.x, p.y, p.x, p.y});
  return b;
}

// Each shape is measured from its own home, so this is the furthest reach of any piece: one
// reaching 2 to the left and another 3 to the right give -2 to 3.
Box localBounds(const std::vector<PieceShape>& shapes) {
  Box b{0, 0, 0, 0};
  for (const PieceShape& s : shapes) b = b.unite(localBounds(s));
  return b;
}

}  // namespace boardtool
