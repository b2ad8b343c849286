// The checks that every generated board must pass; the tool runs them on every board it makes.
#pragma once

#include <string>
#include <vector>

#include "board_layout.h"
#include "partition.h"
#include "piece_shapes.h"

namespace boardtool {

struct BoardToCheck {
  int expectedPieces;
  double landArea;  // the land before it was cut into pieces
  const BoardLayout* layout;
  const std::vector<Piece>* pieces;
  const std::vector<PieceShape>* shapes;
};

// Every failure as a sentence; empty when the board is sound.
std::vector<std::string> checkBoard(const BoardToCheck& board);

}  // namespace boardtool
