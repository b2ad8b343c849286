// The scenes and the build list that make_scenes writes, and where they go in the build list.
//
// Build list: 0 "Menu"; then for each country n of the chain its country scene (first board) at
// 2n - 1 and "MCITY n" (second board) at 2n; then "Levels", "MexicoCity1", "GameScene" and
// "Goodbye". So a second board's next build index is the next country's first board, and after
// USA's second board comes "Levels".
#pragma once

#include <filesystem>
#include <string>

#include "scene_parts.h"

namespace scenes {

inline constexpr int kMenuIndex = 0;
inline int countrySceneIndex(int country) {  // country 0..49
  return 1 + 2 * country;
}
inline constexpr int kLevelsIndex = 101;
inline constexpr int kMexicoCityIndex = 102;
inline constexpr int kGameSceneIndex = 103;
inline constexpr int kGoodbyeIndex = 104;  // shown by the web page after Quit

// The level select; a level button shows the country's outline when content/sprites/outlines/
// has it.
Json levelsScene(const std::filesystem::path& content);
Json goodbyeScene();
// The menu; its world map fills in each country whose boards are done, from the fills that
// content/sprites/menu_fills/placement.json lists (none when it is missing).
Json menuScene(const std::filesystem::path& content);
// The globe that the menu asks for by asset reference, beside the title.
Json menuGlobeTemplate();
Json mexicoCityScene();
// The hand-made quiz scene and its category button template, given the design's looks.
Json restyleQuizScene(Json scene);
Json restyleCategoryButton(Json tmpl);
// What the quiz scene adds so that it teaches (quiz_teaching.cpp); before restyleQuizScene.
Json addQuizTeaching(Json scene, const std::filesystem::path& content);
// The build list; board scene files are read from the boards tool's list, and the samples
// (scenes/samples.json) go at the end.
Json buildList(const Json& boardScenes, const Json& samples);

}  // namespace scenes
