#include "boards/board_completed.h"

#include "boards/board_counters.h"
#include "boards/completion_monitor.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void BoardCompleted::onStart() {
  const auto* monitor = object().getComponent<CompletionMonitor>();
  if (!monitor) {
    runtime().log().error("BoardCompleted on \"" + object().path() +
                          "\": no completion monitor on that object, so no board to watch");
    return;
  }
  startRoutine(watch(monitor->board()));
}

// A routine is resumed after the frame's components have run, so a snap in this frame is seen
// in this frame. It only watches: a snap comes in a frame that something else asked for.
Routine BoardCompleted::watch(BoardId board) {
  while (remainingPieces(runtime(), board) != 0) co_await nextFrameWatching();
  invoke(onComplete, context());
}

}  // namespace pa::boards
