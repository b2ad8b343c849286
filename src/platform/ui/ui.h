// The user-interface toolkit: buttons, images, text labels and scroll bars in screen space.
//
// Every element has a rectangle laid out against its parent element's rectangle (or the
// screen): an anchor point in the parent (0..1 each way), an offset from it in pixels, and a
// size in pixels. A button's click calls the designer-bound methods of its click event, then
// the handlers added from code. A button that is not interactable, or not active, ignores
// clicks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/media/sprite.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/component.h"

namespace pa {

struct ScreenRect {
  Vec2 min, max;  // pixels, origin bottom left
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

class UiElement : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};  // where in the parent's rectangle the element sits, 0..1
  Vec2 offset;              // pixels from the anchor to the element's centre
  Vec2 size{160, 48};       // pixels

  ScreenRect screenRect() const;
};

class Image : public UiElement {
 public:
  Asset<Sprite> sprite;  // none: a plain colour
  Color color;
};

class Text : public UiElement {
 public:
  std::string text;
  float fontSize = 24;  // pixels
  Color color{0, 0, 0, 1};
};

class Button : public UiElement {
 public:
  bool interactable = true;
  BoundEvent onClick;

  void onCreate() override;
  void onDestroy() override;

  // Adds a handler from code; it runs after the designer-bound calls.
  void addListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }
  void removeAllListeners() { listeners_.clear(); }
  // Delivers a click now; false when the button ignores it.
  bool click();

 private:
  std::vector<std::function<void()>> listeners_;
};

class Scrollbar : public UiElement {
 public:
  float value = 0;  // 0..1; setValue clamps

  void setValue(float v);
};

class Registry;
void registerUiComponents(Registry& registry);

}  // namespace pa
