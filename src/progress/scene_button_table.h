// Every scene-changing button name with the scene that it loads: each country's next-country
// and MCITY buttons, MexicoPlay11, and the general menu buttons Play1, Play2 and Quiz.
#pragma once

#include <string>
#include <vector>

namespace pa::progress {

struct SceneButtonRow {
  std::string className;  // "MyanmarPlay", "PraguayPlay1", "Quiz"
  std::string scene;      // the scene it loads: "Thailand", "MCITY 4", "GameScene"
};

// The two buttons of each country in chain order (next-country, then MCITY), then
// MexicoPlay11, Play1, Play2 and Quiz: 104 rows.
const std::vector<SceneButtonRow>& sceneButtonTable();

}  // namespace pa::progress
