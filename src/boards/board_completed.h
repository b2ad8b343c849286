// A board's completion as an event that a designer can bind calls to: it fires once per visit,
// in the frame in which the board's last piece snaps.
//
// It sits on the object of the board's completion monitor and watches that monitor's board
// counter after every component's frame work, so the call comes in the frame of the last snap
// whatever order the runtime runs the pieces and the monitor in. What must not wait for the
// player's next click (recording the board's country as cleared) is bound here.
#pragma once

#include "boards/catalogue.h"
#include "platform/core/routine.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/component.h"

namespace pa::boards {

class BoardCompleted : public pa::Component {
 public:
  BoundEvent onComplete;

  void onStart() override;

 private:
  Routine watch(BoardId board);
};

}  // namespace pa::boards
