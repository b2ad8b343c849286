/*
 * Polls each frame for a placed piece and for the visible completion object, holding both facts in
 * latches.
 */
#include "boards/completion_fanfare.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void CompletionFanfare::onFrame() {
  World& world = runtime().world();
  if (!watch_.newlyPlaced(world).empty()) placedOne_ = true;
  if (played_ || !placedOne_) return;
  GameObject* shown = world.resolve(complete);
  if (!shown || !shown->activeInHierarchy()) return;
  // Set before the sound is tried, so a missing source is not retried.
  played_ = true;
  if (AudioSource* s = world.resolve(source); s && fanfare) s->PlayOneShot(fanfare);
}

}  // namespace pa::boards
