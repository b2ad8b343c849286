// Per-country exceptions to the general map rules, read from tools/boards/countries.json.
//
// Keys are country scene names ("UK", "South Africa"). A country without an entry follows the
// defaults: its regions are those whose admin name equals the scene name, islands below a small
// share of the country's area go, far-off small land goes, and nothing is drawn as an inset.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace boardtool {

struct Inset {
  std::string label;                 // for the log ("Alaska")
  std::vector<std::string> regions;  // region names moved into the inset
  double scale = 1;                  // relative to the main map
  double atX = 0, atY = 0;  // the inset's lower-left corner, as fractions of the main map's box
};

// Regions that the data files under another country's name, drawn on this one's boards.
struct Adopted {
  std::string admin;                 // the admin name they are filed under
  std::vector<std::string> regions;  // which of them; empty: all
  std::string as;                    // when set, they are joined into one region of this name
};

inline constexpr double kTrueShareTolerance = 0.2;

struct CountryConfig {
  std::string source;  // the admin name in the data
  std::string note;    // why the entry departs from the rules
  std::vector<Adopted> adopt;
  std::set<std::string> exclude;  // regions left out altogether (far-off territories)
  std::set<std::string> keepFar;  // regions kept in place although far off and small
  std::vector<Inset> insets;
  // Regions whose share of the country's land an independent source gives (by the names
  // table's name): the boards hold them within kTrueShareTolerance of it.
  std::map<std::string, double> trueShares;
  // Borders simplified to this (world units) instead of the general tolerance, where a
  // country of many small islands would otherwise lose more of them on one board than on the
  // other; 0: the general one.
  double simplifyTolerance = 0;
  double minIslandShare = 0.0003;  // islands smaller than this share of the country go
  double farShare = 0.3;           // land farther than this share of the core's diagonal is far off
  double coreShare = 0.02;         // land parts at least this share of the country form the core
  double farMaxShare = 0.02;       // far-off land at least this large is never dropped
  double enclaveShare = 0.01;      // regions below this share may be enclaves
  double enclaveBorderShare = 0.6;  // ... when this share of their boundary meets one neighbour
};

class Config {
 public:
  // Throws std::runtime_error naming the file and the entry at fault.
  static Config load(const std::string& path);
  CountryConfig country(const std::string& scene) const;

 private:
  std::string path_;
  std::string text_;
};

}  // namespace boardtool
