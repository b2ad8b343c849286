// How large a board shows on the screen: the land's share of the camera's whole view, against
// the share each board had before (a table made by land_share_baseline.py), and its smallest
// piece in CSS pixels on a phone held either way, unzoomed and at the full zoom that the
// game's board view allows. A board whose map overlaps its scatter range, or whose controls'
// corner is covered, fails. A land that shows smaller than before is noted: where the map lay
// over the scatter range before, keeping it clear of the range and the corner in a view no
// larger than the range needs can leave it less room than it had.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board_maker.h"

namespace boardtool {

// The land's share of the whole 16:9 view.
double landShare(const Board& board);

// The smallest piece's longer side on a `width` x `height` CSS-pixel screen: unzoomed, and at
// the board view's full zoom (a fingertip, kFingerPixels, or twice unzoomed if that is more).
struct PieceOnScreen {
  double unzoomed = 0, fullZoom = 0;
};
PieceOnScreen smallestPiece(const Board& board, double width, double height);

// The shares before, by board scene file ("scenes/boards/mexico_board_1.json").
using ShareTable = std::map<std::string, double>;
ShareTable readShareTable(const std::string& path);

struct ScreenReport {
  double share = 0, before = 0;  // before is 0 where the table has no row
  PieceOnScreen wide, upright;   // 844x390 and 390x844
  std::vector<std::string> failures;
  std::vector<std::string> notes;
  std::string line() const;  // one line for the tool's output
};
ScreenReport screenReport(const Board& board, const ShareTable& before);

}  // namespace boardtool
