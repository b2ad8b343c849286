/*
 * Measures how much of the start of two meshes is identical, then decides from such counts whether
 * a kept picture can be reused and whether to keep a longer one. Both results are in whole
 * triangles.
 */
#include "platform/render/layer_plan.h"

#include <algorithm>

#include "platform/render/buffer_update.h"

namespace pa {
namespace {

// How many leading elements `a` and `b` have alike, byte for byte.
template <class T>
std::size_t firstDifferent(const std::vector<T>& a, const std::vector<T>& b) {
  // The division rounds down, so an element with even one differing byte is not counted.
  return firstDifference(a.data(), b.data(), std::min(a.size(), b.size()) * sizeof(T)) / sizeof(T);
}

}  // namespace

std::size_t commonTriangles(const MeshBuilder& a, const MeshBuilder& b) {
  // Vertices before `vertexEnd` and indices before `indexEnd` are alike in both.
  const std::size_t vertexEnd = firstDifferent(a.vertices(), b.vertices());
  const std::size_t indexEnd = firstDifferent(a.indices(), b.indices());
  const auto& ba = a.batches();
  const auto& bb = b.batches();
  std::size_t end = 0;  // indices, whole triangles
  for (std::size_t i = 0; i < std::min(ba.size(), bb.size()); ++i) {
    const Batch& x = ba[i];
    const Batch& y = bb[i];
    if (x.texture != y.texture || x.firstVertex != y.firstVertex || x.firstIndex != y.firstIndex)
      break;
    const std::size_t last = std::min({x.firstIndex + std::min(x.count, y.count), indexEnd});
    for (std::size_t k = x.firstIndex; k + 3 <= last; k += 3) {
      const Index* t = a.indices().data() + k;
      // Indices count from the batch's first vertex, so the largest is shifted to the mesh's own
      // numbering before the comparison.
      if (x.firstVertex + std::max({t[0], t[1], t[2]}) >= vertexEnd) return end / 3;
      end = k + 3;
    }
    // A batch alike only in part ends the shared run; later batches cannot extend it.
    if (x.count != y.count || last < x.firstIndex + x.count) break;
  }
  return end / 3;
}

LayerPlan planLayer(std::size_t held, std::size_t stillAlike, std::size_t stable,
                    std::size_t worth) {
  LayerPlan plan;
  // With 100 held, 120 still alike, 160 stable and a worth of 50, the picture is reused and, as
  // 160 >= 150, a new one is captured at 160.
  plan.reuse = held > 0 && stillAlike >= held;
  const std::size_t base = plan.reuse ? held : 0;
  if (stable >= base + worth) plan.captureAt = stable;
  return plan;
}

}  // namespace pa
