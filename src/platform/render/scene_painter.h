// Turns a frame's draw lists into triangles: the world pass in world units under the main
// camera, then the user-interface pass in screen pixels. Free of any graphics API; textures
// come from a TextureSource that the renderer implements.
//
// Looks of the user interface that the toolkit leaves to the backend:
// - a button that is not interactable is drawn greyed and half transparent; one held down
//   under the pointer is drawn darker; a button without an image gets a light plate;
// - a scroll bar is a dark track with a light handle a fifth of its length (at least as long
//   as the bar is thick); it lies along its longer side, value 0 at the left or bottom end;
//   beside a PanelStyle, both have round ends;
// - a video player on an object with a UI element shows its picture in that element's
//   rectangle, as large as fits without stretching;
// - an Image beside a PanelStyle is a rounded plate over a soft shadow (the shadow nearer the
//   plate while the button is held, none while it is disabled); a Text beside a TextOutline
//   is drawn over copies of itself pushed out all round; a Confetti element's bits are small
//   turning rectangles;
// - the context's cover (the fade between scenes) lies over everything;
// - a sprite whose pixels are still being decoded is left out until they are ready.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/object_ref.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/view_fit.h"

namespace pa {

class Font;
class ShapeCache;
struct GlyphAtlas;
class Camera;
class Log;
class World;
class Sprite;
class VideoPlayer;

struct TextureRef {
  std::uint32_t texture = 0;
  int width = 0, height = 0;
};

class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // A sprite's texture; none while it is loading or when it could not be decoded.
  virtual std::optional<TextureRef> sprite(const Sprite& sprite) = 0;
  // The picture of a video player at its current time; none without a clip.
  virtual std::optional<TextureRef> video(const VideoPlayer& player) = 0;
  virtual std::uint32_t glyphs(GlyphAtlas& atlas) = 0;
};

struct PaintedFrame {
  Color background{0, 0, 0, 1};
  Ortho2D worldProjection;
  Ortho2D screenProjection;
  MeshBuilder world;
  MeshBuilder ui;
};

// What a frame shows: the world's objects through its main camera.
struct SceneView {
  const World& world;
  const Camera* camera = nullptr;  // none: world units are screen pixels
  Log* log = nullptr;              // where pictures that cannot be decoded are told
};

struct PaintContext {
  SceneView scene;
  ViewFit fit;
  TextureSource& textures;
  Font* font = nullptr;          // none: labels are not drawn
  ObjectRef pressedButton;       // the button held down under the pointer, if any
  Color cover{0, 0, 0, 0};       // drawn over the whole frame last; alpha 0: none
  ShapeCache* shapes = nullptr;  // the world's shapes as last painted; none: all built anew
};

// Fills `out` (cleared first) with the frame of the scene's world.
void paintFrame(const PaintContext& context, PaintedFrame& out);

// The look of a button's image: `base` greyed when disabled, darkened while pressed.
Color buttonLook(Color base, bool interactable, bool pressed);

}  // namespace pa
