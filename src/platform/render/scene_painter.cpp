/*
 * Walks a world's draw lists in order and appends each item's triangles to the frame's world or
 * interface mesh. paintFrame() sets the projections, picks a painter by component type and sets
 * the scroll clip before each interface element; later triangles lie over earlier ones. The
 * painters take their textures from the context's TextureSource and return without drawing when a
 * picture or font is not there. Looks that depend on a neighbour, such as a button's state or a
 * PanelStyle, are read from the same object while its image, text or bar is painted.
 */
#include "platform/render/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/media/renderers.h"
#include "platform/media/video.h"
#include "platform/render/font.h"
#include "platform/render/rounded_rect.h"
#include "platform/render/shape_cache.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/confetti.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar_handle.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_style.h"

namespace pa {
namespace {

Color multiply(Color c, Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

Affine2D placementOf(const GameObject& o) {
  const Vec3 p = o.position();
  const Vec3 s = o.lossyScale();
  return Affine2D::fromPlacement(p.xy(), o.rotation().zAngleRadians(), s.xy());
}

void paintShape(const ShapeRenderer& shape, ShapeCache* cache, MeshBuilder& mesh) {
  const Affine2D m = placementOf(shape.object());
  if (cache)
    cache->paint(shape, m, mesh);
  else
    buildShape(shape, m, mesh);
}

void paintSprite(const SpriteRenderer& r, TextureSource& textures, MeshBuilder& mesh) {
  if (!r.sprite) return;
  const auto tex = textures.sprite(*r.sprite);
  if (!tex) return;
  const Affine2D m = placementOf(r.object());
  const Vec2 h = r.size * 0.5f;
  const Vec2 corners[4] = {m.apply({-h.x, -h.y}), m.apply({h.x, -h.y}), m.apply({h.x, h.y}),
                           m.apply({-h.x, h.y})};
  mesh.quad(tex->texture, corners, r.color);
}

bool isPressed(const Button& b, const PaintContext& cx) {
  return b.objectRef() == cx.pressedButton;
}

// How many pixels one of the element's own pixels covers, with its object's scale.
float elementScale(const GameObject& o) {
  const Vec3 s = o.lossyScale();
  return 0.5f * (std::fabs(s.x) + std::fabs(s.y));
}

void paintImage(const Image& image, const PaintContext& cx, MeshBuilder& mesh) {
  const ScreenRect rect = image.screenRect();
  Color color = image.color;
  bool live = true, pressed = false;
  // A button on the same object changes the image's colour here, before the shadow takes its alpha
  // from it.
  if (auto* b = image.object().getComponent<Button>()) {
    live = b->interactable && b->enabled();
    pressed = isPressed(*b, cx);
    color = buttonLook(color, live, pressed);
  }
  std::uint32_t texture = 0;
  if (image.sprite) {
    const auto tex = cx.textures.sprite(*image.sprite);
    // Leaves before the shadow is painted, so a sprite that is not ready does not show as a shadow
    // alone.
    if (!tex) return;
    texture = tex->texture;
  }
  const auto* style = image.object().getComponent<PanelStyle>();
  if (style && style->enabled()) {
    const float k = elementScale(image.object());
    Color shadow = style->shadowColor;
    // The shadow fades with the image: a shadow of alpha 0.4 under an image of alpha 0.5 is drawn
    // at 0.2.
    shadow.a *= color.a;
    if (live && shadow.a > 0) {
      const Vec2 off = style->shadowOffset * (k * (pressed ? 0.4f : 1.0f));
      softShadow(mesh, rect.min + off, rect.max + off, style->cornerRadius * k, shadow,
                 style->shadowBlur * k);
    }
    // Only an untextured image becomes a rounded plate; one with a sprite keeps its shadow and
    // goes on to the square rectangle below.
    if (!texture) {
      // The feather shrinks as the pixel scale grows: scale 2 gives 0.5, and any scale under 0.25,
      // zero included, gives 4 instead of a huge or infinite width.
      roundedRect(mesh, rect.min, rect.max, style->cornerRadius * k, color,
                  1.0f / std::max(cx.fit.pixelScale, 0.25f));
      return;
    }
  }
  mesh.rect(texture, rect.min, rect.max, color, {0, 1}, {1, 0});
}

void paintConfetti(const Confetti& confetti, MeshBuilder& mesh) {
  const float alpha = confetti.opacity();
  if (confetti.bits().empty() || alpha <= 0) return;
  const ScreenRect r = confetti.screenRect();
  const Vec2 centre = (r.min + r.max) * 0.5f;
  const float k = elementScale(confetti.object());
  for (const Confetti::Bit& b : confetti.bits()) {
    // Bits are unit squares around their own middle, placed relative to the element's centre;
    // position and size take the same factor, so the burst scales as a whole.
    const Affine2D m = Affine2D::fromPlacement(centre + b.position * k, b.angle, b.size * k);
    const Vec2 corners[4] = {m.apply({-0.5f, -0.5f}), m.apply({0.5f, -0.5f}), m.apply({0.5f, 0.5f}),
                             m.apply({-0.5f, 0.5f})};
    mesh.quad(0, corners, {b.color.r, b.color.g, b.color.b, b.color.a * alpha});
  }
}

void paintButtonPlate(const Button& b, const PaintContext& cx, MeshBuilder& mesh) {
  // An object with both components would otherwise get a plate as well as its image, which already
  // carries the button's look.
  if (b.object().getComponent<Image>()) return;  // the image is the button's look
  const ScreenRect rect = b.screenRect();
  const Color plate = buttonLook({0.92f, 0.92f, 0.92f, 1}, b.interactable, isPressed(b, cx));
  mesh.rect(0, rect.min, rect.max, plate);
}

void paintText(const Text& text, const PaintContext& cx, MeshBuilder& mesh) {
  if (!cx.font || text.text.empty()) return;
  // layout() sets this to the atlas its quads refer to; it is dereferenced only once there are
  // quads.
  GlyphAtlas* atlas = nullptr;
  // The font grows with the interface's scale and the object's own scale, like the rectangle.
  const float size = text.fontSize * text.uiScale() * std::fabs(text.object().lossyScale().y);
  const auto quads = cx.font->layout(text.text, size, text.screenRect(), cx.fit.pixelScale, atlas);
  if (quads.empty()) return;
  const std::uint32_t texture = cx.textures.glyphs(*atlas);
  if (const auto* outline = text.object().getComponent<TextOutline>();
      outline && outline->enabled() && outline->color.a > 0) {
    // Eight copies pushed out all round make the outline; with no width, one copy is a shadow.
    const float w = std::max(outline->width, 0.0f) * elementScale(text.object());
    const int copies = w > 0 ? 8 : 1;
    Color c = outline->color;
    // Text that fades out takes its outline with it.
    c.a *= text.color.a;
    for (int i = 0; i < copies; ++i) {
      const float a = 6.2831853f * i / copies;
      // With width 2, copy 0 is shifted by (2, 0) and copy 2 by (0, 2), each on top of the offset.
      // At width 0 the single copy sits at the offset itself.
      const Vec2 d = outline->offset + Vec2{std::cos(a), std::sin(a)} * w;
      for (const GlyphQuad& q : quads) mesh.rect(texture, q.min + d, q.max + d, c, q.uv0, q.uv1);
    }
  }
  for (const GlyphQuad& q : quads) mesh.rect(texture, q.min, q.max, text.color, q.uv0, q.uv1);
}

void paintScrollbar(const Scrollbar& bar, MeshBuilder& mesh) {
  const ScrollbarHandle h = scrollbarHandle(bar);
  const ScreenRect& r = h.bar;
  const float thickness = h.thickness;
  const ScreenRect handle = h.at(bar.value);
  const Vec2 handleMin = handle.min, handleMax = handle.max;
  const Color track{0, 0, 0, 0.25f}, light{0.88f, 0.88f, 0.9f, 0.95f};
  // Beside a PanelStyle, track and handle have round ends, as the design's plates do.
  if (const auto* style = bar.object().getComponent<PanelStyle>(); style && style->enabled()) {
    // Half the thickness as radius turns each end into a half circle. The track goes first so that
    // the handle lies over it.
    roundedRect(mesh, r.min, r.max, thickness / 2, track);
    roundedRect(mesh, handleMin, handleMax, thickness / 2, light);
    return;
  }
  mesh.rect(0, r.min, r.max, track);
  mesh.rect(0, handleMin, handleMax, light);
}

void paintVideo(const VideoPlayer& player, const PaintContext& cx, MeshBuilder& mesh) {
  const auto* surface = player.object().getComponent<UiElement>();
  if (!surface) return;
  const auto tex = cx.textures.video(player);
  // The sizes are divisors below, so a picture without any extent is left out.
  if (!tex || tex->width <= 0 || tex->height <= 0) return;
  const ScreenRect r = surface->screenRect();
  const Vec2 box = r.max - r.min;
  // The smaller ratio fits both sides: a 1600 by 900 picture in a 400 by 300 box takes k = 0.25,
  // is drawn 400 by 225 and leaves 37.5 above and below.
  const float k = std::min(box.x / tex->width, box.y / tex->height);
  const Vec2 size{tex->width * k, tex->height * k};
  const Vec2 min = r.min + (box - size) * 0.5f;
  mesh.rect(tex->texture, min, min + size, {1, 1, 1, 1}, {0, 1}, {1, 0});
}

// The window of the scroll views that an element lies in: their rectangles' intersection.
std::optional<std::pair<Vec2, Vec2>> scrollClip(const World& world, const GameObject& o) {
  std::optional<std::pair<Vec2, Vec2>> clip;
  // The walk starts at the element itself, so a scroll view's own object is cut to its window too,
  // and goes on to the root, so nested views all count.
  for (const GameObject* a = &o; a; a = world.resolve(a->parent())) {
    const auto* view = a->getComponent<ScrollView>();
    if (!view) continue;
    const ScreenRect r = view->screenRect();
    if (!clip) {
      clip = std::pair{r.min, r.max};
    } else {
      // Windows spanning x 0 to 100 and 50 to 200 leave 50 to 100. Windows that do not meet leave
      // a minimum beyond the maximum.
      clip->first = {std::max(clip->first.x, r.min.x), std::max(clip->first.y, r.min.y)};
      clip->second = {std::min(clip->second.x, r.max.x), std::min(clip->second.y, r.max.y)};
    }
  }
  return clip;
}

}  // namespace

// Disabled wins over pressed. Disabling moves each channel 70% of the way to the average: (0.9,
// 0.3, 0.3) has grey 0.5 and becomes (0.62, 0.44, 0.44), at half the alpha.
Color buttonLook(Color base, bool interactable, bool pressed) {
  if (!interactable) {
    const float grey = (base.r + base.g + base.b) / 3.0f;
    auto toward = [&](float c) { return c + (grey - c) * 0.7f; };
    return {toward(base.r), toward(base.g), toward(base.b), base.a * 0.5f};
  }
  if (pressed) return multiply(base, {0.7f, 0.7f, 0.7f, 1});
  return base;
}

void paintFrame(const PaintContext& cx, PaintedFrame& out) {
  // The painters only append, so triangles of the frame before would stay in the meshes without
  // this.
  out.world.clear();
  out.ui.clear();
  const Vec2 area = cx.fit.areaSize;
  out.screenProjection = screenProjection(area);
  if (const Camera* cam = cx.scene.camera) {
    out.background = cam->background;
    out.worldProjection = cameraProjection(cam->centre(), cam->viewHeight(area), area);
  } else {
    out.background = {0, 0, 0, 1};
    out.worldProjection = out.screenProjection;  // world units are screen pixels then
  }

  const DrawLists lists = collectDrawLists(cx.scene.world);
  for (const WorldDrawItem& item : lists.world) {
    if (auto* shape = dynamic_cast<const ShapeRenderer*>(item.renderer))
      paintShape(*shape, cx.shapes, out.world);
    else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer))
      paintSprite(*sprite, cx.textures, out.world);
  }
  for (const Component* c : lists.ui) {
    // Set anew for each element, which also lifts the previous element's clip when this one lies
    // in no scroll view.
    out.ui.setClip(scrollClip(cx.scene.world, c->object()));
    if (auto* image = dynamic_cast<const Image*>(c))
      paintImage(*image, cx, out.ui);
    else if (auto* text = dynamic_cast<const Text*>(c))
      paintText(*text, cx, out.ui);
    else if (auto* button = dynamic_cast<const Button*>(c))
      paintButtonPlate(*button, cx, out.ui);
    else if (auto* bar = dynamic_cast<const Scrollbar*>(c))
      paintScrollbar(*bar, out.ui);
    else if (auto* video = dynamic_cast<const VideoPlayer*>(c))
      paintVideo(*video, cx, out.ui);
    else if (auto* confetti = dynamic_cast<const Confetti*>(c))
      paintConfetti(*confetti, out.ui);
  }
  // The cover must reach the whole area, and the last element's clip would cut it.
  out.ui.setClip(std::nullopt);
  if (cx.cover.a > 0) out.ui.rect(0, {0, 0}, area, cx.cover);
  // Comes after the world loop, once every shape of this frame has gone through the cache.
  if (cx.shapes) cx.shapes->sweep();
}

}  // namespace pa
