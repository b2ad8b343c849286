// Pointer queries and drag updates on boards from a handful of pieces to thousands of colliders.
//
// Colliders are half boxes, half 12-vertex pieces, scattered over an area that grows with the
// count so that about as many overlap any point on every board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/physics/collider_shape.h"
#include "platform/physics/point_query_index.h"

namespace pa {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr std::uint32_t kPlacedLayerMask = 1u << 2;
constexpr std::size_t kProbeCount = 1024;  // a power of two, to cycle with a mask

ColliderShape piece(std::mt19937& rng) {
  std::uniform_real_distribution<float> radius(0.5f, 1.2f);
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.paths.emplace_back();
  for (int i = 0; i < 12; ++i) {
    const float a = 2 * kPi * float(i) / 12, r = radius(rng);
    s.paths.back().push_back({r * std::cos(a), r * std::sin(a)});
  }
  return s;
}

struct Board {
  PointQueryIndex index;
  std::vector<Vec2> probes;
  ColliderShape dragged;  // the shape of collider 0
  float side = 0;
};

Board makeBoard(int count) {
  std::mt19937 rng(7);
  Board board;
  board.side = 2 * std::sqrt(float(count));  // one collider per 4 square units
  std::uniform_real_distribution<float> where(0, board.side), unit(0, 1);
  for (int id = 0; id < count; ++id) {
    ColliderShape shape;
    if (id % 2 == 0) {
      shape = piece(rng);
    } else {
      shape.size = {0.8f + 1.2f * unit(rng), 0.8f + 1.2f * unit(rng)};
    }
    const Placement2D placement{{where(rng), where(rng)}, 2 * kPi * unit(rng), {1, 1}};
    board.index.set(PointQueryIndex::Id(id), shape, placement, id % 4 == 0 ? 2 : 0);
    if (id == 0) board.dragged = shape;
  }
  for (std::size_t i = 0; i < kProbeCount; ++i) board.probes.push_back({where(rng), where(rng)});
  return board;
}

void colliderAt(benchmark::State& state) {
  const Board board = makeBoard(int(state.range(0)));
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    const auto hit =
        board.index.colliderAt(board.probes[i++ & (kProbeCount - 1)], kPlacedLayerMask);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = double(hits) / double(state.iterations());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(colliderAt)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// One frame of a drag: the held piece moves a finger's step along a loop across the board.
void moveOne(benchmark::State& state) {
  Board board = makeBoard(int(state.range(0)));
  std::vector<Placement2D> path;
  const float centre = board.side / 2, reach = board.side / 3;
  for (std::size_t i = 0; i < kProbeCount; ++i) {
    const float a = 2 * kPi * float(i) / float(kProbeCount);
    path.push_back({{centre + reach * std::cos(a), centre + reach * std::sin(a)}, 0, {1, 1}});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    board.index.set(0, board.dragged, path[i++ & (kProbeCount - 1)], 0);
  }
  benchmark::DoNotOptimize(board.index.colliderAt(path[0].position, 0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(moveOne)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
}  // namespace pa
