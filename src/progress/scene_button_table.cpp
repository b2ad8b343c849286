/*
 * Builds the button-to-scene rows on the first call and returns the same vector from then on, so a
 * reference to it stays usable between calls.
 */
#include "progress/scene_button_table.h"

#include "boards/catalogue.h"

namespace pa::progress {

const std::vector<SceneButtonRow>& sceneButtonTable() {
  static const std::vector<SceneButtonRow> table = [] {
    std::vector<SceneButtonRow> rows;
    for (int c = 0; c < boards::kCountryCount; ++c) {
      rows.push_back({boards::nextCountryButtonName(c), boards::nextCountryScene(c)});
      rows.push_back({boards::mcityButtonName(c), boards::mcityScene(c)});
    }
    // The scene comes from the catalogue's first entry, so it follows a reordering there.
    rows.push_back({"MexicoPlay11", std::string(boards::kCatalogue.front().scene)});
    rows.push_back({"Play1", "Levels"});
    rows.push_back({"Play2", "MexicoCity1"});
    rows.push_back({"Quiz", "GameScene"});
    return rows;
  }();
  return table;
}

}  // namespace pa::progress
