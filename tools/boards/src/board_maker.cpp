#include "board_maker.h"

#include "board_checks.h"
#include "controls_corner.h"
#include "coverage.h"
#include "piece_names.h"
#include "region_check.h"

namespace boardtool {

namespace {
constexpr double kLeastShrink = 0.7;
constexpr double kMostWidening = 1.1;  // how much the camera may widen for the scattered pieces
}  // namespace

namespace {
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
                  double shrink, const Box& extentPerScale, double mostWidening, bool& tooWide) {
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
  simplifyCoverage(regions, kSimplifyTolerance);
  b.sourceRegions = static_cast<int>(regions.size());
  const RegionAreas simplified = regionAreas(regions);
  std::vector<std::string> lost =
      lostRegions("simplification", source, simplified, kMaxRegionLoss, kSimplifyTolerance);
  std::vector<Region> simple;
  for (const Region& r : regions) simple.push_back({r.name, clone(r.geom.get()), r.inset, r.group});

  Partition partition(std::move(regions));
  partition.mergeEnclaves(config.enclaveShare, config.enclaveBorderShare);
  for (auto& f :
       lostRegions("enclave merging", simplified, regionAreasIn(simple, partition.pieces())))
    lost.push_back(std::move(f));
  // First boards have a handful of pieces: there small islands join the nearest piece.
  const bool joinSmallIslands = id.board == 0;
  partition.cutTo(pa::boards::boardSpec(id).pieces, joinSmallIslands);
  b.pieces = std::move(partition.pieces());
  for (auto& f : lostRegions("merging and cutting", simplified, regionAreasIn(simple, b.pieces)))
    lost.push_back(std::move(f));
  for (auto& f : gluedIslands(simple, b.pieces, joinSmallIslands ? kSmallRatio : 0))
    lost.push_back(std::move(f));
  b.notes = partition.seaJoins();
  b.names = namePieces(simple, b.pieces);
  for (size_t i = 0; i < b.names.size(); ++i)
    if (b.names[i].empty()) lost.push_back("piece " + std::to_string(i + 1) + " has no name");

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
}  // namespace

Board makeBoard(const CountryMap& map, const CountryConfig& config, pa::boards::BoardId id) {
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
    Board b =
        makeBoardAt(map, config, id, shrink, extentPerScale, last ? 1e9 : kMostWidening, tooWide);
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

}  // namespace boardtool
