// Mends what the map data draws too small or joined wrongly, after the regions are renamed:
//
// - a region whose share of the country an independent source gives (CountryConfig::trueShares)
//   and that the data draws smaller is scaled about its centre to that share: the data's Åland
//   is a ninth of the real islands' area, most of the archipelago simplified away;
// - islands far off a region that form a division of their own (NameRow::farIslands) become
//   that region: Socotra, filed under Hadramawt in the data, is its own governorate.
#pragma once

#include <string>
#include <vector>

#include "country_config.h"
#include "gpkg_source.h"
#include "names_table.h"

namespace boardtool {

// Regions in metres. Returns a note per region changed, for the departures.
std::vector<std::string> scaleToTrueShares(std::vector<Region>& regions,
                                           const CountryConfig& config);

// Parts of a region farther than `FarIslands::beyondMetres` from its largest part become the
// region that the row names. Returns a note per split.
std::vector<std::string> splitFarIslands(std::vector<Region>& regions, const NamesTable& table);

}  // namespace boardtool
