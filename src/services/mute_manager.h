// The sound on/off button: pauses and resumes all audio through the runtime's global pause
// flag and shows the matching icon on the button.
//
// The flag is the whole sound state: it lasts for the program run, is clear at start and is
// never stored. Every MuteManager shows the icon for it when it starts, so a scene loaded while
// audio is paused shows the off icon at once.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/media/sprite.h"
#include "platform/scene/component.h"

namespace pa::services {

class MuteManager : public Component {
 public:
  ObjectRef soundControlButton;  // carries the image whose sprite shows the state
  Asset<Sprite> audioOffSprite;  // while audio is paused
  Asset<Sprite> audioOnSprite;   // while audio plays

  void onStart() override;
  // Click handler: toggles the pause flag and the icon.
  void SoundControl();

 private:
  // Looked up on every call: the designer may swap the button's image.
  void showIcon(bool paused);
};

}  // namespace pa::services
