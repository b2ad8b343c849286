/*
 * Works out where interface elements lie on the screen, runs what a click triggers and describes
 * the element types to the registry. Rectangles are computed afresh on every request from the
 * parent chain, the objects' scales and the interface scale, so moving a parent needs no update of
 * its children.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas_scaler.h"
#include "platform/game_object.h"
#include "platform/registry.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"

namespace pa {

ScreenRect UiElement::screenRect() const {
  ScreenRect parent{{0, 0}, runtime().screenSize()};
  // Ancestors without a UiElement are passed over; the nearest one that has it answers with its
  // own rectangle, found by the same recursion. With none, the whole screen is the parent.
  for (GameObject* o = runtime().world().resolve(object().parent()); o;
       o = runtime().world().resolve(o->parent())) {
    if (auto* e = o->getComponent<UiElement>()) {
      parent = e->screenRect();
      break;
    }
  }
  // The object's scale (with its ancestors') sizes the element around its centre, and the
  // parent's scale stretches the offset, so a scaled panel grows or shrinks as a whole.
  const Vec3 own = object().lossyScale();
  // Taken from the direct parent even if that is no UiElement; an object without a parent keeps 1.
  Vec2 outer{1, 1};
  if (GameObject* p = runtime().world().resolve(object().parent())) {
    const Vec3 s = p->lossyScale();
    outer = {s.x, s.y};
  }
  const Vec2 extent = parent.max - parent.min;
  const float k = uiScale();
  // In a parent spanning x 0 to 960, with anchor 0.5, offset 100, size 200, scales of 1 and k
  // 0.75, the centre is 480 + 75 = 555 and the half width 75.
  Vec2 centre{parent.min.x + anchor.x * extent.x + offset.x * outer.x * k,
              parent.min.y + anchor.y * extent.y + offset.y * outer.y * k};
  Vec2 half{size.x * std::fabs(own.x) * k * 0.5f, size.y * std::fabs(own.y) * k * 0.5f};
  // Stretching ignores the anchor on that axis and adds the size to the parent's extent: 960 wide
  // with size -40 and k 0.75 gives a half width of 480 - 15 = 465. The clamp stops a large
  // negative size from turning the rectangle inside out.
  if (stretch.x > 0.5f) {
    centre.x = parent.min.x + extent.x * 0.5f + offset.x * outer.x * k;
    half.x = std::max(0.0f, extent.x * 0.5f + half.x);
  }
  if (stretch.y > 0.5f) {
    centre.y = parent.min.y + extent.y * 0.5f + offset.y * outer.y * k;
    half.y = std::max(0.0f, extent.y * 0.5f + half.y);
  }
  return {centre - half, centre + half};
}

float UiElement::uiScale() const {
  return interfaceScale(runtime());
}

bool Button::click() {
  if (!interactable || !enabled() || !object().activeInHierarchy()) return false;
  // Runs before the listeners are copied, so a listener added by one of these calls still hears
  // this click.
  invoke(onClick, runtime().world());
  // A handler may add or remove handlers; run the ones present at the click.
  const auto handlers = listeners_;
  for (const auto& h : handlers) h();
  return true;
}

void Scrollbar::setValue(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
}

void invoke(const BoundEvent& event, World& world) {
  for (const BoundCall& call : event) {
    GameObject* o = world.resolve(call.object);
    // A call that cannot be delivered is skipped and the rest still run; a missing argument is
    // passed as 0.
    if (!o || call.slot >= o->components().size() || !call.method) continue;
    call.method->call(*o->components()[call.slot], call.argument.value_or(0));
  }
}

namespace {
template <class T>
ClassBuilder<T> element(Registry& registry, const char* name) {
  // Registers the shared layout fields, then hands back the builder so that the caller can chain
  // the type's own.
  auto b = registry.add<T>(name);
  b.field("anchor", &UiElement::anchor)
      .field("offset", &UiElement::offset)
      .field("size", &UiElement::size)
      .field("stretch", &UiElement::stretch);
  return b;
}
}  // namespace

void registerUiComponents(Registry& registry) {
  element<Image>(registry, "Image").field("sprite", &Image::sprite).field("color", &Image::color);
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
