// Triangles for the GPU, built on the CPU: one vertex array and one index array per pass, cut
// into batches that share a texture, so that a frame is a handful of draw calls.
//
// Triangles share their vertices through 16-bit indices (all that WebGL 1 draws without an
// extension): a shape's corner is one vertex however many triangles meet there, so the GPU
// transforms fewer vertices. A batch's indices count from its own first vertex and a batch
// never holds more vertices than those indices reach; a renderer points its vertex attributes
// at that first vertex for each batch.
//
// Everything is plain data, free of any graphics API, so that the desktop and web backends
// share it. Texture 0 stands for the renderer's plain white texture (untextured fills).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace pa {

struct Vertex {
  float x, y;  // in the pass's space: world units or screen pixels
  float u, v;
  float r, g, b, a;
};

using Index = std::uint16_t;

struct Batch {
  std::uint32_t texture = 0;
  std::size_t firstVertex = 0;  // where the batch's indices count from
  std::size_t firstIndex = 0;
  std::size_t count = 0;  // indices, a multiple of 3
};

// An affine 2D map from an object's local space: scale, then rotate, then translate.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx, y' = b*x + d*y + ty
  float tx = 0, ty = 0;
  static Affine2D fromPlacement(Vec2 position, float rotation, Vec2 scale);
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // How far one local unit reaches in the world, on average (for outline widths).
  float meanScale() const;
};

class MeshBuilder {
 public:
  // The most vertices one batch holds: as many as a 16-bit index tells apart.
  static constexpr std::size_t kBatchVertices = 65536;

  void clear();
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Index>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

  // Geometry of its own: room for `vertexCount` (at most kBatchVertices) vertices drawn with
  // `texture`, added next with add(); returns the index within the batch of the first of them,
  // for triangle indices to count from.
  Index open(std::uint32_t texture, std::size_t vertexCount);
  void add(const Vertex& v) { vertices_.push_back(v); }
  // A triangle of vertices added since open(), by their indices within the batch.
  void triangle(Index p, Index q, Index r);

  void triangle(std::uint32_t texture, const Vertex& p, const Vertex& q, const Vertex& r);
  // An axis-aligned rectangle with texture coordinates uv0 (at min) to uv1 (at max). While a
  // clip is set, the rectangle is cut to it, its texture coordinates with it.
  void rect(std::uint32_t texture, Vec2 min, Vec2 max, Color color, Vec2 uv0 = {0, 0},
            Vec2 uv1 = {1, 1});
  // The rectangle [min, max] that rect() cuts to (a scroll view's window); none: no cut.
  void setClip(std::optional<std::pair<Vec2, Vec2>> clip) { clip_ = clip; }
  const std::optional<std::pair<Vec2, Vec2>>& clip() const { return clip_; }
  // A rectangle given by its four corners in order around it, mapped to the whole texture.
  void quad(std::uint32_t texture, const Vec2 (&corners)[4], Color color, Vec2 uv0 = {0, 1},
            Vec2 uv1 = {1, 0});
  // Runs of points in which every three consecutive points are a triangle (a trailing one or
  // two points are ignored), mapped by `m`, untextured. Points repeated in a run are one vertex.
  void triangles(const std::vector<Vec2>& points, const Affine2D& m, Color color);
  // Another builder's triangles after this one's, in their order.
  void append(const MeshBuilder& other);
  // A closed ring drawn as a band `width` wide centred on it, with mitred corners (bevelled
  // where a corner is so sharp that the mitre would reach far out).
  void ring(const std::vector<Vec2>& points, const Affine2D& m, float width, Color color);

 private:
  std::vector<Vertex> vertices_;
  std::vector<Index> indices_;
  std::vector<Batch> batches_;
  std::optional<std::pair<Vec2, Vec2>> clip_;
};

}  // namespace pa
