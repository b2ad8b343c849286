/*
 * Fills the Registry it is given with component classes and the fields of theirs that data can
 * set. An add call pairs a class name with a C++ type, and the chained field calls pair a field
 * name with a member pointer, which lets Runtime::build create and assign components without
 * knowing their types. The interface parts then add their own classes to the same Registry. All of
 * it has to run before a scene or template is loaded with that Registry.
 */
#include "platform/runtime/builtin_registration.h"

#include "platform/media/audio.h"
#include "platform/media/renderers.h"
#include "platform/media/video.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_bodies.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/designer_helpers.h"
#include "platform/ui/fit_to_screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_style.h"
#include "platform/ui/vertical_layout.h"

namespace pa {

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
  // Looping is "isLooping" here but "loop" on AudioSource. The strings are what data refers to, so
  // changing one to match the other would break data written with the old name, while a C++ member
  // can be renamed freely.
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
  registerCanvasScaler(registry);
  registerFitToScreen(registry);
}

}  // namespace pa
