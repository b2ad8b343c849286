#include "coverage.h"

#include <stdexcept>

namespace boardtool {

void simplifyCoverage(std::vector<Region>& regions, double tolerance) {
  std::vector<Geom> borders;
  for (const Region& r : regions)
    borders.push_back(own(GEOSBoundary_r(geos(), r.geom.get()), "boundary"));
  Geom all = collection(std::move(borders));
  Geom noded = own(GEOSUnaryUnionPrec_r(geos(), all.get(), kGrid), "noding");
  Geom edges = own(GEOSLineMerge_r(geos(), noded.get()), "line merge");
  Geom simple = own(GEOSTopologyPreserveSimplify_r(geos(), edges.get(), tolerance), "simplify");
  // Each edge keeps its own shape, but two simplified edges may now cross (a coast over the
  // coast of an island off it). Without a node at the crossing, polygonizing would drop every
  // face that such an edge bounds, so a whole region could vanish: node them again.
  Geom renoded = own(GEOSUnaryUnionPrec_r(geos(), simple.get(), kGrid), "noding again");
  const GEOSGeometry* input[] = {renoded.get()};
  Geom faces = own(GEOSPolygonize_r(geos(), input, 1), "polygonize");

  std::vector<const GEOSPreparedGeometry*> prepared;
  std::vector<Box> boxes;
  for (const Region& r : regions) {
    prepared.push_back(GEOSPrepare_r(geos(), r.geom.get()));
    boxes.push_back(envelope(r.geom.get()));
  }
  // A face goes to the region that holds most of it; one that is mostly outside every region
  // is sea, a lake or a sliver between simplified coasts.
  std::vector<std::vector<Geom>> owned(regions.size());
  for (Geom& face : polygons(faces.get())) {
    const Box fb = envelope(face.get());
    const double faceArea = area(face.get());
    size_t best = regions.size();
    double most = 0;
    for (size_t i = 0; i < regions.size(); ++i) {
      if (!boxes[i].intersects(fb) ||
          GEOSPreparedIntersects_r(geos(), prepared[i], face.get()) != 1)
        continue;
      const double a = GEOSPreparedContains_r(geos(), prepared[i], face.get()) == 1
                           ? faceArea
                           : area(intersect(regions[i].geom.get(), face.get()).get());
      if (a > most) {
        most = a;
        best = i;
      }
      if (a >= faceArea * 0.999) break;
    }
    if (best < regions.size() && most >= 0.5 * faceArea) owned[best].push_back(std::move(face));
  }
  for (auto* p : prepared) GEOSPreparedGeom_destroy_r(geos(), p);

  // A region that the simplification would shrink to under half (a tiny coastal territory
  // smaller than the tolerance) keeps its own outline, cut out of its neighbours.
  std::vector<Geom> merged(regions.size());
  for (size_t i = 0; i < regions.size(); ++i)
    if (!owned[i].empty()) merged[i] = uniteAll(std::move(owned[i]));
  for (size_t i = 0; i < regions.size(); ++i) {
    const double was = area(regions[i].geom.get());
    if (merged[i] && area(merged[i].get()) >= 0.5 * was) continue;
    merged[i] = clone(regions[i].geom.get());
    for (size_t k = 0; k < regions.size(); ++k)
      if (k != i && merged[k] && envelope(merged[k].get()).intersects(boxes[i]))
        merged[k] = polygonal(subtract(merged[k].get(), merged[i].get()));
  }
  std::vector<Region> out;
  for (size_t i = 0; i < regions.size(); ++i) {
    if (!merged[i] || isEmpty(merged[i].get())) continue;
    out.push_back({regions[i].name, std::move(merged[i]), regions[i].inset, regions[i].group});
  }
  regions = std::move(out);
}

}  // namespace boardtool
