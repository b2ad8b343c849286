// puzzle-atlas: the game's program. Opens the game's window, or runs scenes in the headless
// driver, or draws one frame of a headless run into a PNG file (--screenshot).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "app/monkey.h"
#include "app/program_options.h"
#include "app/register_game.h"
#include "platform/desktop/desktop_loop.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/espeak_speech.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/device/app_services.h"
#include "platform/device/reachability.h"
#include "platform/gl/frame_step.h"
#include "platform/gl/gl_renderer.h"
#include "platform/media/openal_audio.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/registry.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/sqlite/sqlite_settings_store.h"

#ifndef PA_DEFAULT_CONTENT_DIR
#define PA_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

std::string contentDir(const pa::ProgramOptions& o) {
  if (!o.contentDir.empty()) return o.contentDir;
  if (const char* env = std::getenv("PUZZLE_ATLAS_CONTENT"); env && *env) return env;
  return PA_DEFAULT_CONTENT_DIR;
}

// What every mode sets up: the registry, the runtime over the content folder and the settings
// store, with the start scene loaded.
struct Game {
  pa::Registry registry;
  std::vector<std::string> storeReports;  // the settings store's, until there is a runtime
  std::unique_ptr<pa::Runtime> runtime;
};

// Null (after saying why on stderr) when there are no scenes or the start scene fails.
std::unique_ptr<Game> startGame(const pa::ProgramOptions& o, pa::Vec2 screenSize,
                                bool loadInBackground = false) {
  auto game = std::make_unique<Game>();
  pa::registerGame(game->registry);
  pa::RuntimeOptions ro;
  ro.contentRoot = contentDir(o);
  ro.frameOrder = o.order;
  ro.randomSeed = o.seed;
  ro.screenSize = screenSize;
  ro.loadScenesInBackground = loadInBackground;
  const auto settingsPath = o.dataDir.empty() ? pa::defaultSettingsPath()
                                              : std::filesystem::path(o.dataDir) / "settings.db";
  // The store reports while it opens, before there is a runtime, and on a failed write later:
  // the callback outlives this function, so it holds the game itself, never a local.
  auto store =
      pa::SqliteSettingsStore::open(settingsPath, [g = game.get()](const std::string& line) {
        if (g->runtime)
          g->runtime->log().error(line);
        else
          g->storeReports.push_back(line);
      });
  game->runtime = std::make_unique<pa::Runtime>(game->registry, ro, std::move(store));
  if (game->runtime->buildList().size() == 0) {
    for (const auto& line : game->runtime->log().lines())
      if (line.level == pa::LogLine::Level::Error)
        std::cerr << "puzzle-atlas: " << line.text << "\n";
    std::cerr << "puzzle-atlas: no scenes: " << (ro.contentRoot / "build_list.json").string()
              << " is missing, empty or malformed\n";
    return nullptr;
  }
  return game;
}

// The labels' font: the content folder's own, else the one shipped with the game's content.
std::filesystem::path fontFile(pa::Runtime& runtime) {
  const std::filesystem::path own = runtime.content().root() / "fonts/Quicksand.ttf";
  std::error_code unseen;
  if (std::filesystem::exists(own, unseen)) return own;
  return std::filesystem::path(PA_DEFAULT_CONTENT_DIR) / "fonts/Quicksand.ttf";
}

bool loadStartScene(const pa::ProgramOptions& o, pa::Runtime& runtime) {
  const std::string scene = o.scene.empty() ? runtime.buildList().entries().front().name : o.scene;
  return runtime.loadSceneNow(scene);
}

std::optional<std::vector<pa::driver::Command>> readScript(const pa::ProgramOptions& o) {
  std::vector<pa::driver::Command> commands;
  if (o.script.empty()) return commands;
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "puzzle-atlas: cannot read the script " << o.script << "\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = pa::driver::parseScript(text.str());
  if (parsed.error) {
    std::cerr << "puzzle-atlas: " << o.script << ": " << *parsed.error << "\n";
    return std::nullopt;
  }
  return std::move(parsed.commands);
}

// The headless driver over the start scene: the script, then the frames asked for.
std::optional<int> runDriver(const pa::ProgramOptions& o, Game& game,
                             const std::vector<pa::driver::Command>& commands,
                             pa::driver::HeadlessDriver& driver) {
  for (const auto& line : game.storeReports) game.runtime->log().error(line);
  if (!loadStartScene(o, *game.runtime)) return 2;
  if (auto code = driver.run(commands)) return *code;
  if (auto code = driver.frames(o.frames.value_or(commands.empty() ? 1 : 0))) return *code;
  return std::nullopt;
}

int runHeadless(const pa::ProgramOptions& o) {
  const auto commands = readScript(o);
  if (!commands) return 2;
  auto game = startGame(o, {static_cast<float>(o.width), static_cast<float>(o.height)});
  if (!game) return 2;
  if (o.monkey || o.autoplay) {
    // These modes print JSON lines; the runtime's errors (the store's among them) join them.
    game->runtime->log().setSink([&runtime = *game->runtime](const pa::LogLine& l) {
      if (l.level == pa::LogLine::Level::Error)
        std::cout << nlohmann::json{{"frame", runtime.frameCount()}, {"error", l.text}}.dump()
                  << std::endl;
    });
    for (const auto& line : game->storeReports) game->runtime->log().error(line);
  }
  if (o.monkey) {
    if (!loadStartScene(o, *game->runtime)) return 2;
    pa::driver::MonkeyOptions monkey;
    if (o.frames) monkey.frames = static_cast<std::uint64_t>(*o.frames);
    if (o.seed) monkey.seed = *o.seed;
    return pa::driver::monkey(*game->runtime, std::cout, monkey);
  }
  if (o.autoplay) {
    pa::driver::AutoplayOptions play;
    if (!o.scene.empty()) play.startScene = o.scene;
    return pa::driver::autoplay(*game->runtime, std::cout, play);
  }
  pa::driver::HeadlessDriver driver(*game->runtime, std::cout);
  return runDriver(o, *game, *commands, driver).value_or(0);
}

void noDisplay(const std::string& why) {
  std::cerr << "puzzle-atlas: cannot open a window: " << why
            << "; to play without one, run the headless driver: puzzle-atlas --headless "
               "(see docs/driver.md)\n";
}

int runScreenshot(const pa::ProgramOptions& o) {
  const auto commands = readScript(o);
  if (!commands) return 2;
  std::string why;
  auto window = pa::DesktopWindow::open({.width = 64, .height = 64, .visible = false}, why);
  if (!window) {
    noDisplay(why);
    return 2;
  }
  const pa::ViewFit fit = pa::fitView({static_cast<float>(o.width), static_cast<float>(o.height)},
                                      {static_cast<float>(o.width), static_cast<float>(o.height)});
  auto game = startGame(o, fit.areaSize);
  if (!game) return 2;
  pa::driver::HeadlessDriver driver(*game->runtime, std::cout);
  pa::GlRenderer renderer;
  renderer.loadFont(fontFile(*game->runtime), game->runtime->log());
  if (auto code = runDriver(o, *game, *commands, driver); code && *code != 0) return *code;
  pa::OffscreenTarget target(o.width, o.height);
  target.bind();
  const pa::Vec2 size{static_cast<float>(o.width), static_cast<float>(o.height)};
  // The first draw asks for the sprites; the second shows them once decoded.
  renderer.draw(pa::sceneView(*game->runtime), fit, {}, size);
  renderer.finishLoading();
  renderer.draw(pa::sceneView(*game->runtime), fit, {}, size);
  if (!pa::writeFramebufferPng(o.screenshot, o.width, o.height)) {
    std::cerr << "puzzle-atlas: cannot write the screenshot " << o.screenshot << "\n";
    return 2;
  }
  target.unbind();
  return 0;
}

int runWindow(const pa::ProgramOptions& o) {
  std::string why;
  if (!pa::displayAvailable()) {
    noDisplay("there is no display (DISPLAY and WAYLAND_DISPLAY are unset)");
    return 2;
  }
  auto window = pa::DesktopWindow::open({.width = o.width, .height = o.height}, why);
  if (!window) {
    noDisplay(why);
    return 2;
  }
  // A window's frames never wait for a scene file: loads are read on a worker.
  auto game = startGame(o, window->view().areaSize, /*loadInBackground=*/true);
  if (!game) return 2;
  pa::Runtime& runtime = *game->runtime;
  runtime.log().setSink([](const pa::LogLine& l) {
    (l.level == pa::LogLine::Level::Info ? std::cout : std::cerr) << l.text << std::endl;
  });
  for (const auto& line : game->storeReports) runtime.log().error(line);
  pa::useDesktopAudio(runtime.audio(), runtime.log());
  pa::useDesktopSpeech(runtime);
  // The player's machine: links open in the desktop's browser, and the notice follows the
  // device's real network state.
  runtime.setAppServices(std::make_unique<pa::DesktopAppServices>());
  runtime.setReachability(std::make_unique<pa::DeviceReachability>());
  pa::GlRenderer renderer;
  renderer.loadFont(fontFile(runtime), runtime.log());
  if (!loadStartScene(o, runtime)) return 2;
  pa::DesktopLoop loop(runtime, *window, renderer);
  for (int n = 0; !o.frames || n < *o.frames; ++n)
    if (!loop.step()) break;
  const int code = runtime.quitRequested().value_or(0);
  runtime.log().setSink({});
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = pa::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.error) {
    std::cerr << "puzzle-atlas: " << *parsed.error << "\n" << pa::programUsage();
    return 2;
  }
  const pa::ProgramOptions& o = parsed.options;
  if (o.help) {
    std::cout << pa::programUsage();
    return 0;
  }
  if (o.headless) return runHeadless(o);
  if (!o.screenshot.empty()) return runScreenshot(o);
  return runWindow(o);
}
