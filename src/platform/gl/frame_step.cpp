/*
 * Runs a game frame in advance() and paints it in draw(), which uses the step length and the
 * pressed button that advance() left behind, so advance() comes first.
 */
#include "platform/gl/frame_step.h"

#include <algorithm>

#include "platform/gl/gl_renderer.h"
#include "platform/runtime/runtime.h"

namespace pa {

void FrameStep::advance(Vec2 areaSize, double now, std::optional<float> delta) {
  runtime_.setScreenSize(areaSize);
  const float elapsed = lastTime_ < 0 ? runtime_.deltaTime() : static_cast<float>(now - lastTime_);
  lastTime_ = now;
  pointer_.update(runtime_, runtime_.world());
  // A stall of 0.5 s gives a step of 0.1 s, and a clock that went back gives 0; a fixed `delta` is
  // taken unclamped.
  step_ = delta ? *delta : std::clamp(elapsed, 0.0f, 0.1f);
  runtime_.frame(step_);
}

void FrameStep::passSleep(double seconds) {
  if (seconds <= 0 || lastTime_ < 0) return;
  runtime_.passIdleTime(static_cast<float>(seconds));
  // Moving the clock on keeps slept time from counting twice: 2 s asleep within 2.016 s leaves a
  // step of 0.016 s.
  lastTime_ += seconds;
}

bool FrameStep::draw(GlRenderer& renderer, const ViewFit& view, Vec2 framebufferSize, bool hold) {
  // The cover is in the painted triangles: while the fade runs, every frame is a new picture.
  const Color cover = fade_.step({runtime_.sceneLoadCount(), runtime_.sceneLoadPending()}, step_);
  coverShown_ = cover.a > 0;
  renderer.setCover(cover);
  if (hold) return false;
  return renderer.drawIfChanged(sceneView(runtime_), view, pointer_.pressedButton(),
                                framebufferSize);
}

SceneView sceneView(Runtime& runtime) {
  return {runtime.world(), runtime.mainCamera(), &runtime.log()};
}

}  // namespace pa
