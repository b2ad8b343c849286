// A shape painted again unchanged is copied, exactly as it would be built; any change to what
// it is made of or where it lies builds it again; shapes no longer painted are let go.
#include "platform/render/shape_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace pa {
namespace {

bool sameMesh(const MeshBuilder& a, const MeshBuilder& b) {
  if (a.vertices().size() != b.vertices().size() || a.indices() != b.indices()) return false;
  return std::memcmp(a.vertices().data(), b.vertices().data(),
                     a.vertices().size() * sizeof(Vertex)) == 0;
}

void makePiece(ShapeRenderer& s) {
  s.triangles = {{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
  s.outlines = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  s.fillColor = {0.2f, 0.6f, 0.9f, 1};
  s.outlineWidth = 0.05f;
}

TEST(ShapeCache, CopiesWhatDidNotChangeAndBuildsWhatDid) {
  const Affine2D at = Affine2D::fromPlacement({2, 1}, 0.3f, {1, 1});
  struct Case {
    const char* what;
    std::function<void(ShapeRenderer&, Affine2D&)> change;
    bool built;
  };
  const Case cases[] = {
      {"nothing", [](ShapeRenderer&, Affine2D&) {}, false},
      {"moved", [](ShapeRenderer&, Affine2D& m) { m.tx += 0.01f; }, true},
      {"turned", [](ShapeRenderer&, Affine2D& m) { m.b += 0.01f; }, true},
      {"recoloured", [](ShapeRenderer& s, Affine2D&) { s.fillColor.g = 0.7f; }, true},
      {"outline lit",
       [](ShapeRenderer& s, Affine2D&) {
         s.outlineColor = {1, 1, 1, 1};
       },
       true},
      {"outline wider", [](ShapeRenderer& s, Affine2D&) { s.outlineWidth = 0.06f; }, true},
      {"a corner moved", [](ShapeRenderer& s, Affine2D&) { s.triangles[0][2].x = 1.1f; }, true},
      {"an outline point moved", [](ShapeRenderer& s, Affine2D&) { s.outlines[0][3].y = 1.1f; },
       true},
      {"lifted", [](ShapeRenderer& s, Affine2D&) { s.lift.scale = 1.06f; }, true},
      {"shadow cast", [](ShapeRenderer& s, Affine2D&) { s.lift.shadow.a = 0.2f; }, true},
  };
  for (const Case& c : cases) {
    ShapeCache cache;
    ShapeRenderer shape;
    makePiece(shape);
    MeshBuilder first;
    cache.paint(shape, at, first);
    Affine2D m = at;
    c.change(shape, m);
    MeshBuilder again, built;
    again.rect(3, {0, 0}, {1, 1}, {1, 1, 1, 1});  // something before it in the pass
    built.rect(3, {0, 0}, {1, 1}, {1, 1, 1, 1});
    cache.paint(shape, m, again);
    buildShape(shape, m, built);
    EXPECT_EQ(cache.builds(), c.built ? 2u : 1u) << c.what;
    EXPECT_TRUE(sameMesh(again, built)) << c.what << ": not what building it gives";
  }
}

// A lift changes the picture only: the shape is drawn larger about its origin, over a shadow
// of its own shape moved by the offset and drawn first, in the shadow's colour.
TEST(ShapeCache, ALiftedShapeIsDrawnLargerAboutItsOriginOverItsShadow) {
  const Affine2D at = Affine2D::fromPlacement({2, 1}, 0, {1, 1});
  ShapeRenderer shape;
  makePiece(shape);
  shape.outlineWidth = 0;
  MeshBuilder flat;
  buildShape(shape, at, flat);
  ASSERT_EQ(flat.vertices().size(), 4u);  // the square's corners, shared by its two triangles

  shape.lift = {.scale = 1.5f, .shadow = {0, 0, 0, 0.25f}, .shadowOffset = {0.1f, -0.2f}};
  MeshBuilder lifted;
  buildShape(shape, at, lifted);
  ASSERT_EQ(lifted.vertices().size(), 8u);  // the shadow's four corners, then the shape's
  for (std::size_t i = 0; i < 4; ++i) {
    const Vertex& shadow = lifted.vertices()[i];
    const Vertex& fill = lifted.vertices()[i + 4];
    const Vertex& before = flat.vertices()[i];
    EXPECT_FLOAT_EQ(fill.x - 2, (before.x - 2) * 1.5f);
    EXPECT_FLOAT_EQ(fill.y - 1, (before.y - 1) * 1.5f);
    EXPECT_FLOAT_EQ(shadow.x, fill.x + 0.1f);
    EXPECT_FLOAT_EQ(shadow.y, fill.y - 0.2f);
    EXPECT_FLOAT_EQ(shadow.a, 0.25f);
    EXPECT_FLOAT_EQ(fill.b, 0.9f);
  }
}

TEST(ShapeCache, LetsGoOfShapesNoLongerPainted) {
  ShapeCache cache;
  ShapeRenderer a, b;
  makePiece(a);
  makePiece(b);
  MeshBuilder mesh;
  cache.paint(a, {}, mesh);
  cache.paint(b, {}, mesh);
  cache.sweep();
  EXPECT_EQ(cache.size(), 2u);
  cache.paint(a, {}, mesh);  // b was hidden
  cache.sweep();
  EXPECT_EQ(cache.size(), 1u);
  cache.paint(b, {}, mesh);
  EXPECT_EQ(cache.builds(), 3u) << "b, shown again, is built again";
}

}  // namespace
}  // namespace pa
