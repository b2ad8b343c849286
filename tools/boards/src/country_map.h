// A country's land as regions in metres: the source regions, projected, with far-off
// territories left out, outlying parts drawn as insets, and small islands dropped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "country_config.h"
#include "gpkg_source.h"
#include "lakes.h"
#include "projection.h"

namespace boardtool {

struct CountryMap {
  std::vector<Region> regions;        // metres; shared borders as in the source
  std::vector<std::string> notes;     // what was left out or moved, for the log
  std::vector<std::string> failures;  // regions that the rules would lose: the boards fail
  std::map<std::string, std::string> macroRegions;  // region name -> the grouping it is in
  std::vector<Geom> lakes;  // metres: the lake water cut out of the main map's regions
  GeoCentre centre;         // of the main map's projection
  // Where set, the pieces are named by these (metres) instead of the regions: the current
  // divisions inside a region of an abolished division (see division_cells.h).
  std::vector<Region> namingRegions;
};

// With `lakes`, the large lakes are cut out of the land first (see lakes.h).
CountryMap buildCountryMap(const GeoPackage& source, const CountryConfig& config,
                           const std::vector<Lake>* lakes = nullptr);

// Drops islands below `config.minIslandShare` of the land and far-off small land (see
// CountryConfig), keeping whole landmasses that touch a kept region. A region that would lose
// all of its land, or more than a small share of it as far-off land, is a failure naming it:
// such a region is kept (keepFar, an inset) or left out by name in countries.json.
// Exposed for tests.
void dropSmallAndFarLand(std::vector<Region>& regions, const CountryConfig& config,
                         std::vector<std::string>& notes, std::vector<std::string>& failures);

}  // namespace boardtool
