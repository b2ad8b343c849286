/*
 * Checks that the steps of making a board neither lose land nor join places needlessly.
 * regionAreas and regionAreasIn total the land by region name, and lostRegions compares two such
 * totals. gluedIslands works on shapes instead: it counts the connected groups in the whole
 * country and in each piece, and reports only when there are more joins than the piece count and
 * small islands explain.
 */
#include "region_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace boardtool {

RegionAreas regionAreas(const std::vector<Region>& regions) {
  RegionAreas out;
  for (const Region& r : regions) {
    // Regions of the same name are added together, unnamed ones under the empty name.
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
    // Creates the entry even if no piece holds any of the region, so that its land reads as 0. The
    // perimeter is not filled in, so this result suits lostRegions as `after`, not as `before`.
    double& a = out[r.name].area;
    const Box rb = envelope(r.geom.get());
    for (size_t i = 0; i < pieces.size(); ++i)
      if (boxes[i].intersects(rb)) a += area(intersect(r.geom.get(), pieces[i].geom.get()).get());
  }
  return out;
}

namespace {
// Connected groups among `parts`, linked where they share a border or an island group; with
// `small`, also how many groups are smaller than `below`.
int groupsAmong(const std::vector<const GEOSGeometry*>& parts,
                const std::vector<std::string>& group, double below = 0, int* small = nullptr) {
  const size_t n = parts.size();
  std::vector<size_t> root(n);
  for (size_t i = 0; i < n; ++i) root[i] = i;
  // Follows links to the group's root, shortening the path on the way.
  auto find = [&](size_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  // Starts with every part alone and drops by one per link between two groups: 5 parts, three of
  // them in a chain, leave 3 groups.
  int groups = static_cast<int>(n);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      if (find(i) == find(j)) continue;
      // Touching at a single point has no border length and does not link.
      const bool linked =
          (!group[i].empty() && group[i] == group[j]) || sharedBorder(parts[i], parts[j]) > kGrid;
      if (!linked) continue;
      root[find(i)] = find(j);
      --groups;
    }
  if (small) {
    // Sizes are summed at the roots, so this must wait until all links are made.
    std::vector<double> size(n, 0);
    for (size_t i = 0; i < n; ++i) size[find(i)] += area(parts[i]);
    *small = 0;
    for (size_t i = 0; i < n; ++i)
      if (find(i) == i && size[i] < below) ++*small;
  }
  return groups;
}
}  // namespace

std::vector<std::string> gluedIslands(const std::vector<Region>& regions,
                                      const std::vector<Piece>& pieces, double smallShare) {
  std::vector<const GEOSGeometry*> all;
  std::vector<std::string> groups;
  for (const Region& r : regions) {
    all.push_back(r.geom.get());
    groups.push_back(r.group);
  }
  double land = 0;
  for (const Piece& p : pieces) land += p.area;
  const double mean = pieces.empty() ? 0 : land / static_cast<double>(pieces.size());
  int small = 0;
  // With 8 groups on 6 pieces, two joins cannot be avoided. The same call fills `small`, which is
  // added to the allowance below.
  const int forced = std::max(
      0, groupsAmong(all, groups, smallShare * mean, &small) - static_cast<int>(pieces.size()));

  struct Glued {
    size_t piece;
    std::vector<std::string> names;
    int extra;
  };
  std::vector<Glued> glued;
  int joins = 0;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const Box pb = envelope(pieces[p].geom.get());
    std::vector<Geom> parts;
    std::vector<std::string> names, partGroups;
    for (const Region& r : regions) {
      if (!envelope(r.geom.get()).intersects(pb)) continue;
      Geom part = polygonal(intersect(r.geom.get(), pieces[p].geom.get()));
      // Drops slivers that would otherwise count as groups of their own.
      if (area(part.get()) <= kGrid * kGrid) continue;
      parts.push_back(std::move(part));
      names.push_back(r.name);
      partGroups.push_back(r.group);
    }
    std::vector<const GEOSGeometry*> raw;
    for (const Geom& g : parts) raw.push_back(g.get());
    // A piece holding three separate groups has made two joins. A region's part counts as one
    // group however many polygons it has.
    const int extra = groupsAmong(raw, partGroups) - 1;
    if (extra <= 0) continue;
    joins += extra;
    glued.push_back({p, names, extra});
  }
  std::vector<std::string> out;
  // The allowance is for the whole board: once it is exceeded, every joined piece is listed, not
  // just the surplus.
  if (joins <= forced + small) return out;
  for (const Glued& g : glued) {
    std::string names;
    for (size_t i = 0; i < g.names.size(); ++i)
      names += (i == 0 ? "" : i + 1 == g.names.size() ? " and " : ", ") + g.names[i];
    out.push_back("piece " + std::to_string(g.piece + 1) + " joins places that share no border (" +
                  names + ")");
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
    // The edge allowance is a strip along half the perimeter, which favours small or ragged
    // regions: area 4, perimeter 10, maxLoss 0.02 and edgeWidth 0.1 allow max(0.08, 0.5) = 0.5.
    const double allowed = std::max(maxLoss * was, edgeWidth * land.perimeter / 2);
    // Losing everything is reported even within the allowance, while a gain in land passes.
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
