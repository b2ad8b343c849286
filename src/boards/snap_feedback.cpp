/*
 * Gives each newly placed piece its sound, vibration and flash, then restores the outlines whose
 * time is up. Each entry in flashes_ holds the look to give back.
 */
#include "boards/snap_feedback.h"

#include "platform/media/renderers.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

void SnapFeedback::onFrame() {
  Runtime& rt = runtime();
  for (PuzzlePiece* p : watch_.newlyPlaced(rt.world())) {
    if (AudioSource* s = rt.world().resolve(source); s && snapSound) s->PlayOneShot(snapSound);
    rt.appServices().vibrate(kSnapVibrationMs);
    flash(p->object());
  }
  // Flashes that are over give the outline back.
  std::erase_if(flashes_, [&](const Flash& f) {
    if (rt.time() < f.until) return false;
    // A piece that no longer resolves has nothing to restore, but its entry is still dropped.
    if (GameObject* o = rt.world().resolve(f.piece))
      if (auto* shape = o->getComponent<ShapeRenderer>()) {
        shape->outlineColor = f.outline;
        shape->outlineWidth = f.width;
      }
    return true;
  });
}

void SnapFeedback::flash(GameObject& piece) {
  auto* shape = piece.getComponent<ShapeRenderer>();
  if (!shape) return;
  // The old look must be saved before it is overwritten. The watch reports a piece once, so a
  // flash colour is not saved as the original.
  flashes_.push_back({piece.ref(), runtime().time() + kSnapFlashSeconds, shape->outlineColor,
                      shape->outlineWidth});
  shape->outlineColor = flashColor;
  shape->outlineWidth = flashWidth;
}

}  // namespace pa::boards
