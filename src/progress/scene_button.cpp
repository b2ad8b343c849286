#include "progress/scene_button.h"

#include "boards/catalogue.h"
#include "platform/runtime.h"

namespace pa::progress {

const std::vector<SceneButtonRow>& sceneButtonTable() {
  static const std::vector<SceneButtonRow> table = [] {
    std::vector<SceneButtonRow> rows;
    for (int c = 0; c < boards::kCountryCount; ++c) {
      rows.push_back({boards::nextCountryButtonName(c), boards::nextCountryScene(c)});
      rows.push_back({boards::mcityButtonName(c), boards::mcityScene(c)});
    }
    rows.push_back({"MexicoPlay11", std::string(boards::kCatalogue.front().scene)});
    rows.push_back({"Play1", "Levels"});
    rows.push_back({"Play2", "MexicoCity1"});
    rows.push_back({"Quiz", "GameScene"});
    return rows;
  }();
  return table;
}

void SceneButton::backTomainMenu() {
  runtime().loadScene(std::string_view(target_));
}

void Quit::quit() {
  runtime().log().info("has quit game");
  runtime().quit(0);
}

}  // namespace pa::progress
