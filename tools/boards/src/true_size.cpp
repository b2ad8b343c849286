/*
 * Corrects a list of regions in two separate ways: scaleToTrueShares enlarges those that fall
 * short of their configured share of the land, and splitFarIslands cuts distant parts off into new
 * regions. Both edit the caller's vector in place and return a sentence for each change, so an
 * empty result means nothing was altered.
 */
#include "true_size.h"

#include <cmath>
#include <cstdio>

namespace boardtool {

namespace {
Point centreOf(const GEOSGeometry* g) {
  Geom c = own(GEOSGetCentroid_r(geos(), g), "centroid");
  Point p;
  GEOSGeomGetX_r(geos(), c.get(), &p.x);
  GEOSGeomGetY_r(geos(), c.get(), &p.y);
  return p;
}
}  // namespace

std::vector<std::string> scaleToTrueShares(std::vector<Region>& regions,
                                           const CountryConfig& config) {
  std::vector<std::string> notes;
  double land = 0;
  for (const Region& r : regions) land += area(r.geom.get());
  for (Region& r : regions) {
    const auto it = config.trueShares.find(r.name);
    if (it == config.trueShares.end()) continue;
    const double own = area(r.geom.get()), share = own / land;
    // Only a shortfall beyond the tolerance is mended; a region drawn too large is never shrunk.
    if (share >= it->second * (1 - kTrueShareTolerance)) continue;
    // The others' land stays; this region grows to its share of the whole.
    const double target = it->second * (land - own) / (1 - it->second);
    // Area grows with the square of length, hence the root. With land 100, own 1 and a true share
    // of 0.1, target is 0.1 * 99 / 0.9 = 11 and k about 3.32; 11 of the new total 110 is 0.1.
    const double k = std::sqrt(target / own);
    const Point c = centreOf(r.geom.get());
    r.geom = transformed(r.geom.get(), [&](Point p) {
      return Point{c.x + (p.x - c.x) * k, c.y + (p.y - c.y) * k};
    });
    char text[200];
    std::snprintf(
        text, sizeof text,
        "drew %s at its true size, %.2f %% of the land (the data's outline holds %.2f %%)",
        r.name.c_str(), 100 * it->second, 100 * share);
    notes.push_back(text);
  }
  return notes;
}

std::vector<std::string> splitFarIslands(std::vector<Region>& regions, const NamesTable& table) {
  std::vector<std::string> notes;
  // New regions wait here because growing the vector inside the loop could invalidate r.
  std::vector<Region> added;
  for (Region& r : regions) {
    const NameRow* row = nullptr;
    for (const NameRow& n : table.rows())
      if (n.name == r.name && !n.farIslands.name.empty()) row = &n;
    if (!row) continue;
    std::vector<Geom> parts = polygons(r.geom.get());
    size_t largest = 0;
    for (size_t i = 0; i < parts.size(); ++i)
      if (area(parts[i].get()) > area(parts[largest].get())) largest = i;
    // Settled for all parts before any is moved out, since each is measured against the largest.
    // That one is never far, so near keeps at least it.
    std::vector<bool> isFar(parts.size(), false);
    for (size_t i = 0; i < parts.size(); ++i)
      isFar[i] = i != largest &&
                 distance(parts[i].get(), parts[largest].get()) >= row->farIslands.beyondMetres;
    std::vector<Geom> near, far;
    for (size_t i = 0; i < parts.size(); ++i)
      (isFar[i] ? far : near).push_back(std::move(parts[i]));
    if (far.empty()) continue;
    r.geom = multiPolygon(std::move(near));
    added.push_back({row->farIslands.name, multiPolygon(std::move(far)), r.inset, r.group});
    notes.push_back("drew " + row->farIslands.name + " (filed under " + r.name +
                    ") as a region of its own");
  }
  for (Region& r : added) regions.push_back(std::move(r));
  return notes;
}

}  // namespace boardtool
