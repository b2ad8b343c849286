/*
 * Turns rectangles, triangle lists and outlines into one vertex array and one index array, cut
 * into batches of a single texture. A shape first calls `open` with the number of vertices it will
 * add, then adds them, then writes triangles whose indices count from the batch's first vertex.
 * That order matters, because triangles are credited to the batch at the back of the list.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>

#include <cmath>

#include "platform/render/distinct_points.h"

namespace pa {
namespace {

Vertex at(Vec2 p, Color c, float u = 0, float v = 0) {
  return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

Vec2 normalized(Vec2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  // A zero vector stays zero instead of dividing by zero; `ring` relies on this to notice a corner
  // that turns right back.
  return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{};
}

Index indexAt(std::size_t i) {
  return static_cast<Index>(i);
}

}  // namespace

Affine2D Affine2D::fromPlacement(Vec2 position, float rotation, Vec2 scale) {
  // Scales first, then rotates, then moves: the first two numbers are the image of the x axis, the
  // next two that of the y axis.
  const float cs = std::cos(rotation), sn = std::sin(rotation);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

float Affine2D::meanScale() const {
  return 0.5f * (std::sqrt(a * a + b * b) + std::sqrt(c * c + d * d));
}

void MeshBuilder::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

// The caller must announce all its vertices at once, since room is checked only here; a shape then
// never straddles two batches. Only the last batch is ever extended, which keeps triangles in the
// order they were added.
Index MeshBuilder::open(std::uint32_t texture, std::size_t vertexCount) {
  if (batches_.empty() || batches_.back().texture != texture ||
      vertices_.size() - batches_.back().firstVertex + vertexCount > kBatchVertices)
    batches_.push_back({texture, vertices_.size(), indices_.size(), 0});
  return indexAt(vertices_.size() - batches_.back().firstVertex);
}

void MeshBuilder::triangle(Index p, Index q, Index r) {
  indices_.push_back(p);
  indices_.push_back(q);
  indices_.push_back(r);
  batches_.back().count += 3;
}

void MeshBuilder::triangle(std::uint32_t texture, const Vertex& p, const Vertex& q,
                           const Vertex& r) {
  const Index first = open(texture, 3);
  add(p);
  add(q);
  add(r);
  triangle(first, first + 1, first + 2);
}

void MeshBuilder::rect(std::uint32_t texture, Vec2 min, Vec2 max, Color color, Vec2 uv0, Vec2 uv1) {
  if (clip_) {
    const Vec2 lo{std::max(min.x, clip_->first.x), std::max(min.y, clip_->first.y)};
    const Vec2 hi{std::min(max.x, clip_->second.x), std::min(max.y, clip_->second.y)};
    // A rectangle that merely touches the clip's edge has no area left and is dropped.
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    // Texture coordinates in proportion to where the cut falls.
    auto uvAt = [&](Vec2 p) {
      const float tx = max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0;
      const float ty = max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0;
      return Vec2{uv0.x + (uv1.x - uv0.x) * tx, uv0.y + (uv1.y - uv0.y) * ty};
    };
    // Both are computed before `min` and `max` change, because `uvAt` reads those by reference. A
    // rectangle 0 to 10 wide with u from 0 to 1, clipped to 4 to 8, gets u from 0.4 to 0.8.
    const Vec2 cutUv0 = uvAt(lo), cutUv1 = uvAt(hi);
    min = lo;
    max = hi;
    uv0 = cutUv0;
    uv1 = cutUv1;
  }
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  quad(texture, corners, color, uv0, uv1);
}

void MeshBuilder::quad(std::uint32_t texture, const Vec2 (&p)[4], Color color, Vec2 uv0, Vec2 uv1) {
  const Index first = open(texture, 4);
  add(at(p[0], color, uv0.x, uv0.y));
  add(at(p[1], color, uv1.x, uv0.y));
  add(at(p[2], color, uv1.x, uv1.y));
  add(at(p[3], color, uv0.x, uv1.y));
  triangle(first, first + 1, first + 2);
  triangle(first, first + 2, first + 3);
}

void MeshBuilder::triangles(const std::vector<Vec2>& points, const Affine2D& m, Color color) {
  thread_local DistinctPoints shared;
  // One or two leftover corners at the end make no triangle and are ignored.
  const std::size_t whole = points.size() - points.size() % 3;
  // A run with more corners than a batch holds goes in pieces of whole triangles.
  constexpr std::size_t kChunk = kBatchVertices - kBatchVertices % 3;
  for (std::size_t start = 0; start < whole; start += kChunk) {
    const std::size_t count = std::min(kChunk, whole - start);
    // Numbering comes before `open`, so that room is asked for the distinct points only, and each
    // is transformed once however many triangles share it.
    shared.number(points.data() + start, count);
    const Index first = open(0, shared.distinct().size());
    for (Vec2 p : shared.distinct()) add(at(m.apply(p), color));
    const auto& n = shared.numbers();
    for (std::size_t i = 0; i < count; i += 3)
      triangle(indexAt(first + n[i]), indexAt(first + n[i + 1]), indexAt(first + n[i + 2]));
  }
}

void MeshBuilder::append(const MeshBuilder& other) {
  const auto& from = other.batches();
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Batch& b = from[i];
    // A batch does not store its vertex count; its vertices run up to where the next batch's
    // begin.
    const std::size_t end = i + 1 < from.size() ? from[i + 1].firstVertex : other.vertices().size();
    // The batch may join the one already open here, so `first` is added to each index to move it
    // past the vertices already there.
    const Index first = open(b.texture, end - b.firstVertex);
    vertices_.insert(vertices_.end(), other.vertices().begin() + b.firstVertex,
                     other.vertices().begin() + end);
    for (std::size_t k = b.firstIndex; k < b.firstIndex + b.count; k += 3) {
      const Index* t = other.indices().data() + k;
      triangle(indexAt(first + t[0]), indexAt(first + t[1]), indexAt(first + t[2]));
    }
  }
}

void MeshBuilder::ring(const std::vector<Vec2>& local, const Affine2D& m, float width,
                       Color color) {
  std::vector<Vec2> p;
  p.reserve(local.size());
  for (Vec2 v : local) {
    const Vec2 w = m.apply(v);
    // Repeated neighbours are dropped because an edge of no length has no direction to take a
    // normal from.
    if (p.empty() || w != p.back()) p.push_back(w);
  }
  if (p.size() > 2 && p.front() == p.back()) p.pop_back();  // the closing vertex, if given
  const std::size_t n = p.size();
  if (n < 2 || width <= 0) return;
  const float half = width * 0.5f;
  constexpr float kMitreLimit = 3.0f;  // in half-widths
  // Each corner gets an inner and outer point; consecutive corners are joined by a quad.
  std::vector<Vec2> outer(n), inner(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
    const Vec2 d0 = normalized(cur - prev), d1 = normalized(next - cur);
    const Vec2 n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
    Vec2 mitre = normalized(n0 + n1);
    // The cosine of half the turn, by which the half-width is divided to keep the edges at full
    // width: at a right angle it is about 0.707, so a half-width of 1 reaches about 1.41.
    const float cosHalf = mitre.x * n1.x + mitre.y * n1.y;
    // Sharper corners, whose mitre would reach three half-widths or more, fall back to the plain
    // half-width instead of growing a long spike.
    float reach = cosHalf > 1.0f / kMitreLimit ? half / cosHalf : half;
    if (mitre == Vec2{}) mitre = n1;  // a corner that turns right back
    outer[i] = cur + mitre * reach;
    inner[i] = cur - mitre * reach;
  }
  if (2 * n > kBatchVertices) {  // more corners than a batch holds: each quad on its own
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      const Vec2 corners[4] = {outer[i], outer[j], inner[j], inner[i]};
      quad(0, corners, color, {0, 0}, {0, 0});
    }
    return;
  }
  // Corner i is vertices 2i (outside) and 2i + 1 (inside), shared by the quads either side.
  const Index first = open(0, 2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    add(at(outer[i], color));
    add(at(inner[i], color));
  }
  for (std::size_t i = 0; i < n; ++i) {
    // The index wraps to 0 after the last corner, so the outline is closed whether or not the
    // caller repeated the first point.
    const std::size_t j = (i + 1) % n;
    const Index a = indexAt(first + 2 * i), b = indexAt(first + 2 * j);
    triangle(a, b, indexAt(b + 1));
    triangle(a, indexAt(b + 1), indexAt(a + 1));
  }
}

}  // namespace pa
