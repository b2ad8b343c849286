// 2D physics: the pointer query (which collider is at a world point).
//
// Colliders register themselves when created. Moves, layer changes and activity changes are
// collected by the world and applied to the index lazily, at the next query, so a dragged piece
// costs one index update per query rather than per frame.
#pragma once

#include <cstdint>
#include <functional>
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

  // The interface in front of the world: true where it takes a press at a world point, which
  // the query then never sees through.
  void setInterfaceCover(std::function<bool(Vec2 world)> covers) { covers_ = std::move(covers); }
  bool interfaceCovers(Vec2 world) const { return covers_ && covers_(world); }

  // The collider that contains `point`, skipping the layers in `skipLayers`; among several,
  // the one whose object came to the top last (created, shown or moved most recently, or its
  // draw order set: GameObject::raisedAt), as the drawing puts it over its equals. Null when
  // there is none, or when the interface covers the point.
  Collider2D* colliderAt(Vec2 point, std::uint32_t skipLayers = layerBit(kPlacedPieceLayer));
  GameObject* objectAt(Vec2 point, std::uint32_t skipLayers = layerBit(kPlacedPieceLayer));

  std::size_t colliderCount() const { return colliders_.size(); }
  // Applies pending moves to the index (done by every query).
  void sync();

 private:
  void update(Collider2D& collider);

  World& world_;
  PointQueryIndex index_;
  std::function<bool(Vec2)> covers_;
  std::unordered_map<std::uint32_t, Collider2D*> colliders_;
  std::uint32_t nextId_ = 1;
};

}  // namespace pa
