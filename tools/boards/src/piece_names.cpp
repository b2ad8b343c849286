#include "piece_names.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace boardtool {

namespace {
constexpr double kNamedShare = 0.03;      // a region named in a piece holds this share of it ...
constexpr double kWholeShare = 0.95;      // ... and the piece holds it whole from this share on
constexpr double kMostlyShare = 0.6;      // a piece is mostly of a macro-region from this share on
constexpr double kMostlyTwoShare = 0.85;  // ... or of two from this share on

Point centroid(const GEOSGeometry* g) {
  Geom c = own(GEOSGetCentroid_r(geos(), g), "centroid");
  Point p;
  GEOSGeomGetX_r(geos(), c.get(), &p.x);
  GEOSGeomGetY_r(geos(), c.get(), &p.y);
  return p;
}

constexpr const char* kWords[] = {"east", "north-east", "north", "north-west",
                                  "west", "south-west", "south", "south-east"};
constexpr const char* kAdjectives[] = {"Eastern", "North-Eastern", "Northern", "North-Western",
                                       "Western", "South-Western", "Southern", "South-Eastern"};

// The compass sector (0 east, counter-clockwise) of the direction (dx, dy).
int sectorOf(double dx, double dy) {
  const double turns = std::atan2(dy, dx) / (2 * M_PI);
  return static_cast<int>(std::lround(turns * 8 + 8)) % 8;
}

// Which of the eight compass sectors `part` lies in from the centre of `whole`; -1: the centre.
int sector(const GEOSGeometry* part, const GEOSGeometry* whole) {
  const Point a = centroid(whole), b = centroid(part);
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (std::hypot(dx, dy) < 0.15 * std::sqrt(area(whole))) return -1;
  return sectorOf(dx, dy);
}

// Where `part` lies in `whole`: "north", "south-west", ... or "centre".
std::string compass(const GEOSGeometry* part, const GEOSGeometry* whole) {
  const int s = sector(part, whole);
  return s < 0 ? "centre" : kWords[s];
}

struct Held {
  double area;
  std::string name;
};

using Outlines = std::vector<std::pair<std::string, const GEOSGeometry*>>;

// The named parts of `geom` among `groups` (name -> outline), largest first: whole ones by
// name, parts with a compass word.
std::vector<Held> heldParts(const GEOSGeometry* geom, double pieceArea, const Outlines& groups) {
  const Box pb = envelope(geom);
  std::vector<Held> held;
  for (const auto& [groupName, g] : groups) {
    if (groupName.empty() || !envelope(g).intersects(pb)) continue;
    Geom part = polygonal(intersect(g, geom));
    const double a = area(part.get()), whole = area(g);
    if (a < kNamedShare * pieceArea && a < 0.5 * whole) continue;
    std::string name = groupName;
    if (a < kWholeShare * whole) name += " (" + compass(part.get(), g) + ")";
    held.push_back({a, name});
  }
  std::stable_sort(held.begin(), held.end(),
                   [](const Held& x, const Held& y) { return x.area > y.area; });
  return held;
}

std::vector<std::string> heldNames(const GEOSGeometry* geom, double pieceArea,
                                   const Outlines& groups) {
  std::vector<std::string> names;
  for (const Held& h : heldParts(geom, pieceArea, groups))
    if (std::find(names.begin(), names.end(), h.name) == names.end()) names.push_back(h.name);
  return names;
}

// "Texas (south)" and a second word "west" make "Texas (south-west)"; a name without a compass
// word takes it alone ("Derry and Strabane (west)"). Without `combine`, the two words stand
// side by side: "Texas (south, west)".
std::string withCompass(const std::string& name, const std::string& word, bool combine = true) {
  const auto open = name.rfind(" (");
  if (open == std::string::npos || name.back() != ')') return name + " (" + word + ")";
  const std::string base = name.substr(0, open),
                    had = name.substr(open + 2, name.size() - open - 3);
  if (!combine) return base + " (" + (had == word ? "far " + word : had + ", " + word) + ")";
  const bool hadNs = had == "north" || had == "south";
  const bool newEw = word == "east" || word == "west";
  if (hadNs && newEw) return base + " (" + had + "-" + word + ")";
  if ((had == "east" || had == "west") && (word == "north" || word == "south"))
    return base + " (" + word + "-" + had + ")";
  if (had == "centre") return base + " (" + word + ")";
  if (had == word) return base + " (far " + word + ")";
  return base + " (" + had + ", " + word + ")";
}
constexpr const char* kWinds[] = {"east",  "east-north-east",  "north-east", "north-north-east",
                                  "north", "north-north-west", "north-west", "west-north-west",
                                  "west",  "west-south-west",  "south-west", "south-south-west",
                                  "south", "south-south-east", "south-east", "east-south-east"};

void tellApartWithin(const std::vector<Piece>& pieces,
                     const std::vector<const GEOSGeometry*>& within, std::vector<PieceLabel>& out) {
  std::map<std::string, std::vector<size_t>> byName;
  for (size_t i = 0; i < out.size(); ++i)
    if (within[i]) byName[out[i].name].push_back(i);
  std::map<std::string, int> taken;
  for (const auto& l : out) ++taken[l.name];
  for (const auto& [name, members] : byName) {
    if (members.size() < 2) continue;
    const GEOSGeometry* whole = within[members[0]];
    bool one = true;
    for (size_t i : members) one = one && within[i] == whole;
    if (!one) continue;
    const std::string base = name.substr(0, name.rfind(" ("));
    const Point c = centroid(whole);
    const double near = 0.15 * std::sqrt(area(whole));
    struct Placed {
      size_t piece;
      std::string word, wind;
      double distance;
    };
    std::vector<Placed> placed;
    for (size_t i : members) {
      const Point p = centroid(pieces[i].geom.get());
      const double d = std::hypot(p.x - c.x, p.y - c.y);
      const double turns = std::atan2(p.y - c.y, p.x - c.x) / (2 * M_PI);
      const int wind = static_cast<int>(std::lround(turns * 16 + 16)) % 16;
      placed.push_back({i, d < near ? "centre" : kWinds[wind], kWinds[wind], d});
    }
    for (Placed& a : placed) {
      bool farther = false;
      for (const Placed& b : placed)
        farther = farther || (b.piece != a.piece && b.word == a.word && b.distance < a.distance);
      // Of two at the centre, the farther is named by its wind.
      const std::string word = farther && a.word == "centre" ? a.wind
                               : farther                     ? "far " + a.word
                                                             : a.word;
      const std::string renamed = base + " (" + word + ")";
      // Another piece, not of this name, has it already: leave it to the next step.
      if (renamed != name && taken[renamed]) continue;
      ++taken[renamed];
      --taken[out[a.piece].name];
      out[a.piece].name = renamed;
    }
  }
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

std::vector<PieceLabel> labelPieces(const std::vector<Region>& regions,
                                    const std::vector<Piece>& pieces, const NamingRules& rules) {
  Outlines byRegion;
  for (const Region& r : regions) byRegion.push_back({r.name, r.geom.get()});
  // The macro-regions' outlines, united from their regions.
  std::vector<Geom> macroGeoms;
  Outlines byMacro;
  if (rules.macroRegions && !rules.macroRegions->empty()) {
    std::map<std::string, std::vector<Geom>> parts;
    for (const Region& r : regions) {
      auto it = rules.macroRegions->find(r.name);
      if (it != rules.macroRegions->end()) parts[it->second].push_back(clone(r.geom.get()));
    }
    for (auto& [name, ps] : parts) {
      macroGeoms.push_back(uniteAll(std::move(ps)));
      byMacro.push_back({name, macroGeoms.back().get()});
    }
  }
  std::vector<Geom> all;
  for (const Region& r : regions) all.push_back(clone(r.geom.get()));
  const Geom land = uniteAll(std::move(all));

  std::vector<PieceLabel> out;
  // The outline that each piece's one compass word refers to ("Texas (north)": Texas); none
  // for a list of names.
  std::vector<const GEOSGeometry*> within;
  for (const Piece& piece : pieces) {
    const std::vector<std::string> names = heldNames(piece.geom.get(), piece.area, byRegion);
    PieceLabel label{joinNames(names), {}};
    within.push_back(nullptr);
    if (names.size() == 1)
      for (const auto& [name, g] : byRegion)
        if (names[0].rfind(name + " (", 0) == 0) within.back() = g;
    if (names.size() > rules.mostByName) {
      // The macro-region that makes most of the piece names it; a piece shared more evenly
      // is named by where it lies.
      const std::vector<Held> macros =
          byMacro.empty() ? std::vector<Held>{} : heldParts(piece.geom.get(), piece.area, byMacro);
      within.back() = nullptr;
      if (!macros.empty() && macros[0].area >= kMostlyShare * piece.area) {
        label.name = macros[0].name;
        for (const auto& [name, g] : byMacro)
          if (label.name.rfind(name + " (", 0) == 0) within.back() = g;
      } else if (macros.size() >= 2 &&
                 macros[0].area + macros[1].area >= kMostlyTwoShare * piece.area) {
        // Two groupings that make nearly all of it: by both ("South East England and London").
        auto bare = [](const std::string& n) { return n.substr(0, n.rfind(" (")); };
        label.name = joinNames({bare(macros[0].name), bare(macros[1].name)});
      } else {
        const int s = sector(piece.geom.get(), land.get());
        label.name = (s < 0 ? std::string("Central") : kAdjectives[s]) + " " + rules.country;
      }
      label.detail = joinNames(names, 6);
    }
    out.push_back(std::move(label));
  }
  // Pieces of one name (many cuts through a region) take a finer word, of the sixteen winds,
  // from the region's centre; of two on one wind the farther is "far".
  tellApartWithin(pieces, within, out);
  // Two pieces of one name left (two pieces of one macro-region, of one list of names) are
  // told apart by where each lies among them.
  for (int round = 0; round < 4; ++round) {
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t i = 0; i < out.size(); ++i)
      if (!out[i].name.empty()) byName[out[i].name].push_back(i);
    bool changed = false;
    for (const auto& [name, members] : byName) {
      if (members.size() < 2) continue;
      // From the middle of their centres, so that even a piece wrapped round another differs.
      Point middle{0, 0};
      for (size_t i : members) {
        const Point c = centroid(pieces[i].geom.get());
        middle.x += c.x / static_cast<double>(members.size());
        middle.y += c.y / static_cast<double>(members.size());
      }
      for (size_t i : members) {
        const Point c = centroid(pieces[i].geom.get());
        if (std::hypot(c.x - middle.x, c.y - middle.y) < 1e-9) continue;
        const std::string word = kWords[sectorOf(c.x - middle.x, c.y - middle.y)];
        std::string renamed = withCompass(name, word);
        if (byName.count(renamed)) renamed = withCompass(name, word, false);
        out[i].name = renamed;
        changed = true;
      }
    }
    if (!changed) break;
  }
  return out;
}

std::vector<std::string> namePieces(const std::vector<Region>& regions,
                                    const std::vector<Piece>& pieces) {
  std::vector<std::string> out;
  for (auto& l : labelPieces(regions, pieces, {})) out.push_back(std::move(l.name));
  return out;
}

}  // namespace boardtool
