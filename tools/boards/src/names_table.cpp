/*
 * Loads a country's table of region names from JSON and applies it to the regions of the map.
 * Loading stops with an exception at the first bad row, while applying it goes on past a region
 * without a row and returns the failures together. Rows are looked up by the name in the data,
 * which has to be unique; the shown name may repeat, and that is what joins regions. Pointers from
 * the lookup lead into the table, so it must outlive their use.
 */
#include "names_table.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace boardtool {

using nlohmann::json;

NamesTable NamesTable::fromRows(std::vector<NameRow> rows) {
  NamesTable t;
  t.rows_ = std::move(rows);
  return t;
}

NamesTable NamesTable::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read");
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions turned off, bad JSON gives a discarded value, so the error below can name the
  // file.
  const json j = json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("regions") || !j["regions"].is_array())
    throw std::runtime_error(path + ": not a names table (an object with a \"regions\" array)");
  // A macro-region is listed once with the codes of its members.
  std::map<std::string, std::string> macroOf;
  // Turns the listing round for lookup by code: {"South": ["US-TX"]} becomes macroOf["US-TX"] =
  // "South".
  if (j.contains("macroRegions"))
    for (const auto& [macro, codes] : j["macroRegions"].items())
      for (const auto& c : codes) macroOf[c.get<std::string>()] = macro;
  std::vector<NameRow> rows;
  std::set<std::string> seen;
  for (const json& r : j["regions"]) {
    NameRow row;
    row.data = r.value("data", "");
    row.name = r.value("name", "");
    row.note = r.value("note", "");
    if (r.contains("code")) row.codes.push_back(r["code"].get<std::string>());
    if (r.contains("codes"))
      for (const auto& c : r["codes"]) row.codes.push_back(c.get<std::string>());
    const std::string where = path + ": row \"" + row.data + "\"";
    if (row.name.empty()) throw std::runtime_error(where + " has no name");
    if (row.codes.empty() && row.note.empty())
      throw std::runtime_error(where + " has neither an ISO 3166-2 code nor a note");
    // find returns the first match, so a second row for the same data name would never be used.
    if (!seen.insert(row.data).second) throw std::runtime_error(where + " is listed twice");
    row.macroRegion = r.value("macro", "");
    for (const json& d : r.value("divisions", json::array())) {
      const auto at = d.at("at").get<std::vector<double>>();
      if (at.size() != 2)
        throw std::runtime_error(where + ": a division's \"at\" needs two numbers");
      row.divisions.push_back(
          {d.at("name").get<std::string>(), d.value("code", ""), {at[0], at[1]}});
    }
    if (r.contains("farIslands")) {
      const json& f = r["farIslands"];
      // The table gives kilometres and the field holds metres: 25 becomes 25000.
      row.farIslands = {f.at("name").get<std::string>(), f.value("code", ""),
                        1000 * f.at("beyondKm").get<double>()};
    }
    // The row's own "macro" comes first; without it, the first of its codes that has a
    // macro-region decides.
    for (const auto& c : row.codes)
      if (row.macroRegion.empty() && macroOf.count(c)) row.macroRegion = macroOf[c];
    rows.push_back(std::move(row));
  }
  return fromRows(std::move(rows));
}

const NameRow* NamesTable::find(const std::string& dataName) const {
  auto it = std::find_if(rows_.begin(), rows_.end(),
                         [&](const NameRow& r) { return r.data == dataName; });
  return it == rows_.end() ? nullptr : &*it;
}

std::map<std::string, std::string> NamesTable::macroRegions() const {
  std::map<std::string, std::string> out;
  for (const NameRow& r : rows_)
    if (!r.macroRegion.empty()) out[r.name] = r.macroRegion;
  return out;
}

std::string namesFile(const std::string& scene) {
  std::string stem = scene;
  // Taking the byte as unsigned char keeps those above 127 from reaching tolower as negative
  // values, which is undefined.
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) {
    return c == ' ' ? '_' : static_cast<char>(std::tolower(c));
  });
  return stem + ".json";
}

std::vector<std::string> applyNames(std::vector<Region>& regions, const NamesTable& table) {
  std::vector<std::string> failures;
  std::vector<Region> out;
  // Holds indices because `out` may move its elements as it grows.
  std::map<std::string, size_t> at;  // table name -> its region in `out`
  for (Region& r : regions) {
    const NameRow* row = table.find(r.name);
    if (!row) {
      failures.push_back("names table: no row for the region \"" + r.name + "\"");
      // The region stays under its data name, so the map has no hole. It is not entered in `at`,
      // so no later region is joined to it.
      out.push_back(std::move(r));
      continue;
    }
    r.name = row->name;
    auto it = at.find(r.name);
    // Regions of one name are one division now (Northern Ireland's districts in its councils).
    if (it != at.end() && out[it->second].inset == r.inset) {
      // Only the outline is taken over; the other fields stay those of the first region. A region
      // of the same name but another `inset` value is kept apart.
      Region& into = out[it->second];
      into.geom = unite(into.geom.get(), r.geom.get());
      continue;
    }
    // The size before the push is the index that the region is about to get.
    at[r.name] = out.size();
    out.push_back(std::move(r));
  }
  regions = std::move(out);
  return failures;
}

}  // namespace boardtool
