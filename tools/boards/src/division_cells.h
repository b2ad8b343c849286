// Names for the pieces of a region that is an abolished division (Kenya's former provinces):
// where no data has the current divisions' borders, each division inside the region is placed
// by its centre, and the region is shared out among them as the cells of those centres
// (Voronoi cells clipped to the region). The cells only name the pieces ("Turkana and Samburu"
// for a piece in the north of the Rift Valley); the boards are cut and drawn from the data's
// regions as ever, and no cell's line is drawn.
#pragma once

#include <string>
#include <vector>

#include "country_map.h"
#include "names_table.h"

namespace boardtool {

// The regions to name pieces by: `map.regions`, those with divisions in `table` replaced by
// their divisions' cells (metres). Empty where no region has divisions. Throws where a
// division's centre lies outside its region.
std::vector<Region> divisionCells(const CountryMap& map, const NamesTable& table);

}  // namespace boardtool
