// A short fanfare when a board is finished: it plays once a visit, when the board's completion
// object shows after a piece was placed in this visit.
#pragma once

#include "boards/placed_watch.h"
#include "platform/core/object_ref.h"
#include "platform/media/audio.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace pa::boards {

class CompletionFanfare : public pa::Component {
 public:
  ObjectRef complete;        // the completion object the board's monitor shows
  Ref<AudioSource> source;   // plays the fanfare
  Asset<AudioClip> fanfare;  // none: silent

  void onFrame() override;

 private:
  PlacedWatch watch_;
  bool placedOne_ = false;
  bool played_ = false;
};

}  // namespace pa::boards
