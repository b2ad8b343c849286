// The build list: the ordered scenes of the game, by name and file.
//
// A scene's build index is its position in this list, counted from 0. The list is designer
// data in content/build_list.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

struct BuildEntry {
  std::string name;  // the name under which the scene is loaded ("MCITY 12", "South Africa")
  std::string file;  // relative to the content folder
};

class BuildList {
 public:
  BuildList() = default;
  explicit BuildList(std::vector<BuildEntry> entries) : entries_(std::move(entries)) {}
  // Reads {"scenes": [{"name": ..., "file": ...}, ...]}; throws ContentError naming `file`.
  static BuildList parse(const std::string& text, const std::string& file);

  const std::vector<BuildEntry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  std::optional<int> indexOf(std::string_view name) const;

 private:
  std::vector<BuildEntry> entries_;
};

}  // namespace pa
