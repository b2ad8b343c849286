#include "platform/render/shape_cache.h"

namespace pa {
namespace {

bool same(const Affine2D& x, const Affine2D& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void buildShape(const ShapeRenderer& shape, const Affine2D& m, MeshBuilder& mesh) {
  for (const auto& run : shape.triangles) mesh.triangles(run, m, shape.fillColor);
  if (shape.outlineWidth > 0 && shape.outlineColor.a > 0)
    for (const auto& ring : shape.outlines)
      mesh.ring(ring, m, shape.outlineWidth, shape.outlineColor);
}

void ShapeCache::paint(const ShapeRenderer& shape, const Affine2D& m, MeshBuilder& mesh) {
  auto [it, added] = entries_.try_emplace(&shape);
  Entry& e = it->second;
  e.paintedIn = round_;
  if (added || !same(e.placement, m) || e.fill != shape.fillColor ||
      e.outline != shape.outlineColor || e.outlineWidth != shape.outlineWidth ||
      e.triangles != shape.triangles || e.outlines != shape.outlines) {
    e.placement = m;
    e.fill = shape.fillColor;
    e.outline = shape.outlineColor;
    e.outlineWidth = shape.outlineWidth;
    e.triangles = shape.triangles;
    e.outlines = shape.outlines;
    e.mesh.clear();
    buildShape(shape, m, e.mesh);
    ++builds_;
  }
  mesh.append(e.mesh);
}

void ShapeCache::sweep() {
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.paintedIn != round_; });
  ++round_;
}

}  // namespace pa
