/*
 * Runs one frame per call: events first, so that the runtime sees fresh input, then the game, then
 * the picture.
 */
#include "platform/desktop/desktop_loop.h"

#include <chrono>
#include <thread>

#include "platform/desktop/desktop_window.h"
#include "platform/gl/gl_renderer.h"
#include "platform/runtime/runtime.h"

namespace pa {
namespace {

// How long an undrawn frame lasts: a display's usual refresh.
constexpr double kIdleFrameSeconds = 1.0 / 60;

}  // namespace

DesktopLoop::DesktopLoop(Runtime& runtime, DesktopWindow& window, GlRenderer& renderer)
    : runtime_(runtime), window_(window), renderer_(renderer), frame_(runtime) {
  // The window's callbacks drop input events while no input is attached.
  window_.attach(runtime_.input());
}

bool DesktopLoop::step(std::optional<float> delta) {
  window_.pollEvents();
  if (window_.closeRequested()) return false;
  const double now = window_.time();
  frame_.advance(window_.view().areaSize, now, delta);
  if (runtime_.quitRequested()) return false;
  // Asked after polling, which is when the flag gets set; an unchanged picture must still be drawn
  // again.
  if (window_.takeRefreshRequest()) renderer_.redrawNext();
  if (frame_.draw(renderer_, window_.view(), window_.framebufferSize())) {
    window_.swapBuffers();
  } else {
    // The time already spent counts: after 4 ms of work the sleep is about 12.7 ms.
    const double rest = kIdleFrameSeconds - (window_.time() - now);
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
  }
  return true;
}

}  // namespace pa
