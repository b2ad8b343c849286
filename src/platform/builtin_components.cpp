/*
 * Converts between screen and world positions for an orthographic camera, ends objects whose time
 * is up, and tells the registry the names and fields of built-in components. The two conversions
 * undo each other in x and y as long as the screen's height and the camera's size are above 0.
 */
#include "platform/builtin_components.h"

#include "platform/audio.h"
#include "platform/colliders.h"
#include "platform/designer_helpers.h"
#include "platform/physics_bodies.h"
#include "platform/registry.h"
#include "platform/renderers.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/ui_style.h"
#include "platform/vertical_layout.h"
#include "platform/video.h"

namespace pa {

// The screen's height spans twice orthographicSize, and the same factor serves x, so a wider
// screen shows more of the world rather than stretching it. At size 5 on 1280x720 a pixel is 10 /
// 720 units, so the screen point (1280, 720) lies about (8.89, 5) from the camera. The camera's
// rotation plays no part.
Vec3 Camera::screenToWorld(Vec2 screen, Vec2 screenSize) const {
  const Vec3 c = object().position();
  if (screenSize.y <= 0) return {c.x, c.y, 0};
  const float unitsPerPixel = 2.0f * orthographicSize / screenSize.y;
  return {c.x + (screen.x - screenSize.x * 0.5f) * unitsPerPixel,
          c.y + (screen.y - screenSize.y * 0.5f) * unitsPerPixel, c.z};
}

Vec2 Camera::worldToScreen(Vec3 world, Vec2 screenSize) const {
  const Vec3 c = object().position();
  // A size of 0 or less puts every point at the screen's centre instead of dividing by zero. At
  // size 5 on 1280x720 a unit is 72 pixels, so a point (1, 2) from the camera lands on (712, 504).
  const float pixelsPerUnit = orthographicSize > 0 ? screenSize.y / (2.0f * orthographicSize) : 0;
  return {(world.x - c.x) * pixelsPerUnit + screenSize.x * 0.5f,
          (world.y - c.y) * pixelsPerUnit + screenSize.y * 0.5f};
}

void Lifetime::onStart() {
  // Fixed once here, so a later change of seconds does not move the deadline.
  dieAt_ = runtime().time() + seconds;
}

void Lifetime::onFrame() {
  if (runtime().time() >= dieAt_) runtime().world().destroy(objectRef());
}

// The strings are independent of the C++ names: renaming a member leaves its registered name as it
// was.
void registerBuiltinComponents(Registry& registry) {
  registry.add<Camera>("Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("background", &Camera::background);
  registry.add<DrawGroup>("DrawGroup").field("drawOrder", &DrawGroup::drawOrder);
  registry.add<Lifetime>("Lifetime").field("seconds", &Lifetime::seconds);
  registry.add<BoxCollider2D>("BoxCollider2D")
      .field("size", &BoxCollider2D::size)
      .field("offset", &BoxCollider2D::offset);
  registry.add<CircleCollider2D>("CircleCollider2D")
      .field("radius", &CircleCollider2D::radius)
      .field("offset", &CircleCollider2D::offset);
  registry.add<PolygonCollider2D>("PolygonCollider2D").field("paths", &PolygonCollider2D::paths);
  registry.add<Rigidbody2D>("Rigidbody2D").field("velocity", &Rigidbody2D::velocity);
  registry.add<BoxCollider3D>("BoxCollider3D")
      .field("center", &BoxCollider3D::center)
      .field("size", &BoxCollider3D::size)
      .field("isTrigger", &BoxCollider3D::isTrigger);
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume);
  registry.add<VideoPlayer>("VideoPlayer")
      .field("clip", &VideoPlayer::clip)
      .field("playOnAwake", &VideoPlayer::playOnAwake)
      .field("isLooping", &VideoPlayer::isLooping);
  registry.add<ShapeRenderer>("ShapeRenderer")
      .field("triangles", &ShapeRenderer::triangles)
      .field("outlines", &ShapeRenderer::outlines)
      .field("fillColor", &ShapeRenderer::fillColor)
      .field("outlineColor", &ShapeRenderer::outlineColor)
      .field("outlineWidth", &ShapeRenderer::outlineWidth);
  registry.add<SpriteRenderer>("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("size", &SpriteRenderer::size);
  registerUiComponents(registry);
  registerUiStyles(registry);
  registerDesignerHelpers(registry);
  registerVerticalLayout(registry);
}

}  // namespace pa
