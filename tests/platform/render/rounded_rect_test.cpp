// Rounded plates as triangles: the covered area is the rectangle's less its corners, the edge
// fades out, and a scroll view's window cuts them like any rectangle.
#include "platform/render/rounded_rect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pa {
namespace {

// The area that the triangles of fully opaque vertices cover, and that of all of them.
float area(const MeshBuilder& mesh, bool opaqueOnly) {
  float sum = 0;
  for (const Batch& b : mesh.batches())
    for (std::size_t i = b.firstIndex; i + 2 < b.firstIndex + b.count; i += 3) {
      const Vertex* v[3];
      for (int k = 0; k < 3; ++k) v[k] = &mesh.vertices()[b.firstVertex + mesh.indices()[i + k]];
      if (opaqueOnly && (v[0]->a < 1 || v[1]->a < 1 || v[2]->a < 1)) continue;
      sum += std::fabs((v[1]->x - v[0]->x) * (v[2]->y - v[0]->y) -
                       (v[2]->x - v[0]->x) * (v[1]->y - v[0]->y)) /
             2;
    }
  return sum;
}

TEST(RoundedRect, CoversTheRectangleLessItsCornersWithAFadingEdge) {
  MeshBuilder mesh;
  roundedRect(mesh, {0, 0}, {200, 100}, 20, {1, 1, 1, 1}, 2);
  // The solid core is inset by half the feather, its corners a radius less; the whole reaches
  // out by as much. (Quarter circles of eight segments fall a little short of the arc.)
  const float cut = 4 - 3.14159f;  // of r * r at each of the four corners together
  EXPECT_NEAR(area(mesh, true), 198 * 98 - cut * 19 * 19, 20);
  EXPECT_NEAR(area(mesh, false), 202 * 102 - cut * 21 * 21, 20);
  bool clearEdge = false;
  for (const Vertex& v : mesh.vertices()) clearEdge |= v.a == 0;
  EXPECT_TRUE(clearEdge) << "the outer edge fades to clear";
}

TEST(RoundedRect, RadiusIsKeptWithinHalfTheShorterSideAndOutlinesMatchPointForPoint) {
  const auto tight = roundedOutline({0, 0}, {100, 40}, 500);
  const auto square = roundedOutline({0, 0}, {100, 40}, 0);
  ASSERT_EQ(tight.size(), square.size());
  for (Vec2 p : tight) {
    EXPECT_GE(p.x, -1e-3f);
    EXPECT_LE(p.x, 100 + 1e-3f);
    EXPECT_GE(p.y, -1e-3f);
    EXPECT_LE(p.y, 40 + 1e-3f);
  }
  // A plate smaller than its feather still draws, without turning inside out.
  MeshBuilder mesh;
  roundedRect(mesh, {10, 10}, {11, 11}, 8, {1, 1, 1, 1}, 4);
  EXPECT_GT(area(mesh, false), 0);
}

TEST(RoundedRect, PlatesAndShadowsAreCutToTheClip) {
  MeshBuilder mesh;
  mesh.setClip(std::pair{Vec2{0, 0}, Vec2{100, 100}});
  roundedRect(mesh, {50, 20}, {150, 80}, 15, {1, 1, 1, 1});
  softShadow(mesh, {50, 20}, {150, 80}, 15, {0, 0, 0, 0.5f}, 10);
  roundedRect(mesh, {300, 20}, {400, 80}, 15, {1, 1, 1, 1});  // outside: nothing
  ASSERT_FALSE(mesh.vertices().empty());
  for (const Vertex& v : mesh.vertices()) {
    EXPECT_GE(v.x, -1e-3f);
    EXPECT_LE(v.x, 100 + 1e-3f);
    EXPECT_GE(v.y, -1e-3f);
    EXPECT_LE(v.y, 100 + 1e-3f);
  }
  MeshBuilder whole;
  roundedRect(whole, {50, 20}, {150, 80}, 15, {1, 1, 1, 1});
  MeshBuilder cut;
  cut.setClip(std::pair{Vec2{0, 0}, Vec2{100, 100}});
  roundedRect(cut, {50, 20}, {150, 80}, 15, {1, 1, 1, 1});
  EXPECT_NEAR(area(cut, false), area(whole, false) / 2, 40) << "the half inside the window";
}

}  // namespace
}  // namespace pa
