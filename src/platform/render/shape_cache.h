// The triangles of each world shape as last painted, kept with everything they were made of
// (its paths, colours, outline width, lift and placement), so that a shape that neither changed nor
// moved is copied into the frame instead of being built again: on a board where one piece is
// dragged, one piece is built per frame.
//
// Plain data, free of any graphics API. A shape is known by its address; since an entry is only
// used when every input is the same, a new shape that takes a freed address is built afresh
// unless it would come out exactly the same.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/media/renderers.h"
#include "platform/render/mesh_builder.h"

namespace pa {

class ShapeCache {
 public:
  // Appends the fill and outline of `shape` placed by `m` to `mesh`.
  void paint(const ShapeRenderer& shape, const Affine2D& m, MeshBuilder& mesh);
  // Lets go of the shapes not painted since the last call (gone, hidden or off the list).
  void sweep();
  std::size_t size() const { return entries_.size(); }
  // Shapes built, not copied, since the cache was made (for tests).
  std::size_t builds() const { return builds_; }

 private:
  struct Entry {
    Affine2D placement;
    Color fill, outline;
    float outlineWidth = 0;
    ShapeLift lift;
    Paths triangles, outlines;
    MeshBuilder mesh;
    std::uint64_t paintedIn = 0;
  };
  std::unordered_map<const ShapeRenderer*, Entry> entries_;
  std::uint64_t round_ = 1;  // sweeps so far, plus one
  std::size_t builds_ = 0;
};

// The shape's triangles as the cache keeps them, built straight into `mesh`.
void buildShape(const ShapeRenderer& shape, const Affine2D& m, MeshBuilder& mesh);

}  // namespace pa
