#include "region_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace boardtool {

RegionAreas regionAreas(const std::vector<Region>& regions) {
  RegionAreas out;
  for (const Region& r : regions) {
    out[r.name].area += area(r.geom.get());
    out[r.name].perimeter += length(r.geom.get());
  }
  return out;
}

RegionAreas regionAreasIn(const std::vector<Region>& regions, const std::vector<Piece>& pieces) {
  std::vector<Box> boxes;
  for (const Piece& p : pieces) boxes.push_back(envelope(p.geom.get()));
  RegionAreas out;
  for (const Region& r : regions) {
    double& a = out[r.name].area;
    const Box rb = envelope(r.geom.get());
    for (size_t i = 0; i < pieces.size(); ++i)
      if (boxes[i].intersects(rb)) a += area(intersect(r.geom.get(), pieces[i].geom.get()).get());
  }
  return out;
}

std::vector<std::string> lostRegions(const std::string& step, const RegionAreas& before,
                                     const RegionAreas& after, double maxLoss, double edgeWidth) {
  std::vector<std::string> out;
  for (const auto& [name, land] : before) {
    const double was = land.area;
    if (was <= 0) continue;
    const auto it = after.find(name);
    const double now = it == after.end() ? 0 : it->second.area;
    const double allowed = std::max(maxLoss * was, edgeWidth * land.perimeter / 2);
    if (now > 0 && was - now <= allowed) continue;
    const std::string who = name.empty() ? "an unnamed region" : name;
    if (now <= 0) {
      out.push_back(step + ": " + who + " lost all of its land");
    } else {
      char share[32];
      std::snprintf(share, sizeof share, "%.1f %%", 100 * (1 - now / was));
      out.push_back(step + ": " + who + " lost " + share + " of its land");
    }
  }
  return out;
}

}  // namespace boardtool
