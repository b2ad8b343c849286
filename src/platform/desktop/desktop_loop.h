// The desktop's frame loop: window events and pointer, one runtime frame of real elapsed time,
// then drawing and a swap that waits for vertical sync. A frame whose picture is the one on
// screen is neither drawn nor swapped; the loop then waits out a display frame by itself, so
// that an idle window keeps its pace without keeping the processor busy.
#pragma once

#include <optional>

#include "platform/gl/frame_step.h"

namespace pa {

class DesktopWindow;
class GlRenderer;
class Runtime;

class DesktopLoop {
 public:
  DesktopLoop(Runtime& runtime, DesktopWindow& window, GlRenderer& renderer);

  // One frame; `delta` fixes its length (else the time since the last frame, at most 0.1 s, so
  // that a stall does not throw pieces across the board). False once the window was closed or
  // the game asked to end.
  bool step(std::optional<float> delta = std::nullopt);

 private:
  Runtime& runtime_;
  DesktopWindow& window_;
  GlRenderer& renderer_;
  FrameStep frame_;
};

}  // namespace pa
