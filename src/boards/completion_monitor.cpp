/*
 * Polls the board's remaining count each frame and, at exactly 0, activates whichever of the two
 * completion objects resolve.
 */
#include "boards/completion_monitor.h"

#include "boards/board_counters.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void CompletionMonitor::onFrame() {
  if (remainingPieces(runtime(), board_) != 0) return;
  for (ObjectRef r : {Complete, Complete1})
    if (GameObject* o = runtime().world().resolve(r)) o->setActive(true);
}

}  // namespace pa::boards
