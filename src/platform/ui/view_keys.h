// The keys and the wheel as asks to zoom and pan the view, the same on the desktop and in the
// browser: + and - zoom about the middle of the screen, the arrow keys move the view a tenth
// of the screen's shorter side, and each notch of the wheel zooms by kWheelStep.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/ui/input.h"

namespace pa {

enum class ViewKey { ZoomIn, ZoomOut, Left, Right, Up, Down };

inline constexpr float kKeyZoomStep = 1.25f;
inline constexpr float kWheelStep = 1.15f;
inline constexpr float kKeyPanShare = 0.1f;

// `notches` up (positive) zooms in; a wheel with fine steps gives fractions of a notch.
inline float wheelZoomFactor(float notches) {
  return std::pow(kWheelStep, std::clamp(notches, -10.0f, 10.0f));
}

inline void askForViewKey(Input& input, ViewKey key, Vec2 screenSize) {
  const float step = kKeyPanShare * std::min(screenSize.x, screenSize.y);
  switch (key) {
    case ViewKey::ZoomIn:
      input.askZoom(kKeyZoomStep, screenSize * 0.5f);
      break;
    case ViewKey::ZoomOut:
      input.askZoom(1 / kKeyZoomStep, screenSize * 0.5f);
      break;
    // An arrow shows more of the world that way: the world moves the other way.
    case ViewKey::Left:
      input.askPan({step, 0});
      break;
    case ViewKey::Right:
      input.askPan({-step, 0});
      break;
    case ViewKey::Up:
      input.askPan({0, -step});
      break;
    case ViewKey::Down:
      input.askPan({0, step});
      break;
  }
}

}  // namespace pa
