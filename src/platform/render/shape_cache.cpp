/*
 * Turns a shape's triangle runs and outline rings into a mesh and keeps that mesh per shape, so
 * that a later paint with equal inputs only appends the stored copy. A paint compares the inputs
 * with the entry's own copies, rebuilds through buildShape when one differs, and stamps the entry
 * with the current round. A sweep drops the entries with an older stamp and opens the next round,
 * so it belongs after a frame's paints.
 */
#include "platform/render/shape_cache.h"

#include <algorithm>

namespace pa {
namespace {

bool same(const Affine2D& x, const Affine2D& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void buildShape(const ShapeRenderer& shape, const Affine2D& placement, MeshBuilder& mesh) {
  const ShapeLift& lift = shape.lift;
  // The lift scales only the linear part, so the shape grows about its own origin while tx and ty
  // stay as placed.
  Affine2D m = placement;
  m.a *= lift.scale;
  m.b *= lift.scale;
  m.c *= lift.scale;
  m.d *= lift.scale;
  if (lift.shadow.a > 0) {
    Affine2D under = m;
    under.tx += lift.shadowOffset.x;
    under.ty += lift.shadowOffset.y;
    // A soft edge: two fainter bands round the shape's rings, the wider one the fainter.
    const float soft = std::max(lift.shadowSoftness, 0.0f) * 2;  // bands are centred on the edge
    for (const float share : {0.35f, 0.6f}) {
      Color band = lift.shadow;
      band.a *= share;
      if (soft > 0)
        for (const auto& ring : shape.outlines)
          mesh.ring(ring, under, share < 0.5f ? soft : soft * 0.5f, band);
    }
    for (const auto& run : shape.triangles) mesh.triangles(run, under, lift.shadow);
  }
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
      e.lift != shape.lift || e.triangles != shape.triangles || e.outlines != shape.outlines) {
    e.placement = m;
    e.fill = shape.fillColor;
    e.outline = shape.outlineColor;
    e.outlineWidth = shape.outlineWidth;
    e.lift = shape.lift;
    e.triangles = shape.triangles;
    e.outlines = shape.outlines;
    e.mesh.clear();
    buildShape(shape, m, e.mesh);
    ++builds_;
  }
  mesh.append(e.mesh);
}

// Surviving entries carry the round that ends here, so two sweeps with no paint between them empty
// the cache.
void ShapeCache::sweep() {
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.paintedIn != round_; });
  ++round_;
}

}  // namespace pa
