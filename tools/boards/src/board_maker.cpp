#include "board_maker.h"

#include <cmath>
#include <cstdio>

#include "board_checks.h"
#include "controls_corner.h"
#include "coverage.h"
#include "name_checks.h"
#include "piece_names.h"
#include "region_check.h"

namespace boardtool {

namespace {
constexpr double kLeastShrink = 0.7;
// A capital on the coast may fall just off the simplified land (world units).
constexpr double kCapitalOffLand = 0.08;
constexpr double kLabelSpotTolerance = 0.01;
constexpr double kMostWidening = 1.1;  // how much the camera may widen for the scattered pieces
}  // namespace

namespace {
// The point deepest inside a piece: the centre of the largest circle in its land.
Point deepestPoint(const GEOSGeometry* piece) {
  Geom line = own(GEOSMaximumInscribedCircle_r(geos(), piece, kLabelSpotTolerance),
                  "largest inscribed circle");
  Geom centre = own(GEOSGeomGetStartPoint_r(geos(), line.get()), "circle centre");
  Point p;
  GEOSGeomGetX_r(geos(), centre.get(), &p.x);
  GEOSGeomGetY_r(geos(), centre.get(), &p.y);
  return p;
}

// The capital on the board, or a failure when it lies off the map's land.
std::optional<CapitalMark> markCapital(const CountryMap& map, const BoardLayout& layout,
                                       const std::vector<Piece>& pieces, const Capital& capital,
                                       std::vector<std::string>& failures) {
  Geom lonLat = own(GEOSGeom_createPointFromXY_r(geos(), capital.lon, capital.lat), "capital");
  Geom metres = projectEqualArea(lonLat.get(), map.centre);
  Point m;
  GEOSGeomGetX_r(geos(), metres.get(), &m.x);
  GEOSGeomGetY_r(geos(), metres.get(), &m.y);
  const Point at = layout.toWorld(m);
  Geom world = own(GEOSGeom_createPointFromXY_r(geos(), at.x, at.y), "capital");
  double nearest = 1e9;
  for (const Piece& p : pieces) nearest = std::min(nearest, distance(p.geom.get(), world.get()));
  if (nearest > kCapitalOffLand) {
    failures.push_back("the capital " + capital.name + " lies " + std::to_string(nearest) +
                       " units off the map's land");
    return std::nullopt;
  }
  return CapitalMark{capital.name, at};
}

constexpr int kMaskCells = 48;  // the land mask's cells along each side

LandMask landMask(const CountryMap& map, const Box& metres) {
  std::vector<Geom> parts;
  for (const Region& r : map.regions) parts.push_back(clone(r.geom.get()));
  const Geom land = uniteAll(std::move(parts));
  const GEOSPreparedGeometry* prepared = GEOSPrepare_r(geos(), land.get());
  LandMask mask{metres, kMaskCells, kMaskCells, {}};
  const double cw = metres.width() / kMaskCells, ch = metres.height() / kMaskCells;
  for (int y = 0; y < kMaskCells; ++y)
    for (int x = 0; x < kMaskCells; ++x) {
      const Geom cell = rectangle({metres.minX + x * cw, metres.minY + y * ch,
                                   metres.minX + (x + 1) * cw, metres.minY + (y + 1) * ch});
      mask.land.push_back(GEOSPreparedIntersects_r(geos(), prepared, cell.get()) == 1);
    }
  GEOSPreparedGeom_destroy_r(geos(), prepared);
  return mask;
}

// The board with its map drawn `shrink` times the size that fills its room.
// Where the camera would have to widen more than `mostWidening` times to start every piece
// whole in view, it stops early and leaves `tooWide` set.
Board makeBoardAt(const CountryMap& map, const CountryConfig& config, pa::boards::BoardId id,
                  const Capital* capital, bool alongMacroRegions, double shrink,
                  const Box& extentPerScale, double mostWidening, bool& tooWide) {
  Board b;
  b.id = id;
  Box metres = envelope(map.regions.at(0).geom.get());
  for (const Region& r : map.regions) metres = metres.unite(envelope(r.geom.get()));
  b.layout =
      layOutBoard(pa::boards::boardSpec(id), metres, shrink, extentPerScale, landMask(map, metres));

  std::vector<Region> regions;
  for (const Region& r : map.regions) {
    Geom world = transformed(r.geom.get(), [&](Point p) { return b.layout.toWorld(p); });
    regions.push_back({r.name, own(GEOSGeom_setPrecision_r(geos(), world.get(), kGrid, 0), "snap"),
                       r.inset, r.group});
  }
  // Every region's land is followed through the steps: none may be lost on the way.
  const RegionAreas source = regionAreas(regions);
  double land = 0;
  for (const auto& [name, r] : source) land += r.area;
  const double tolerance =
      config.simplifyTolerance > 0 ? config.simplifyTolerance : kSimplifyTolerance;
  simplifyCoverage(regions, tolerance);
  b.sourceRegions = static_cast<int>(regions.size());
  const RegionAreas simplified = regionAreas(regions);
  std::vector<std::string> lost =
      lostRegions("simplification", source, simplified, kMaxRegionLoss, tolerance);
  std::vector<Region> simple;
  for (const Region& r : regions) simple.push_back({r.name, clone(r.geom.get()), r.inset, r.group});

  Partition partition(std::move(regions));
  partition.mergeEnclaves(config.enclaveShare, config.enclaveBorderShare);
  for (auto& f :
       lostRegions("enclave merging", simplified, regionAreasIn(simple, partition.pieces())))
    lost.push_back(std::move(f));
  // First boards have a handful of pieces: there small islands join the nearest piece.
  const bool joinSmallIslands = id.board == 0;
  if (alongMacroRegions) partition.mergeWithinMacroRegions(&map.macroRegions);
  partition.cutTo(pa::boards::boardSpec(id).pieces, joinSmallIslands);
  b.pieces = std::move(partition.pieces());
  for (auto& f : lostRegions("merging and cutting", simplified, regionAreasIn(simple, b.pieces)))
    lost.push_back(std::move(f));
  // The lakes cut out stay water.
  if (!map.lakes.empty()) {
    std::vector<Geom> water, land;
    for (const Geom& w : map.lakes)
      water.push_back(transformed(w.get(), [&](Point p) { return b.layout.toWorld(p); }));
    for (const Piece& p : b.pieces) land.push_back(clone(p.geom.get()));
    const Geom lakes = uniteAll(std::move(water)), pieces = uniteAll(std::move(land));
    const double dry = area(intersect(lakes.get(), pieces.get()).get()) / area(lakes.get());
    if (dry > kMaxLakeAsLand) {
      char text[120];
      std::snprintf(text, sizeof text, "lakes: %.1f %% of the lakes' water is drawn as land",
                    100 * dry);
      lost.push_back(text);
    }
  }
  const RegionAreas held = regionAreasIn(simple, b.pieces);
  for (const auto& [name, share] : config.trueShares) {
    const auto it = held.find(name);
    const double got = it == held.end() ? 0 : it->second.area / land;
    if (std::abs(got - share) > kTrueShareTolerance * share) {
      char text[160];
      std::snprintf(text, sizeof text, "%s holds %.3f %% of the land, not %.3f %% (within %.0f %%)",
                    name.c_str(), 100 * got, 100 * share, 100 * kTrueShareTolerance);
      lost.push_back(text);
    }
  }
  for (auto& f : gluedIslands(simple, b.pieces, joinSmallIslands ? kSmallRatio : 0))
    lost.push_back(std::move(f));
  b.notes = partition.seaJoins();
  const std::string country(pa::boards::kCatalogue[id.country].scene);
  // Pieces are named by the current divisions where the regions are abolished ones.
  std::vector<Region> naming;
  for (const Region& r : map.namingRegions)
    naming.push_back({r.name,
                      transformed(r.geom.get(), [&](Point p) { return b.layout.toWorld(p); }),
                      r.inset, r.group});
  for (auto& label : labelPieces(naming.empty() ? simple : naming, b.pieces,
                                 {&map.macroRegions, country, id.board == 0 ? 2u : 4u})) {
    b.names.push_back(std::move(label.name));
    b.details.push_back(std::move(label.detail));
  }
  for (auto& f : pieceNameFailures(b.names)) lost.push_back(std::move(f));

  std::vector<std::vector<int>> neighbours(b.pieces.size());
  for (size_t i = 0; i < b.pieces.size(); ++i) {
    b.shapes.push_back(shapePiece(b.pieces[i].geom.get()));
    for (size_t j = 0; j < i; ++j) {
      const bool near = partition.border(i, j) > 0 ||
                        distance(b.pieces[i].geom.get(), b.pieces[j].geom.get()) < 0.15;
      if (!near) continue;
      neighbours[i].push_back(static_cast<int>(j));
      neighbours[j].push_back(static_cast<int>(i));
    }
  }
  // Pieces start anywhere in the scatter range: the camera shows each of them whole there.
  BoardLayout widened = b.layout;
  widenViewToShow(widened, startReach(b.layout.scatter, localBounds(b.shapes)));
  // A wider view moves the controls' corner with it: it must stay clear of the range.
  const Box corner = controlsCornerInView(widened.view);
  tooWide = widened.view.height() > mostWidening * b.layout.view.height() ||
            (mostWidening < 1e9 && corner.intersects(b.layout.scatter.expanded(kScatterMargin)));
  if (tooWide) return b;
  b.layout = widened;
  if (colliderRadius(b.layout) > kMinColliderRadius)
    for (size_t i = 0; i < b.pieces.size(); ++i)
      b.shapes[i] = shapePiece(b.pieces[i].geom.get(), colliderRadius(b.layout));
  const std::vector<int> colours = colourPieces(neighbours);
  for (int c : colours) b.colours.push_back(palette()[c]);
  for (auto& f : colourFailures(neighbours, colours)) lost.push_back(std::move(f));
  for (size_t i = 0; i < b.pieces.size(); ++i) {
    const Point deepest = deepestPoint(b.pieces[i].geom.get());
    b.labelSpots.push_back({deepest.x - b.shapes[i].home.x, deepest.y - b.shapes[i].home.y});
  }
  if (capital) b.capital = markCapital(map, b.layout, b.pieces, *capital, lost);
  std::vector<Geom> all;
  for (const Piece& p : b.pieces) all.push_back(clone(p.geom.get()));
  for (const Geom& part : polygons(uniteAll(std::move(all)).get()))
    b.silhouette.push_back(triangulate(part.get()));
  b.failures =
      checkBoard({pa::boards::boardSpec(id).pieces, land, &b.layout, &b.pieces, &b.shapes});
  b.failures.insert(b.failures.end(), map.failures.begin(), map.failures.end());
  b.failures.insert(b.failures.end(), lost.begin(), lost.end());
  return b;
}

Board makeBoardWith(const CountryMap& map, const CountryConfig& config, pa::boards::BoardId id,
                    const Capital* capital, bool alongMacroRegions) {
  // Where a large piece started at the scatter range's edge would stick out of the view, the
  // camera widens a little; where it would have to widen more than that, the map is drawn
  // smaller (its pieces cut anew), down to kLeastShrink, and past that the camera widens
  // as far as it must.
  // The first cut tells how far the pieces reach around their positions; the board is then
  // laid out again knowing it.
  double shrink = 1;
  Box extentPerScale{};
  for (int attempt = 0;; ++attempt) {
    const bool last = shrink <= kLeastShrink;
    bool tooWide = false;
    Board b = makeBoardAt(map, config, id, capital, alongMacroRegions, shrink, extentPerScale,
                          last ? 1e9 : kMostWidening, tooWide);
    if (attempt == 0) {
      const Box e = localBounds(b.shapes);
      const double s = b.layout.scale;
      extentPerScale = {e.minX / s, e.minY / s, e.maxX / s, e.maxY / s};
      continue;
    }
    if (!tooWide) return b;
    const double f = shrinkToFit(b.layout, localBounds(b.shapes));
    shrink = std::max(kLeastShrink, shrink * std::min(0.98, f * (attempt < 2 ? 1.0 : 0.95)));
  }
}

}  // namespace

Board makeBoard(const CountryMap& map, const CountryConfig& config, pa::boards::BoardId id,
                const Capital* capital) {
  // A first board is cut along the country's grouping where that makes a sound board; where
  // it does not (Russia's districts, with its lakes out, leave pieces of unconnected land), it
  // is cut as the second boards are.
  const bool first = id.board == 0 && !map.macroRegions.empty();
  Board b = makeBoardWith(map, config, id, capital, first);
  if (first && !b.failures.empty()) {
    Board plain = makeBoardWith(map, config, id, capital, false);
    if (plain.failures.empty()) return plain;
  }
  return b;
}

}  // namespace boardtool
