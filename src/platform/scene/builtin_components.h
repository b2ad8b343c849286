// Components that the runtime itself provides to scenes: the camera, draw groups and a
// lifetime that removes effect copies.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa {

// An orthographic camera looking down -z at the board plane. The main camera is the first
// active camera tagged "MainCamera", else the first active camera.
//
// Unzoomed, it shows the whole 16:9 box of twice its orthographic size in height: a wider
// screen shows more to the sides, a narrower one (a phone held upright) more above and below.
// That whole view is what the player can zoom into (up to `maxZoom`) and pan about in; the
// zoomed view never leaves it, so nothing the whole view shows is ever out of reach.
class Camera : public Component {
 public:
  static constexpr float kNarrowestAspect = 16.0f / 9.0f;

  float orthographicSize = 5;  // half the height of the box that is always shown, world units
  Color background{0.1f, 0.12f, 0.16f, 1};
  float maxZoom = 1;  // how far the player may zoom in; 1 allows no zoom

  // The height of world shown on a screen of that size, zoomed in as the player chose.
  float viewHeight(Vec2 screenSize) const;
  // The same unzoomed: the whole view.
  float wholeViewHeight(Vec2 screenSize) const;

  // The player's view: 1 is the whole view, 2 shows half of it across; the pan is the
  // centre's offset from the camera's own position, world units.
  float zoom() const { return zoom_; }
  Vec2 pan() const { return pan_; }
  Vec2 centre() const;
  // Sets both, held to 1..maxZoom and to a pan that keeps the view inside the whole view.
  void setView(float zoom, Vec2 pan, Vec2 screenSize);
  // Zooms by `factor` keeping the world point under `screen` where it is.
  void zoomAbout(float factor, Vec2 screen, Vec2 screenSize);
  // Moves the view so that the world follows a pointer moved by `pixels`.
  void panBy(Vec2 pixels, Vec2 screenSize);

  // A screen point (pixels, origin bottom left) on the plane through the camera at depth 0.
  Vec3 screenToWorld(Vec2 screen, Vec2 screenSize) const;
  Vec2 worldToScreen(Vec3 world, Vec2 screenSize) const;

 private:
  float zoom_ = 1;
  Vec2 pan_;
};

// Draws all sprites of its object and the object's children together at one draw order;
// higher is drawn on top.
class DrawGroup final : public Component {
 public:
  std::int32_t drawOrder = 0;  // as the scene file gives it; changed in play by setDrawOrder

  // A new draw order also raises the object among its equals (see GameObject::raisedAt), as a
  // move does: what was set last is drawn and picked above what it now ties with.
  void setDrawOrder(std::int32_t order);
};

// Destroys its object after `seconds` of game time (for effect copies that clean up).
class Lifetime : public Component {
 public:
  float seconds = 1;
  void onStart() override;
  void onFrame() override;

 private:
  float dieAt_ = 0;
};

}  // namespace pa
