// What a snap feels like: a short sound, a brief light flash of the placed piece's outline and,
// on a phone, a short vibration.
//
// Placed beside a board's own components; it watches the pieces' InRightPosition and changes
// nothing of theirs but the look of the placed piece's shape for the flash. The sound plays as
// a one-shot on the scene's audio source, so the global pause flag silences it like any other.
#pragma once

#include <vector>

#include "boards/placed_watch.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/media/audio.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace pa::boards {

inline constexpr float kSnapFlashSeconds = 0.3f;
inline constexpr int kSnapVibrationMs = 30;

class SnapFeedback : public pa::Component {
 public:
  Ref<AudioSource> source;                     // plays the snap sound
  Asset<AudioClip> snapSound;                  // none: silent
  Color flashColor{1.0f, 0.97f, 0.75f, 1.0f};  // the outline while it flashes
  float flashWidth = 0.09f;                    // world units

  void onFrame() override;

 private:
  struct Flash {
    ObjectRef piece;
    float until;
    Color outline;
    float width;
  };
  void flash(pa::GameObject& piece);

  PlacedWatch watch_;
  std::vector<Flash> flashes_;
};

}  // namespace pa::boards
