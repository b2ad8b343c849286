// Reads admin-1 regions (states, provinces) of one country from a GeoPackage.
//
// A GeoPackage is a SQLite file; each geometry is a short GeoPackage header (magic "GP",
// version, flags, SRS id, optional envelope) followed by standard WKB, which GEOS reads.
// Regions are matched by the country's name, never by a numeric id.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "geos_util.h"

namespace boardtool {

struct Region {
  std::string name;
  Geom geom;  // longitude/latitude degrees until projected, then metres, then world units
  bool inset = false;
  // The island group of an inset ("Canary Islands"): its regions count as neighbours although
  // the sea lies between them.
  std::string group;
};

class GeoPackage {
 public:
  explicit GeoPackage(const std::string& path);  // throws std::runtime_error naming the file
  ~GeoPackage();
  GeoPackage(const GeoPackage&) = delete;
  GeoPackage& operator=(const GeoPackage&) = delete;

  // The regions of the country named `admin` in the states_provinces table, in file order.
  std::vector<Region> regions(const std::string& admin) const;
  bool hasCountry(const std::string& name) const;

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

// The WKB inside a GeoPackage geometry blob; throws on a malformed header.
Geom readGeoPackageGeometry(const unsigned char* blob, size_t size);

}  // namespace boardtool
