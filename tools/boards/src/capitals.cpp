/*
 * Parses the capitals file into a map keyed by scene name, checking each place before storing it;
 * one bad entry fails the whole load.
 */
#include "capitals.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace boardtool {

std::map<std::string, Capital> loadCapitals(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read");
  std::map<std::string, Capital> out;
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& [scene, c] : doc.at("capitals").items()) {
      const auto& at = c.at("at");
      if (at.size() != 2) throw std::runtime_error("\"at\" of " + scene + " is not [lon, lat]");
      const double lon = at[0].get<double>(), lat = at[1].get<double>();
      if (lon < -180 || lon > 180 || lat < -90 || lat > 90)
        throw std::runtime_error("\"at\" of " + scene + " is not a place on the globe");
      out[scene] = {c.at("name").get<std::string>(), lon, lat};
    }
  } catch (const std::exception& e) {
    // Parser errors, missing keys and the checks above all pass through here, so each message
    // starts with the path.
    throw std::runtime_error(path + ": " + e.what());
  }
  return out;
}

}  // namespace boardtool
