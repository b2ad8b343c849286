// The drag controller of a board: turns the primary pointer into drag and drop of its pieces.
//
// A press on an unplaced piece of the controller's own piece class picks it up and draws it
// above every piece picked before; the piece follows the pointer while held; the release drops
// it where it is. Whether it snaps is the piece's own test.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

class DragController : public pa::Component {
 public:
  explicit DragController(std::string pieceClass) : pieceClass_(std::move(pieceClass)) {}

  ObjectRef SelectedPiece;  // the piece being dragged, or null

  void onFrame() override;
  const std::string& pieceClass() const { return pieceClass_; }

 private:
  void press();
  void release();
  void follow();

  std::string pieceClass_;  // the piece class name that this controller picks up
  std::int32_t OIL = 1;     // the draw order that the next picked piece receives
};

}  // namespace pa::boards
