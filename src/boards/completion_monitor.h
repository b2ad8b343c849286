// The completion monitor of a board: shows the completion objects once no piece is left.
//
// It only ever shows them, every frame while the board counter is 0; a counter above or below
// 0 shows nothing.
#pragma once

#include "boards/catalogue.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

class CompletionMonitor : public pa::Component {
 public:
  explicit CompletionMonitor(BoardId board) : board_(board) {}

  ObjectRef Complete;   // the first completion object
  ObjectRef Complete1;  // the second; not a field of the boards that have only one

  void onFrame() override;
  BoardId board() const { return board_; }

 private:
  BoardId board_;
};

}  // namespace pa::boards
