/*
 * Shows the plate with its words and stores an end time; the first frame at or past that time
 * hides it.
 */
#include "progress/timed_note.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::progress {

void TimedNote::show(const std::string& text) {
  World& world = runtime().world();
  if (GameObject* o = world.resolve(label))
    if (auto* t = o->getComponent<Text>()) t->text = text;
  if (GameObject* o = world.resolve(plate)) o->setActive(true);
  showing_ = true;
  // Shown at 10 s and again at 11 s, the note ends at 12.8 s.
  until_ = runtime().time() + kSeconds;
}

void TimedNote::onFrame() {
  if (!showing_ || runtime().time() < until_) return;
  showing_ = false;
  if (GameObject* o = runtime().world().resolve(plate)) o->setActive(false);
}

}  // namespace pa::progress
