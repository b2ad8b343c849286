/*
 * Builds one label per piece by intersecting the piece with the source regions. What it holds of a
 * region is filtered by share, given a compass word if the region is cut, and sorted by area
 * before joinNames turns the list into text. Duplicate labels are numbered in a last pass, because
 * that needs the finished labels of all pieces.
 */
#include "piece_names.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace boardtool {

namespace {
constexpr double kNamedShare = 0.03;  // a region named in a piece holds this share of it ...
constexpr double kWholeShare = 0.95;  // ... and the piece holds it whole from this share on

Point centroid(const GEOSGeometry* g) {
  Geom c = own(GEOSGetCentroid_r(geos(), g), "centroid");
  Point p;
  GEOSGeomGetX_r(geos(), c.get(), &p.x);
  GEOSGeomGetY_r(geos(), c.get(), &p.y);
  return p;
}

// Where `part` lies in `whole`: "north", "south-west", ... or "centre".
std::string compass(const GEOSGeometry* part, const GEOSGeometry* whole) {
  const Point a = centroid(whole), b = centroid(part);
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (std::hypot(dx, dy) < 0.15 * std::sqrt(area(whole))) return "centre";
  static const char* const kWords[] = {"east", "north-east", "north", "north-west",
                                       "west", "south-west", "south", "south-east"};
  const double turns = std::atan2(dy, dx) / (2 * M_PI);
  // atan2 gives -0.5 to 0.5 turns, so adding 8 keeps the value positive for the modulo. Due south
  // is -0.25 turns: -2 + 8 = 6, the index of "south".
  const int sector = static_cast<int>(std::lround(turns * 8 + 8)) % 8;
  return kWords[sector];
}
}  // namespace

std::string joinNames(const std::vector<std::string>& names, size_t most) {
  if (names.empty()) return {};
  // The count takes one slot, so 5 names at a `most` of 4 give three names and "2 more". `most`
  // must be at least 1.
  if (names.size() > most) {
    std::vector<std::string> first(names.begin(), names.begin() + static_cast<long>(most - 1));
    std::string out;
    for (const auto& n : first) out += (out.empty() ? "" : ", ") + n;
    return out + " and " + std::to_string(names.size() - first.size()) + " more";
  }
  std::string out = names[0];
  for (size_t i = 1; i < names.size(); ++i)
    out += (i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

std::vector<std::string> namePieces(const std::vector<Region>& regions,
                                    const std::vector<Piece>& pieces) {
  std::vector<std::string> out;
  for (const Piece& piece : pieces) {
    const Box pb = envelope(piece.geom.get());
    struct Held {
      double area;
      std::string name;
    };
    std::vector<Held> held;
    for (const Region& r : regions) {
      if (r.name.empty() || !envelope(r.geom.get()).intersects(pb)) continue;
      Geom part = polygonal(intersect(r.geom.get(), piece.geom.get()));
      const double a = area(part.get()), whole = area(r.geom.get());
      // Dropped only when minor for both sides: in a piece of 100, 2 units of a region of 50 go
      // unnamed, but a region of 2 held whole is named.
      if (a < kNamedShare * piece.area && a < 0.5 * whole) continue;
      std::string name = r.name;
      if (a < kWholeShare * whole) name += " (" + compass(part.get(), r.geom.get()) + ")";
      held.push_back({a, name});
    }
    std::stable_sort(held.begin(), held.end(),
                     [](const Held& x, const Held& y) { return x.area > y.area; });
    std::vector<std::string> names;
    // Regions that share a name appear once, at the place of the largest; a linear search keeps
    // the order by area.
    for (const Held& h : held)
      if (std::find(names.begin(), names.end(), h.name) == names.end()) names.push_back(h.name);
    out.push_back(joinNames(names));
  }
  // Two pieces of one name (three cuts through a region) are told apart by number.
  std::map<std::string, int> seen, count;
  for (const auto& n : out) ++count[n];
  for (auto& n : out)
    if (!n.empty() && count[n] > 1) n += " " + std::to_string(++seen[n]);
  return out;
}

}  // namespace boardtool
