#include "services/mute_manager.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::services {

void MuteManager::onStart() {
  showIcon(runtime().audio().paused());
}

void MuteManager::SoundControl() {
  const bool pause = !runtime().audio().paused();
  runtime().audio().setPaused(pause);
  showIcon(pause);
}

void MuteManager::showIcon(bool paused) {
  GameObject* button = runtime().world().resolve(soundControlButton);
  Image* image = button ? button->getComponent<Image>() : nullptr;
  if (!image) return;  // no button or no image on it: nothing to show the state on
  image->sprite = paused ? audioOffSprite : audioOnSprite;
}

}  // namespace pa::services
