// The player's zoom and pan of a board: two fingers pinch and pan, the wheel zooms about the
// pointer, the keys and a right- or middle-button drag pan (the asks that the backends and the
// driver put into the input), a double tap on empty sea zooms in there and a second one out.
//
// The view goes from the whole board to a zoom at which the board's smallest piece is a
// fingertip wide on the screen (at least kFingerPixels), recomputed when the screen changes.
// Zooming never touches a piece: a pinch starts only while no piece is held, and while one is
// held the view does not zoom. A held piece brought near the edge of a zoomed view pans the
// view that way, so it can be carried to a home outside it. World positions stay as they are;
// only the camera's view changes.
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa {
class Camera;
}

namespace pa::boards {

class DragController;

class BoardView : public pa::Component {
 public:
  static constexpr float kFingerPixels = 44;  // the smallest piece's longer side, fully zoomed
  static constexpr float kLeastMaxZoom = 2;   // every board can be looked at closer
  static constexpr float kDoubleTapZoom = 3;  // a double tap's zoom, at most the board's most

  void onStart() override;
  void onFrame() override;

  // The smallest piece's longer side, world units (0 before the start or without pieces).
  float smallestPiece() const { return smallestPiece_; }

 private:
  bool holdingPiece() const;
  void fitZoomRange(Camera& camera);
  void applyAsks(Camera& camera, bool holding);
  void pinch(Camera& camera, bool holding);
  void doubleTap(Camera& camera, bool holding);
  void panAtEdge(Camera& camera);

  float smallestPiece_ = 0;
  Vec2 fittedFor_{-1, -1};  // the screen size the zoom range was computed for

  struct Pinch {
    long first = 0, second = 0;
    Vec2 a, b;
  };
  std::optional<Pinch> pinch_;
  bool pinchedSincePress_ = false;

  struct Press {
    float time = 0;
    Vec2 at;
    bool onSea = false;
  };
  std::optional<Press> press_;
  std::optional<Press> lastTap_;
};

}  // namespace pa::boards
