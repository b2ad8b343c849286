// The name each piece shows, from the names table: its region's name ("Texas"), the regions it
// joins ("Texas and Oklahoma", "Texas, Oklahoma and Kansas"), or, where it holds part of a
// region that is cut, the region with a compass word ("Texas (north)"). A first-board piece
// that joins many regions (a second-board piece more than four) is named by the country's
// grouping that it is ("Midwest", "South (west)"), or by the compass where the country has
// none ("Northern Mexico"); the regions it holds are its label's second line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gpkg_source.h"
#include "partition.h"

namespace boardtool {

struct PieceLabel {
  std::string name;
  std::string detail;  // the regions inside a piece named by its macro-region; else empty
};

struct NamingRules {
  // Regions' macro-regions, by the regions' names; empty where the country has no grouping.
  const std::map<std::string, std::string>* macroRegions = nullptr;
  std::string country;  // for compass names ("Northern Mexico")
  // A piece of more regions than this is named by its group (first boards: 2; a list past
  // four names, "A, B, C and 5 more", reads as no name at all).
  size_t mostByName = 4;
};

std::vector<PieceLabel> labelPieces(const std::vector<Region>& regions,
                                    const std::vector<Piece>& pieces, const NamingRules& rules);

// `regions` are the regions that the pieces were cut from, in the same units.
std::vector<std::string> namePieces(const std::vector<Region>& regions,
                                    const std::vector<Piece>& pieces);

// "A", "A and B", "A, B and C"; past `most` names, "A, B, C and 4 more".
std::string joinNames(const std::vector<std::string>& names, size_t most = 4);

}  // namespace boardtool
