#include <stdexcept>

#include "boards/catalogue.h"
#include "generated_scenes.h"

namespace scenes {

Json buildList(const Json& boardScenes, const Json& samples) {
  Json list = Json::array();
  list.push_back({{"name", "Menu"}, {"file", "scenes/menu.json"}});
  const Json& boards = boardScenes.at("scenes");
  if (boards.size() != pa::boards::kBoardCount)
    throw std::runtime_error("the boards tool's list holds " + std::to_string(boards.size()) +
                             " scenes, not " + std::to_string(pa::boards::kBoardCount));
  for (const Json& b : boards) list.push_back(b);
  list.push_back({{"name", "Levels"}, {"file", "scenes/levels.json"}});
  list.push_back({{"name", "MexicoCity1"}, {"file", "scenes/mexico_city_1.json"}});
  list.push_back({{"name", "GameScene"}, {"file", "scenes/game_scene.json"}});
  list.push_back({{"name", "Goodbye"}, {"file", "scenes/goodbye.json"}});

  // The build indices that the level buttons and the level progress rely on.
  for (int c = 0; c < pa::boards::kCountryCount; ++c) {
    if (list.at(countrySceneIndex(c)).at("name") != pa::boards::kCatalogue[c].scene ||
        list.at(countrySceneIndex(c) + 1).at("name") != pa::boards::mcityScene(c))
      throw std::runtime_error("the boards tool's list is not in chain order at " +
                               std::string(pa::boards::kCatalogue[c].scene));
  }
  if (list.at(kLevelsIndex).at("name") != "Levels") throw std::logic_error("Levels misplaced");
  // The small sample scenes of the driver and the tests come last, out of the players' way.
  for (const Json& sample : samples.at("scenes")) list.push_back(sample);
  return {{"scenes", list}};
}

}  // namespace scenes
