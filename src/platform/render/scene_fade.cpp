#include "platform/render/scene_fade.h"

#include <algorithm>

namespace pa {

Color SceneFade::step(SceneLoads scene, float elapsed) {
  const std::uint64_t loads = scene.done;
  if (!started_) {
    started_ = true;  // the first scene simply appears
    seenLoads_ = loads;
  } else if (loads != seenLoads_) {
    seenLoads_ = loads;
    cover_ = 1;  // the new scene's first frame: it comes up out of a full cover
  } else if (scene.pending) {
    cover_ = std::min(kWaitingCover, cover_ + elapsed / kCoverSeconds);
  } else {
    cover_ = std::max(0.0f, cover_ - elapsed / kRevealSeconds);
  }
  return {kColor.r, kColor.g, kColor.b, cover_};
}

}  // namespace pa
