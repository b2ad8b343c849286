// A board's stars: three for a board finished within its par time, two within twice that, one
// for any slower finish. The par grows with the board's piece count. A hint costs half a star,
// rounded in the player's favour (the first hint is free, every two cost a star), and a finish
// never earns fewer than one star.
//
// Each board keeps its best result in settings of its own beside the level keys: its time
// ("Mexico board 2 best time" in tenths of a second), its stars ("Mexico board 2 stars") and
// the hints it took ("Mexico board 2 best hints"); a missing or damaged value reads as no
// record. A result is better with more stars, or as many stars in a shorter time. Every finish
// also counts on "Boards finished", which tells whether the game has been played before.
//
// BoardStars sits beside the board's completion monitor, times each visit from its start, and
// on completion (bound to BoardCompleted) keeps a better result and shows the finish's stars,
// and "New best!" when an earlier best was beaten, on the completion panel.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

inline constexpr int kMaxStars = 3;

// Seconds within which a board of `pieces` pieces earns three stars.
float parSeconds(int pieces);
// The stars of a finish in `seconds` with `hints` hints on a board of `pieces` pieces: 1 to 3.
int starsFor(float seconds, int pieces, int hints = 0);

// The stored count of boards finished, on any visit.
inline constexpr const char* kBoardsFinishedKey = "Boards finished";

class BoardStars : public pa::Component {
 public:
  std::string bestKey;   // the board's best time, tenths of a second
  std::string starsKey;  // the stars of that best result
  std::string hintsKey;  // the hints of that best result
  ObjectRef stars;       // a row whose first three children are the star images
  ObjectRef newBest;     // shown when this finish beat an earlier best

  void onStart() override;
  // Keeps the finish if it is the board's best and shows its stars.
  void record();

 private:
  float startedAt_ = 0;
  bool recorded_ = false;
};

}  // namespace pa::boards
