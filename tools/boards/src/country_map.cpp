/*
 * Turns a country's source regions into a map in metres and thins out its land. The build gathers
 * own and adopted regions, cuts the lakes, sorts the regions into main map and insets, projects
 * each group about its own centre and places the insets against the main map's box. Dropping land
 * comes last, since it compares areas and distances in metres and relies on the inset flags set
 * before it. Configured names that match no region throw, while regions that dropping would harm
 * are collected as failures.
 */
#include "country_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "projection.h"

namespace boardtool {

namespace {
constexpr double kMaxFarLoss = 0.02;  // share of a region that may go as far-off land

std::string squareKm(double squareMetres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f km²", squareMetres / 1e6);
  return text;
}

std::vector<const GEOSGeometry*> geometries(const std::vector<Region>& rs) {
  std::vector<const GEOSGeometry*> out;
  for (const Region& r : rs) out.push_back(r.geom.get());
  return out;
}

// Starts from the first geometry because a default Box would pull the origin in; at(0) throws on
// an empty list.
Box boxOf(const std::vector<Region>& rs) {
  Box b = envelope(rs.at(0).geom.get());
  for (const Region& r : rs) b = b.unite(envelope(r.geom.get()));
  return b;
}

// The prepared geometry refers to g without owning it, so g must outlive this object.
struct Prepared {
  const GEOSPreparedGeometry* p;
  explicit Prepared(const GEOSGeometry* g) : p(GEOSPrepare_r(geos(), g)) {}
  ~Prepared() { GEOSPreparedGeom_destroy_r(geos(), p); }
};
}  // namespace

// Decides by landmass, not by region: the union of all regions is split into separate pieces, and
// each is kept or dropped whole. An island shared by two regions at 0.0002 of the land each counts
// as 0.0004 and passes a limit of 0.0003.
void dropSmallAndFarLand(std::vector<Region>& regions, const CountryConfig& config,
                         std::vector<std::string>& notes, std::vector<std::string>& failures) {
  // Landmasses: the union of all regions, part by part.
  std::vector<Geom> all;
  for (const Region& r : regions) all.push_back(clone(r.geom.get()));
  const std::vector<Geom> land = polygons(uniteAll(std::move(all)).get());
  std::vector<double> landArea;
  std::vector<Box> landBox;
  double total = 0;
  for (const Geom& l : land) {
    landArea.push_back(area(l.get()));
    landBox.push_back(envelope(l.get()));
    total += landArea.back();
  }

  // Which landmass each region part lies on.
  struct PartRef {
    size_t region;
    Geom part;
    size_t land;
  };
  std::vector<PartRef> parts;
  std::vector<bool> exempt(land.size(), false);
  for (size_t i = 0; i < regions.size(); ++i) {
    for (Geom& p : polygons(regions[i].geom.get())) {
      // This point lies within the part even where a centroid would fall outside, as in a
      // crescent, so it can tell which landmass holds the part.
      Geom inside = own(GEOSPointOnSurface_r(geos(), p.get()), "point on surface");
      double x, y;
      GEOSGeomGetX_r(geos(), inside.get(), &x);
      GEOSGeomGetY_r(geos(), inside.get(), &y);
      size_t found = land.size();
      for (size_t l = 0; l < land.size() && found == land.size(); ++l)
        if (landBox[l].expanded(1).contains(Point{x, y}) &&
            GEOSIntersects_r(geos(), land[l].get(), inside.get()) == 1)
          found = l;
      if (found == land.size()) continue;  // a sliver that the union swallowed
      // One such part exempts its whole landmass, including the parts of other regions on it.
      if (regions[i].inset || config.keepFar.count(regions[i].name)) exempt[found] = true;
      parts.push_back({i, std::move(p), found});
    }
  }

  // The core: the large landmasses; land far from it is far off.
  std::vector<Geom> coreParts;
  // The largest landmass joins the core whatever its share, so the core has land even when
  // coreShare is set very high.
  const size_t largest = std::max_element(landArea.begin(), landArea.end()) - landArea.begin();
  for (size_t l = 0; l < land.size(); ++l)
    if (l == largest || landArea[l] >= config.coreShare * total)
      coreParts.push_back(clone(land[l].get()));
  Geom core = multiPolygon(std::move(coreParts));
  const Box coreBox = envelope(core.get());
  // A core box of 300 by 400 km has a diagonal of 500 km, so a farShare of 0.3 puts the limit at
  // 150 km.
  const double farDistance = config.farShare * std::hypot(coreBox.width(), coreBox.height());
  Prepared preparedCore(core.get());

  std::vector<bool> keep(land.size(), true);
  int islands = 0;
  // With the struct's values, land that is not exempt goes at a share of 0.0002, goes at 0.01 only
  // beyond farDistance, and stays at 0.03 wherever it lies.
  for (size_t l = 0; l < land.size(); ++l) {
    const double share = landArea[l] / total;
    if (exempt[l]) continue;
    if (share < config.minIslandShare) {
      keep[l] = false;
      ++islands;
      continue;
    }
    if (share >= config.farMaxShare) continue;
    double d = 0;
    GEOSPreparedDistance_r(geos(), preparedCore.p, land[l].get(), &d);
    if (d > farDistance) keep[l] = false;
  }

  std::vector<std::vector<Geom>> kept(regions.size());
  std::vector<double> farLost(regions.size(), 0);
  double smallLost = 0;
  // keep does not say why land was dropped, so its size is tested again: far-off losses are summed
  // by region, small islands in one total.
  for (PartRef& p : parts) {
    if (keep[p.land])
      kept[p.region].push_back(std::move(p.part));
    else if (landArea[p.land] >= config.minIslandShare * total)
      farLost[p.region] += area(p.part.get());
    else
      smallLost += area(p.part.get());
  }
  std::vector<Region> out;
  for (size_t i = 0; i < regions.size(); ++i) {
    const std::string who = regions[i].name.empty() ? "an unnamed region" : regions[i].name;
    // A region with nothing left is reported and omitted from the result; one that loses too much
    // far-off land is reported below but stays.
    if (kept[i].empty()) {
      failures.push_back("island dropping: " + who +
                         " would be left out whole; keep it or exclude it in countries.json");
      continue;
    }
    if (farLost[i] > kMaxFarLoss * area(regions[i].geom.get()))
      failures.push_back("island dropping: " + who +
                         " would lose far-off land; keep it or make it an inset in countries.json");
    if (farLost[i] > 0)
      notes.push_back("dropped far-off land of " + who + " (" + squareKm(farLost[i]) + ")");
    out.push_back(
        {regions[i].name, multiPolygon(std::move(kept[i])), regions[i].inset, regions[i].group});
  }
  if (islands > 0) {
    char share[64];
    std::snprintf(share, sizeof share, "%.3f %%", 100 * smallLost / total);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.3g %%", 100 * config.minIslandShare);
    notes.push_back("dropped " + std::to_string(islands) + " islands under " + limit +
                    " of the land (" + share + " of the land together)");
  }
  regions = std::move(out);
}

CountryMap buildCountryMap(const GeoPackage& source, const CountryConfig& config,
                           const std::vector<Lake>* lakes) {
  std::vector<Region> raw = source.regions(config.source);
  if (raw.empty()) throw std::runtime_error("no regions for \"" + config.source + "\"");
  CountryMap map;
  for (const Adopted& a : config.adopt) {
    std::vector<Region> theirs = source.regions(a.admin);
    std::vector<Region> taken;
    for (Region& r : theirs)
      if (a.regions.empty() ||
          std::find(a.regions.begin(), a.regions.end(), r.name) != a.regions.end())
        taken.push_back(std::move(r));
    // Comparing counts catches a name that matches nothing: three listed and two found throws.
    if (taken.empty() || (!a.regions.empty() && taken.size() != a.regions.size()))
      throw std::runtime_error("countries.json adopts a region that " + a.admin + " does not have");
    std::string names;
    for (const Region& r : taken) names += (names.empty() ? "" : ", ") + r.name;
    if (a.as.empty()) {
      for (Region& r : taken) raw.push_back(std::move(r));
      map.notes.push_back("added " + names + " (filed under " + a.admin + ")");
    } else {
      std::vector<Geom> parts;
      for (Region& r : taken) parts.push_back(std::move(r.geom));
      raw.push_back({a.as, uniteAll(std::move(parts)), false, {}});
      map.notes.push_back("added " + a.as + " (filed under " + a.admin + " as " +
                          std::to_string(taken.size()) + " regions)");
    }
  }
  if (lakes)
    for (auto& note : cutLakes(raw, *lakes, &map.lakes)) map.notes.push_back(std::move(note));
  std::map<std::string, int> insetOf;
  for (size_t i = 0; i < config.insets.size(); ++i)
    for (const auto& name : config.insets[i].regions) insetOf[name] = static_cast<int>(i);
  // Runs after adoption, so adopted regions can be named too. Without this check a misspelled name
  // would silently have no effect.
  for (const auto& names : {config.exclude, config.keepFar})
    for (const auto& n : names)
      if (std::none_of(raw.begin(), raw.end(), [&](const Region& r) { return r.name == n; }))
        throw std::runtime_error("countries.json names region \"" + n + "\" that " + config.source +
                                 " does not have");

  std::vector<Region> main;
  std::vector<std::vector<Region>> insets(config.insets.size());
  for (Region& r : raw) {
    if (config.exclude.count(r.name)) {
      map.notes.push_back("left out " + (r.name.empty() ? "an unnamed region" : r.name) +
                          " (configured)");
      continue;
    }
    auto it = insetOf.find(r.name);
    if (it == insetOf.end())
      main.push_back(std::move(r));
    else
      insets[it->second].push_back(std::move(r));
  }

  // Insets and excluded regions are already set aside, so they cannot pull the centre away from
  // the main land.
  const GeoCentre centre = landCentre(geometries(main));
  // divisionCells projects its points about this same centre, which lines them up with the
  // regions.
  map.centre = centre;
  for (Region& r : main) r.geom = projectEqualArea(r.geom.get(), centre);
  for (Geom& w : map.lakes) w = projectEqualArea(w.get(), centre);
  // Taken before insets join main, so that placing one inset does not move the frame for the next.
  const Box mainBox = boxOf(main);
  for (size_t i = 0; i < insets.size(); ++i) {
    const Inset& inset = config.insets[i];
    // An excluded region counts as missing here too, since it was never sorted into the inset.
    if (insets[i].size() != inset.regions.size())
      throw std::runtime_error("inset " + inset.label + " names a region that " + config.source +
                               " does not have");
    const GeoCentre own = landCentre(geometries(insets[i]));
    for (Region& r : insets[i]) r.geom = projectEqualArea(r.geom.get(), own);
    // The inset's box counts only its larger land: specks far out (the Northwestern Hawaiian
    // Islands) would otherwise push the inset away from its corner, and they go as islands.
    Box b = boxOf(insets[i]);
    {
      // Where no single part reaches 1 % of the inset's area, b keeps the full box computed above.
      double total = 0;
      for (const Region& r : insets[i]) total += area(r.geom.get());
      bool first = true;
      for (const Region& r : insets[i])
        for (const Geom& p : polygons(r.geom.get()))
          if (area(p.get()) >= 0.01 * total) {
            b = first ? envelope(p.get()) : b.unite(envelope(p.get()));
            first = false;
          }
    }
    const Point to{mainBox.minX + inset.atX * mainBox.width(),
                   mainBox.minY + inset.atY * mainBox.height()};
    for (Region& r : insets[i]) {
      // Scales about the lower-left corner of b, which lands on the target point. At scale 0.5, a
      // point 200 km right of b.minX ends up 100 km right of to.x.
      r.geom = transformed(r.geom.get(), [&](Point p) {
        return Point{to.x + (p.x - b.minX) * inset.scale, to.y + (p.y - b.minY) * inset.scale};
      });
      r.inset = true;
      r.group = inset.label;
      main.push_back(std::move(r));
    }
    map.notes.push_back("inset " + inset.label);
  }
  dropSmallAndFarLand(main, config, map.notes, map.failures);
  map.regions = std::move(main);
  return map;
}

}  // namespace boardtool
