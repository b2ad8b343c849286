/*
 * Decides whether a frame must be drawn by comparing it with a kept copy of the last one that
 * differed. The overloads of same() build on one another, from points up to whole frames, and
 * changed() takes the cheap tests first: recorded flag, framebuffer size, view, then the meshes.
 * An equal frame leaves the kept copy untouched.
 */
#include "platform/render/repaint_check.h"

#include <cstring>
#include <vector>

namespace pa {
namespace {

bool same(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}

bool same(const Ortho2D& a, const Ortho2D& b) {
  return same(a.scale, b.scale) && same(a.translate, b.translate);
}

bool same(const ViewFit& a, const ViewFit& b) {
  return same(a.windowSize, b.windowSize) && same(a.areaOrigin, b.areaOrigin) &&
         same(a.areaSize, b.areaSize) && a.pixelScale == b.pixelScale &&
         a.viewportX == b.viewportX && a.viewportY == b.viewportY &&
         a.viewportWidth == b.viewportWidth && a.viewportHeight == b.viewportHeight;
}

// Vertices are plain floats: equal bytes are an equal picture (a -0 for a 0 only costs a draw).
template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // memcmp must not be given a null pointer even for zero bytes, and data() of an empty vector may
  // be null.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool same(const MeshBuilder& a, const MeshBuilder& b) {
  // Batches are compared field by field because a struct with a 32-bit texture before size_t
  // members can hold padding bytes of no defined value. The builder's clip is not compared, since
  // it is no part of what is drawn.
  if (a.batches().size() != b.batches().size()) return false;
  for (std::size_t i = 0; i < a.batches().size(); ++i) {
    const Batch& x = a.batches()[i];
    const Batch& y = b.batches()[i];
    if (x.texture != y.texture || x.firstVertex != y.firstVertex || x.firstIndex != y.firstIndex ||
        x.count != y.count)
      return false;
  }
  return sameBytes(a.vertices(), b.vertices()) && sameBytes(a.indices(), b.indices());
}

bool same(const PaintedFrame& a, const PaintedFrame& b) {
  return a.background == b.background && same(a.worldProjection, b.worldProjection) &&
         same(a.screenProjection, b.screenProjection) && same(a.world, b.world) && same(a.ui, b.ui);
}

}  // namespace

bool RepaintCheck::changed(const PaintedFrame& frame, const ViewFit& fit, Vec2 framebufferSize) {
  if (recorded_ && same(size_, framebufferSize) && same(fit_, fit) && same(last_, frame))
    return false;
  last_ = frame;  // copy-assignment reuses the vectors' storage
  fit_ = fit;
  size_ = framebufferSize;
  recorded_ = true;
  return true;
}

}  // namespace pa
