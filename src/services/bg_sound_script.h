// The background-music keeper: a single-instance component that keeps its object, the music
// player, alive across scene loads.
//
// The first BGSoundScript created is kept for the program run; a later one (the same scene
// loaded again) destroys its own object when it is created, so the music neither restarts nor
// doubles. The kept instance is a reference, so once its object has been destroyed it counts
// as absent and the next one created takes its place.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::services {

class BGSoundScript : public Component {
 public:
  void onCreate() override;

  // The kept instance of this program run, or null.
  static BGSoundScript* Instance(Runtime& runtime);

 private:
  struct ClassState {
    Ref<BGSoundScript> instance;
  };
};

}  // namespace pa::services
