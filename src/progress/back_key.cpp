/*
 * Turns a back request into a click on the referenced button, and does nothing when the object or
 * its Button component is absent.
 */
#include "progress/back_key.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::progress {

void BackKey::onFrame() {
  if (!runtime().input().backRequested()) return;
  GameObject* o = runtime().world().resolve(button);
  if (auto* b = o ? o->getComponent<Button>() : nullptr) b->click();
}

}  // namespace pa::progress
