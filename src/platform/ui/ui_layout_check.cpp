/*
 * Collects the visible buttons and labels in one walk of the scene, then tests each for its place
 * on the screen, buttons for their size, and pairs for overlap. The walk goes parent first, then
 * children in order, and takes that as the drawing order, which is what lets a later full-screen
 * image discard what came before it. Each entry carries two rectangles: the part left after scroll
 * views cut it, used for place and overlap, and the whole one, used for button size.
 */
#include "platform/ui/ui_layout_check.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_context.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_context.h"

namespace pa {
namespace {

constexpr float kSlack = 0.5f;  // pixels: rounding is no fault

struct Walked {
  UiLayoutItem item;
  // Kept so that the overlap test can recognise ancestors; a path alone would not identify the
  // object.
  const GameObject* object;
  ScreenRect whole;  // before cutting to scroll views
};

std::string describe(const ScreenRect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f)-(%.0f,%.0f)", r.min.x, r.min.y, r.max.x, r.max.y);
  return buf;
}

// An object counts as within itself, so two elements on one object are not compared either.
bool isWithin(const GameObject* inner, const GameObject* outer, const World& world) {
  for (const GameObject* o = inner; o; o = world.resolve(o->parent()))
    if (o == outer) return true;
  return false;
}

class Walker {
 public:
  Walker(SceneContext& context)
      : world_(context.world()), screen_(dynamic_cast<UiContext&>(context).screenSize()) {}

  std::vector<Walked> walk() {
    for (ObjectRef r : world_.roots())
      if (const GameObject* o = world_.resolve(r)) visit(*o, std::nullopt, false);
    // Moves the list out, so a Walker serves for a single walk.
    return std::move(shown_);
  }

 private:
  void visit(const GameObject& o, std::optional<ScreenRect> clip, bool inButton) {
    // Leaves out the whole subtree, whereas a disabled component below is skipped alone.
    if (!o.activeSelf()) return;
    const auto* button = o.getComponent<Button>();
    // A button's own labels are part of it.
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* image = dynamic_cast<const Image*>(c.get()); image && !button) {
        // Any alpha above zero counts as a shade, even a faint one; elements visited afterwards
        // are added again on top of it.
        if (image->color.a > 0 && coversScreen(image->screenRect())) shown_.clear();
      } else if (c.get() == button) {
        add(o, *button, true, clip);
      } else if (auto* text = dynamic_cast<const Text*>(c.get());
                 text && !button && !inButton && !text->text.empty()) {
        add(o, *text, false, clip);
      }
    }
    if (auto* view = o.getComponent<ScrollView>(); view && view->enabled())
      clip = cut(clip.value_or(view->screenRect()), view->screenRect());
    for (ObjectRef child : o.children())
      if (const GameObject* c = world_.resolve(child)) visit(*c, clip, inButton || button);
  }

  void add(const GameObject& o, const UiElement& e, bool button, std::optional<ScreenRect> clip) {
    const ScreenRect whole = e.screenRect();
    ScreenRect shown = clip ? cut(whole, *clip) : whole;
    // Rectangles that do not meet come out of cut() with max below min, so this also drops
    // elements scrolled fully out of view.
    if (shown.max.x - shown.min.x <= kSlack || shown.max.y - shown.min.y <= kSlack) return;
    shown_.push_back({{o.path(), button, shown}, &o, whole});
  }

  bool coversScreen(const ScreenRect& r) const {
    return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= screen_.x - kSlack &&
           r.max.y >= screen_.y - kSlack;
  }

  static ScreenRect cut(const ScreenRect& a, const ScreenRect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  }

  const World& world_;
  Vec2 screen_;
  std::vector<Walked> shown_;
};

}  // namespace

UiLayoutReport checkUiLayout(SceneContext& context, float minButtonSize) {
  const std::vector<Walked> walked = Walker(context).walk();
  const Vec2 screen = dynamic_cast<UiContext&>(context).screenSize();
  UiLayoutReport report;
  for (const Walked& w : walked) report.items.push_back(w.item);
  for (std::size_t i = 0; i < walked.size(); ++i) {
    const Walked& a = walked[i];
    const ScreenRect& r = a.item.rect;
    if (r.min.x < -kSlack || r.min.y < -kSlack || r.max.x > screen.x + kSlack ||
        r.max.y > screen.y + kSlack)
      report.problems.push_back("\"" + a.item.path + "\" " + describe(r) + " reaches outside the " +
                                describe({{0, 0}, screen}) + " screen");
    // Measured before cutting, so a 60-pixel button with only 10 pixels scrolled into view is
    // still judged as 60.
    const Vec2 size = a.whole.max - a.whole.min;
    if (a.item.button && (size.x < minButtonSize - kSlack || size.y < minButtonSize - kSlack))
      report.problems.push_back("button \"" + a.item.path + "\" " + describe(a.whole) +
                                " is smaller than " + std::to_string(minButtonSize) + " pixels");
    // Starting at i + 1 tests each pair once and never an element against itself.
    for (std::size_t j = i + 1; j < walked.size(); ++j) {
      const Walked& b = walked[j];
      // A child is expected to lie over its ancestor, so such pairs are no overlap.
      if (isWithin(a.object, b.object, context.world()) ||
          isWithin(b.object, a.object, context.world()))
        continue;
      const ScreenRect& s = b.item.rect;
      const float w = std::min(r.max.x, s.max.x) - std::max(r.min.x, s.min.x);
      const float h = std::min(r.max.y, s.max.y) - std::max(r.min.y, s.min.y);
      // Both extents must exceed the slack: spans 0 to 100 and 99.8 to 200 share 0.2 pixels and
      // pass, and spans that are apart give a negative extent.
      if (w > kSlack && h > kSlack)
        report.problems.push_back("\"" + a.item.path + "\" " + describe(r) + " overlaps \"" +
                                  b.item.path + "\" " + describe(s));
    }
  }
  return report;
}

}  // namespace pa
