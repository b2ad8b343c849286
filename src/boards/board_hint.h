// A hint, on the board's hint button: pressed while a piece is held, it makes that piece's home
// glow; pressed with nothing held, one loose piece (the one picked up last, else the first)
// glows together with its home. The glow pulses for two seconds. Every hint that shows counts
// on the board's hints for this visit (board_hints.h), which its stars take into account.
//
// The glows are objects of their own: a copy of the piece's shape at its home, just over the
// map and under every piece, and a bright ring over the piece; neither takes presses.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

class PuzzlePiece;

inline constexpr float kHintSeconds = 2.0f;

class BoardHint : public pa::Component {
 public:
  Color glowColor{1.0f, 0.9f, 0.3f, 1};  // the glow's colour at its brightest
  float glowWidth = 0.1f;                // the ring's width, world units

  void onFrame() override;
  // The button's handler.
  void hint();

 private:
  PuzzlePiece* pieceToShow() const;
  void glowAtHome(const PuzzlePiece& piece);
  void glowOn(const PuzzlePiece& piece);
  void paintGlows(float brightness);
  void endGlow();

  std::vector<ObjectRef> glows_;
  float startedAt_ = 0;
};

}  // namespace pa::boards
