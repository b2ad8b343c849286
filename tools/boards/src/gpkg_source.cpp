/*
 * Opens the SQLite file read-only, runs one prepared query per call and turns geometry blobs into
 * owned GEOS geometries. A region's blob goes through readGeoPackageGeometry, which skips the
 * header and parses the WKB behind it, and an invalid shape is then repaired before the region is
 * handed on. Failures to open the file or prepare a query are thrown with the file's path in
 * front.
 */
#include "gpkg_source.h"

#include <stdexcept>

namespace boardtool {

Geom readGeoPackageGeometry(const unsigned char* blob, size_t size) {
  if (size < 8 || blob[0] != 'G' || blob[1] != 'P')
    throw std::runtime_error("not a GeoPackage geometry");
  const int envelope = (blob[3] >> 1) & 7;  // 0: none, 1: xy, 2-3: xyz or xym, 4: xyzm
  static constexpr size_t kEnvelopeBytes[] = {0, 32, 48, 48, 64};
  if (envelope > 4) throw std::runtime_error("bad GeoPackage envelope code");
  // Flags of 0x03 give envelope code 1, so the WKB starts at byte 8 + 32 = 40.
  const size_t header = 8 + kEnvelopeBytes[envelope];
  if (size <= header) throw std::runtime_error("GeoPackage geometry without WKB");
  GEOSWKBReader* reader = GEOSWKBReader_create_r(geos());
  GEOSGeometry* g = GEOSWKBReader_read_r(geos(), reader, blob + header, size - header);
  // Freed before own() can throw, so a failed parse does not leak the reader.
  GEOSWKBReader_destroy_r(geos(), reader);
  return own(g, "WKB");
}

GeoPackage::GeoPackage(const std::string& path) : path_(path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    // A failed open usually still yields a handle, and the destructor does not run when the
    // constructor throws. The message is copied first because it belongs to the handle.
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error(path + ": " + why);
  }
}

GeoPackage::~GeoPackage() {
  sqlite3_close(db_);
}

namespace {
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};
}  // namespace

std::vector<Region> GeoPackage::regions(const std::string& admin) const {
  Statement s;
  if (sqlite3_prepare_v2(db_,
                         "SELECT name, geom FROM states_provinces WHERE admin = ? ORDER BY fid", -1,
                         &s.stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(path_ + ": " + sqlite3_errmsg(db_));
  sqlite3_bind_text(s.stmt, 1, admin.c_str(), -1, SQLITE_TRANSIENT);
  std::vector<Region> out;
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(s.stmt, 1));
    const int size = sqlite3_column_bytes(s.stmt, 1);
    // A row with a NULL geometry yields no region.
    if (!blob) continue;
    Region r{name ? name : "", readGeoPackageGeometry(blob, static_cast<size_t>(size)), false, {}};
    // Some source rings self-touch; a zero buffer would lose parts, MakeValid keeps them.
    if (!GEOSisValid_r(geos(), r.geom.get()))
      r.geom = polygonal(own(GEOSMakeValid_r(geos(), r.geom.get()), "make valid"));
    out.push_back(std::move(r));
  }
  // The loop ends on any code but SQLITE_ROW; without this check a read error would pass for a
  // shorter list of regions.
  if (rc != SQLITE_DONE) throw std::runtime_error(path_ + ": " + sqlite3_errmsg(db_));
  return out;
}

bool GeoPackage::hasCountry(const std::string& name) const {
  Statement s;
  if (sqlite3_prepare_v2(db_, "SELECT 1 FROM countries WHERE NAME = ?", -1, &s.stmt, nullptr) !=
      SQLITE_OK)
    throw std::runtime_error(path_ + ": " + sqlite3_errmsg(db_));
  sqlite3_bind_text(s.stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  return sqlite3_step(s.stmt) == SQLITE_ROW;
}

}  // namespace boardtool
