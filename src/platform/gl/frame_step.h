// One frame of the game as a platform's loop runs it, the same on the desktop and in the
// browser: the screen's size, the pointer's work on the interface, one runtime frame of real
// elapsed time, then the cover between scenes and the picture. The loop around it feeds the
// input before and shows the picture after (a window swaps; a page shows its canvas itself).
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/scene_fade.h"
#include "platform/render/scene_painter.h"
#include "platform/ui/ui_pointer.h"

namespace pa {

class GlRenderer;
class Runtime;
struct ViewFit;

class FrameStep {
 public:
  explicit FrameStep(Runtime& runtime) : runtime_(runtime) {}

  // The game's part of the frame. `now` is the loop's clock in seconds; `delta` fixes the
  // frame's length, else it is the time since the last frame, at most 0.1 s, so that a stall
  // does not throw pieces across the board.
  void advance(Vec2 areaSize, double now, std::optional<float> delta = std::nullopt);

  // The picture of the frame just run, with the cover for it. Drawn only when it is not the
  // one drawn last (true then); `hold` draws nothing this frame but keeps the cover's pace.
  bool draw(GlRenderer& renderer, const ViewFit& view, Vec2 framebufferSize, bool hold = false);

  // Time away (a hidden page) is no game time: the next frame is as long as the last one.
  void restartClock() { lastTime_ = -1; }
  // Time the loop slept before this frame while nothing could change (see
  // platform/runtime/frame_need.h): it passes as game time at once, so that timers fall due as
  // they would have, and the frame that follows is an ordinary one. Call before advance().
  void passSleep(double seconds);
  // Whether the last frame drawn lay a cover over the scene (the fade between scenes runs).
  bool coverShown() const { return coverShown_; }

 private:
  Runtime& runtime_;
  UiPointer pointer_;
  SceneFade fade_;
  double lastTime_ = -1;
  float step_ = 0;  // the length of the frame just run
  bool coverShown_ = false;
};

// The runtime's world as a frame shows it.
SceneView sceneView(Runtime& runtime);

}  // namespace pa
