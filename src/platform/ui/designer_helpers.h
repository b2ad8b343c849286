// Small components that designers wire into scenes where no game class fits: a call repeated
// at a fixed interval (for scenery that loops), and a plain scene load by name (for the way back
// to the main menu).
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace pa {

// Calls its event every `interval` seconds of game time, the first time one interval after it
// starts. An interval of zero or less never fires.
class RepeatingCall : public Component {
 public:
  float interval = 1;  // seconds
  BoundEvent onTime;

  void onStart() override;
  void onFrame() override;

 private:
  float next_ = 0;
};

// Loads `scene` by name when `load` is called.
class SceneLoader : public Component {
 public:
  std::string scene;

  void load();
};

class Registry;
void registerDesignerHelpers(Registry& registry);

}  // namespace pa
