// puzzle-atlas in a browser: the same game on the page's canvas. The page (platform/web/
// shell/) has fetched the start scene's files before this runs; later scenes' files are
// fetched as they are loaded. Sound opens at the first tap. Frames follow the browser's
// animation frames while the game needs them, and the page sleeps while nothing can change
// (platform/runtime/frame_need.h); a frame whose picture is the one on the canvas draws
// nothing. A hidden page runs no frames and plays no sound until it is shown again.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/register_game.h"
#include "app/web_test_hook.h"
#include "platform/gl/frame_step.h"
#include "platform/gl/gl_renderer.h"
#include "platform/runtime/frame_need.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/registry.h"
#include "platform/web/browser_services.h"
#include "platform/web/browser_settings_store.h"
#include "platform/web/browser_speech.h"
#include "platform/web/frame_scheduler.h"
#include "platform/web/gesture_audio.h"
#include "platform/web/scene_content_fetcher.h"
#include "platform/web/web_canvas.h"

namespace {

constexpr const char* kContentRoot = "/content";
constexpr const char* kFont = "/content/fonts/Quicksand.ttf";
constexpr const char* kGoodbyeScene = "Goodbye";  // what a Quit shows in the browser

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, pa_page_first_frame, (), { Module.page.firstFrame(); });
// Browsers let a page's sound start only from a player's gesture: a touch that lifts, a click
// or a key. The sound device is opened there, and music asked for before plays from that tap.
EM_JS(void, pa_resume_sound_on_gesture, (), {
  const resume = () => {
    Module._pa_sound_gesture();
    for (const id in AL.contexts) {
      const c = AL.contexts[id];
      if (c && c.audioCtx && c.audioCtx.state === "suspended") c.audioCtx.resume();
    }
  };
  for (const type of ["touchend", "pointerup", "mouseup", "click", "keydown"])
    document.addEventListener(type, resume, {capture: true, passive: true});
});
EM_JS(void, pa_page_failed, (const char* why), { Module.page.failed(UTF8ToString(why)); });
EM_JS(double, pa_page_max_pixel_ratio, (), { return Module.page.maxPixelRatio(); });
EM_JS(void, pa_page_scene_shown, (const char* name), { Module.page.sceneShown(UTF8ToString(name)); });
// A hidden page's sound is suspended, and resumed when it is shown, unless it was held back
// (no gesture yet) before: that waits for the first tap as ever.
EM_JS(void, pa_page_sound_while_hidden, (bool hidden), {
  for (const id in AL.contexts) {
    const c = AL.contexts[id];
    if (!c || !c.audioCtx) continue;
    if (hidden && c.audioCtx.state === "running") {
      c.pageHidSound = true;
      c.audioCtx.suspend();
    } else if (!hidden && c.pageHidSound) {
      c.pageHidSound = false;
      c.audioCtx.resume();
    }
  }
});
// clang-format on

struct WebGame {
  pa::Registry registry;
  std::unique_ptr<pa::WebCanvas> canvas;
  std::unique_ptr<pa::Runtime> runtime;
  std::unique_ptr<pa::SceneContentFetcher> fetcher;
  std::unique_ptr<pa::GlRenderer> renderer;
  std::unique_ptr<pa::FrameStep> step;
  std::unique_ptr<pa::FrameScheduler> frames;
  bool shown = false;                     // the first frame of a scene was drawn and the page told
  bool startLoaded = false;               // the start scene was loaded in an earlier frame
  std::string labelledScene;              // the scene the canvas's text alternative names
  std::vector<std::string> storeReports;  // the settings store's, until the log is there
  pa::BrowserSettingsStore* store = nullptr;  // owned by the runtime
};

void makeRenderer(WebGame& g) {
  g.renderer = std::make_unique<pa::GlRenderer>();
  g.renderer->loadFont(kFont, g.runtime->log());
}

// The start scene is drawn from the frame after the one that loaded it, so that loading it
// and drawing it (its glyphs, the canvas's first picture) are two shorter tasks of the page.
bool firstDrawWaits(WebGame& g) {
  if (g.runtime->activeSceneName().empty() || g.startLoaded) return false;
  g.startLoaded = true;
  return true;
}

// One frame of the game, drawn if its picture changed; says so, and whether anything is in flight
// on the page's side (the first picture, a cover fading, pictures decoding, the store's answer).
pa::BackendActivity runFrame(WebGame& g) {
  g.store->noticeWriter();
  pa::Runtime& rt = *g.runtime;
  g.canvas->refit();
  g.canvas->pollHistory();
  g.step->passSleep(g.frames->sleptSeconds());
  g.step->advance(g.canvas->view().areaSize, emscripten_get_now() / 1000.0);
  if (rt.quitRequested()) {
    // A page cannot close its own tab: it says goodbye and offers to play again, and the
    // player leaves with the browser's own controls.
    rt.clearQuitRequest();
    rt.log().info("quitting is left to the browser: the page stays open");
    rt.loadScene(kGoodbyeScene);
  }
  // Nothing is drawn until the context is back, whose event wakes a sleeping page.
  if (g.canvas->contextLost()) return {.pictureChanged = false, .busy = false};
  if (g.canvas->takeContextRestored()) makeRenderer(g);
  const bool waits = firstDrawWaits(g);
  const bool drawn =
      g.step->draw(*g.renderer, g.canvas->view(), g.canvas->framebufferSize(), waits);
  if (drawn) g.canvas->noteFrameDrawn();
  if (waits) return {.pictureChanged = false, .busy = true};
  if (!g.shown && !rt.activeSceneName().empty()) {
    g.shown = true;
    pa_page_first_frame();
  }
  if (rt.activeSceneName() != g.labelledScene) {
    g.labelledScene = rt.activeSceneName();
    pa_page_scene_shown(g.labelledScene.c_str());
  }
  return {.pictureChanged = drawn,
          .busy = g.step->coverShown() || !g.shown || g.renderer->loading() ||
                  g.store->awaitingAnswer()};
}

void frame(void* arg) {
  WebGame& g = *static_cast<WebGame*>(arg);
  const pa::BackendActivity activity = runFrame(g);
  g.frames->frameDone(pa::frameNeed(*g.runtime, activity));
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
  WebGame& g = *static_cast<WebGame*>(arg);
  if (!e->hidden) g.step->restartClock();  // the time away is no game time
  g.frames->setHidden(e->hidden);
  pa_page_sound_while_hidden(e->hidden);
  return EM_FALSE;
}

}  // namespace

int main() {
  auto* game = new WebGame;  // lives as long as the page
  WebGame& g = *game;
  std::string why;
  g.canvas = pa::WebCanvas::open(pa_page_max_pixel_ratio(), why);
  if (!g.canvas) {
    std::cerr << "puzzle-atlas: " << why << "\n";
    pa_page_failed(why.c_str());
    return 1;
  }
  pa::registerGame(g.registry);
  // The store reports while it opens, before there is a log, and on a refused write later.
  auto store = pa::BrowserSettingsStore::open([game](const std::string& line) {
    if (game->runtime)
      game->runtime->log().error(line);
    else
      game->storeReports.push_back(line);
  });
  g.store = store.get();
  pa::RuntimeOptions ro;
  ro.contentRoot = kContentRoot;
  ro.screenSize = g.canvas->view().areaSize;
  ro.sceneContentReady = [game](const pa::BuildEntry& e) { return game->fetcher->ready(e); };
  g.runtime = std::make_unique<pa::Runtime>(g.registry, ro, std::move(store));
  pa::Runtime& rt = *g.runtime;
  g.fetcher = std::make_unique<pa::SceneContentFetcher>(rt.log());
  rt.log().setSink([](const pa::LogLine& l) {
    (l.level == pa::LogLine::Level::Info ? std::cout : std::cerr) << l.text << std::endl;
  });
  for (const auto& line : g.storeReports) rt.log().error(line);
  if (rt.buildList().size() == 0) {
    const std::string error = "no scenes: /content/build_list.json is missing, empty or malformed";
    rt.log().error(error);
    pa_page_failed(error.c_str());
    return 1;
  }
  // Browsers hold sound back until the first touch; the device opens then, and the music
  // asked for before starts.
  rt.audio().setBackend(std::make_unique<pa::GestureAudioBackend>(rt.log()));
  pa_resume_sound_on_gesture();
  rt.setAppServices(std::make_unique<pa::BrowserAppServices>());
  rt.setSpeech(std::make_unique<pa::BrowserSpeech>(rt.log()));
  rt.setReachability(std::make_unique<pa::BrowserReachability>());
  g.canvas->attach(rt.input());
  g.step = std::make_unique<pa::FrameStep>(rt);
  makeRenderer(g);
  rt.loadScene(rt.buildList().entries().front().name);
  pa::web::setTestHookTarget(&rt, g.canvas.get());
  emscripten_set_visibilitychange_callback(game, EM_FALSE, visibilityChanged);
  g.frames = std::make_unique<pa::FrameScheduler>(frame, game);
  pa::web::setTestHookFrames(g.frames.get());
  return 0;
}
