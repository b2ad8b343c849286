// Simplifies a set of regions that tile a map so that neighbours keep one identical border.
//
// The borders are taken apart into edges between junctions, each edge is simplified once (so
// both neighbours see the same result) without making edges cross, and the faces are rebuilt
// and handed back to the regions that they came from.
#pragma once

#include <vector>

#include "gpkg_source.h"

namespace boardtool {

// Regions must be in world units and snapped to kGrid. `tolerance` in world units.
void simplifyCoverage(std::vector<Region>& regions, double tolerance);

}  // namespace boardtool
