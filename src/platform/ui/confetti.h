// A burst of confetti over a user-interface element: paper bits thrown up from the element's
// centre that tumble, fall and fade, once when the element first shows (a finished board's
// panel) and again on `burst`.
//
// The bits move in screen pixels with game time; the backend's painter draws them as small
// turning rectangles over the interface drawn before the element. Their colours are the
// design's accents; their paths come from a generator of their own, so a burst never changes
// the game's shared random sequence.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace pa {

class Confetti : public UiElement {
 public:
  std::int32_t count = 80;
  float seconds = 2.2f;  // from the throw until the last bit is gone

  struct Bit {
    Vec2 position;              // pixels from the element's centre
    Vec2 velocity;              // pixels per second
    float angle = 0, spin = 0;  // radians, radians per second
    Vec2 size;
    Color color;
  };

  void onStart() override;
  void onFrame() override;
  void burst();

  const std::vector<Bit>& bits() const { return bits_; }
  // How clear the bits are now: 1 until the last third of the burst, then down to 0.
  float opacity() const;

 private:
  std::vector<Bit> bits_;
  float age_ = 0;
  std::uint32_t bursts_ = 0;
};

class Registry;
void registerConfetti(Registry& registry);

}  // namespace pa
