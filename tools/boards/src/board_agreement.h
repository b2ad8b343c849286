// Whether a country's two boards show the same land: the union of each board's pieces, taken
// back to metres, overlaps the other's by an intersection over union of at least kMinBoardIoU.
// The boards differ in scale, so each simplifies and drops islands at its own size; a board
// that lost or gained land the other kept shows here.
#pragma once

#include "board_maker.h"

namespace boardtool {

inline constexpr double kMinBoardIoU = 0.985;

double boardsIoU(const Board& first, const Board& second);

}  // namespace boardtool
