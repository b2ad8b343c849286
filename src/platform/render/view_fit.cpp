/*
 * Derives the viewport from the window and framebuffer sizes, flips window points to a bottom-left
 * origin, and builds the projections to clip space.
 */
#include "platform/render/view_fit.h"

#include <algorithm>
#include <cmath>

namespace pa {

ViewFit fitView(Vec2 windowSize, Vec2 framebufferSize) {
  ViewFit f;
  f.windowSize = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
  // The width ratio serves both axes: 2560 pixels over 1280 units gives 2. A framebuffer of no
  // width falls back to 1.
  f.pixelScale = framebufferSize.x > 0 ? framebufferSize.x / f.windowSize.x : 1.0f;
  f.areaSize = f.windowSize;
  f.areaOrigin = {0, 0};
  f.viewportX = static_cast<int>(std::lround(f.areaOrigin.x * f.pixelScale));
  f.viewportY = static_cast<int>(std::lround(f.areaOrigin.y * f.pixelScale));
  f.viewportWidth = static_cast<int>(std::lround(f.areaSize.x * f.pixelScale));
  f.viewportHeight = static_cast<int>(std::lround(f.areaSize.y * f.pixelScale));
  return f;
}

Vec2 ViewFit::windowToScreen(Vec2 window) const {
  return {window.x - areaOrigin.x, (windowSize.y - window.y) - areaOrigin.y};
}

Vec2 ViewFit::pointerToScreen(Vec2 window) const {
  const Vec2 p = windowToScreen(window);
  return {std::clamp(p.x, 0.0f, areaSize.x), std::clamp(p.y, 0.0f, areaSize.y)};
}

Ortho2D screenProjection(Vec2 areaSize) {
  return {{2.0f / areaSize.x, 2.0f / areaSize.y}, {-1, -1}};
}

Ortho2D cameraProjection(Vec2 centre, float viewHeight, Vec2 areaSize) {
  const float halfHeight = viewHeight > 0 ? viewHeight * 0.5f : 1.0f;
  // A viewHeight of 10 on a 1280 by 720 area gives half extents of about 8.89 and 5, so a world
  // unit spans 72 units of the area on both axes.
  const float halfWidth = halfHeight * areaSize.x / areaSize.y;
  const Vec2 scale{1.0f / halfWidth, 1.0f / halfHeight};
  return {scale, {-centre.x * scale.x, -centre.y * scale.y}};
}

}  // namespace pa
