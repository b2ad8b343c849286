// The reviewed names table: for every region of the map data, the name a player reads (the
// current English name, with the letters of its local Latin-script form) and its ISO 3166-2
// code, or a note where it has none. One file per country, tools/boards/names/<country>.json;
// the rows are described in tools/boards/README.md.
//
// Renaming happens once, right after a country's map is read: regions that the table gives one
// name (districts merged into a later council) become one region, and a region missing from
// the table fails the boards, so no name from the data reaches a player unreviewed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gpkg_source.h"

namespace boardtool {

// Islands of a region that are a division of their own (Socotra off Hadramawt).
struct FarIslands {
  std::string name, code;
  double beyondMetres = 0;  // parts at least this far from the region's largest part
};

// A current division inside a region of an abolished one, placed by its centre: a Kenyan
// county in its former province.
struct Division {
  std::string name, code;
  Point at;  // longitude, latitude degrees
};

struct NameRow {
  std::string data;                 // the region's name in the map data
  std::string name;                 // the name the pieces show
  std::vector<std::string> codes;   // ISO 3166-2 codes of the divisions it covers (may be none)
  std::string note;                 // why, where the name departs from the data or has no code
  std::string macroRegion;          // the country's grouping that holds it ("Midwest"); optional
  FarIslands farIslands;            // none where its name is empty
  std::vector<Division> divisions;  // the current divisions that the region's pieces are named by
};

class NamesTable {
 public:
  // Throws std::runtime_error naming the file and the row at fault: a row without a name,
  // without a code or a note, or a map-data name listed twice.
  static NamesTable load(const std::string& path);
  static NamesTable fromRows(std::vector<NameRow> rows);

  const NameRow* find(const std::string& dataName) const;
  const std::vector<NameRow>& rows() const { return rows_; }
  // The macro-region of each region, by the name it shows ("Texas" -> "South").
  std::map<std::string, std::string> macroRegions() const;

 private:
  std::vector<NameRow> rows_;
};

// The file of a country scene's table in the names folder: "papua_new_guinea.json".
std::string namesFile(const std::string& scene);

// Gives every region its table name and joins regions that share one (their outlines united).
// Returns a failure per region missing from the table.
std::vector<std::string> applyNames(std::vector<Region>& regions, const NamesTable& table);

}  // namespace boardtool
