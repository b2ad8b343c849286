// A country's land as regions in metres: the source regions, projected, with far-off
// territories left out, outlying parts drawn as insets, and small islands dropped.
#pragma once

#include <string>
#include <vector>

#include "country_config.h"
#include "gpkg_source.h"

namespace boardtool {

struct CountryMap {
  std::vector<Region> regions;     // metres; shared borders as in the source
  std::vector<std::string> notes;  // what was left out or moved, for the log
};

CountryMap buildCountryMap(const GeoPackage& source, const CountryConfig& config);

// Drops islands below `config.minIslandShare` of the land and far-off small land (see
// CountryConfig), keeping whole landmasses that touch a kept region. Exposed for tests.
void dropSmallAndFarLand(std::vector<Region>& regions, const CountryConfig& config,
                         std::vector<std::string>& notes);

}  // namespace boardtool
