/*
 * Measures how large a finished board shows on the screen and checks that its map keeps clear of
 * the scatter range and the controls' corner. screenReport drives the rest: it sets landShare's
 * result against the old share in the table its caller passes, as readShareTable builds it, and
 * asks smallestPiece about both ways of holding a phone. Problems with a board are collected as
 * text, not thrown.
 */
#include "screen_share.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "board_scene.h"
#include "controls_corner.h"
#include "play_overlay.h"

namespace boardtool {
namespace {

// As the game's board view: its full zoom makes the smallest piece this wide, and at least
// doubles the view.
constexpr double kFingerPixels = 44, kLeastMaxZoom = 2;

// Half the cross product of two edges; the absolute value lets triangles of either winding add up
// instead of cancelling out.
double triangleArea(Point a, Point b, Point c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

}  // namespace

double landShare(const Board& b) {
  double land = 0;
  // Every three points are one triangle. Testing i + 2 < size, not i < size - 2, keeps an empty
  // run from wrapping the unsigned size round.
  for (const auto& run : b.silhouette)
    for (std::size_t i = 0; i + 2 < run.size(); i += 3)
      land += triangleArea(run[i], run[i + 1], run[i + 2]);
  const double h = b.layout.view.height();
  return h > 0 ? land / (h * h * kAspect) : 0;
}

PieceOnScreen smallestPiece(const Board& b, double width, double height) {
  double smallest = 0;
  for (const PieceShape& s : b.shapes) {
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const auto& run : s.triangles)
      for (Point p : run)
        box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x),
               std::max(box.maxY, p.y)};
    // A shape without points leaves the box inside out, and its negative sides would win as the
    // smallest.
    if (box.minX > box.maxX) continue;
    const double side = std::max(box.width(), box.height());
    if (smallest == 0 || side < smallest) smallest = side;
  }
  // The whole view fills the screen's height, or its width on a screen narrower than 16:9.
  const double h = b.layout.view.height();
  // At 844x390 the ratio 2.16 exceeds 16:9, so the height sets the scale; at 390x844 it is 0.46
  // and the width does.
  const double pixelsPerUnit = width / height < kAspect ? width / (h * kAspect) : height / h;
  PieceOnScreen p;
  p.unzoomed = smallest * pixelsPerUnit;
  // A 10 px piece is zoomed 4.4 times to 44 px; a 30 px piece would need only 1.47, so the minimum
  // of 2 takes it to 60 px.
  if (p.unzoomed > 0) p.fullZoom = p.unzoomed * std::max(kLeastMaxZoom, kFingerPixels / p.unzoomed);
  return p;
}

ShareTable readShareTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read (land_share_baseline.py makes it)");
  ShareTable table;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file;
    double share = 0;
    if (!(fields >> file >> share) || !(share >= 0))
      throw std::runtime_error(path + ": line " + std::to_string(number) +
                               ": not a file and a share");
    // A file listed twice keeps its last share.
    table[file] = share;
  }
  return table;
}

ScreenReport screenReport(const Board& b, const ShareTable& before) {
  ScreenReport r;
  r.share = landShare(b);
  const auto row = before.find(boardSceneFile(b.id));
  if (row != before.end()) r.before = row->second;
  r.wide = smallestPiece(b, 844, 390);
  r.upright = smallestPiece(b, 390, 844);
  // Rounded as the scene files round their points, the same land may come out a little less.
  if (r.before > 0 && r.share < r.before * 0.995) {  // noted, not failed: see screen_share.h
    char text[160];
    std::snprintf(text, sizeof text,
                  "the land shows smaller than before: %.3f of the screen, was %.3f", r.share,
                  r.before);
    r.notes.push_back(text);
  }
  const Box& range = b.layout.scatter;
  const Box& map = b.layout.area;
  // Boxes that merely touch count as overlapping.
  if (map.minX <= range.maxX && map.maxX >= range.minX && map.minY <= range.maxY &&
      map.maxY >= range.minY)
    r.failures.push_back("the map overlaps the scatter range");
  const int covered = chooseOverlayCorner(b.layout, b.silhouette).covered;
  if (covered > 0)
    r.failures.push_back("the controls' corner covers " + std::to_string(covered) +
                         " sample points of the map or the scatter area");
  return r;
}

// Without an old share the ratio prints as x0.00 instead of dividing by zero.
std::string ScreenReport::line() const {
  char text[240];
  std::snprintf(text, sizeof text,
                "land %.3f of the screen, was %.3f (x%.2f); smallest piece %.0f px at 844x390 and "
                "%.0f px at 390x844, %.0f and %.0f px at full zoom",
                share, before, before > 0 ? share / before : 0.0, wide.unzoomed, upright.unzoomed,
                wide.fullZoom, upright.fullZoom);
  return text;
}

}  // namespace boardtool
