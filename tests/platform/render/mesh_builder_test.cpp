// Triangles share their vertices through indices that count from their batch's first vertex;
// expanded again, the indices give back every corner in the order it was given. Rectangles cut
// to a clip (a scroll view's window) keep their texture in place.
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pa {
namespace {

// Every triangle's corners, in draw order, as the GL would read them.
std::vector<Vec2> corners(const MeshBuilder& mesh) {
  std::vector<Vec2> out;
  for (const Batch& b : mesh.batches())
    for (std::size_t i = b.firstIndex; i < b.firstIndex + b.count; ++i) {
      const Vertex& v = mesh.vertices().at(b.firstVertex + mesh.indices().at(i));
      out.push_back({v.x, v.y});
    }
  return out;
}

TEST(MeshBuilderIndices, AFanSharesItsCentreAndRim) {
  std::vector<Vec2> rim, fan;
  for (int i = 0; i < 24; ++i) rim.push_back({std::cos(i * 0.2618f), std::sin(i * 0.2618f)});
  for (std::size_t i = 0; i < rim.size(); ++i) {
    fan.push_back({0, 0});
    fan.push_back(rim[i]);
    fan.push_back(rim[(i + 1) % rim.size()]);
  }
  fan.push_back({9, 9});  // a trailing point that makes no triangle
  MeshBuilder mesh;
  const Affine2D m = Affine2D::fromPlacement({2, 3}, 0, {2, 2});
  mesh.triangles(fan, m, {1, 0, 0, 1});
  EXPECT_EQ(mesh.vertices().size(), 25u);
  EXPECT_EQ(mesh.indices().size(), 72u);
  const auto got = corners(mesh);
  ASSERT_EQ(got.size(), 72u);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], m.apply(fan[i])) << i;

  mesh.ring(rim, m, 0.1f, {0, 0, 0, 1});  // a corner is one vertex inside, one outside
  EXPECT_EQ(mesh.vertices().size(), 25u + 48u);
  EXPECT_EQ(mesh.indices().size(), 72u + 144u);
  ASSERT_EQ(mesh.batches().size(), 1u) << "same texture, room left: one draw";
}

TEST(MeshBuilderIndices, BatchesEndWhereSixteenBitIndicesDo) {
  // 66 000 corners, all different: more than one batch's indices reach.
  std::vector<Vec2> points;
  for (int i = 0; i < 66000; ++i) points.push_back({float(i), float(i % 7)});
  MeshBuilder mesh;
  mesh.rect(0, {0, 0}, {1, 1}, {1, 1, 1, 1});
  mesh.triangles(points, {}, {1, 1, 1, 1});
  mesh.rect(5, {0, 0}, {1, 1}, {1, 1, 1, 1});
  ASSERT_GE(mesh.batches().size(), 3u);
  for (const Batch& b : mesh.batches()) {
    const std::size_t next =
        &b == &mesh.batches().back() ? mesh.vertices().size() : (&b + 1)->firstVertex;
    EXPECT_LE(next - b.firstVertex, MeshBuilder::kBatchVertices);
    for (std::size_t i = b.firstIndex; i < b.firstIndex + b.count; ++i)
      EXPECT_LT(b.firstVertex + mesh.indices()[i], next) << "an index past its batch";
  }
  EXPECT_EQ(mesh.batches().back().texture, 5u);
  const auto got = corners(mesh);
  ASSERT_EQ(got.size(), 6 + points.size() + 6);
  EXPECT_TRUE(std::equal(points.begin(), points.end(), got.begin() + 6));
}

TEST(MeshBuilderClip, RectIsCutToTheClipWithItsTextureCoordinates) {
  MeshBuilder mesh;
  mesh.setClip(std::pair{Vec2{0, 0}, Vec2{100, 100}});
  mesh.rect(7, {50, 20}, {150, 40}, {1, 1, 1, 1}, {0, 0}, {1, 1});  // half inside
  mesh.rect(7, {200, 20}, {300, 40}, {1, 1, 1, 1});                 // outside: nothing
  ASSERT_EQ(mesh.vertices().size(), 4u);
  float maxX = 0, maxU = 0;
  for (const Vertex& v : mesh.vertices()) {
    maxX = std::max(maxX, v.x);
    maxU = std::max(maxU, v.u);
  }
  EXPECT_FLOAT_EQ(maxX, 100);
  EXPECT_FLOAT_EQ(maxU, 0.5f);  // the texture is cut where the rectangle is, not squeezed

  mesh.setClip(std::nullopt);
  mesh.rect(7, {200, 20}, {300, 40}, {1, 1, 1, 1});
  EXPECT_EQ(mesh.vertices().size(), 8u);
  EXPECT_EQ(mesh.indices().size(), 12u);
}

}  // namespace
}  // namespace pa
