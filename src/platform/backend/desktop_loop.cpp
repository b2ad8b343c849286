#include "platform/backend/desktop_loop.h"

#include <algorithm>

#include "platform/backend/desktop_window.h"
#include "platform/backend/gl_renderer.h"
#include "platform/runtime.h"

namespace pa {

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
  runtime_.frame(delta ? *delta : std::clamp(elapsed, 0.0f, 0.1f));
  if (runtime_.quitRequested()) return false;
  renderer_.setCover(fade_.step(runtime_, std::clamp(elapsed, 0.0f, 0.1f)));
  renderer_.draw(runtime_, window_.view(), pointer_.pressedButton(), window_.framebufferSize());
  window_.swapBuffers();
  return true;
}

}  // namespace pa
