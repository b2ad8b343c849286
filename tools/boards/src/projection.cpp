/*
 * Finds the centre of a set of regions and projects geometries about it with PROJ. Both steps take
 * degrees; landCentre's result is meant as the `centre` of projectEqualArea, and using one centre
 * for all regions keeps them in a common plane.
 */
#include "projection.h"

#include <proj.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace boardtool {

namespace {
constexpr double kDegree = M_PI / 180.0;
}

GeoCentre landCentre(const std::vector<const GEOSGeometry*>& lonLat) {
  double sx = 0, sy = 0, sLat = 0, sw = 0;
  for (const GEOSGeometry* g : lonLat) {
    for (const Geom& part : polygons(g)) {
      const Box b = envelope(part.get());
      const Point c = b.centre();
      // Area on the sphere shrinks with the cosine of latitude.
      const double w = area(part.get()) * std::cos(c.y * kDegree);
      // Longitudes are summed as weighted unit vectors: equal areas at 170 and -170 average to
      // 180, where a plain mean would give 0.
      sx += w * std::cos(c.x * kDegree);
      sy += w * std::sin(c.x * kDegree);
      sLat += w * c.y;
      sw += w;
    }
  }
  if (sw <= 0) throw std::runtime_error("no land to centre on");
  return {std::atan2(sy, sx) / kDegree, sLat / sw};
}

Geom projectEqualArea(const GEOSGeometry* lonLat, GeoCentre centre) {
  char definition[160];
  std::snprintf(definition, sizeof definition, "+proj=laea +lat_0=%.6f +lon_0=%.6f +ellps=WGS84",
                centre.lat, centre.lon);
  struct Closer {
    void operator()(PJ* p) const { proj_destroy(p); }
  };
  // The owner frees the projection even when the transform throws.
  std::unique_ptr<PJ, Closer> pj(proj_create(PJ_DEFAULT_CTX, definition));
  if (!pj) throw std::runtime_error(std::string("PROJ cannot make ") + definition);
  PJ* p = pj.get();
  return transformed(lonLat, [p](Point q) {
    // PROJ takes radians for a bare projection string like this one, and returns metres.
    PJ_COORD c = proj_coord(q.x * kDegree, q.y * kDegree, 0, 0);
    PJ_COORD r = proj_trans(p, PJ_FWD, c);
    return Point{r.xy.x, r.xy.y};
  });
}

}  // namespace boardtool
