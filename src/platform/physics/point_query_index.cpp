#include "platform/physics/point_query_index.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// Boost 1.74's R-tree pulls in one of its own deprecated headers; the notice is not ours to fix.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace pa {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// The exact test runs in double so that the inverse placement adds no error of its own.
using LocalPoint = bg::model::d2::point_xy<double>;
using LocalBox = bg::model::box<LocalPoint>;
// Open rings: the closing vertex is implied. Orientation does not matter to within().
using LocalRing = bg::model::ring<LocalPoint, true, false>;
using LocalOutline = bg::model::linestring<LocalPoint>;

// The tree holds float boxes (half the memory of double, and the query point is float anyway),
// rounded outwards so that they still enclose the double-precision shape.
using TreePoint = bg::model::point<float, 2, bg::cs::cartesian>;
using TreeBox = bg::model::box<TreePoint>;

// Edge slack as a fraction of the collider's largest world coordinate: a point computed in float
// from a collider's vertex or edge is a few ulps of that magnitude off.
constexpr double kEdgeSlack = 4.0 * FLT_EPSILON;
// A path whose area is this small a fraction of its bounding box is a line or a point, not a shape.
constexpr double kMinAreaFraction = 1e-9;

struct Collider {
  PointQueryIndex::Id id = 0;
  int layer = 0;
  std::uint64_t stacking = 0;
  // False for a degenerate collider: kept so that contains() and size() are truthful, never in
  // the tree.
  bool indexed = false;
  ColliderShape::Kind kind = ColliderShape::Kind::Box;
  TreeBox bounds;

  // Inverse placement: local = invScale * R(-rotation) * (world - position).
  double positionX = 0, positionY = 0, cosR = 1, sinR = 0, invScaleX = 1, invScaleY = 1;

  // Box: the local box, grown by the edge slack in local units.
  LocalBox box;
  // Circle: tested in world space, where it is round; the radius includes the edge slack.
  double centreX = 0, centreY = 0, radiusSquared = 0;
  // Polygon: the paths as rings for the inside test, and as closed outlines for the edge test.
  std::vector<LocalRing> rings;
  std::vector<LocalOutline> outlines;
  double slackSquared = 0;  // local units squared

  LocalPoint toLocal(Vec2 world) const {
    const double dx = world.x - positionX, dy = world.y - positionY;
    return {(cosR * dx + sinR * dy) * invScaleX, (cosR * dy - sinR * dx) * invScaleY};
  }
};

using TreeValue = std::pair<TreeBox, const Collider*>;
// Quadratic splits: an R* insert costs about twice as much, which a piece dragged every frame pays,
// for no measurable gain in queries. Small nodes measured faster than 16 for both.
using Tree = bgi::rtree<TreeValue, bgi::quadratic<8>>;

bool finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// World-space bounds accumulated in double.
struct Bounds {
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -minX, maxY = -minX;
  void add(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  double largestMagnitude() const {
    return std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)});
  }
};

float roundDown(double v) {
  const float f = static_cast<float>(v);
  return f > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float roundUp(double v) {
  const float f = static_cast<float>(v);
  return f < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// Fills the placement part of c; false if the placement cannot be inverted.
bool setPlacement(Collider& c, const Placement2D& placement) {
  if (!finite(placement.position) || !std::isfinite(placement.rotation) ||
      !finite(placement.scale) || placement.scale.x == 0 || placement.scale.y == 0) {
    return false;
  }
  c.positionX = placement.position.x;
  c.positionY = placement.position.y;
  c.cosR = std::cos(static_cast<double>(placement.rotation));
  c.sinR = std::sin(static_cast<double>(placement.rotation));
  c.invScaleX = 1.0 / placement.scale.x;
  c.invScaleY = 1.0 / placement.scale.y;
  return true;
}

// Local to world, the forward placement.
struct Forward {
  const Collider& c;
  double scaleX, scaleY;
  std::pair<double, double> operator()(double x, double y) const {
    const double sx = x * scaleX, sy = y * scaleY;
    return {c.positionX + c.cosR * sx - c.sinR * sy, c.positionY + c.sinR * sx + c.cosR * sy};
  }
};

// Copies one path into ring, dropping an explicit closing vertex; false if it is not a usable area.
bool setRing(LocalRing& ring, const std::vector<Vec2>& path) {
  std::size_t count = path.size();
  if (count > 1 && path.front() == path.back()) --count;
  if (count < 3) return false;
  ring.clear();
  Bounds local;
  for (std::size_t i = 0; i < count; ++i) {
    if (!finite(path[i])) return false;
    ring.emplace_back(path[i].x, path[i].y);
    local.add(path[i].x, path[i].y);
  }
  const double boxArea = (local.maxX - local.minX) * (local.maxY - local.minY);
  return std::fabs(bg::area(ring)) > kMinAreaFraction * boxArea;
}

// Fills everything but id and layer; false for a degenerate collider. Reuses c's vectors so that
// moving a piece every frame does not allocate.
bool build(Collider& c, const ColliderShape& shape, const Placement2D& placement) {
  c.kind = shape.kind;
  if (!setPlacement(c, placement)) return false;
  const double scaleX = placement.scale.x, scaleY = placement.scale.y;
  const double largerScale = std::max(std::fabs(scaleX), std::fabs(scaleY));
  const Forward forward{c, scaleX, scaleY};

  Bounds world;
  double worldRadius = 0;
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      if (!finite(shape.offset) || !finite(shape.size) || !(shape.size.x > 0) ||
          !(shape.size.y > 0)) {
        return false;
      }
      const double halfX = shape.size.x * 0.5, halfY = shape.size.y * 0.5;
      c.box = LocalBox({shape.offset.x - halfX, shape.offset.y - halfY},
                       {shape.offset.x + halfX, shape.offset.y + halfY});
      for (double x : {c.box.min_corner().x(), c.box.max_corner().x()}) {
        for (double y : {c.box.min_corner().y(), c.box.max_corner().y()}) {
          const auto [wx, wy] = forward(x, y);
          world.add(wx, wy);
        }
      }
      break;
    }
    case ColliderShape::Kind::Circle: {
      if (!finite(shape.offset) || !std::isfinite(shape.radius) || !(shape.radius > 0)) {
        return false;
      }
      worldRadius = shape.radius * largerScale;
      std::tie(c.centreX, c.centreY) = forward(shape.offset.x, shape.offset.y);
      world.add(c.centreX - worldRadius, c.centreY - worldRadius);
      world.add(c.centreX + worldRadius, c.centreY + worldRadius);
      break;
    }
    case ColliderShape::Kind::Polygon: {
      // A bad path (a sliver island of simplified map data) is left out on its own, so that
      // the rest of the piece can still be picked; with no good path the collider is degenerate.
      c.rings.resize(shape.paths.size());
      c.outlines.resize(shape.paths.size());
      std::size_t good = 0;
      for (const auto& path : shape.paths) {
        if (!setRing(c.rings[good], path)) continue;
        c.outlines[good].assign(c.rings[good].begin(), c.rings[good].end());
        c.outlines[good].push_back(c.rings[good].front());
        for (const LocalPoint& p : c.rings[good]) {
          const auto [wx, wy] = forward(p.x(), p.y());
          world.add(wx, wy);
        }
        ++good;
      }
      c.rings.resize(good);
      c.outlines.resize(good);
      if (good == 0) return false;
      break;
    }
  }

  const double slack = kEdgeSlack * world.largestMagnitude();
  if (!std::isfinite(slack) || !(slack > 0)) return false;
  if (shape.kind == ColliderShape::Kind::Box) {
    // Per axis, so that each edge moves out by exactly slack in world units.
    const double slackX = slack / std::fabs(scaleX), slackY = slack / std::fabs(scaleY);
    LocalPoint& low = c.box.min_corner();
    LocalPoint& high = c.box.max_corner();
    low = {low.x() - slackX, low.y() - slackY};
    high = {high.x() + slackX, high.y() + slackY};
  }
  c.radiusSquared = (worldRadius + slack) * (worldRadius + slack);
  // Local distances stretch unevenly under an uneven scale; dividing by the larger scale keeps
  // the polygon's slack within slack in world units in every direction.
  const double localSlack = slack / largerScale;
  c.slackSquared = localSlack * localSlack;

  c.bounds = TreeBox({roundDown(world.minX - slack), roundDown(world.minY - slack)},
                     {roundUp(world.maxX + slack), roundUp(world.maxY + slack)});
  // A shape beyond float range cannot be queried by a float point anyway.
  return std::isfinite(c.bounds.min_corner().get<0>()) &&
         std::isfinite(c.bounds.min_corner().get<1>()) &&
         std::isfinite(c.bounds.max_corner().get<0>()) &&
         std::isfinite(c.bounds.max_corner().get<1>());
}

bool covers(const Collider& c, Vec2 world) {
  switch (c.kind) {
    case ColliderShape::Kind::Box:
      return bg::covered_by(c.toLocal(world), c.box);
    case ColliderShape::Kind::Circle: {
      const double dx = world.x - c.centreX, dy = world.y - c.centreY;
      return dx * dx + dy * dy <= c.radiusSquared;
    }
    case ColliderShape::Kind::Polygon: {
      const LocalPoint local = c.toLocal(world);
      bool inside = false;
      for (const LocalRing& ring : c.rings) {
        if (bg::within(local, ring)) inside = !inside;
      }
      if (inside) return true;
      // Outside by the even-odd count, which also covers a point on an edge (of a hole, say);
      // the edge belongs to the piece.
      for (const LocalOutline& outline : c.outlines) {
        if (bg::comparable_distance(local, outline) <= c.slackSquared) return true;
      }
      return false;
    }
  }
  return false;
}

bool skipped(int layer, std::uint32_t skipLayerMask) {
  return layer >= 0 && layer < 32 && ((skipLayerMask >> layer) & 1u) != 0;
}

}  // namespace

struct PointQueryIndex::Impl {
  // Node-based, so the Collider addresses held by the tree stay valid as the map grows.
  std::unordered_map<Id, Collider> colliders;
  Tree tree;
};

PointQueryIndex::PointQueryIndex() : impl_(std::make_unique<Impl>()) {}
PointQueryIndex::~PointQueryIndex() = default;
PointQueryIndex::PointQueryIndex(PointQueryIndex&& other) noexcept = default;
PointQueryIndex& PointQueryIndex::operator=(PointQueryIndex&& other) noexcept = default;

void PointQueryIndex::set(Id id, const ColliderShape& shape, const Placement2D& placement,
                          int layer, std::uint64_t stacking) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  Collider& c = impl_->colliders.try_emplace(id).first->second;
  if (c.indexed) {
    impl_->tree.remove(TreeValue{c.bounds, &c});
    c.indexed = false;
  }
  c.id = id;
  c.layer = layer;
  c.stacking = stacking;
  if (build(c, shape, placement)) {
    impl_->tree.insert(TreeValue{c.bounds, &c});
    c.indexed = true;
  }
}

void PointQueryIndex::remove(Id id) {
  if (!impl_) return;
  const auto it = impl_->colliders.find(id);
  if (it == impl_->colliders.end()) return;
  if (it->second.indexed) impl_->tree.remove(TreeValue{it->second.bounds, &it->second});
  impl_->colliders.erase(it);
}

bool PointQueryIndex::contains(Id id) const {
  return impl_ && impl_->colliders.find(id) != impl_->colliders.end();
}

std::size_t PointQueryIndex::size() const {
  return impl_ ? impl_->colliders.size() : 0;
}

std::optional<PointQueryIndex::Id> PointQueryIndex::colliderAt(Vec2 worldPoint,
                                                               std::uint32_t skipLayerMask) const {
  if (!impl_ || !finite(worldPoint)) return std::nullopt;
  const Collider* best = nullptr;
  // Candidates arrive in tree order; the exact test only runs on one that would beat the best.
  auto beats = [](const Collider& a, const Collider& b) {
    return a.stacking != b.stacking ? a.stacking > b.stacking : a.id < b.id;
  };
  auto consider = [&](const TreeValue& value) {
    const Collider& c = *value.second;
    if (best != nullptr && !beats(c, *best)) return;
    if (skipped(c.layer, skipLayerMask) || !covers(c, worldPoint)) return;
    best = &c;
  };
  impl_->tree.query(bgi::intersects(TreePoint(worldPoint.x, worldPoint.y)),
                    boost::make_function_output_iterator(consider));
  if (best == nullptr) return std::nullopt;
  return best->id;
}

}  // namespace pa
