#include "division_cells.h"

#include <algorithm>
#include <stdexcept>

namespace boardtool {

namespace {
constexpr double kMostOffshore = 20e3;  // metres
}  // namespace

std::vector<Region> divisionCells(const CountryMap& map, const NamesTable& table) {
  std::vector<Region> out;
  bool any = false;
  for (const Region& r : map.regions) {
    const NameRow* row = nullptr;
    for (const NameRow& n : table.rows())
      if (n.name == r.name && !n.divisions.empty()) row = &n;
    if (!row || r.inset) {
      out.push_back({r.name, clone(r.geom.get()), r.inset, r.group});
      continue;
    }
    any = true;
    std::vector<Geom> points;
    for (const Division& d : row->divisions) {
      Geom lonLat = own(GEOSGeom_createPointFromXY_r(geos(), d.at.x, d.at.y), "point");
      Geom p = projectEqualArea(lonLat.get(), map.centre);
      // A coastal centre (Mombasa's island) may lie just off the data's simplified coast.
      if (GEOSContains_r(geos(), r.geom.get(), p.get()) != 1 &&
          distance(r.geom.get(), p.get()) > kMostOffshore)
        throw std::runtime_error("names table: the centre of " + d.name + " lies outside " +
                                 r.name);
      points.push_back(std::move(p));
    }
    if (points.size() == 1) {
      out.push_back({row->divisions[0].name, clone(r.geom.get()), r.inset, r.group});
      continue;
    }
    const Geom sites = collection(std::move(points));
    const Geom cells =
        own(GEOSVoronoiDiagram_r(geos(), sites.get(), r.geom.get(), 0, 0), "voronoi");
    // The cells come in no set order: each goes to the division whose centre it holds.
    const int n = GEOSGetNumGeometries_r(geos(), cells.get());
    for (int i = 0; i < n; ++i) {
      const GEOSGeometry* cell = GEOSGetGeometryN_r(geos(), cells.get(), i);
      for (const Division& d : row->divisions) {
        Geom lonLat = own(GEOSGeom_createPointFromXY_r(geos(), d.at.x, d.at.y), "point");
        Geom p = projectEqualArea(lonLat.get(), map.centre);
        if (GEOSContains_r(geos(), cell, p.get()) != 1) continue;
        out.push_back({d.name, polygonal(intersect(cell, r.geom.get())), r.inset, r.group});
        break;
      }
    }
  }
  if (!any) return {};
  // A division made of cells of several regions, or of a cell and a whole region (Koshi), is
  // one outline.
  std::vector<Region> joined;
  for (Region& r : out) {
    auto it = std::find_if(joined.begin(), joined.end(),
                           [&](const Region& j) { return j.name == r.name && j.inset == r.inset; });
    if (it == joined.end())
      joined.push_back(std::move(r));
    else
      it->geom = unite(it->geom.get(), r.geom.get());
  }
  return joined;
}

}  // namespace boardtool
