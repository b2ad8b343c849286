/*
 * Works out how much of the world a camera shows, holds the player's zoom and pan within limits,
 * and handles draw order changes and timed removal. Both screen conversions rest on one scale, the
 * view height in world units over the screen height in pixels, measured from the centre. Zooming
 * and panning store their result through setView, so its limits apply to both.
 */
#include "platform/scene/builtin_components.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/world.h"

namespace pa {

// With orthographicSize 5, a square screen gets 10 * (16/9) / 1 = 17.8 units of height, which
// keeps the box's full width of 17.8 in view.
float Camera::wholeViewHeight(Vec2 screenSize) const {
  const float height = 2.0f * orthographicSize;
  if (screenSize.x <= 0 || screenSize.y <= 0) return height;
  const float aspect = screenSize.x / screenSize.y;
  return aspect < kNarrowestAspect ? height * kNarrowestAspect / aspect : height;
}

float Camera::viewHeight(Vec2 screenSize) const {
  return wholeViewHeight(screenSize) / zoom_;
}

Vec2 Camera::centre() const {
  return object().position().xy() + pan_;
}

void Camera::setView(float zoom, Vec2 pan, Vec2 screenSize) {
  // std::clamp needs an upper bound no lower than 1, whatever maxZoom is set to.
  const float most = std::max(1.0f, maxZoom);
  zoom_ = std::isfinite(zoom) ? std::clamp(zoom, 1.0f, most) : 1.0f;
  if (screenSize.x <= 0 || screenSize.y <= 0) {
    pan_ = {};
    return;
  }
  // The pan may go as far as keeps the zoomed view's edge on the whole view's edge.
  const float wholeHeight = wholeViewHeight(screenSize);
  const Vec2 whole{wholeHeight * screenSize.x / screenSize.y, wholeHeight};
  // At zoom 2 this is a quarter of the whole view on either side; at zoom 1 it is zero.
  const Vec2 room = whole * (0.5f * (1 - 1 / zoom_));
  auto hold = [](float v, float r) { return std::isfinite(v) ? std::clamp(v, -r, r) : 0.0f; };
  pan_ = {hold(pan.x, room.x), hold(pan.y, room.y)};
}

void Camera::zoomAbout(float factor, Vec2 screen, Vec2 screenSize) {
  if (!(factor > 0) || screenSize.y <= 0) return;
  const Vec3 before = screenToWorld(screen, screenSize);
  const float was = zoom_;
  setView(zoom_ * factor, pan_, screenSize);
  if (zoom_ == was) return;
  // Put the point that was under `screen` back under it.
  const Vec3 after = screenToWorld(screen, screenSize);
  // setView clamps again, so near the whole view's edge the point may still slip.
  setView(zoom_, pan_ + (before - after).xy(), screenSize);
}

void Camera::panBy(Vec2 pixels, Vec2 screenSize) {
  if (screenSize.y <= 0) return;
  const float unitsPerPixel = viewHeight(screenSize) / screenSize.y;
  // Subtracted because dragging right must move the centre left.
  setView(zoom_, pan_ - pixels * unitsPerPixel, screenSize);
}

Vec3 Camera::screenToWorld(Vec2 screen, Vec2 screenSize) const {
  const Vec2 c = centre();
  const float z = object().position().z;
  if (screenSize.y <= 0) return {c.x, c.y, 0};
  const float unitsPerPixel = viewHeight(screenSize) / screenSize.y;
  return {c.x + (screen.x - screenSize.x * 0.5f) * unitsPerPixel,
          c.y + (screen.y - screenSize.y * 0.5f) * unitsPerPixel, z};
}

Vec2 Camera::worldToScreen(Vec3 world, Vec2 screenSize) const {
  const Vec2 c = centre();
  const float height = viewHeight(screenSize);
  const float pixelsPerUnit = height > 0 ? screenSize.y / height : 0;
  return {(world.x - c.x) * pixelsPerUnit + screenSize.x * 0.5f,
          (world.y - c.y) * pixelsPerUnit + screenSize.y * 0.5f};
}

void DrawGroup::setDrawOrder(std::int32_t order) {
  // An unchanged order returns before raise, so it does not reorder ties.
  if (order == drawOrder) return;
  drawOrder = order;
  context().world().raise(object());
}

void Lifetime::onStart() {
  dieAt_ = context().time() + seconds;
}

void Lifetime::onFrame() {
  if (context().time() >= dieAt_) context().world().destroy(objectRef());
}

}  // namespace pa
