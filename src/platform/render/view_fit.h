// Where the game's screen lies in a window, and the projections that draw into it.
//
// The runtime's screen is the whole window: window units (what GLFW and a browser call screen
// coordinates), origin at the bottom left. The camera always shows its 16:9 box (see Camera):
// a wider window shows more to the sides, a narrower one more above and below. Either way one
// world unit is as many pixels across as up, so the board is never distorted, and the
// camera's screen-to-world conversion matches the drawing. Framebuffer pixels may outnumber
// window units (high-DPI); the viewport is in those.
#pragma once

#include "platform/core/math.h"

namespace pa {

// Maps points to clip space: clip = point * scale + translate, per axis.
struct Ortho2D {
  Vec2 scale{1, 1};
  Vec2 translate;
  Vec2 apply(Vec2 p) const { return {p.x * scale.x + translate.x, p.y * scale.y + translate.y}; }
};

struct ViewFit {
  Vec2 windowSize;   // window units
  Vec2 areaOrigin;   // the game area's bottom left, window units from the window's bottom left
  Vec2 areaSize;     // the game area: the runtime's screen size
  float pixelScale;  // framebuffer pixels per window unit
  // The game area in framebuffer pixels, origin bottom left (glViewport's arguments).
  int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;

  // A window point with the origin at the top left, y down (GLFW's cursor), as a game-area
  // point with the origin at the bottom left, y up.
  Vec2 windowToScreen(Vec2 window) const;
  // The same, kept inside the game area: the pointer as the backends report it, so that a drag
  // out of the window (or a finger off the canvas) holds at the edge.
  Vec2 pointerToScreen(Vec2 window) const;
};

ViewFit fitView(Vec2 windowSize, Vec2 framebufferSize);

// The user interface's projection: game-area pixels to clip space.
Ortho2D screenProjection(Vec2 areaSize);
// The main camera's projection: world units to clip space for a camera at `centre`, as
// Camera::screenToWorld converts (`viewHeight` is Camera::viewHeight for the area).
Ortho2D cameraProjection(Vec2 centre, float viewHeight, Vec2 areaSize);

}  // namespace pa
