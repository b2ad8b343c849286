// A puzzle piece: scatters when it starts, snaps home when let go near it, then locks.
//
// One class serves every piece name: a country's first-board and second-board pieces and the
// generic piece differ only in their scatter range, the board counter they count down and
// whether a snap makes an edge effect.
#pragma once

#include <optional>
#include <vector>

#include "boards/catalogue.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

namespace pa {
class World;
}

namespace pa::boards {

// A piece snaps when nearer than this to its home position (world units, 3D distance).
inline constexpr float kSnapDistance = 0.5f;

struct PieceRole {
  BoardSpec scatter;
  std::optional<BoardId> board;  // the board counted down; none for the generic piece
  bool edgeEffect = false;       // second-board pieces copy their edge effect on snapping
};

class PuzzlePiece final : public pa::Component {
 public:
  explicit PuzzlePiece(PieceRole role) : role_(role) {}

  bool InRightPosition = false;  // set on snapping home; never cleared
  bool Selected = false;         // set by the drag controller while it drags this piece
  TemplateRef edgeParticles;     // second board: the effect copied at the home position

  void onStart() override;
  void onFrame() override;

  const PieceRole& role() const { return role_; }
  // Where the piece belongs: its world position when it started.
  Vec3 homePosition() const { return RightPosition; }

 private:
  void snap();

  PieceRole role_;
  Vec3 RightPosition;
};

// The pieces of the board on screen (the active ones), in hierarchy order.
std::vector<PuzzlePiece*> activePieces(const World& world);

}  // namespace pa::boards
