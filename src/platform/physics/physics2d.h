// 2D physics: the pointer query (which collider is at a world point).
//
// Colliders register themselves when created. Moves, layer changes and activity changes are
// collected by the world and applied to the index lazily, at the next query, so a dragged piece
// costs one index update per query rather than per frame.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/physics/point_query_index.h"

namespace pa {

class Collider2D;
class GameObject;
class World;

// The layer that placed pieces move to; the pointer query skips it.
inline constexpr int kPlacedPieceLayer = 2;
inline constexpr std::uint32_t layerBit(int layer) {
  return 1u << layer;
}

class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}

  std::uint32_t add(Collider2D& collider);
  void remove(Collider2D& collider);
  void shapeChanged(Collider2D& collider);

  // The collider that contains `point`, skipping the layers in `skipLayers`; among several,
  // the one created first. Null when there is none.
  Collider2D* colliderAt(Vec2 point, std::uint32_t skipLayers = layerBit(kPlacedPieceLayer));
  GameObject* objectAt(Vec2 point, std::uint32_t skipLayers = layerBit(kPlacedPieceLayer));

  std::size_t colliderCount() const { return colliders_.size(); }
  // Applies pending moves to the index (done by every query).
  void sync();

 private:
  void update(Collider2D& collider);

  World& world_;
  PointQueryIndex index_;
  std::unordered_map<std::uint32_t, Collider2D*> colliders_;
  std::uint32_t nextId_ = 1;
};

}  // namespace pa
