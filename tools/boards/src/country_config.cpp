/*
 * Reads the map exceptions from a JSON file and turns them into the settings for one country.
 * Loading keeps the raw text, and a lookup parses that text again, so the two share only the path
 * and the text. Loading also runs the lookup for each listed country and discards the result, so
 * an entry with a wrong type throws at load time rather than when its country is first asked for.
 */
#include "country_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace boardtool {

using nlohmann::json;

namespace {
// A missing key falls back to the value already in c, so calls layer: country() reads the defaults
// object first and the entry last. With farShare 0.4 in the defaults and none in the entry, the
// result is 0.4; with neither, the struct's 0.3 stays.
void readShares(const json& j, CountryConfig& c) {
  c.minIslandShare = j.value("minIslandShare", c.minIslandShare);
  c.farShare = j.value("farShare", c.farShare);
  c.coreShare = j.value("coreShare", c.coreShare);
  c.farMaxShare = j.value("farMaxShare", c.farMaxShare);
  c.enclaveShare = j.value("enclaveShare", c.enclaveShare);
  c.enclaveBorderShare = j.value("enclaveBorderShare", c.enclaveBorderShare);
}

// A key that country() reads from an entry must be listed here too, or load() rejects the file.
const std::set<std::string> kCountryKeys = {"source",
                                            "adopt",
                                            "exclude",
                                            "keepFar",
                                            "insets",
                                            "minIslandShare",
                                            "farShare",
                                            "coreShare",
                                            "farMaxShare",
                                            "enclaveShare",
                                            "enclaveBorderShare",
                                            "note",
                                            "trueShares",
                                            "simplifyTolerance"};
}  // namespace

Config Config::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read");
  std::stringstream ss;
  ss << in.rdbuf();
  Config c;
  c.path_ = path;
  c.text_ = ss.str();
  // With exceptions turned off, malformed text yields a discarded value and so gets the same
  // message as a non-object.
  const json j = json::parse(c.text_, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error(path + ": not a JSON object");
  if (j.contains("countries")) {
    for (const auto& [name, entry] : j["countries"].items()) {
      for (const auto& [key, _] : entry.items())
        if (!kCountryKeys.count(key))
          throw std::runtime_error(path + ": countries." + name + ": unknown key \"" + key + "\"");
      (void)c.country(name);  // parses the entry, reporting type errors now
    }
  }
  return c;
}

CountryConfig Config::country(const std::string& scene) const {
  CountryConfig c;
  c.source = scene;
  const json j = json::parse(text_);
  try {
    if (j.contains("defaults")) readShares(j["defaults"], c);
    if (!j.contains("countries") || !j["countries"].contains(scene)) return c;
    const json& e = j["countries"][scene];
    c.source = e.value("source", scene);
    c.note = e.value("note", "");
    for (const auto& a : e.value("adopt", json::array()))
      c.adopt.push_back({a.at("admin").get<std::string>(),
                         a.value("regions", std::vector<std::string>{}), a.value("as", "")});
    for (const auto& r : e.value("exclude", json::array())) c.exclude.insert(r.get<std::string>());
    for (const auto& r : e.value("keepFar", json::array())) c.keepFar.insert(r.get<std::string>());
    c.simplifyTolerance = e.value("simplifyTolerance", 0.0);
    // Held in a named variable because items() refers to its container, and a temporary would be
    // gone before the loop body ran.
    const json shares = e.value("trueShares", json::object());
    for (const auto& [region, share] : shares.items()) c.trueShares[region] = share.get<double>();
    for (const auto& i : e.value("insets", json::array())) {
      Inset inset;
      inset.label = i.at("label").get<std::string>();
      inset.regions = i.at("regions").get<std::vector<std::string>>();
      inset.scale = i.value("scale", 1.0);
      const auto at = i.at("at").get<std::vector<double>>();
      if (at.size() != 2) throw std::runtime_error("\"at\" needs two numbers");
      inset.atX = at[0];
      inset.atY = at[1];
      c.insets.push_back(inset);
    }
    readShares(e, c);
  } catch (const std::exception& ex) {
    // JSON type errors and the check on "at" both end up here, so their messages name the file and
    // the country.
    throw std::runtime_error(path_ + ": countries." + scene + ": " + ex.what());
  }
  return c;
}

}  // namespace boardtool
