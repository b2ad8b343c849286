// Shared fixture of the services tests: a content folder with a sprite pair, a music file and
// build settings, over the game's registry; helpers to look at the world.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "services/build_settings.h"
#include "test_support.h"

namespace pa::services::test {

using pa::test::fixtureBytes;

inline constexpr const char* kSettingsJson = R"({
  "storeID": "1234567",
  "testMode": false,
  "storeAddress": "https://store.example",
  "otherAppPackages": ["com.maker.flags", "com.maker.capitals", "com.maker.rivers"],
  "developerName": "Maker Games"
})";

class ServicesGame : public pa::test::TestGame {
 public:
  explicit ServicesGame(RuntimeOptions options = {}) : TestGame(std::move(options)) {
    writeFile("sprites/on.png", fixtureBytes("sprite.png"));
    writeFile("sprites/off.png", fixtureBytes("sprite.png"));
    writeFile("sounds/music.ogg", fixtureBytes("beep.ogg"));
    writeFile(kBuildSettingsFile, kSettingsJson);
  }
  GameObject* find(const std::string& path) { return runtime().world().findByPath(path); }
  // Live root objects with this name.
  int rootsNamed(const std::string& name) {
    int n = 0;
    for (ObjectRef r : runtime().world().roots())
      if (GameObject* o = runtime().world().resolve(r); o && o->name() == name) ++n;
    return n;
  }
  // Runs frames for `seconds` of game time.
  void runSeconds(float seconds) {
    const float end = runtime().time() + seconds;
    while (runtime().time() + 1e-5f < end) runtime().frame();
  }
};

}  // namespace pa::services::test
