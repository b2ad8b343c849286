// The name each piece shows, from the map data: its region's name ("Texas"), the regions it
// joins ("Texas and Oklahoma", "Texas, Oklahoma and Kansas"), or, where it holds part of a
// region that is cut, the region with a compass word ("Texas (north)").
#pragma once

#include <string>
#include <vector>

#include "gpkg_source.h"
#include "partition.h"

namespace boardtool {

// `regions` are the regions that the pieces were cut from, in the same units.
std::vector<std::string> namePieces(const std::vector<Region>& regions,
                                    const std::vector<Piece>& pieces);

// "A", "A and B", "A, B and C"; past `most` names, "A, B, C and 4 more".
std::string joinNames(const std::vector<std::string>& names, size_t most = 4);

}  // namespace boardtool
