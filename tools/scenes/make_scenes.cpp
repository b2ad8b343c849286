// make_scenes: writes the level select, the main menu and its globe, "MexicoCity1" and the
// build list into the content folder. The board scenes come from the boards tool, which also
// lists them in boards/board_scenes.json; "GameScene" (the quiz) is laid out by hand, given
// what it adds to teach and the design's looks here; the samples listed in scenes/samples.json go
// at the end of the build list.
//
//   make_scenes [--content DIR]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "generated_scenes.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const scenes::Json& doc) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path);
  out << doc.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write " + path.string());
  std::printf("wrote %s\n", path.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content = PA_SOURCE_DIR "/content";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else {
      std::fprintf(stderr, "usage: make_scenes [--content DIR]\n");
      return 2;
    }
  }
  try {
    std::ifstream boards(content / "boards" / "board_scenes.json");
    if (!boards) throw std::runtime_error("no boards/board_scenes.json: run the boards tool first");
    const scenes::Json boardScenes = scenes::Json::parse(boards);
    std::ifstream samples(content / "scenes" / "samples.json");
    if (!samples)
      throw std::runtime_error("no scenes/samples.json: run tools/make_sample_scenes.py");
    const scenes::Json sampleScenes = scenes::Json::parse(samples);
    write(content / "scenes" / "levels.json", scenes::levelsScene(content));
    write(content / "scenes" / "menu.json", scenes::menuScene(content));
    write(content / "templates" / "menu_globe.json", scenes::menuGlobeTemplate());
    write(content / "scenes" / "mexico_city_1.json", scenes::mexicoCityScene());
    write(content / "scenes" / "goodbye.json", scenes::goodbyeScene());
    write(content / "build_list.json", scenes::buildList(boardScenes, sampleScenes));
    for (const char* file : {"scenes/game_scene.json", "quiz/templates/category_button.json"}) {
      std::ifstream in(content / file);
      if (!in) throw std::runtime_error(std::string("no ") + file);
      const scenes::Json doc = scenes::Json::parse(in);
      in.close();
      write(content / file, std::string(file).find("game_scene") != std::string::npos
                                ? scenes::restyleQuizScene(scenes::addQuizTeaching(doc, content))
                                : scenes::restyleCategoryButton(doc));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_scenes: %s\n", e.what());
    return 1;
  }
  return 0;
}
