// The world's first triangles that stayed as they were are found exactly (no triangle that
// changed is ever counted alike), and the kept picture is laid down only while all of it is
// still alike, and taken again only where enough more stayed.
#include "platform/render/layer_plan.h"

#include <gtest/gtest.h>

#include <functional>

namespace pa {
namespace {

// Three pieces of 24 triangles, a sprite, then a fourth piece: the board as it is drawn.
struct Board {
  float lastPieceX = 6;
  std::uint32_t spriteTexture = 7;
  Color secondPiece{1, 0, 0, 1};
};

void board(MeshBuilder& mesh, const Board& b = {}) {
  auto piece = [&](float x, Color colour) {
    std::vector<Vec2> fan;
    for (int i = 0; i < 24; ++i) {
      fan.push_back({x, 0});
      fan.push_back({x + 1, float(i)});
      fan.push_back({x + 1, float(i + 1)});
    }
    mesh.triangles(fan, {}, colour);
  };
  piece(0, {1, 0, 0, 1});
  piece(2, b.secondPiece);
  piece(4, {1, 0, 0, 1});
  mesh.rect(b.spriteTexture, {0, 0}, {1, 1}, {1, 1, 1, 1});
  piece(b.lastPieceX, {1, 0, 0, 1});
}

TEST(LayerPlan, CountsTheTrianglesAlikeFromTheFirst) {
  MeshBuilder before;
  board(before);
  struct Case {
    const char* what;
    std::function<void(MeshBuilder&)> make;
    std::size_t alike;
  };
  const Case cases[] = {
      {"the same board", [](MeshBuilder& m) { board(m); }, 3 * 24 + 2 + 24},
      {"the last piece dragged", [](MeshBuilder& m) { board(m, {.lastPieceX = 6.5f}); },
       3 * 24 + 2},
      {"the sprite's texture changed", [](MeshBuilder& m) { board(m, {.spriteTexture = 8}); },
       3 * 24},
      {"the second piece recoloured",
       [](MeshBuilder& m) {
         board(m, {.secondPiece = {0, 1, 0, 1}});
       },
       24},
      {"a triangle more at the end",
       [](MeshBuilder& m) {
         board(m);
         m.triangle(0, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 0, 0, 0, 1, 1, 1, 1},
                    {0, 1, 0, 0, 1, 1, 1, 1});
       },
       3 * 24 + 2 + 24},
      {"nothing drawn", [](MeshBuilder&) {}, 0},
  };
  for (const Case& c : cases) {
    MeshBuilder now;
    c.make(now);
    EXPECT_EQ(commonTriangles(now, before), c.alike) << c.what;
    EXPECT_EQ(commonTriangles(before, now), c.alike) << c.what << ", the other way round";
  }
}

TEST(LayerPlan, LaysDownOnlyWhatIsStillAlikeAndKeepsOnlyWhatIsWorthIt) {
  struct Case {
    const char* what;
    std::size_t held, stillAlike, stable;
    bool reuse;
    std::size_t captureAt;
  };
  const Case cases[] = {
      {"the first frame", 0, 0, 0, false, 0},
      {"too little stayed to keep", 0, 0, 100, false, 0},
      {"the board stayed under the piece", 0, 0, 3000, false, 3000},
      {"and stays", 3000, 3000, 3000, true, 0},
      {"a piece below the picture moved", 3000, 2000, 2000, false, 2000},
      {"it moved back as it was", 3000, 3000, 2000, true, 0},
      {"a little more stayed", 3000, 3100, 3100, true, 0},
      {"much more stayed", 3000, 3900, 3900, true, 3900},
  };
  for (const Case& c : cases) {
    const LayerPlan plan = planLayer(c.held, c.stillAlike, c.stable, 256);
    EXPECT_EQ(plan.reuse, c.reuse) << c.what;
    EXPECT_EQ(plan.captureAt, c.captureAt) << c.what;
  }
}

}  // namespace
}  // namespace pa
