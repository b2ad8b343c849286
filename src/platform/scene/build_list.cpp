/*
 * Turns the build list's JSON text into an ordered vector of entries and finds a scene's position
 * in it by name. Parsing stops with a ContentError at the first fault, so a caller gets the
 * complete list or none.
 */
#include "platform/scene/build_list.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/scene/content_json.h"
#include "platform/scene/content_loader.h"

namespace pa {

BuildList BuildList::parse(const std::string& text, const std::string& file) {
  const nlohmann::json doc = parseContentJson(text, file);
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
    throw ContentError(file + ": expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}");
  std::vector<BuildEntry> entries;
  std::set<std::string> names;
  for (const auto& s : doc["scenes"]) {
    // Earlier scenes were all pushed, or parse would have thrown, so the size is this scene's
    // index from 0.
    const std::string where = file + ": scene " + std::to_string(entries.size());
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") ||
        !s["file"].is_string())
      throw ContentError(where + ": each scene needs a string \"name\" and \"file\"");
    BuildEntry e{s["name"].get<std::string>(), s["file"].get<std::string>()};
    // A second scene of the same name could not be reached through indexOf, which stops at the
    // first match.
    if (!names.insert(e.name).second)
      throw ContentError(where + ": the name \"" + e.name + "\" is listed twice");
    entries.push_back(std::move(e));
  }
  return BuildList(std::move(entries));
}

std::optional<int> BuildList::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace pa
