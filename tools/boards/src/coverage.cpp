#include "coverage.h"

#include <stdexcept>

namespace boardtool {

namespace {
Point pointIn(const GEOSGeometry* g) {
  Geom p = own(GEOSPointOnSurface_r(geos(), g), "point on surface");
  Point out;
  GEOSGeomGetX_r(geos(), p.get(), &out.x);
  GEOSGeomGetY_r(geos(), p.get(), &out.y);
  return out;
}
}  // namespace

void simplifyCoverage(std::vector<Region>& regions, double tolerance) {
  std::vector<Geom> borders;
  for (const Region& r : regions)
    borders.push_back(own(GEOSBoundary_r(geos(), r.geom.get()), "boundary"));
  Geom all = collection(std::move(borders));
  Geom noded = own(GEOSUnaryUnionPrec_r(geos(), all.get(), kGrid), "noding");
  Geom edges = own(GEOSLineMerge_r(geos(), noded.get()), "line merge");
  Geom simple = own(GEOSTopologyPreserveSimplify_r(geos(), edges.get(), tolerance), "simplify");
  const GEOSGeometry* input[] = {simple.get()};
  Geom faces = own(GEOSPolygonize_r(geos(), input, 1), "polygonize");

  std::vector<const GEOSPreparedGeometry*> prepared;
  std::vector<Box> boxes;
  for (const Region& r : regions) {
    prepared.push_back(GEOSPrepare_r(geos(), r.geom.get()));
    boxes.push_back(envelope(r.geom.get()));
  }
  std::vector<std::vector<Geom>> owned(regions.size());
  for (Geom& face : polygons(faces.get())) {
    const Point p = pointIn(face.get());
    Geom pt = own(GEOSGeom_createPointFromXY_r(geos(), p.x, p.y), "point");
    for (size_t i = 0; i < regions.size(); ++i) {
      if (!boxes[i].contains(p) || GEOSPreparedIntersects_r(geos(), prepared[i], pt.get()) != 1)
        continue;
      owned[i].push_back(std::move(face));  // a face outside every region is a lake or a gap
      break;
    }
  }
  for (auto* p : prepared) GEOSPreparedGeom_destroy_r(geos(), p);

  std::vector<Region> out;
  for (size_t i = 0; i < regions.size(); ++i) {
    if (owned[i].empty()) continue;  // simplified away: smaller than the tolerance
    out.push_back({regions[i].name, uniteAll(std::move(owned[i])), regions[i].inset});
  }
  regions = std::move(out);
}

}  // namespace boardtool
