// puzzle-atlas: the game's program. For now it runs scenes in the headless driver.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "app/program_options.h"
#include "app/register_game.h"
#include "platform/data_dir.h"
#include "platform/registry.h"
#include "platform/runtime.h"
#include "platform/sqlite_settings_store.h"

#ifndef PA_DEFAULT_CONTENT_DIR
#define PA_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

std::string contentDir(const pa::ProgramOptions& o) {
  if (!o.contentDir.empty()) return o.contentDir;
  if (const char* env = std::getenv("PUZZLE_ATLAS_CONTENT"); env && *env) return env;
  return PA_DEFAULT_CONTENT_DIR;
}

int runHeadless(const pa::ProgramOptions& o) {
  std::vector<pa::driver::Command> commands;
  if (!o.script.empty()) {
    std::ifstream in(o.script);
    if (!in) {
      std::cerr << "puzzle-atlas: cannot read the script " << o.script << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = pa::driver::parseScript(text.str());
    if (parsed.error) {
      std::cerr << "puzzle-atlas: " << o.script << ": " << *parsed.error << "\n";
      return 2;
    }
    commands = std::move(parsed.commands);
  }

  pa::Registry registry;
  pa::registerGame(registry);
  pa::RuntimeOptions ro;
  ro.contentRoot = contentDir(o);
  ro.frameOrder = o.order;
  ro.randomSeed = o.seed;

  std::vector<std::string> storeReports;
  const auto settingsPath = o.dataDir.empty() ? pa::defaultSettingsPath()
                                              : std::filesystem::path(o.dataDir) / "settings.db";
  auto store = pa::SqliteSettingsStore::open(
      settingsPath, [&](const std::string& line) { storeReports.push_back(line); });

  pa::Runtime runtime(registry, ro, std::move(store));
  pa::driver::HeadlessDriver driver(runtime, std::cout);
  for (const auto& line : storeReports) runtime.log().error(line);

  if (runtime.buildList().size() == 0) {
    std::cerr << "puzzle-atlas: no scenes: " << (ro.contentRoot / "build_list.json").string()
              << " is missing, empty or malformed\n";
    return 2;
  }
  const std::string scene = o.scene.empty() ? runtime.buildList().entries().front().name : o.scene;
  if (!runtime.loadSceneNow(scene)) return 2;

  if (auto code = driver.run(commands)) return *code;
  if (auto code = driver.frames(o.frames.value_or(commands.empty() ? 1 : 0))) return *code;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = pa::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.error) {
    std::cerr << "puzzle-atlas: " << *parsed.error << "\n" << pa::programUsage();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << pa::programUsage();
    return 0;
  }
  if (!parsed.options.headless) {
    std::cerr << "puzzle-atlas: this build has no window yet; run it with --headless "
                 "(see docs/driver.md)\n";
    return 2;
  }
  return runHeadless(parsed.options);
}
