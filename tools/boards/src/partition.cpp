#include "partition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace boardtool {

namespace {

Piece makePiece(std::vector<std::string> names, Geom g, std::string group) {
  Piece p{std::move(names), std::move(g), 0, std::move(group)};
  p.area = area(p.geom.get());
  return p;
}

std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size() && i < 3; ++i) out += (i ? ", " : "") + names[i];
  if (names.size() > 3) out += ", ...";
  return out;
}
}  // namespace

std::string Partition::sourceKey(const GEOSGeometry* part) const {
  Geom inside = own(GEOSPointOnSurface_r(geos(), part), "point on surface");
  for (const auto& [key, g] : sources_)
    if (GEOSIntersects_r(geos(), g.get(), inside.get()) == 1) return key;
  return {};
}

Partition::Partition(std::vector<Region> regions) {
  // The regions' land, by island group where they have one, else by name.
  for (const Region& r : regions) {
    Geom& g = sources_[r.group.empty() ? r.name : r.group];
    g = g ? unite(g.get(), r.geom.get()) : clone(r.geom.get());
  }
  for (Region& r : regions)
    pieces_.push_back(makePiece({r.name}, std::move(r.geom), std::move(r.group)));
  const size_t n = pieces_.size();
  border_.assign(n, std::vector<double>(n, 0));
  perimeter_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    perimeter_[i] = length(pieces_[i].geom.get());
    for (size_t j = i + 1; j < n; ++j)
      border_[i][j] = border_[j][i] = sharedBorder(pieces_[i].geom.get(), pieces_[j].geom.get());
  }
}

double Partition::totalArea() const {
  double a = 0;
  for (const Piece& p : pieces_) a += p.area;
  return a;
}

void Partition::remove(size_t i) {
  pieces_.erase(pieces_.begin() + i);
  border_.erase(border_.begin() + i);
  for (auto& row : border_) row.erase(row.begin() + i);
  perimeter_.erase(perimeter_.begin() + i);
}

void Partition::mergeInto(size_t from, size_t into) {
  Piece& a = pieces_[into];
  Piece& b = pieces_[from];
  a.geom = unite(a.geom.get(), b.geom.get());
  a.area = area(a.geom.get());
  for (auto& name : b.regions)
    if (std::find(a.regions.begin(), a.regions.end(), name) == a.regions.end())
      a.regions.push_back(name);
  if (a.group.empty()) a.group = b.group;
  // Borders with third pieces add up; the border between the two becomes inside.
  for (size_t k = 0; k < pieces_.size(); ++k) {
    if (k == into || k == from) continue;
    border_[into][k] = border_[k][into] = border_[into][k] + border_[from][k];
  }
  perimeter_[into] = length(a.geom.get());
  remove(from);
}

std::string Partition::macroRegion(const Piece& piece) const {
  if (!macroOf_ || piece.regions.empty()) return {};
  const auto it = macroOf_->find(piece.regions.front());
  return it == macroOf_->end() ? std::string() : it->second;
}

size_t Partition::mergePartner(size_t i) const {
  double longest = 0;
  for (size_t k = 0; k < pieces_.size(); ++k)
    if (k != i) longest = std::max(longest, border_[i][k]);
  size_t best = i;
  // The smallest neighbour of its own macro-region, where the country has a grouping.
  if (const std::string macro = macroRegion(pieces_[i]); !macro.empty() && longest > 0) {
    for (size_t k = 0; k < pieces_.size(); ++k)
      if (k != i && border_[i][k] > 0.05 * longest && macroRegion(pieces_[k]) == macro &&
          (best == i || pieces_[k].area < pieces_[best].area))
        best = k;
    if (best != i) return best;
  }
  if (longest > 0) {
    // The smallest of the neighbours that share a fair part of the longest border.
    for (size_t k = 0; k < pieces_.size(); ++k)
      if (k != i && border_[i][k] >= 0.3 * longest &&
          (best == i || pieces_[k].area < pieces_[best].area))
        best = k;
    return best;
  }
  if (pieces_[i].group.empty()) return i;
  double nearest = std::numeric_limits<double>::max();  // an island of a group: the nearest
  for (size_t k = 0; k < pieces_.size(); ++k) {
    if (k == i || pieces_[k].group != pieces_[i].group) continue;
    const double d = distance(pieces_[i].geom.get(), pieces_[k].geom.get());
    if (d < nearest) {
      nearest = d;
      best = k;
    }
  }
  return best;
}

size_t Partition::smallestMergeable() const {
  size_t best = pieces_.size();
  for (size_t i = 0; i < pieces_.size(); ++i)
    if ((best == pieces_.size() || pieces_[i].area < pieces_[best].area) && mergePartner(i) != i)
      best = i;
  return best;
}

std::string Partition::largestRegion(const Piece& piece) const {
  std::string best;
  double most = -1;
  for (const auto& name : piece.regions) {
    const auto it = sources_.find(name);
    if (it == sources_.end()) continue;
    const double a = area(intersect(it->second.get(), piece.geom.get()).get());
    if (a > most) {
      most = a;
      best = name;
    }
  }
  return best.empty() ? listed(piece.regions) : best;
}

size_t Partition::smallestIsland() const {
  size_t best = pieces_.size();
  for (size_t i = 0; i < pieces_.size(); ++i)
    if ((best == pieces_.size() || pieces_[i].area < pieces_[best].area) && mergePartner(i) == i)
      best = i;
  return best;
}

void Partition::joinAcrossTheSea(size_t s) {
  size_t to = s;
  double nearest = std::numeric_limits<double>::max();
  for (size_t k = 0; k < pieces_.size(); ++k) {
    if (k == s) continue;
    const double d = distance(pieces_[s].geom.get(), pieces_[k].geom.get());
    if (d < nearest) {
      nearest = d;
      to = k;
    }
  }
  seaJoins_.push_back("joined " + listed(pieces_[s].regions) + " to the piece of " +
                      largestRegion(pieces_[to]) + " across the sea");
  mergeInto(s, to);
}

void Partition::mergeEnclaves(double maxShare, double borderShare) {
  const double total = totalArea();
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < pieces_.size() && !merged; ++i) {
      if (pieces_[i].area >= maxShare * total) continue;
      for (size_t k = 0; k < pieces_.size(); ++k) {
        if (k != i && border_[i][k] >= borderShare * perimeter_[i]) {
          mergeInto(i, k);
          merged = true;
          break;
        }
      }
    }
  }
}

void Partition::refreshBorders(size_t i) {
  perimeter_[i] = length(pieces_[i].geom.get());
  for (size_t k = 0; k < pieces_.size(); ++k)
    if (k != i)
      border_[i][k] = border_[k][i] = sharedBorder(pieces_[i].geom.get(), pieces_[k].geom.get());
}

namespace {
struct Cut {
  Geom low, high;
  double length = std::numeric_limits<double>::max();
};

// Halves `g` by area with a straight cut at `degrees` from the x axis: the geometry is turned so
// that the cut runs along y, the half-area line is found by bisection on fast rectangle clips,
// and the halves are cut exactly on the snapping grid.
Cut cutAt(const GEOSGeometry* g, double degrees, double total) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  Geom turned = transformed(g, [&](Point p) {
    return Point{p.x * c + p.y * s, -p.x * s + p.y * c};
  });
  const Box b = envelope(turned.get());
  const Box big = b.expanded(1);
  double lo = b.minX, hi = b.maxX;
  for (int iter = 0; iter < 24; ++iter) {
    const double mid = (lo + hi) / 2;
    Geom clipped =
        own(GEOSClipByRect_r(geos(), turned.get(), big.minX, big.minY, mid, big.maxY), "clip");
    (area(clipped.get()) < total / 2 ? lo : hi) = mid;
  }
  Geom side = rectangle({big.minX, big.minY, (lo + hi) / 2, big.maxY});
  Geom back = transformed(side.get(), [&](Point p) {
    return Point{p.x * c - p.y * s, p.x * s + p.y * c};
  });
  Cut cut;
  cut.low = intersect(g, back.get());
  cut.high = subtract(g, cut.low.get());
  if (!isEmpty(cut.low.get()) && !isEmpty(cut.high.get()))
    cut.length = (length(cut.low.get()) + length(cut.high.get()) - length(g)) / 2;
  return cut;
}
}  // namespace

void Partition::split(size_t i) {
  // Where the piece is mostly one landmass, only that is cut and its islands go together to the
  // nearer half: a cut through an island group would scatter it over two pieces.
  std::vector<Geom> parts = polygons(pieces_[i].geom.get());
  size_t main = 0;
  for (size_t p = 1; p < parts.size(); ++p)
    if (area(parts[p].get()) > area(parts[main].get())) main = p;
  const bool mainOnly = parts.size() > 1 && area(parts[main].get()) >= 0.5 * pieces_[i].area;
  const GEOSGeometry* g = mainOnly ? parts[main].get() : pieces_[i].geom.get();
  // Of four directions, the shortest cut: it crosses the piece at a narrow place and leaves two
  // compact halves rather than slivers.
  Cut best;
  for (double degrees : {90.0, 0.0, 45.0, 135.0}) {
    Cut c = cutAt(g, degrees, area(g));
    if (c.length < best.length * 0.98) best = std::move(c);
  }
  if (!best.low || best.length == std::numeric_limits<double>::max())
    throw std::runtime_error("a cut left an empty half");
  Geom a = std::move(best.low);
  Geom rest = std::move(best.high);
  if (mainOnly) {
    // Islands by the region (or island group) they belong to; each group goes to the half that
    // holds most of its region, or, for a region of islands only, to the nearer half.
    std::map<std::string, std::vector<Geom>> groups;
    for (size_t p = 0; p < parts.size(); ++p)
      if (p != main) groups[sourceKey(parts[p].get())].push_back(std::move(parts[p]));
    for (auto& [key, islands] : groups) {
      Geom together = uniteAll(std::move(islands));
      double inA = 0, inRest = 0;
      const auto it = sources_.find(key);
      if (it != sources_.end()) {
        inA = area(intersect(it->second.get(), a.get()).get());
        inRest = area(intersect(it->second.get(), rest.get()).get());
      }
      const bool toA =
          inA != inRest ? inA > inRest
                        : distance(together.get(), a.get()) <= distance(together.get(), rest.get());
      Geom& half = toA ? a : rest;
      half = unite(half.get(), together.get());
    }
  }
  const std::vector<std::string> names = pieces_[i].regions;
  const std::string group = pieces_[i].group;
  pieces_[i] = makePiece(names, std::move(a), group);
  pieces_.push_back(makePiece(names, std::move(rest), group));
  for (auto& row : border_) row.push_back(0);
  border_.push_back(std::vector<double>(pieces_.size(), 0));
  perimeter_.push_back(0);
  refreshBorders(i);
  refreshBorders(pieces_.size() - 1);
  handOffFragments(i);
  handOffFragments(pieces_.size() - 1);
}

void Partition::handOffFragments(size_t i) {
  std::vector<Geom> parts = polygons(pieces_[i].geom.get());
  if (parts.size() < 2) return;
  size_t main = 0;
  for (size_t p = 1; p < parts.size(); ++p)
    if (area(parts[p].get()) > area(parts[main].get())) main = p;
  std::vector<Geom> keep;
  bool changed = false;
  for (size_t p = 0; p < parts.size(); ++p) {
    size_t to = i;
    double longest = 0;
    if (p != main) {
      for (size_t k = 0; k < pieces_.size(); ++k) {
        if (k == i) continue;
        const double s = sharedBorder(parts[p].get(), pieces_[k].geom.get());
        if (s > longest) {
          longest = s;
          to = k;
        }
      }
    }
    if (to == i) {
      keep.push_back(std::move(parts[p]));  // the main part, or an island of its own
      continue;
    }
    Piece& n = pieces_[to];
    n.geom = unite(n.geom.get(), parts[p].get());
    n.area = area(n.geom.get());
    refreshBorders(to);
    changed = true;
  }
  if (!changed) return;
  pieces_[i].geom = multiPolygon(std::move(keep));
  pieces_[i].area = area(pieces_[i].geom.get());
  refreshBorders(i);
}

void Partition::cutTo(int count, bool joinSmallIslands) {
  if (count < 1) throw std::invalid_argument("piece count below 1");
  auto largest = [&] {
    return static_cast<size_t>(
        std::max_element(pieces_.begin(), pieces_.end(),
                         [](const Piece& a, const Piece& b) { return a.area < b.area; }) -
        pieces_.begin());
  };
  const auto n = static_cast<size_t>(count);
  while (pieces_.size() > n) {
    const size_t s = smallestMergeable();
    if (s == pieces_.size())  // every piece is a group of its own: the smallest goes
      joinAcrossTheSea(smallestIsland());
    else
      mergeInto(s, mergePartner(s));
  }
  while (pieces_.size() < n) split(largest());
  if (n < 2) return;
  // Even out: merge the smallest and cut the largest while sizes stay far apart. Islands that
  // have no neighbour stay as they are, however small, unless small islands may join.
  for (size_t round = 0; round < 2 * n; ++round) {
    const double mean = totalArea() / static_cast<double>(n);
    const size_t island = smallestIsland();
    if (joinSmallIslands && island < pieces_.size() && pieces_[island].area < kSmallRatio * mean) {
      joinAcrossTheSea(island);
      split(largest());
      continue;
    }
    const size_t s = smallestMergeable(), l = largest();
    if (s == pieces_.size()) break;
    if (pieces_[l].area <= kLargeRatio * mean && pieces_[s].area >= kSmallRatio * mean) break;
    mergeInto(s, mergePartner(s));
    split(largest());
  }
  // Hand-offs can leave the count off by none, but a piece can end up empty in theory: check.
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (isEmpty(pieces_[i].geom.get())) throw std::runtime_error("a cut left an empty piece");
}

}  // namespace boardtool
