/*
 * Turns the triangles a piece is drawn with into world geometry and answers questions about it:
 * its bounds, whether a point lies on it, and how much of a box it covers. pieceLand takes a
 * snapshot that the later tests read, so it must be taken again after a piece moves. liesInside
 * builds on the others, running the cheap bounds and corner tests before the exact area from
 * Boost.Geometry.
 */
#include "boards/piece_land.h"

#include <algorithm>
#include <limits>

// Boost 1.74's geometry pulls in one of its own deprecated headers; the notice is not ours to fix.
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "boards/puzzle_piece.h"
#include "platform/media/renderers.h"
#include "platform/scene/game_object.h"

namespace pa::boards {
namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point, false, false>;  // counter-clockwise, open
using Box = bg::model::box<Point>;

constexpr float kInsideShare = 0.995f;  // what rounding and the simplified borders leave

// No triangles give an inverted, infinite box, which meets nothing and holds no point.
WorldBox boundsOfTriangles(const std::vector<std::array<Vec2, 3>>& tris) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  WorldBox b{{inf, inf}, {-inf, -inf}};
  for (const auto& t : tris)
    for (Vec2 p : t) {
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
  return b;
}

// Strict comparisons: boxes that only share an edge do not meet, as they have no area in common.
bool meets(const WorldBox& a, const WorldBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

PieceLand pieceLand(const GameObject& piece) {
  PieceLand land;
  land.piece = &piece;
  const auto* shape = piece.getComponent<ShapeRenderer>();
  if (!shape) return land;
  const Vec2 at = piece.position().xy();
  // Each run holds three points per triangle; a leftover of one or two points is dropped, so 7
  // points make two triangles.
  for (const auto& run : shape->triangles)
    for (std::size_t i = 0; i + 2 < run.size(); i += 3)
      land.triangles.push_back({run[i] + at, run[i + 1] + at, run[i + 2] + at});
  land.bounds = boundsOfTriangles(land.triangles);
  return land;
}

std::optional<WorldBox> drawnBounds(const GameObject& piece) {
  const auto* shape = piece.getComponent<ShapeRenderer>();
  if (!shape) return std::nullopt;
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{-low.x, -low.y};
  for (const auto& run : shape->triangles)
    for (Vec2 p : run) {
      const Vec3 w = piece.localToWorld({p.x, p.y, 0});
      low = {std::min(low.x, w.x), std::min(low.y, w.y)};
      high = {std::max(high.x, w.x), std::max(high.y, w.y)};
    }
  // Still inverted means that the shape had no points, which is answered like having no shape.
  if (low.x > high.x) return std::nullopt;
  return WorldBox{low, high};
}

// Each entry keeps a plain pointer to its piece, so the list must not outlive the objects.
std::vector<PieceLand> placedPieceLand(const World& world) {
  std::vector<PieceLand> out;
  for (PuzzlePiece* p : activePieces(world))
    if (p->InRightPosition) out.push_back(pieceLand(p->object()));
  return out;
}

// Clips each triangle to the box and adds up what is left. The sum relies on triangles that do not
// overlap, since ground under two of them counts twice.
float coveredArea(const PieceLand& land, const WorldBox& box) {
  if (land.triangles.empty() || !meets(land.bounds, box)) return 0;
  const Box b{{box.min.x, box.min.y}, {box.max.x, box.max.y}};
  double area = 0;
  for (const auto& t : land.triangles) {
    if (!meets(boundsOfTriangles({t}), box)) continue;
    Polygon tri;
    for (Vec2 p : t) tri.outer().push_back({p.x, p.y});
    // The polygon type expects counter-clockwise points; a clockwise triangle is reversed here, as
    // it would otherwise give a negative area.
    bg::correct(tri);
    std::vector<Polygon> parts;
    bg::intersection(b, tri, parts);
    for (const Polygon& part : parts) area += bg::area(part);
  }
  return static_cast<float>(area);
}

bool onLand(const PieceLand& land, Vec2 p) {
  if (p.x < land.bounds.min.x || p.x > land.bounds.max.x || p.y < land.bounds.min.y ||
      p.y > land.bounds.max.y)
    return false;
  auto side = [](Vec2 a, Vec2 b, Vec2 q) {
    return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  };
  for (const auto& t : land.triangles) {
    const float s0 = side(t[0], t[1], p), s1 = side(t[1], t[2], p), s2 = side(t[2], t[0], p);
    // The point is inside when it lies on the same side of all three edges, whichever way the
    // triangle winds; zero counts, so edges belong to the land. For (0,0), (4,0), (0,4) and the
    // point (1,1) the sides are 4, 8 and 4.
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

bool liesInside(const PieceLand& land, const WorldBox& box) {
  if (box.area() <= 0 || box.min.x < land.bounds.min.x || box.min.y < land.bounds.min.y ||
      box.max.x > land.bounds.max.x || box.max.y > land.bounds.max.y)
    return false;
  // The corners first: a quick no for most boxes that stick out.
  for (Vec2 p : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}})
    if (!onLand(land, p)) return false;
  // All four corners can lie on land with a gap between them, so the area decides: a box of area 2
  // needs at least 1.99 covered.
  return coveredArea(land, box) >= kInsideShare * box.area();
}

WorldBox boundsOf(const std::vector<PieceLand>& lands) {
  WorldBox b{};
  bool first = true;
  for (const PieceLand& l : lands) {
    // A land without triangles encloses nothing, so its bounds must not enter the result; if no
    // land has any, the initial box is returned.
    if (l.triangles.empty()) continue;
    if (first) {
      b = l.bounds;
      first = false;
      continue;
    }
    b.min = {std::min(b.min.x, l.bounds.min.x), std::min(b.min.y, l.bounds.min.y)};
    b.max = {std::max(b.max.x, l.bounds.max.x), std::max(b.max.y, l.bounds.max.y)};
  }
  return b;
}

}  // namespace pa::boards
