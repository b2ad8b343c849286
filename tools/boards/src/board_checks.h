// The checks that every generated board must pass; the tool runs them on every board it makes.
#pragma once

#include <string>
#include <vector>

#include "board_layout.h"
#include "partition.h"
#include "piece_shapes.h"

namespace boardtool {

// The pieces' land may differ from the source regions' by this share: coasts simplified to a
// pixel gain here and lose there; whole regions are followed one by one (region_check.h).
inline constexpr double kMaxLandChange = 0.01;

struct BoardToCheck {
  int expectedPieces;
  double landArea;  // the source regions' land, before simplification
  const BoardLayout* layout;
  const std::vector<Piece>* pieces;
  const std::vector<PieceShape>* shapes;
};

// Every failure as a sentence; empty when the board is sound.
std::vector<std::string> checkBoard(const BoardToCheck& board);

}  // namespace boardtool
