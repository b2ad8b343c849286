// The boards tool's geometry steps on tiny fixtures: cutting to an exact piece count, shared
// borders through simplification, islands and far-off land, the checks that no region is lost
// and no island glued to a far piece, piece names, colours, triangles, the board layout and
// the GeoPackage geometry header.
//
// The tool is built only with PA_BUILD_TOOLS; without it this file has nothing to test.
#if __has_include("partition.h")
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "board_layout.h"
#include "colouring.h"
#include "controls_corner.h"
#include "country_config.h"
#include "country_map.h"
#include "coverage.h"
#include "gpkg_source.h"
#include "partition.h"
#include "piece_names.h"
#include "piece_shapes.h"
#include "region_check.h"
#include "test_support.h"

namespace boardtool {
namespace {

Geom box(double x0, double y0, double x1, double y1) {
  return rectangle({x0, y0, x1, y1});
}

Region region(std::string name, Geom g) {
  return {std::move(name), std::move(g), false, {}};
}

double unionArea(const std::vector<Piece>& pieces) {
  std::vector<Geom> all;
  for (const Piece& p : pieces) all.push_back(clone(p.geom.get()));
  return area(uniteAll(std::move(all)).get());
}

// A row of four unit squares, a 3x1 bar and a U-shaped region with a bay, side by side.
std::vector<Region> fixtureRegions() {
  std::vector<Region> rs;
  for (int i = 0; i < 4; ++i)
    rs.push_back(region("square " + std::to_string(i), box(i, 0, i + 1, 1)));
  rs.push_back(region("bar", box(0, 1, 4, 1.5)));
  Geom u = subtract(box(4, 0, 7, 3).get(), box(5, 1, 6, 3.5).get());
  rs.push_back(region("u", std::move(u)));
  return rs;
}

TEST(BoardsToolPartition, CutsToExactlyTheCountWithoutLosingOrOverlappingLand) {
  for (int count : {1, 2, 3, 6, 9, 17, 30}) {
    Partition p(fixtureRegions());
    const double land = p.totalArea();
    p.cutTo(count);
    ASSERT_EQ(static_cast<int>(p.pieces().size()), count);
    EXPECT_NEAR(p.totalArea(), land, 1e-6 * land) << count;
    EXPECT_NEAR(unionArea(p.pieces()), land, 1e-6 * land) << count << " pieces overlap";
    for (const Piece& piece : p.pieces()) EXPECT_GT(piece.area, 0) << count;
  }
}

TEST(BoardsToolPartition, FragmentsCutOffByABayJoinAPieceTheyTouch) {
  Partition p(fixtureRegions());
  p.cutTo(12);
  const auto& pieces = p.pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto parts = polygons(pieces[i].geom.get());
    // Every part but the largest would have to be an island: here there are none.
    EXPECT_EQ(parts.size(), 1u) << "piece " << i;
  }
}

TEST(BoardsToolPartition, AnEnclaveJoinsTheRegionAroundIt) {
  std::vector<Region> rs;
  rs.push_back(region("state", subtract(box(0, 0, 10, 10).get(), box(4, 4, 5, 5).get())));
  rs.push_back(region("capital", box(4, 4, 5, 5)));
  rs.push_back(region("coast", box(10, 0, 11, 10)));
  Partition p(std::move(rs));
  p.mergeEnclaves(0.05, 0.6);
  ASSERT_EQ(p.pieces().size(), 2u);
  EXPECT_EQ(p.pieces()[0].regions, (std::vector<std::string>{"state", "capital"}));
}

TEST(BoardsToolCoverage, NeighboursKeepOneBorderThroughSimplification) {
  // Two squares sharing a finely zig-zagged border.
  Ring left{{0, 0}}, right{{2, 0}, {2, 1}};
  std::vector<Point> border;
  for (int i = 0; i <= 100; ++i) border.push_back({1 + 0.002 * ((i % 2) ? 1 : -1), i / 100.0});
  border.front().x = 1;
  border.back().x = 1;
  for (const Point& q : border) left.push_back(q);
  left.push_back({0, 1});
  for (auto it = border.rbegin(); it != border.rend(); ++it) right.push_back(*it);
  std::vector<Region> rs;
  rs.push_back(region("left", polygonFromRings({left})));
  rs.push_back(region("right", polygonFromRings({right})));
  ASSERT_TRUE(GEOSisValid_r(geos(), rs[1].geom.get()));
  simplifyCoverage(rs, 0.01);
  ASSERT_EQ(rs.size(), 2u);
  const double a = area(rs[0].geom.get()), b = area(rs[1].geom.get());
  EXPECT_NEAR(a + b, 2.0, 1e-6);
  EXPECT_NEAR(area(unite(rs[0].geom.get(), rs[1].geom.get()).get()), 2.0, 1e-6);  // no overlap
  EXPECT_NEAR(sharedBorder(rs[0].geom.get(), rs[1].geom.get()), 1.0, 1e-3);       // straightened
  EXPECT_LT(GEOSGetNumCoordinates_r(geos(), rs[0].geom.get()), 10);
}

TEST(BoardsToolCountryMap, DropsSmallIslandsAndFarLandUnlessKept) {
  struct Case {
    const char* keep;
    bool farKept;
  };
  for (const Case c : {Case{"", false}, Case{"far isle", true}}) {
    std::vector<Region> rs;
    rs.push_back(region("main", box(0, 0, 1000, 1000)));
    rs.push_back(region("speck", box(1010, 0, 1012, 2)));           // 4 of a million: too small
    rs.push_back(region("near isle", box(1020, 500, 1060, 540)));   // near: stays
    rs.push_back(region("far isle", box(3000, 3000, 3050, 3050)));  // far and small
    CountryConfig config;
    if (*c.keep) config.keepFar.insert(c.keep);
    std::vector<std::string> notes;
    std::vector<std::string> failures;
    dropSmallAndFarLand(rs, config, notes, failures);
    std::vector<std::string> names;
    for (const Region& r : rs) names.push_back(r.name);
    std::vector<std::string> want{"main", "near isle"};
    if (c.farKept) want.push_back("far isle");
    EXPECT_EQ(names, want) << c.keep;
    // A region that would go whole is a failure naming it, unless it is kept.
    std::string said;
    for (const auto& f : failures) said += f + "\n";
    EXPECT_NE(said.find("speck would be left out whole"), std::string::npos) << said;
    EXPECT_EQ(said.find("far isle") != std::string::npos, !c.farKept) << said;
  }
}

TEST(BoardsToolRegionCheck, ARegionDroppedOrShrunkByAStepFailsByName) {
  std::vector<Region> before;
  before.push_back(region("Gujarat", box(0, 0, 10, 10)));
  before.push_back(region("Goa", box(10, 0, 11, 1)));
  before.push_back(region("Kerala", box(10, 1, 12, 10)));
  std::vector<Region> after;
  after.push_back(region("Gujarat", box(0, 0, 10, 9.9)));  // 1 %: within the allowance
  after.push_back(region("Kerala", box(10, 1, 12, 9)));    // 11 %
  const auto lost = lostRegions("simplification", regionAreas(before), regionAreas(after));
  EXPECT_EQ(lost, (std::vector<std::string>{"simplification: Goa lost all of its land",
                                            "simplification: Kerala lost 11.1 % of its land"}));
  // A strip the tolerance wide along a small region's coast is allowed; a vanished one never.
  EXPECT_EQ(lostRegions("s", regionAreas(before), regionAreas(after), 0.02, 0.5).size(), 1u);
}

TEST(BoardsToolCoverage, ARegionSmallerThanTheToleranceKeepsItsOutline) {
  std::vector<Region> rs;
  rs.push_back(region("west", box(0, 0, 1, 1)));
  rs.push_back(region("east", box(1, 0, 2, 1)));
  rs.push_back(region("enclave", box(0.995, 0.5, 1.003, 0.508)));  // narrower than 0.01
  rs[0].geom = subtract(rs[0].geom.get(), rs[2].geom.get());
  rs[1].geom = subtract(rs[1].geom.get(), rs[2].geom.get());
  simplifyCoverage(rs, 0.01);
  ASSERT_EQ(rs.size(), 3u);
  EXPECT_EQ(rs[2].name, "enclave");
  EXPECT_NEAR(area(rs[2].geom.get()), 0.008 * 0.008, 1e-9);
  std::vector<Geom> all;
  for (const Region& r : rs) all.push_back(clone(r.geom.get()));
  EXPECT_NEAR(area(uniteAll(std::move(all)).get()), 2.0, 1e-6);  // no overlap, no gap
}

// Two neighbours on a mainland and an island region off it.
std::vector<Region> mainlandAndIsland() {
  std::vector<Region> rs;
  rs.push_back(region("Texas", box(0, 0, 4, 4)));
  rs.push_back(region("Oklahoma", box(0, 4, 4, 5)));
  rs.push_back(region("Hawaii", box(8, 0, 8.5, 0.5)));
  return rs;
}

Piece pieceOf(std::vector<std::string> names, Geom g) {
  Piece p{std::move(names), std::move(g), 0, {}};
  p.area = area(p.geom.get());
  return p;
}

TEST(BoardsToolIslands, AnIslandRegionStaysApartUnlessTheCountForcesAJoin) {
  // Cutting: the island is the smallest, but it merges with nobody while neighbours can.
  Partition p(mainlandAndIsland());
  p.cutTo(2);
  ASSERT_EQ(p.pieces().size(), 2u);
  for (const Piece& piece : p.pieces())
    EXPECT_TRUE(piece.regions == std::vector<std::string>{"Hawaii"} ||
                std::find(piece.regions.begin(), piece.regions.end(), "Hawaii") ==
                    piece.regions.end());
  EXPECT_TRUE(p.seaJoins().empty());
  Partition one(mainlandAndIsland());
  one.cutTo(1);
  EXPECT_EQ(one.seaJoins().size(), 1u);

  // Checking: the island glued to a piece it shares no border with fails, named; the same
  // join is fine where one piece is all the board has.
  const auto rs = mainlandAndIsland();
  std::vector<Piece> glued;
  glued.push_back(pieceOf({"Texas", "Hawaii"}, unite(box(0, 0, 4, 4).get(), rs[2].geom.get())));
  glued.push_back(pieceOf({"Oklahoma"}, box(0, 4, 4, 5)));
  EXPECT_EQ(
      gluedIslands(rs, glued),
      (std::vector<std::string>{"piece 1 joins places that share no border (Texas and Hawaii)"}));
  std::vector<Piece> apart;
  apart.push_back(pieceOf({"Texas", "Oklahoma"}, box(0, 0, 4, 5)));
  apart.push_back(pieceOf({"Hawaii"}, clone(rs[2].geom.get())));
  EXPECT_TRUE(gluedIslands(rs, apart).empty());
  std::vector<Piece> all;
  all.push_back(
      pieceOf({"Texas", "Oklahoma", "Hawaii"}, unite(box(0, 0, 4, 5).get(), rs[2].geom.get())));
  EXPECT_TRUE(gluedIslands(rs, all).empty());
  // A small island may join on a board that allows it (a first board of a few pieces).
  EXPECT_TRUE(gluedIslands(rs, glued, kSmallRatio).empty());
}

TEST(BoardsToolNames, PiecesAreNamedAfterTheirRegionsOrTheCutPartOfOne) {
  EXPECT_EQ(joinNames({"Texas"}), "Texas");
  EXPECT_EQ(joinNames({"Texas", "Oklahoma"}), "Texas and Oklahoma");
  EXPECT_EQ(joinNames({"Texas", "Oklahoma", "Kansas"}), "Texas, Oklahoma and Kansas");
  EXPECT_EQ(joinNames({"A", "B", "C", "D", "E", "F"}), "A, B, C and 3 more");

  const auto rs = mainlandAndIsland();
  std::vector<Piece> pieces;
  pieces.push_back(pieceOf({"Texas"}, box(0, 2, 4, 4)));
  pieces.push_back(pieceOf({"Texas"}, box(0, 0, 4, 2)));
  pieces.push_back(pieceOf({"Oklahoma", "Hawaii"}, unite(box(0, 4, 4, 5).get(), rs[2].geom.get())));
  EXPECT_EQ(namePieces(rs, pieces),
            (std::vector<std::string>{"Texas (north)", "Texas (south)", "Oklahoma and Hawaii"}));
}

TEST(BoardsToolColours, NeighboursDifferAndFewPiecesAllDiffer) {
  const std::vector<std::vector<int>> chain = {{1}, {0, 2}, {1}};
  EXPECT_TRUE(colourFailures(chain, colourPieces(chain)).empty());
  const auto colours = colourPieces(chain);
  EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), 3u);  // they may touch at start
  EXPECT_EQ(colourFailures(chain, {0, 0, 1}),
            (std::vector<std::string>{"pieces 1 and 2 are neighbours of one colour",
                                      "pieces 1 and 2 share a colour on a board of few pieces"}));
  EXPECT_EQ(colourFailures(chain, {0, 1, 0}),
            (std::vector<std::string>{"pieces 1 and 3 share a colour on a board of few pieces"}));
}

TEST(BoardsToolShapes, TrianglesCoverAPolygonWithAHoleAndTheColliderFitsAFinger) {
  Geom ring = subtract(box(0, 0, 4, 4).get(), box(1, 1, 3, 3).get());
  const auto tris = triangulate(ring.get());
  EXPECT_EQ(tris.size() % 3, 0u);
  EXPECT_NEAR(trianglesArea(tris), 12.0, 1e-9);

  // A speck of land far smaller than a finger still gets a finger-sized collider.
  Geom speck = box(5, 5, 5.05, 5.05);
  const PieceShape s = shapePiece(speck.get());
  EXPECT_NEAR(s.home.x, 5.025, 1e-3);
  std::vector<Geom> parts;
  for (const Ring& r : s.collider) parts.push_back(polygonFromRings({r}));
  Geom hit = uniteAll(std::move(parts));
  Geom disc = circle({0, 0}, kMinColliderRadius * 0.97, 4);
  EXPECT_TRUE(GEOSContains_r(geos(), hit.get(), disc.get()));
}

TEST(BoardsToolLayout, TheMapKeepsClearOfTheScatterRangeAndTheControlsAndEverythingIsInView) {
  struct Case {
    const char* what;
    pa::boards::BoardSpec scatter;
    bool standardView;
  };
  // The view moves to hold a range rather than growing; only a range larger than the standard
  // view makes it higher.
  const Box wide{0, 0, 2000, 1000};  // a map twice as wide as high, in metres
  for (const Case& c : {Case{"common first-board range", {4, 3, 5.5f, 1.5f, -2}, true},
                        Case{"far to the right", {7, 6.67f, 12, 3, -3.51f}, true},
                        Case{"above the view", {46, -6, 5.3f, 6.8f, 6.8f}, true},
                        Case{"a line through the middle", {52, -0.25f, -0.25f, 3.5f, -3.5f}, true},
                        Case{"a stack on one point", {20, 4.5f, 4.5f, -1, -1}, true},
                        Case{"higher than the standard view", {20, 0, 2, -6, 6}, false}}) {
    const BoardLayout l = layOutBoard(c.scatter, wide);
    const Box corner = controlsCornerInView(l.view);
    EXPECT_FALSE(corner.intersects(l.scatter.expanded(kScatterMargin))) << c.what;
    EXPECT_FALSE(corner.intersects(l.area)) << c.what;
    EXPECT_TRUE(l.view.contains(corner)) << c.what;
    EXPECT_EQ(l.orthographicSize == kDefaultOrthographicSize, c.standardView) << c.what;
    EXPECT_TRUE(l.view.contains(l.scatter.expanded(kScatterMargin))) << c.what;
    EXPECT_TRUE(l.view.contains(l.area)) << c.what;
    EXPECT_FALSE(l.area.intersects(l.scatter)) << c.what;
    EXPECT_NEAR(l.area.width() / l.area.height(), 2.0, 1e-6) << c.what;
  }
}

TEST(BoardsToolLayout, EveryPieceStartsWholeInViewAfterTheCameraWidens) {
  // A range along the top edge of the standard view, and pieces reaching 2 units up.
  const pa::boards::BoardSpec board{20, -4, 4, 4.2f, 4.2f};
  BoardLayout l = layOutBoard(board, {0, 0, 2000, 1000});
  const Box extents{-1, -1, 1, 2};
  EXPECT_LT(shrinkToFit(l, extents), 1);
  EXPECT_FALSE(l.view.contains(startReach(l.scatter, extents)));
  const Box mapBefore = l.area;
  widenViewToShow(l, startReach(l.scatter, extents));
  EXPECT_TRUE(l.view.contains(startReach(l.scatter, extents)));
  EXPECT_TRUE(l.view.contains(mapBefore));
  EXPECT_NEAR(l.view.width() / l.view.height(), kAspect, 1e-9);
  EXPECT_NEAR(l.orthographicSize * 2, l.view.height(), 1e-9);
  EXPECT_GE(shrinkToFit(l, extents), 1);
  EXPECT_GT(colliderRadius(l), kMinColliderRadius);  // as large on the screen as before
}

TEST(BoardsToolSource, ReadsGeoPackageGeometryHeadersAndRefusesOthers) {
  Geom square = box(0, 0, 1, 1);
  GEOSWKBWriter* w = GEOSWKBWriter_create_r(geos());
  size_t n = 0;
  unsigned char* wkb = GEOSWKBWriter_write_r(geos(), w, square.get(), &n);
  GEOSWKBWriter_destroy_r(geos(), w);
  // "GP", version 0, flags: little-endian header with an xy envelope (code 1), SRS 4326.
  std::vector<unsigned char> blob{'G', 'P', 0, 0x03, 0xE6, 0x10, 0, 0};
  blob.resize(blob.size() + 32, 0);
  blob.insert(blob.end(), wkb, wkb + n);
  GEOSFree_r(geos(), wkb);
  Geom read = readGeoPackageGeometry(blob.data(), blob.size());
  EXPECT_DOUBLE_EQ(area(read.get()), 1.0);
  blob[0] = 'X';
  EXPECT_THROW(readGeoPackageGeometry(blob.data(), blob.size()), std::runtime_error);
  const unsigned char shortBlob[] = {'G', 'P', 0};
  EXPECT_THROW(readGeoPackageGeometry(shortBlob, sizeof shortBlob), std::runtime_error);
}

TEST(BoardsToolConfig, AnUnknownKeyNamesTheFileAndTheCountry) {
  pa::test::TempDir dir;
  const auto path = (dir.path() / "countries.json").string();
  std::ofstream(path) << R"({"countries": {"UK": {"source": "United Kingdom", "exclud": []}}})";
  try {
    Config::load(path);
    FAIL() << "accepted an unknown key";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("countries.UK: unknown key \"exclud\""),
              std::string::npos);
  }
  std::ofstream(path) << R"({"countries": {"UK": {"source": "United Kingdom"}}})";
  EXPECT_EQ(Config::load(path).country("UK").source, "United Kingdom");
  EXPECT_EQ(Config::load(path).country("Chad").source, "Chad");
}

}  // namespace
}  // namespace boardtool
#endif
