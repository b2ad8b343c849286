// The first board explains itself: a hand drags a piece home, again and again, until the
// player touches a piece. It shows only to a new player: never once a board has been finished
// (BoardStars counts finishes), nor after the player has once touched a piece under it.
//
// The hand is a UI image of the scene (hidden, presses go through it); the piece it drags is a
// pale copy of a loose piece's shape drawn over the board, so the real pieces never move.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

// One showing: the drag home, a rest there, and a pause before the next.
inline constexpr float kTutorialDragSeconds = 1.4f;
inline constexpr float kTutorialRestSeconds = 0.5f;
inline constexpr float kTutorialPauseSeconds = 0.5f;

class FirstBoardTutorial : public pa::Component {
 public:
  ObjectRef hand;                         // the hand's image; its fingertip at the top middle
  std::string seenKey = "Tutorial seen";  // set once the player has touched a piece

  void onStart() override;
  void onFrame() override;

 private:
  void stop(bool seen);
  void place(Vec3 world);

  ObjectRef ghost_;  // the copy of the piece being shown
  ObjectRef piece_;  // the loose piece it copies
  float startedAt_ = 0;
};

}  // namespace pa::boards
