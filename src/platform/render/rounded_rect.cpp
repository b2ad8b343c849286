/*
 * Builds rounded plates and their soft edges as clipped convex polygons in a MeshBuilder.
 * roundedRect() shrinks the rectangle by half the feather and fills that core, then joins it to an
 * outline grown by the same half with a band that fades to clear. Both outlines come from
 * roundedOutline() and match point for point, and every polygon passes through convex(), which
 * clips it and cuts it into triangles. A shadow is the same plate with a wide feather.
 */
#include "platform/render/rounded_rect.h"

#include <algorithm>
#include <cmath>

namespace pa {
namespace {

constexpr int kCornerSteps = 8;  // segments per quarter circle

struct Point {
  Vec2 p;
  Color c;
};

// Blends the colour along with the position, so that an edge cut by the clip keeps the fade it had
// at that place.
Point lerp(const Point& a, const Point& b, float t) {
  return {a.p + (b.p - a.p) * t,
          {a.c.r + (b.c.r - a.c.r) * t, a.c.g + (b.c.g - a.c.g) * t, a.c.b + (b.c.b - a.c.b) * t,
           a.c.a + (b.c.a - a.c.a) * t}};
}

// Sutherland-Hodgman against one side of the clip: keeps points where `inside` holds.
template <class Inside, class Cross>
std::vector<Point> cut(const std::vector<Point>& in, Inside inside, Cross cross) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Point& a = in[i];
    const Point& b = in[(i + 1) % in.size()];
    const bool ia = inside(a.p), ib = inside(b.p);
    if (ia) out.push_back(a);
    // The crossing point follows a kept `a` and precedes a kept `b`, so the outline stays in
    // order.
    if (ia != ib) out.push_back(lerp(a, b, cross(a.p, b.p)));
  }
  return out;
}

// A convex polygon, cut to the builder's clip, as a fan of untextured triangles around its
// first point.
void convex(MeshBuilder& mesh, std::vector<Point> poly) {
  if (const auto& clip = mesh.clip()) {
    const Vec2 lo = clip->first, hi = clip->second;
    // cross() runs only when one end is inside and the other is not, so b.x - a.x is never zero.
    // With lo.x = 10, a.x = 4 and b.x = 12, the crossing lies at (10 - 4) / (12 - 4) = 0.75 of the
    // way.
    poly = cut(
        poly, [&](Vec2 p) { return p.x >= lo.x; },
        [&](Vec2 a, Vec2 b) { return (lo.x - a.x) / (b.x - a.x); });
    poly = cut(
        poly, [&](Vec2 p) { return p.x <= hi.x; },
        [&](Vec2 a, Vec2 b) { return (hi.x - a.x) / (b.x - a.x); });
    poly = cut(
        poly, [&](Vec2 p) { return p.y >= lo.y; },
        [&](Vec2 a, Vec2 b) { return (lo.y - a.y) / (b.y - a.y); });
    poly = cut(
        poly, [&](Vec2 p) { return p.y <= hi.y; },
        [&](Vec2 a, Vec2 b) { return (hi.y - a.y) / (b.y - a.y); });
  }
  // A polygon wholly outside the clip ends with no points and adds no batch space.
  if (poly.size() < 3) return;
  const Index first = mesh.open(0, poly.size());
  for (const Point& q : poly) mesh.add({q.p.x, q.p.y, 0, 0, q.c.r, q.c.g, q.c.b, q.c.a});
  for (std::size_t i = 1; i + 1 < poly.size(); ++i)
    mesh.triangle(first, static_cast<Index>(first + i), static_cast<Index>(first + i + 1));
}

// The band between two outlines of equal length, coloured `inner` to `outer`.
void band(MeshBuilder& mesh, const std::vector<Vec2>& in, const std::vector<Vec2>& out, Color inner,
          Color outer) {
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    convex(mesh, {{in[i], inner}, {out[i], outer}, {out[j], outer}, {in[j], inner}});
  }
}

void fill(MeshBuilder& mesh, const std::vector<Vec2>& outline, Color color) {
  std::vector<Point> poly;
  poly.reserve(outline.size());
  for (Vec2 p : outline) poly.push_back({p, color});
  convex(mesh, std::move(poly));
}

Color clear(Color c) {
  return {c.r, c.g, c.b, 0};
}

}  // namespace

std::vector<Vec2> roundedOutline(Vec2 min, Vec2 max, float radius) {
  // A radius over half the shorter side would make the corner arcs overlap: a 100 by 20 plate
  // asked for radius 30 gets 10.
  const float most = std::max(0.0f, 0.5f * std::min(max.x - min.x, max.y - min.y));
  const float r = std::clamp(radius, 0.0f, most);
  const Vec2 centres[4] = {{max.x - r, min.y + r},
                           {max.x - r, max.y - r},
                           {min.x + r, max.y - r},
                           {min.x + r, min.y + r}};
  constexpr float kQuarter = 1.57079632679f;
  std::vector<Vec2> out;
  out.reserve(4 * (kCornerSteps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    const float start = (corner - 1) * kQuarter;  // bottom right starts pointing down
    // Both ends of each quarter are emitted, giving 4 * 9 = 36 points even at radius 0, where each
    // corner repeats nine times. band() relies on that count.
    for (int s = 0; s <= kCornerSteps; ++s) {
      const float a = start + kQuarter * s / kCornerSteps;
      out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * r);
    }
  }
  return out;
}

void roundedRect(MeshBuilder& mesh, Vec2 min, Vec2 max, float radius, Color color, float feather) {
  if (max.x <= min.x || max.y <= min.y || color.a <= 0) return;
  const float h = std::max(feather, 0.0f) * 0.5f;
  const Vec2 grow{h, h};
  // A plate thinner than its feather keeps a core of no size at its centre.
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 innerMin{std::min(min.x + h, centre.x), std::min(min.y + h, centre.y)};
  const Vec2 innerMax{std::max(max.x - h, centre.x), std::max(max.y - h, centre.y)};
  const std::vector<Vec2> inner = roundedOutline(innerMin, innerMax, radius - h);
  fill(mesh, inner, color);
  // Growing the radius with the rectangle keeps the arcs of both outlines around the same centres,
  // so the fade is equally wide at corners and sides.
  if (h > 0)
    band(mesh, inner, roundedOutline(min - grow, max + grow, radius + h), color, clear(color));
}

void softShadow(MeshBuilder& mesh, Vec2 min, Vec2 max, float radius, Color color, float blur) {
  roundedRect(mesh, min, max, radius, color, std::max(blur, 1.0f));
}

}  // namespace pa
