#include "platform/runtime/frame_need.h"

#include "platform/runtime/runtime.h"

namespace pa {

FrameNeed frameNeed(Runtime& rt, const BackendActivity& backend) {
  if (backend.pictureChanged || backend.busy || rt.clockReadInFrame() || rt.frameWasEventful() ||
      rt.sceneLoadPending() || rt.input().pointer().held || rt.assetReferences().pendingCount() > 0)
    return {};
  // Asked between frames, the time counts as no frame's reading of the clock.
  const float now = rt.time();
  const std::optional<float> due = rt.routines().nextDue(now);
  if (!due) return {FrameNeed::Kind::Event, 0};
  if (*due <= now) return {};
  return {FrameNeed::Kind::After, *due - now};
}

}  // namespace pa
