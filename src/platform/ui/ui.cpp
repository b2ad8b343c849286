/*
 * Works out where interface elements lie on the screen and whether a press there belongs to them.
 * Rectangles are computed on request: each element asks its nearest ancestor element for a
 * rectangle, up to the screen itself, so a changed anchor, size or scale counts at the next query.
 * Buttons sign in to the hit test when created and out when destroyed, while click checks for
 * itself whether the button may respond.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_context.h"
#include "platform/ui/button_hit_test.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_context.h"

namespace pa {

ScreenRect UiElement::screenRect() const {
  ScreenRect parent{{0, 0}, uiContext(*this).screenSize()};
  for (GameObject* o = context().world().resolve(object().parent()); o;
       o = context().world().resolve(o->parent())) {
    // Ancestors without an element are passed over for layout, though their scale still counts
    // through lossyScale.
    if (auto* e = o->getComponent<UiElement>()) {
      parent = e->screenRect();
      break;
    }
  }
  // The object's scale (with its ancestors') sizes the element around its centre, and the
  // parent's scale stretches the offset, so a scaled panel grows or shrinks as a whole.
  const Vec3 own = object().lossyScale();
  Vec2 outer{1, 1};
  if (GameObject* p = context().world().resolve(object().parent())) {
    const Vec3 s = p->lossyScale();
    outer = {s.x, s.y};
  }
  const Vec2 extent = parent.max - parent.min;
  const float k = uiScale();
  // For a parent spanning 0 to 800, anchor 0.5, offset 20, parent scale 1 and k 2, the centre is
  // 400 + 40 = 440.
  Vec2 centre{parent.min.x + anchor.x * extent.x + offset.x * outer.x * k,
              parent.min.y + anchor.y * extent.y + offset.y * outer.y * k};
  // The absolute value keeps min below max under a mirroring scale, as contains() needs.
  Vec2 half{size.x * std::fabs(own.x) * k * 0.5f, size.y * std::fabs(own.y) * k * 0.5f};
  if (stretch.x > 0.5f) {
    centre.x = parent.min.x + extent.x * 0.5f + offset.x * outer.x * k;
    // A negative size insets the element: in a 400-pixel parent, -40 at scale 1 gives a half of
    // 200 - 20 = 180. The floor stops a large inset from turning the rectangle inside out.
    half.x = std::max(0.0f, extent.x * 0.5f + half.x);
  }
  if (stretch.y > 0.5f) {
    centre.y = parent.min.y + extent.y * 0.5f + offset.y * outer.y * k;
    half.y = std::max(0.0f, extent.y * 0.5f + half.y);
  }
  return {centre - half, centre + half};
}

float UiElement::uiScale() const {
  return interfaceScale(context());
}

void Button::onCreate() {
  // The pointer form of the cast gives null in a context without interface services, so the button
  // is then simply not signed in.
  if (auto* ui = dynamic_cast<UiContext*>(&context())) ui->buttonHitTest().signIn(*this);
}

void Button::onDestroy() {
  if (auto* ui = dynamic_cast<UiContext*>(&context())) ui->buttonHitTest().signOut(*this);
}

bool Button::click() {
  if (!interactable || !enabled() || !object().activeInHierarchy()) return false;
  // Runs before listeners_ is copied, so a handler that a bound call adds or removes already
  // counts for this click.
  invoke(onClick, context());
  // A handler may add or remove handlers; run the ones present at the click.
  const auto handlers = listeners_;
  for (const auto& h : handlers) h();
  return true;
}

void Scrollbar::setValue(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
}

bool interfaceCovers(const World& world, Vec2 screen) {
  for (const Button* b : world.activeOfType<Button>())
    if (b->interactable && b->screenRect().contains(screen)) return true;
  for (const Image* i : world.activeOfType<Image>())
    if (i->blocksPointer && i->screenRect().contains(screen)) return true;
  return false;
}

namespace {
template <class T>
ClassBuilder<T> element(Registry& registry, const char* name) {
  auto b = registry.add<T>(name);
  b.field("anchor", &UiElement::anchor)
      .field("offset", &UiElement::offset)
      .field("size", &UiElement::size)
      .field("stretch", &UiElement::stretch);
  return b;
}
}  // namespace

void registerUiComponents(Registry& registry) {
  element<Image>(registry, "Image")
      .field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("blocksPointer", &Image::blocksPointer);
  element<Text>(registry, "Text")
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color);
  element<Button>(registry, "Button")
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick);
  element<Scrollbar>(registry, "Scrollbar").field("value", &Scrollbar::value);
  element<ScrollView>(registry, "ScrollView")
      .field("content", &ScrollView::content)
      .field("scrollbar", &ScrollView::scrollbar);
}

}  // namespace pa
