/*
 * Converts between screen pixels and world units, changes draw orders and destroys objects whose
 * time is up. Both camera conversions scale by viewHeight, so a point maps back to itself in x and
 * y while the sizes are positive.
 */
#include "platform/scene/builtin_components.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/world.h"

namespace pa {

float Camera::viewHeight(Vec2 screenSize) const {
  const float height = 2.0f * orthographicSize;
  if (screenSize.x <= 0 || screenSize.y <= 0) return height;
  const float aspect = screenSize.x / screenSize.y;
  // With orthographicSize 5 on a 1080 by 1920 screen, aspect is 0.5625 and the height grows from
  // 10 to about 31.6, which keeps the box's full width of about 17.8 in view.
  return aspect < kNarrowestAspect ? height * kNarrowestAspect / aspect : height;
}

Vec3 Camera::screenToWorld(Vec2 screen, Vec2 screenSize) const {
  const Vec3 c = object().position();
  if (screenSize.y <= 0) return {c.x, c.y, 0};
  const float unitsPerPixel = viewHeight(screenSize) / screenSize.y;
  return {c.x + (screen.x - screenSize.x * 0.5f) * unitsPerPixel,
          c.y + (screen.y - screenSize.y * 0.5f) * unitsPerPixel, c.z};
}

Vec2 Camera::worldToScreen(Vec3 world, Vec2 screenSize) const {
  const Vec3 c = object().position();
  const float height = viewHeight(screenSize);
  const float pixelsPerUnit = height > 0 ? screenSize.y / height : 0;
  return {(world.x - c.x) * pixelsPerUnit + screenSize.x * 0.5f,
          (world.y - c.y) * pixelsPerUnit + screenSize.y * 0.5f};
}

void DrawGroup::setDrawOrder(std::int32_t order) {
  // Setting the same order again doesn't raise the object.
  if (order == drawOrder) return;
  drawOrder = order;
  context().world().raise(object());
}

void Lifetime::onStart() {
  // The end is fixed here, so changing `seconds` later has no effect.
  dieAt_ = context().time() + seconds;
}

void Lifetime::onFrame() {
  if (context().time() >= dieAt_) context().world().destroy(objectRef());
}

}  // namespace pa
