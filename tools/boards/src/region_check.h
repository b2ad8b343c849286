// Follows every source region's land through the steps that make a board (island dropping,
// simplification, merging and cutting into pieces) so that no step can lose a region, or a
// large share of one, without the board failing with the region's name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gpkg_source.h"
#include "partition.h"

namespace boardtool {

// A region may lose at most this share of its land in a step ...
inline constexpr double kMaxRegionLoss = 0.02;

struct RegionLand {
  double area = 0;
  double perimeter = 0;
};
using RegionAreas = std::map<std::string, RegionLand>;  // by region name; unnamed regions as ""

RegionAreas regionAreas(const std::vector<Region>& regions);
// The land of each of `regions` that the pieces hold.
RegionAreas regionAreasIn(const std::vector<Region>& regions, const std::vector<Piece>& pieces);

// One sentence per region of `before` that lost more than `maxLoss` of its land in `step`
// ("simplification: Gujarat lost all of its land"), or, where more, than a strip `edgeWidth`
// wide along half its boundary: a simplified border may move that far, and for a small
// region with a long coast that is more than a share of its area.
std::vector<std::string> lostRegions(const std::string& step, const RegionAreas& before,
                                     const RegionAreas& after, double maxLoss = kMaxRegionLoss,
                                     double edgeWidth = 0);

// One sentence per piece that joins places sharing no border (and not of one inset's island
// group): Hawaii glued to Texas. Such joins are allowed only as often as the piece count
// forces them, when the regions form more connected groups than there are pieces.
// Where `smallShare` is above 0, a group under that share of the mean piece may also have
// joined a piece across the sea.
std::vector<std::string> gluedIslands(const std::vector<Region>& regions,
                                      const std::vector<Piece>& pieces, double smallShare = 0);

}  // namespace boardtool
