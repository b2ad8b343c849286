// The large lakes, cut out of the land: the map data's regions run to their borders across lake
// water (Michigan's region holds its share of the Great Lakes), so without this the lakes are
// drawn as land.
//
// The lakes come from an independent layer, the `lakes` database of the R package maps (Debian's
// r-cran-maps): three files in its own binary format, lakes.L (polylines in radians), lakes.G
// (each polygon as a list of polylines) and lakes.N (names). Its polygons fill by the even-odd
// rule: a polygon inside a lake is an island in it (Manitoulin Island in Lake Huron).
#pragma once

#include <string>
#include <vector>

#include "gpkg_source.h"

namespace boardtool {

// Lakes smaller than this are left as they are.
inline constexpr double kMinLakeKm2 = 2000;

struct Lake {
  std::string name;  // "Lake Victoria"; the Great Lakes by their own names
  Geom water;        // longitude/latitude degrees, its islands cut out
  double km2 = 0;
};

// Reads the lakes of at least `minKm2` from the folder holding lakes.L, lakes.G and lakes.N.
// Throws std::runtime_error naming the file on a missing or malformed one.
std::vector<Lake> readLakes(const std::string& folder, double minKm2 = kMinLakeKm2);

// Cuts the lakes out of the regions (degrees), which keep their names. Returns a note per lake
// cut ("cut out Lake Victoria (35,000 km² of it)").
// With `water`, the parts cut go there (degrees), for the boards' check that they stay water.
std::vector<std::string> cutLakes(std::vector<Region>& regions, const std::vector<Lake>& lakes,
                                  std::vector<Geom>* water = nullptr);

// A board holds at most this share of the lakes' water as land: shores move by the
// simplification's tolerance, which closes the narrowest arms and lagoons (Saimaa's, Syvash,
// Lagoa Mirim lose up to a tenth); a lake left uncut would show as all of it.
inline constexpr double kMaxLakeAsLand = 0.15;

}  // namespace boardtool
