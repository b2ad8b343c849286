/*
 * Checks an index of placed colliders that answers which one covers a point, skipping the layers
 * in a mask and preferring the highest stacking, then the lowest id. Tables of single shapes and
 * layers come first, then tests of replacing, removing and moving, and then shapes that can be
 * stored but never hit. The last test makes the same random changes to the index and to a plain
 * map of colliders in world space, then compares their answers at random points. The two work
 * independently: the reference moves vertices into the world in double precision and leaves out
 * points too near a border to judge.
 */
#include "platform/physics/point_query_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#define BOOST_ALLOW_DEPRECATED_HEADERS  // Boost 1.74 includes one of its own deprecated headers
#include <boost/geometry.hpp>

namespace pa {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// One bit per layer: this one stands for layer 2, which the tests use for placed pieces.
constexpr std::uint32_t kPlacedLayerMask = 1u << 2;

// The size is the full width and height, so {2, 1} reaches 1 to each side and 0.5 up and down from
// the offset.
ColliderShape box(Vec2 size, Vec2 offset = {}) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  s.offset = offset;
  return s;
}

ColliderShape circle(float radius, Vec2 offset = {}) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.radius = radius;
  s.offset = offset;
  return s;
}

// Several paths form one shape by the even-odd rule: a point is covered when it lies inside an odd
// number of them. Path direction plays no part.
ColliderShape polygon(std::vector<std::vector<Vec2>> paths) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.paths = std::move(paths);
  return s;
}

// Counter-clockwise unless asked otherwise.
std::vector<Vec2> square(Vec2 centre, float half, bool clockwise = false) {
  std::vector<Vec2> path{{centre.x - half, centre.y - half},
                         {centre.x + half, centre.y - half},
                         {centre.x + half, centre.y + half},
                         {centre.x - half, centre.y + half}};
  // Reversing the vertices keeps the outline and changes only its direction, for the cases that
  // show winding is ignored.
  if (clockwise) std::reverse(path.begin(), path.end());
  return path;
}

// A foot along x and a stem along y, each 1 thick. The square from (1, 1) to (3, 3) is the notch:
// inside the bounds but not the shape.
const std::vector<Vec2> kLShape{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

// Local to world in float, the way a caller would compute a point on a piece.
Vec2 worldOf(const Placement2D& p, Vec2 local) {
  // The order is scale, then turn, then move; with uneven scale, turning first would give another
  // point.
  const float x = local.x * p.scale.x, y = local.y * p.scale.y;
  const float c = std::cos(p.rotation), s = std::sin(p.rotation);
  return {p.position.x + c * x - s * y, p.position.y + s * x + c * y};
}

// One collider, one point and whether the point is covered. The name becomes part of the test's
// name.
struct ShapeCase {
  std::string name;
  ColliderShape shape;
  Placement2D placement;
  Vec2 point;
  bool hit;
};

std::vector<ShapeCase> shapeCases() {
  // At these coordinates neighbouring floats are about 0.001 to 0.002 apart, so a corner computed
  // in float can land slightly outside the exact shape and must still hit.
  const Placement2D farAway{{10000, -20000}, 0.3f, {1, 1}};
  // A unit box turned by 45 degrees has its tips at about 0.7071 from the centre, so 0.7081 is a
  // miss by 0.001.
  const Placement2D diamond{{0, 0}, kPi / 4, {1, 1}};
  // The box becomes 1000 long and 0.001 thick. The missed point at local y = 2 is 0.002 from the
  // centre line in the world, only 0.0015 past the edge, so slack measured in local units would be
  // misleading here.
  const Placement2D sliver{{50, 50}, 0.3f, {1000, 0.001f}};
  const ColliderShape lake = polygon({square({0, 0}, 3), square({0, 0}, 1)});
  // Half-widths are 3, 1 and 0.5. The centre is inside three paths, so it is land; (0.75, 0) is
  // inside two, so it is water.
  const ColliderShape lakeWithIsland =
      polygon({square({0, 0}, 3), square({0, 0}, 1, true), square({0, 0}, 0.5f)});
  // Borders count as covered, while points 0.001 past them near the origin do not, so any slack
  // for rounding must stay below that. A circle takes the larger scale factor: radius 0.5 under
  // {1, 3} becomes 1.5, so (1.4, 0) hits but (1.1, 1.1), about 1.56 away, misses.
  return {
      {"BoxHitAtItsCentre", box({2, 1}), {{10, 5}}, {10, 5}, true},
      {"BoxMissedPastItsHalfWidth", box({2, 1}), {{10, 5}}, {11.1f, 5}, false},
      {"BoxHitAtItsOffsetCentre", box({1, 1}, {3, 0}), {}, {3, 0}, true},
      {"BoxMissedAtItsOriginWhenOffset", box({1, 1}, {3, 0}), {}, {0, 0}, false},
      {"QuarterTurnedBoxHitAlongWorldY", box({2, 1}), {{}, kPi / 2}, {0, 0.9f}, true},
      {"QuarterTurnedBoxMissedAlongWorldX", box({2, 1}), {{}, kPi / 2}, {0.9f, 0}, false},
      {"DiamondHitNearItsTip", box({1, 1}), diamond, {0.6f, 0}, true},
      {"DiamondMissedInTheUnturnedCorner", box({1, 1}), diamond, {0.45f, 0.45f}, false},
      {"StretchedBoxHitAlongTheStretch", box({1, 1}), {{}, 0, {4, 0.5f}}, {1.9f, 0}, true},
      {"StretchedBoxMissedAcrossTheSquash", box({1, 1}), {{}, 0, {4, 0.5f}}, {0, 0.3f}, false},
      {"ScaledThenTurnedBoxHit", box({1, 1}), {{5, 5}, kPi / 2, {4, 1}}, {5, 6.9f}, true},
      {"ScaledThenTurnedBoxMissed", box({1, 1}), {{5, 5}, kPi / 2, {4, 1}}, {6.9f, 5}, false},
      {"MirroredBoxHitAtItsMirroredOffset", box({1, 1}, {1, 0}), {{}, 0, {-1, 1}}, {-1, 0}, true},
      {"MirroredBoxMissedAtItsUnmirroredOffset",
       box({1, 1}, {1, 0}),
       {{}, 0, {-1, 1}},
       {1, 0},
       false},
      {"CircleHitJustInsideItsRadius", circle(1), {{2, 2}}, {2.7f, 2.7f}, true},
      {"CircleMissedJustOutsideItsRadius", circle(1), {{2, 2}}, {2.72f, 2.72f}, false},
      {"CircleStaysRoundUnderUnevenScale", circle(0.5f), {{}, 0, {1, 3}}, {1.4f, 0}, true},
      {"CircleUnderUnevenScaleMissedDiagonally",
       circle(0.5f),
       {{}, 0, {1, 3}},
       {1.1f, 1.1f},
       false},
      {"CircleOffsetTurnsWithThePlacement", circle(0.5f, {2, 0}), {{}, kPi / 2}, {0, 2}, true},
      {"CircleMissedAtItsUnturnedOffset", circle(0.5f, {2, 0}), {{}, kPi / 2}, {2, 0}, false},
      {"LShapeHitInItsFoot", polygon({kLShape}), {}, {2, 0.5f}, true},
      {"LShapeHitInItsStem", polygon({kLShape}), {}, {0.5f, 2}, true},
      {"LShapeMissedInItsNotch", polygon({kLShape}), {}, {2, 2}, false},
      {"TurnedAndScaledLShapeHit", polygon({kLShape}), {{}, kPi, {2, 2}}, {-4, -1}, true},
      {"TurnedAndScaledLShapeMissedInItsNotch",
       polygon({kLShape}),
       {{}, kPi, {2, 2}},
       {-4, -4},
       false},
      {"ClosingVertexGivenTwiceIsTheSameShape",
       polygon({{{0, 0}, {2, 0}, {2, 2}, {0, 0}}}),
       {},
       {1.5f, 0.5f},
       true},
      {"MainlandHit", polygon({square({0, 0}, 1), square({10, 0}, 1)}), {}, {0, 0}, true},
      {"IslandHit", polygon({square({0, 0}, 1), square({10, 0}, 1)}), {}, {10, 0.5f}, true},
      {"SeaBetweenIslandsMissed",
       polygon({square({0, 0}, 1), square({10, 0}, 1)}),
       {},
       {5, 0},
       false},
      {"LandAroundALakeHit", lake, {}, {2, 0}, true},
      {"LakeMissed", lake, {}, {0, 0}, false},
      {"LakeMissedWhenPathsWindTheSameWay",
       polygon({square({0, 0}, 3, true), square({0, 0}, 1, true)}),
       {},
       {0, 0},
       false},
      {"IslandInALakeHit", lakeWithIsland, {}, {0, 0}, true},
      {"WaterAroundAnIslandInALakeMissed", lakeWithIsland, {}, {0.75f, 0}, false},
      {"BoxEdgeHit", box({2, 2}), {}, {1, 0}, true},
      {"BoxCornerHit", box({2, 2}), {}, {1, 1}, true},
      {"BoxMissedJustPastItsEdge", box({2, 2}), {}, {1.001f, 0}, false},
      {"CircleEdgeHit", circle(1), {}, {0, -1}, true},
      {"PolygonVertexHit", polygon({kLShape}), {}, {3, 1}, true},
      {"PolygonInnerCornerHit", polygon({kLShape}), {}, {1, 1}, true},
      {"PolygonEdgeHit", polygon({kLShape}), {}, {2, 1}, true},
      {"PolygonMissedJustPastItsEdge", polygon({kLShape}), {}, {2, 1.001f}, false},
      {"LakeShoreHit", lake, {}, {1, 0.25f}, true},
      {"LakeMissedJustOffItsShore", lake, {}, {0.999f, 0.25f}, false},
      {"DiamondTipHit", box({1, 1}), diamond, worldOf(diamond, {0.5f, 0.5f}), true},
      {"DiamondMissedJustPastItsTip", box({1, 1}), diamond, {0, 0.7081f}, false},
      {"SliverBoxCornerHit", box({1, 1}), sliver, worldOf(sliver, {-0.5f, 0.5f}), true},
      {"SliverBoxMissedJustPastItsLongEdge", box({1, 1}), sliver, worldOf(sliver, {0, 2}), false},
      {"FarAwayTurnedBoxCornerHit", box({2, 2}), farAway, worldOf(farAway, {1, -1}), true},
      {"FarAwayTurnedPolygonVertexHit", polygon({kLShape}), farAway, worldOf(farAway, {1, 1}),
       true},
      {"FarAwayTurnedBoxMissedJustPastItsCorner", box({2, 2}), farAway,
       worldOf(farAway, {1.05f, -1.05f}), false},
  };
}

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class ColliderAtShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderAtShape, HitsExactlyWhenTheShapeCoversThePoint) {
  const ShapeCase& c = GetParam();
  PointQueryIndex index;
  // The id is nonzero, so a result that holds a default value of 0 cannot pass for a hit.
  index.set(4, c.shape, c.placement, 0);
  EXPECT_EQ(index.colliderAt(c.point, 0),
            c.hit ? std::optional<PointQueryIndex::Id>(4) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColliderAtShape, testing::ValuesIn(shapeCases()),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                           // GoogleTest needs these names to be unique within the suite and made
                           // of letters, digits and underscores.
                           return info.param.name;
                         });

struct LayerCase {
  std::string name;
  int layer;
  std::uint32_t skipMask;
  bool hit;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
  *os << c.name;
}

class ColliderAtLayer : public testing::TestWithParam<LayerCase> {};

TEST_P(ColliderAtLayer, SkipsExactlyTheMaskedLayers) {
  const LayerCase& c = GetParam();
  PointQueryIndex index;
  // Layers outside 0 to 31 have no bit in the mask, and shifting a 32-bit value by 40 or -1 is
  // undefined in C++, so they need handling before any shift. The expected result is that they are
  // not skipped.
  index.set(1, box({1, 1}), {}, c.layer);
  EXPECT_EQ(index.colliderAt({0, 0}, c.skipMask).has_value(), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderAtLayer,
    testing::Values(LayerCase{"PlacedPieceSkipped", 2, kPlacedLayerMask, false},
                    LayerCase{"PlacedPieceFoundWithoutTheMask", 2, 0, true},
                    LayerCase{"PlacedPieceFoundWhenOtherLayersAreSkipped", 2, ~kPlacedLayerMask,
                              true},
                    LayerCase{"FreePieceFoundWhilePlacedOnesAreSkipped", 0, kPlacedLayerMask, true},
                    LayerCase{"TopLayerSkipped", 31, 1u << 31, false},
                    LayerCase{"LayerWithoutAMaskBitNeverSkipped", 40, ~0u, true},
                    LayerCase{"NegativeLayerNeverSkipped", -1, ~0u, true}),
    [](const testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

TEST(PointQueryIndex, FindsTheFreePieceUnderASkippedPlacedOne) {
  PointQueryIndex index;
  // The skipped collider has the lower id, so the first query shows that the mask is applied
  // before the winner is chosen. Without the mask, id 1 wins.
  index.set(1, box({2, 2}), {}, 2);
  index.set(2, box({2, 2}), {}, 0);
  EXPECT_EQ(index.colliderAt({0, 0}, kPlacedLayerMask), 2u);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 1u);
}

TEST(PointQueryIndex, ReturnsTheLowestIdAmongOverlappingColliders) {
  PointQueryIndex index;
  // The ids are inserted out of order, so neither the first nor the last one inserted is the right
  // answer.
  for (PointQueryIndex::Id id : {7u, 3u, 9u, 5u}) index.set(id, box({2, 2}), {}, 0);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 3u);
  index.remove(3);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 5u);
}

TEST(PointQueryIndex, HighestStackingWinsAndReplacingAColliderRestacksIt) {
  // The last argument of set is the stacking. It outranks the id, which decides only between
  // equals: 2 and 6 both have 30, so 2 wins.
  PointQueryIndex index;
  index.set(4, box({2, 2}), {}, 0, 10);
  index.set(2, box({2, 2}), {}, 0, 30);
  index.set(6, box({2, 2}), {}, 0, 30);  // equal stackings: the lower id
  index.set(1, box({2, 2}), {}, 0, 20);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 2u);
  index.set(4, box({2, 2}), {}, 0, 40);  // moved: re-inserted on top
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 4u);
  // The call replaces the layer along with the stacking. Now 4 is highest with 50 but masked out,
  // so the answer falls back to 2.
  index.set(4, box({2, 2}), {}, 2, 50);  // on top but skipped
  EXPECT_EQ(index.colliderAt({0, 0}, kPlacedLayerMask), 2u);
  // This box spans 0.65 to 1.15 on both axes. Its stacking of 60 must not count at the origin,
  // which it does not cover.
  index.set(1, box({0.5f, 0.5f}), {{0.9f, 0.9f}}, 0, 60);  // on top, but not over the point
  EXPECT_EQ(index.colliderAt({0, 0}, kPlacedLayerMask), 2u);
}

TEST(PointQueryIndex, PassesOverALowerIdWhoseBoundsButNotShapeHoldThePoint) {
  PointQueryIndex index;
  // The point (0.9, 0.9) is about 1.27 from the centre of this circle of radius 1, yet inside its
  // bounding square. A search that stopped at the first matching bounds would wrongly return 1.
  index.set(1, circle(1), {}, 0);                   // the point is past the curve
  index.set(2, polygon({kLShape}), {{-1, -1}}, 0);  // the point is in the L's notch
  index.set(3, box({0.2f, 0.2f}), {{0.9f, 0.9f}}, 0);
  EXPECT_EQ(index.colliderAt({0.9f, 0.9f}, 0), 3u);
}

TEST(PointQueryIndex, MovingAColliderLeavesItsOldPlaceEmpty) {
  PointQueryIndex index;
  // Setting an id again replaces its collider. A leftover entry at the old place would show as a
  // hit at the origin or as a size of 2.
  index.set(1, box({1, 1}), {{0, 0}}, 0);
  index.set(1, box({1, 1}), {{10, 0}}, 0);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), std::nullopt);
  EXPECT_EQ(index.colliderAt({10, 0}, 0), 1u);
  EXPECT_EQ(index.size(), 1u);

  index.set(1, circle(2), {{-10, 0}}, 2);  // new shape and layer too
  EXPECT_EQ(index.colliderAt({10, 0}, 0), std::nullopt);
  // The new circle reaches from -12 to -8 along x, so this point is 1.5 from its centre and
  // inside.
  EXPECT_EQ(index.colliderAt({-8.5f, 0}, 0), 1u);
  EXPECT_EQ(index.colliderAt({-8.5f, 0}, kPlacedLayerMask), std::nullopt);
}

TEST(PointQueryIndex, RemovingForgetsOnlyThatCollider) {
  PointQueryIndex index;
  index.set(1, box({1, 1}), {{0, 0}}, 0);
  index.set(2, box({1, 1}), {{5, 0}}, 0);
  index.remove(1);
  // Removing an id that is already gone, or was never there, has no effect on the others.
  index.remove(1);
  index.remove(99);
  EXPECT_FALSE(index.contains(1));
  EXPECT_TRUE(index.contains(2));
  EXPECT_EQ(index.size(), 1u);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), std::nullopt);
  EXPECT_EQ(index.colliderAt({5, 0}, 0), 2u);

  // A removed id can be used again and is found like a new one.
  index.set(1, box({1, 1}), {{0, 0}}, 0);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 1u);
}

TEST(PointQueryIndex, MovedFromIndexIsEmptyAndUsable) {
  PointQueryIndex index;
  index.set(1, box({1, 1}), {}, 0);
  PointQueryIndex moved = std::move(index);
  EXPECT_EQ(moved.colliderAt({0, 0}, 0), 1u);
  // Moving must leave the source empty and ready for use, which is more than the "valid but
  // unspecified" state that C++ asks of its own library types.
  EXPECT_EQ(index.size(), 0u);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(index.colliderAt({0, 0}, 0), std::nullopt);
  index.set(2, box({1, 1}), {}, 0);
  EXPECT_EQ(index.colliderAt({0, 0}, 0), 2u);
}

TEST(PointQueryIndex, FindsNothingAtANonFinitePoint) {
  PointQueryIndex index;
  // The box is huge, so that a careless bounds test has every chance to report a hit at these
  // points.
  index.set(1, box({1e30f, 1e30f}), {}, 0);
  for (Vec2 p : {Vec2{kNaN, 0}, Vec2{0, kNaN}, Vec2{kInf, 0}, Vec2{0, -kInf}}) {
    EXPECT_EQ(index.colliderAt(p, 0), std::nullopt);
  }
}

// A shape or placement that covers no area or has values that are not finite.
struct DegenerateCase {
  std::string name;
  ColliderShape shape;
  Placement2D placement;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) {
  *os << c.name;
}

class DegenerateCollider : public testing::TestWithParam<DegenerateCase> {};

// The degenerate collider replaces a good one under the same, lower id and sits over another good
// one, so a stale tree entry or a stray hit both show as id 1.
TEST_P(DegenerateCollider, IsStoredButNeverHit) {
  const DegenerateCase& c = GetParam();
  PointQueryIndex index;
  index.set(1, box({4, 4}), {}, 0);
  index.set(1, c.shape, c.placement, 0);
  // Id 2 covers the probe points below and is the expected answer. Any hit on id 1 would win by
  // its lower id and so cannot go unnoticed.
  index.set(2, box({8, 8}), {}, 0);
  EXPECT_TRUE(index.contains(1));
  EXPECT_EQ(index.size(), 2u);
  // These points lie inside the 4 by 4 box that was replaced, so its old entry would be found if
  // it were still there.
  for (Vec2 p : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, -1}}) {
    EXPECT_EQ(index.colliderAt(p, 0), 2u) << "at " << p.x << ", " << p.y;
  }
  // Removal must also work for a collider that can never be hit.
  index.remove(1);
  EXPECT_EQ(index.size(), 1u);
}

// A sliver island must not make the rest of a map piece unpickable.
TEST(PointQueryIndex, BadPathIsLeftOutAndTheGoodPathsStillHit) {
  PointQueryIndex index;
  // An empty path and a path of two points enclose nothing and are dropped one by one; the square
  // still counts. The second query below lies right on the two-point path, which must not hit as a
  // line either.
  index.set(1, polygon({{}, {{5, 5}, {6, 6}}, square({0, 0}, 2)}), {}, 0);
  EXPECT_EQ(index.colliderAt({0.5f, 0.5f}, 0), 1u);
  EXPECT_EQ(index.colliderAt({5.5f, 5.5f}, 0), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateCollider,
    testing::Values(
        DegenerateCase{"EmptyPathList", polygon({}), {}},
        DegenerateCase{"PathOfTwoPoints", polygon({{{0, 0}, {1, 1}}}), {}},
        DegenerateCase{
            "TriangleClosedBackToAPairOfPoints", polygon({{{0, 0}, {1, 0}, {0, 0}}}), {}},
        DegenerateCase{"ThreeCollinearPoints", polygon({{{-1, -1}, {0, 0}, {1, 1}}}), {}},
        DegenerateCase{"OnePointRepeated", polygon({{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}), {}},
        DegenerateCase{"NaNVertex", polygon({{{-1, -1}, {1, -1}, {kNaN, 1}}}), {}},
        DegenerateCase{"InfiniteVertex", polygon({{{-1, -1}, {1, -1}, {0, kInf}}}), {}},
        DegenerateCase{"PolygonWithZeroScale", polygon({square({0, 0}, 2)}), {{}, 0, {0, 1}}},
        DegenerateCase{"BoxWithZeroScale", box({2, 2}), {{}, 0, {1, 0}}},
        DegenerateCase{"CircleWithZeroScale", circle(2), {{}, 0, {0, 0}}},
        DegenerateCase{"NaNScale", box({2, 2}), {{}, 0, {kNaN, 1}}},
        DegenerateCase{"NaNPosition", box({2, 2}), {{kNaN, 0}}},
        DegenerateCase{"InfiniteRotation", box({2, 2}), {{}, kInf}},
        DegenerateCase{"BoxOfZeroWidth", box({0, 2}), {}},
        DegenerateCase{"BoxOfNegativeHeight", box({2, -2}), {}},
        DegenerateCase{"BoxOfNaNSize", box({kNaN, 2}), {}},
        DegenerateCase{"BoxWithNaNOffset", box({2, 2}, {kNaN, 0}), {}},
        DegenerateCase{"CircleOfZeroRadius", circle(0), {}},
        DegenerateCase{"CircleOfNegativeRadius", circle(-1), {}},
        DegenerateCase{"CircleOfNaNRadius", circle(kNaN), {}},
        DegenerateCase{"BoxBeyondFloatRange", box({3e38f, 3e38f}), {{}, 0, {10, 10}}}),
    [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

// --- Against a brute-force scan -------------------------------------------------------------

namespace bg = boost::geometry;
using RefPoint = bg::model::d2::point_xy<double>;
using RefRing = bg::model::ring<RefPoint, true, false>;
using RefOutline = bg::model::linestring<RefPoint>;

// A collider moved into world space vertex by vertex: the opposite route to the index's.
struct RefCollider {
  int layer = 0;
  // Chooses which fields count: centre and radius when set, otherwise rings and outlines.
  bool circle = false;
  RefPoint centre;
  double radius = 0;
  // Used to tell inside from outside. The rings are of the open kind, so the first vertex is not
  // repeated at the end.
  std::vector<RefRing> rings;
  // The same paths as closed lines. Distance to a ring is 0 anywhere inside it, so measuring how
  // near a point is to the border needs a line.
  std::vector<RefOutline> outlines;
  bg::model::box<RefPoint> bounds;  // only to keep the scan quick
};

// The third value covers points so near a border that rounding could tip the answer either way;
// the comparison leaves them out.
enum class Verdict { Inside, Outside, TooCloseToCall };

// Expects finite values and, for polygons, at least one path with no path empty, because it takes
// the front of each. The random shapes keep to this; the degenerate cases above would not.
RefCollider toWorld(const ColliderShape& shape, const Placement2D& p, int layer) {
  // Same order as worldOf, scale, turn, move, but the turn and the scaling are done in double so
  // that the reference is more exact than the index's float input.
  auto forward = [&](Vec2 v) {
    const double x = double(v.x) * p.scale.x, y = double(v.y) * p.scale.y;
    const double c = std::cos(double(p.rotation)), s = std::sin(double(p.rotation));
    return RefPoint(p.position.x + c * x - s * y, p.position.y + s * x + c * y);
  };
  RefCollider r;
  r.layer = layer;
  if (shape.kind == ColliderShape::Kind::Circle) {
    r.circle = true;
    r.centre = forward(shape.offset);
    // Taking absolute values keeps the radius positive when the placement mirrors the shape.
    r.radius = shape.radius * std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
    r.bounds = {{r.centre.x() - r.radius, r.centre.y() - r.radius},
                {r.centre.x() + r.radius, r.centre.y() + r.radius}};
    return r;
  }
  std::vector<std::vector<Vec2>> paths = shape.paths;
  if (shape.kind == ColliderShape::Kind::Box) {
    // A box becomes a path of four corners, so from here on boxes and polygons share one route.
    const Vec2 h = shape.size * 0.5f, o = shape.offset;
    paths = {{{o.x - h.x, o.y - h.y},
              {o.x + h.x, o.y - h.y},
              {o.x + h.x, o.y + h.y},
              {o.x - h.x, o.y + h.y}}};
  }
  for (const auto& path : paths) {
    RefRing ring;
    for (Vec2 v : path) ring.push_back(forward(v));
    r.rings.push_back(ring);
    r.outlines.emplace_back(ring.begin(), ring.end());
    // Repeats the first vertex; without it the closing edge would be missing from the distance
    // check.
    r.outlines.back().push_back(ring.front());
  }
  // The first ring sets the bounds and the others widen them, so an island beside the main path is
  // not cut off by the quick test in classify.
  bg::envelope(r.rings.front(), r.bounds);
  for (const RefRing& ring : r.rings)
    bg::expand(r.bounds, bg::return_envelope<decltype(r.bounds)>(ring));
  return r;
}

// Gives a verdict for one collider, with margin as the width in world units of the band around its
// borders that is not judged.
Verdict classify(const RefCollider& c, Vec2 point, double margin) {
  const RefPoint p(point.x, point.y);
  // The distance to a box is 0 inside it, so this rejects only points more than margin outside the
  // bounds.
  if (bg::distance(p, c.bounds) > margin) return Verdict::Outside;
  if (c.circle) {
    // Negative inside the circle, positive outside. With radius 1 and margin 0.001, a point 0.9995
    // from the centre gives -0.0005 and is too close to call.
    const double d = bg::distance(p, c.centre) - c.radius;
    return std::fabs(d) < margin ? Verdict::TooCloseToCall
                                 : (d < 0 ? Verdict::Inside : Verdict::Outside);
  }
  bool inside = false;
  for (std::size_t i = 0; i < c.rings.size(); ++i) {
    if (bg::distance(p, c.outlines[i]) < margin) return Verdict::TooCloseToCall;
    // Each ring that holds the point flips the answer, which is the even-odd rule: inside land and
    // lake gives false, inside an island in that lake gives true again.
    if (bg::within(p, c.rings[i])) inside = !inside;
  }
  return inside ? Verdict::Inside : Verdict::Outside;
}

// A star of 12 vertices around centre: simple, and concave between its points.
std::vector<Vec2> star(std::mt19937& rng, Vec2 centre, float minRadius, float maxRadius) {
  std::uniform_real_distribution<float> radius(minRadius, maxRadius);
  std::vector<Vec2> path;
  for (int i = 0; i < 12; ++i) {
    // The angles rise in steps of 30 degrees and the radii stay positive, so the edges cannot
    // cross, whatever radii are drawn.
    const float a = 2 * kPi * float(i) / 12;
    const float r = radius(rng);
    path.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return path;
}

// The sizes keep clear of zero, so no degenerate shape arises that the reference could not handle.
ColliderShape randomShape(std::mt19937& rng) {
  std::uniform_real_distribution<float> unit(0, 1);
  switch (rng() % 3) {
    case 0:
      return box({0.5f + 2.5f * unit(rng), 0.5f + 2.5f * unit(rng)},
                 {unit(rng) - 0.5f, unit(rng) - 0.5f});
    case 1:
      return circle(0.3f + 1.2f * unit(rng), {unit(rng) - 0.5f, unit(rng) - 0.5f});
    default: {
      ColliderShape s = polygon({star(rng, {0, 0}, 0.5f, 2)});
      const unsigned extra = rng() % 3;
      // The lake's radius is at most 0.4. The outer star's vertices are at least 0.5 out and its
      // edges come no nearer than about 0.48, so the lake lies wholly inside.
      if (extra == 1) s.paths.push_back(star(rng, {0, 0}, 0.1f, 0.4f));              // a lake
      // The main star reaches at most 2 from the origin and the island starts no nearer than 3.2 -
      // 1 = 2.2, so the two do not touch.
      if (extra == 2) s.paths.push_back(star(rng, {3.2f + unit(rng), 0}, 0.3f, 1));  // an island
      return s;
    }
  }
}

Placement2D randomPlacement(std::mt19937& rng) {
  std::uniform_real_distribution<float> unit(0, 1);
  // Sizes from 0.5 to 2, with about one factor in four negative, so mirrored placements are
  // covered too.
  auto scale = [&] { return (0.5f + 1.5f * unit(rng)) * (rng() % 4 == 0 ? -1.0f : 1.0f); };
  return {{30 * unit(rng), 30 * unit(rng)}, 2 * kPi * (unit(rng) - 0.5f), {scale(), scale()}};
}

TEST(PointQueryIndex, AgreesWithABruteForceScanAfterManyChanges) {
  // The fixed seed makes a failure repeatable. The distributions are not laid down bit by bit by
  // the standard, so another library may draw other shapes.
  std::mt19937 rng(20240611);
  PointQueryIndex index;
  // An ordered map, because the scan below depends on meeting the ids in ascending order.
  std::map<PointQueryIndex::Id, RefCollider> reference;
  // Gives the same collider to both sides; changing one without the other would break the
  // comparison.
  auto place = [&](PointQueryIndex::Id id) {
    const ColliderShape shape = randomShape(rng);
    const Placement2D placement = randomPlacement(rng);
    const int layer = int(rng() % 4);
    index.set(id, shape, placement, layer);
    reference[id] = toWorld(shape, placement, layer);
  };
  // Ids are drawn from 1000, so some repeat and replace an earlier collider.
  for (PointQueryIndex::Id id = 0; id < 300; ++id) place(rng() % 1000);
  for (int change = 0; change < 600; ++change) {
    const PointQueryIndex::Id id = rng() % 1000;
    if (rng() % 4 == 0) {
      // The id may be absent, in which case both sides have to ignore the call.
      index.remove(id);
      reference.erase(id);
    } else {
      place(id);
    }
  }
  ASSERT_EQ(index.size(), reference.size());

  // Reaches 3 units past the square that holds the positions, so points at the rim and outside the
  // crowd are asked for as well.
  std::uniform_real_distribution<float> coordinate(-3, 33);
  // Skip nothing, skip layer 2, and skip layers 0, 1 and 3 so that only layer 2 remains.
  const std::uint32_t masks[] = {0, kPlacedLayerMask, 0b1011};
  int compared = 0, hits = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vec2 point{coordinate(rng), coordinate(rng)};
    const std::uint32_t mask = masks[i % 3];
    std::optional<PointQueryIndex::Id> expected;
    bool callable = true;
    for (const auto& [id, c] : reference) {  // ascending ids: the first inside one wins
      if ((mask >> c.layer) & 1u) continue;
      // The margin is far above the float rounding to be expected at coordinates of about 30, so a
      // point that is judged should get the same answer from the index.
      const Verdict v = classify(c, point, 1e-3);
      if (v == Verdict::TooCloseToCall) callable = false;
      // The scan ends at the first collider that is not clearly missed. If that one is too close
      // to call, the right answer is unknown, and the point is dropped rather than credited to a
      // later id.
      if (v != Verdict::Outside) {
        if (v == Verdict::Inside) expected = id;
        break;
      }
    }
    if (!callable) continue;
    ++compared;
    if (expected) ++hits;
    ASSERT_EQ(index.colliderAt(point, mask), expected)
        << "at " << point.x << ", " << point.y << " skipping " << mask;
  }
  // The scan must have decided almost every point, and the board must be crowded enough that
  // plenty of them land on a collider.
  EXPECT_GT(compared, 3900);
  // Agreement on empty space alone would prove little, so at least a quarter or so of the points
  // must find a collider.
  EXPECT_GT(hits, 1000);
}

}  // namespace
}  // namespace pa
