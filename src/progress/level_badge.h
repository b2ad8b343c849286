// What a level button shows beside its name: a lock while the button is not interactable, a
// mark once both of the country's boards are done (the setting CountryCleared writes), and a
// short shake with a sound and a note saying why when the player taps it while it is locked. It
// only reads the button's state; LevelEnable decides it.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace pa::progress {

class LevelBadge : public pa::Component {
 public:
  static constexpr float kShakeSeconds = 0.35f;
  static constexpr float kShakeUnits = 12;  // interface units to each side
  static constexpr float kTapSlop = 12;     // screen pixels a tap may move and still be one

  std::string doneKey;  // the setting that CountryDone writes for the country
  ObjectRef doneMark;
  ObjectRef lock;
  Asset<AudioClip> lockedSound;  // played through the AudioSource on this object
  ObjectRef lockedNote;          // an object with a TimedNote, told why on a tap while locked
  std::string lockedText;        // what it says: "Finish Mexico first"

  void onFrame() override;
  bool shaking() const { return shaking_; }

 private:
  Routine shake();

  bool pressed_ = false;
  Vec2 downAt_;
  bool shaking_ = false;
};

}  // namespace pa::progress
