// A board's stars: three for a board finished within its par time, two within twice that, one
// for any slower finish. The par grows with the board's piece count.
//
// Each board keeps its best time and the stars it earned in settings of its own beside the
// level keys ("Mexico board 2 best time" in tenths of a second, "Mexico board 2 stars"); a
// missing or damaged value reads as no record. BoardStars sits beside the board's completion
// monitor, times each visit from its start, and on completion (bound to BoardCompleted) keeps a
// better time and shows the finish's stars, and "New best!" when an earlier best was beaten,
// on the completion panel.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

inline constexpr int kMaxStars = 3;

// Seconds within which a board of `pieces` pieces earns three stars.
float parSeconds(int pieces);
// The stars of a finish in `seconds` on a board of `pieces` pieces: 1 to 3.
int starsFor(float seconds, int pieces);

class BoardStars : public pa::Component {
 public:
  std::string bestKey;   // the board's best time, tenths of a second
  std::string starsKey;  // the stars of that best time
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
