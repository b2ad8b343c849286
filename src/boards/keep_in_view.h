// Keeps a dropped piece whole on screen: a piece let go with part of it outside the camera's
// whole view (the board unzoomed) slides back until all of it shows.
//
// The pointer never leaves the screen, but a piece hangs around its grab point, so one dropped
// at the edge would lie half outside. The drag itself is never limited; only the drop is
// mended, before the piece can be lost. Placed pieces and pieces that were never held (the
// scattered pile) are left where they are.
#pragma once

#include <vector>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

// How far inside the view's edges a dropped piece comes to rest (world units).
inline constexpr float kViewMargin = 0.1f;

class KeepPiecesInView : public pa::Component {
 public:
  void onFrame() override;

 private:
  void pullIntoView(pa::GameObject& piece);

  std::vector<ObjectRef> held_;  // the pieces held at the last look
};

}  // namespace pa::boards
