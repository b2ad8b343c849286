// Which pieces of the board on screen have been placed since the last look: what the feedback
// components react to. It reads the pieces' InRightPosition and changes nothing.
#pragma once

#include <vector>

#include "boards/puzzle_piece.h"
#include "platform/core/object_ref.h"
#include "platform/scene/game_object.h"

namespace pa::boards {

class PlacedWatch {
 public:
  // The pieces placed since the previous call. The first call only notes which are placed.
  std::vector<PuzzlePiece*> newlyPlaced(const World& world) {
    std::vector<PuzzlePiece*> out;
    for (PuzzlePiece* p : activePieces(world)) {
      if (!p->InRightPosition) continue;
      const ObjectRef ref = p->object().ref();
      bool known = false;
      for (ObjectRef r : placed_) known = known || r == ref;
      if (known) continue;
      placed_.push_back(ref);
      if (looked_) out.push_back(p);
    }
    looked_ = true;
    return out;
  }

 private:
  std::vector<ObjectRef> placed_;
  bool looked_ = false;
};

}  // namespace pa::boards
