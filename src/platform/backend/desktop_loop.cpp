#include "platform/backend/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/backend/desktop_window.h"
#include "platform/backend/gl_renderer.h"
#include "platform/runtime/runtime.h"

namespace pa {
namespace {

// How long an undrawn frame lasts: a display's usual refresh.
constexpr double kIdleFrameSeconds = 1.0 / 60;

}  // namespace

DesktopLoop::DesktopLoop(Runtime& runtime, DesktopWindow& window, GlRenderer& renderer)
    : runtime_(runtime), window_(window), renderer_(renderer) {
  window_.attach(runtime_.input());
}

bool DesktopLoop::step(std::optional<float> delta) {
  window_.pollEvents();
  if (window_.closeRequested()) return false;
  runtime_.setScreenSize(window_.view().areaSize);
  const double now = window_.time();
  const float elapsed = lastTime_ < 0 ? runtime_.deltaTime() : static_cast<float>(now - lastTime_);
  lastTime_ = now;
  pointer_.update(runtime_);
  const float step = delta ? *delta : std::clamp(elapsed, 0.0f, 0.1f);
  runtime_.frame(step);
  if (runtime_.quitRequested()) return false;
  // The cover is in the painted triangles: while the fade runs, every frame is a new picture.
  renderer_.setCover(fade_.step(runtime_, step));
  if (window_.takeRefreshRequest()) renderer_.redrawNext();
  if (renderer_.drawIfChanged(runtime_, window_.view(), pointer_.pressedButton(),
                              window_.framebufferSize())) {
    window_.swapBuffers();
  } else {
    const double rest = kIdleFrameSeconds - (window_.time() - now);
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
  }
  return true;
}

}  // namespace pa
