// The user-interface toolkit: buttons, images, text labels and scroll bars in screen space.
//
// Every element has a rectangle laid out against its parent element's rectangle (or the
// screen): an anchor point in the parent (0..1 each way), an offset from it and a size, in
// interface units (screen pixels times the scene's CanvasScaler factor, see canvas_scaler.h).
// On a stretched axis the element spans its parent, widened by its size there. A button's click
// calls the designer-bound methods of its click event, then the handlers added from code. A button
// that is not interactable, or not active, ignores clicks.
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
  Vec2 offset;              // units from the anchor to the element's centre
  Vec2 size{160, 48};       // units; on a stretched axis, added to the parent's extent
  Vec2 stretch;             // 1 on an axis: span the parent's rectangle there (anchor ignored)

  ScreenRect screenRect() const;
  // Screen pixels per interface unit.
  float uiScale() const;
};

class Image final : public UiElement {
 public:
  Asset<Sprite> sprite;  // none: a plain colour
  Color color;
  // Whether the image stops presses from reaching the world under it (the pointer query); off
  // for decorations that lie over the board.
  bool blocksPointer = true;
};

class Text : public UiElement {
 public:
  std::string text;
  float fontSize = 24;  // pixels
  Color color{0, 0, 0, 1};
};

class Button final : public UiElement {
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

// Whether the interface takes a press at a screen point before the world under it does: an
// active, interactable button or an image that blocks the pointer lies there.
bool interfaceCovers(const class World& world, Vec2 screen);

class Registry;
void registerUiComponents(Registry& registry);

}  // namespace pa
