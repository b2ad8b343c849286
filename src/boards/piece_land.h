// The land of a board's pieces in world units, as the triangles they are drawn with: what a
// finished map's label must lie inside, and what a completion panel must keep clear of.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace pa {
class GameObject;
class World;
}  // namespace pa

namespace pa::boards {

struct WorldBox {
  Vec2 min, max;
  float area() const { return (max.x - min.x) * (max.y - min.y); }
};

struct PieceLand {
  const GameObject* piece = nullptr;
  std::vector<std::array<Vec2, 3>> triangles;  // world units, where the piece lies now
  WorldBox bounds;
};

// The land of one piece (its ShapeRenderer's triangles moved to its position); empty when it
// has no shape.
PieceLand pieceLand(const GameObject& piece);
// The world box around a piece's drawn shape, through its whole transform: what the view must
// hold to show it whole. None without a shape.
std::optional<WorldBox> drawnBounds(const GameObject& piece);
// The land of every placed piece of the board on screen.
std::vector<PieceLand> placedPieceLand(const World& world);

// How much of `box` the land covers (world units squared).
float coveredArea(const PieceLand& land, const WorldBox& box);
// Whether the point lies on the land.
bool onLand(const PieceLand& land, Vec2 p);
// Whether `box` lies inside the land, all but a sliver of rounding.
bool liesInside(const PieceLand& land, const WorldBox& box);
// The bounds of all of them.
WorldBox boundsOf(const std::vector<PieceLand>& lands);

}  // namespace pa::boards
