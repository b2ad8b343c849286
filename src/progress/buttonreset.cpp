/*
 * Copies the object's position into startPosition at creation; it does not move the object.
 */
#include "progress/buttonreset.h"

#include "platform/scene/game_object.h"

namespace pa::progress {

void Buttonreset::onCreate() {
  startPosition = object().position();
}

}  // namespace pa::progress
