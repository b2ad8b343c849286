// Which collider is under the pointer?
//
// When a finger goes down the game asks for the collider at a world point. Colliders sit in an
// R-tree of their world-space bounding boxes, so a query only runs the exact test on the few whose
// box holds the point, and moving a dragged piece is one removal and one insertion. The exact test
// maps the query point into the collider's local space instead of moving the collider's vertices.
//
// Points on a collider's edge count as inside, with a slack of a few float ulps of the collider's
// world coordinates so that an edge point computed in float is not lost to rounding. A collider
// whose shape or placement is degenerate (no usable path, zero scale, non-finite numbers, no area)
// is stored but never hit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/physics/collider_shape.h"

namespace pa {

class PointQueryIndex {
 public:
  using Id = std::uint32_t;

  PointQueryIndex();
  ~PointQueryIndex();
  // Collider records are referenced from inside the tree, so the index moves but does not copy.
  // A moved-from index is empty and usable.
  PointQueryIndex(PointQueryIndex&& other) noexcept;
  PointQueryIndex& operator=(PointQueryIndex&& other) noexcept;
  PointQueryIndex(const PointQueryIndex&) = delete;
  PointQueryIndex& operator=(const PointQueryIndex&) = delete;

  // Inserts the collider or replaces the one with this id (shape, placement, layer and stacking
  // alike). layer selects bit (1 << layer) of a query's skip mask; a layer outside 0..31 has no
  // bit and is never skipped. stacking ranks overlapping colliders: higher is on top.
  void set(Id id, const ColliderShape& shape, const Placement2D& placement, int layer,
           std::uint64_t stacking = 0);
  // Does nothing when the id is absent.
  void remove(Id id);
  bool contains(Id id) const;
  // Every stored collider, degenerate ones included.
  std::size_t size() const;

  // The collider containing worldPoint, ignoring those whose layer bit is set in skipLayerMask.
  // When several contain it the highest stacking wins, and among equal stackings the lowest id,
  // so overlapping pieces resolve the same way on every run.
  std::optional<Id> colliderAt(Vec2 worldPoint, std::uint32_t skipLayerMask) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pa
