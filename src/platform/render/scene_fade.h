// The short cover between two scenes: over the old scene it thickens while the next scene is
// being read, and the new scene comes up out of a full cover within a moment.
//
// The cover is only drawn: input reaches the new scene from its first frame, so the fade
// never holds a player up. A load that is carried out at once shows as the new scene coming
// up out of the cover.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace pa {

// The runtime's scene loads as the fade sees them: how many were carried out, and whether one
// is waiting for its files.
struct SceneLoads {
  std::uint64_t done = 0;
  bool pending = false;
};

class SceneFade {
 public:
  static constexpr float kCoverSeconds = 0.15f;   // from clear to full over the old scene
  static constexpr float kRevealSeconds = 0.35f;  // from full to clear over the new one
  // While a scene is still being read the old one stays in sight under the cover, so that a
  // load that takes its time (or fails, and the old scene stays) leaves a usable screen.
  static constexpr float kWaitingCover = 0.75f;
  static constexpr Color kColor{0.98f, 0.96f, 0.91f, 1};  // the design's paper

  // After each runtime frame, with the frame's real elapsed seconds: the cover to draw now.
  Color step(SceneLoads loads, float elapsed);

 private:
  float cover_ = 0;
  std::uint64_t seenLoads_ = 0;
  bool started_ = false;
};

}  // namespace pa
