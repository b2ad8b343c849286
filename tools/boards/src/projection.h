// An equal-area projection centred on a set of regions.
//
// Lambert azimuthal equal-area about the regions' area-weighted centre. The centre's longitude
// is a circular mean, so a country across the 180th meridian (Russia, USA with Alaska) is
// centred on its land, not on the far side of the globe, and its two sides meet.
#pragma once

#include <vector>

#include "gpkg_source.h"

namespace boardtool {

struct GeoCentre {
  double lon = 0, lat = 0;  // degrees
};

GeoCentre landCentre(const std::vector<const GEOSGeometry*>& lonLat);

// Projects a longitude/latitude geometry to metres about `centre`.
Geom projectEqualArea(const GEOSGeometry* lonLat, GeoCentre centre);

}  // namespace boardtool
