// A tap on a piece: the pointer pressed on a piece, loose or placed, and let go again without
// moving, in one frame or over several. What names a piece on a tap reacts to; it reads the
// pointer and changes nothing.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace pa {
class Runtime;
class GameObject;
}  // namespace pa

namespace pa::boards {

// How far the pointer may stray between press and release for a tap (screen units): a
// fingertip's wobble, well short of a drag.
inline constexpr float kTapSlop = 12.0f;

class TapWatch {
 public:
  // The piece tapped in this frame, or null. Called once a frame.
  GameObject* tapped(Runtime& rt);

  // The piece under a screen point: the loose one a press there picks up, else a placed one.
  static GameObject* pieceAt(Runtime& rt, Vec2 screen);

 private:
  ObjectRef pressed_;
  Vec2 pressedAt_;
  bool strayed_ = false;
};

}  // namespace pa::boards
