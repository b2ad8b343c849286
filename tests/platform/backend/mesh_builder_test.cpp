// Rectangles cut to a clip (a scroll view's window) keep their texture in place.
#include "platform/backend/mesh_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pa {
namespace {

TEST(MeshBuilderClip, RectIsCutToTheClipWithItsTextureCoordinates) {
  MeshBuilder mesh;
  mesh.setClip(std::pair{Vec2{0, 0}, Vec2{100, 100}});
  mesh.rect(7, {50, 20}, {150, 40}, {1, 1, 1, 1}, {0, 0}, {1, 1});  // half inside
  mesh.rect(7, {200, 20}, {300, 40}, {1, 1, 1, 1});                 // outside: nothing
  ASSERT_EQ(mesh.vertices().size(), 6u);
  float maxX = 0, maxU = 0;
  for (const Vertex& v : mesh.vertices()) {
    maxX = std::max(maxX, v.x);
    maxU = std::max(maxU, v.u);
  }
  EXPECT_FLOAT_EQ(maxX, 100);
  EXPECT_FLOAT_EQ(maxU, 0.5f);  // the texture is cut where the rectangle is, not squeezed

  mesh.setClip(std::nullopt);
  mesh.rect(7, {200, 20}, {300, 40}, {1, 1, 1, 1});
  EXPECT_EQ(mesh.vertices().size(), 12u);
}

}  // namespace
}  // namespace pa
