#include "board_layout.h"

#include <algorithm>
#include <cmath>

#include <vector>
#include "controls_corner.h"

namespace boardtool {

namespace {
constexpr double kEdge = 0.3;       // kept free at the view's edges
constexpr double kRangeGap = 0.15;  // between the map and where a scattered piece can reach
constexpr double kViewStep = 0.05;  // between the view heights tried
constexpr int kPlaces = 9;  // positions tried per axis for the view around the scatter range

double fitScale(const Box& area, const Box& map) {
  if (area.width() <= 0 || area.height() <= 0) return 0;
  return std::min(area.width() / map.width(), area.height() / map.height());
}

// Where scattered pieces can reach for a map drawn at `scale`: the range grown by the pieces'
// extents (which grow with the map), or by kScatterMargin while they are not known yet.
Box reachAt(const Box& scatter, const Box& extentPerScale, double scale) {
  if (extentPerScale.width() <= 0) return scatter.expanded(kScatterMargin);
  return {scatter.minX + extentPerScale.minX * scale, scatter.minY + extentPerScale.minY * scale,
          scatter.maxX + extentPerScale.maxX * scale, scatter.maxY + extentPerScale.maxY * scale};
}

bool overlaps(const Box& a, const Box& b) {
  return a.minX < b.maxX && a.maxX > b.minX && a.minY < b.maxY && a.maxY > b.minY;
}

// The largest box of `room` that touches none of `obstacles`, for a map of `map`'s shape: its
// edges are the room's or the obstacles', so every largest empty box is among those tried.
Box largestClearBox(const Box& room, const std::vector<Box>& obstacles, const Box& map,
                    double& scale) {
  std::vector<double> lowX{room.minX}, highX{room.maxX}, lowY{room.minY}, highY{room.maxY};
  for (const Box& o : obstacles) {
    lowX.push_back(o.maxX), highX.push_back(o.minX);
    lowY.push_back(o.maxY), highY.push_back(o.minY);
  }
  scale = 0;
  Box best{};
  for (double x0 : lowX)
    for (double x1 : highX)
      for (double y0 : lowY)
        for (double y1 : highY) {
          const Box b{std::max(x0, room.minX), std::max(y0, room.minY), std::min(x1, room.maxX),
                      std::min(y1, room.maxY)};
          const double s = fitScale(b, map);
          if (s <= scale) continue;
          if (std::any_of(obstacles.begin(), obstacles.end(),
                          [&](const Box& o) { return overlaps(b, o); }))
            continue;
          scale = s;
          best = b;
        }
  return best;
}
}  // namespace

bool LandMask::anyIn(const Box& part) const {
  if (columns <= 0 || rows <= 0) return true;
  const double cw = metres.width() / columns, ch = metres.height() / rows;
  const int x0 = std::max(0, static_cast<int>(std::floor((part.minX - metres.minX) / cw)));
  const int x1 =
      std::min(columns - 1, static_cast<int>(std::floor((part.maxX - metres.minX) / cw)));
  const int y0 = std::max(0, static_cast<int>(std::floor((part.minY - metres.minY) / ch)));
  const int y1 = std::min(rows - 1, static_cast<int>(std::floor((part.maxY - metres.minY) / ch)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (land[static_cast<std::size_t>(y * columns + x)]) return true;
  return false;
}

BoardLayout layOutBoard(const pa::boards::BoardSpec& board, const Box& map, double shrink,
                        const Box& extentPerScale, const LandMask& land) {
  BoardLayout l;
  l.scatter = {std::min(board.xFirst, board.xSecond), std::min(board.yFirst, board.ySecond),
               std::max(board.xFirst, board.xSecond), std::max(board.yFirst, board.ySecond)};

  // The lowest view from the standard height up that holds the scatter range with the controls'
  // corner clear of it and room for the map beside both, placed around the range where the
  // map comes out largest. The view is made no larger than it must: the map goes where the
  // range and the controls leave room.
  struct Choice {
    double merit = 0;
    Box view, room;
    double scale = 0;
  } best;
  const double h0 = 2 * kDefaultOrthographicSize;
  for (double h = h0; h <= kTallestView + 1e-9 && best.scale <= 0; h += kViewStep) {
    const double w = h * kAspect;
    // The range's area (kScatterMargin around it) is kept clear of the map and the corner;
    // the view holds everywhere a piece can reach, which depends on the map's scale: that is
    // taken at the scale the room allows, twice, so that larger pieces reach further.
    const Box area = l.scatter.expanded(kScatterMargin);
    double guess = 0;
    for (int round = 0; round < 2; ++round) {
      const Box reach = reachAt(l.scatter, extentPerScale, guess).unite(area).expanded(kEdgeRoom);
      if (reach.width() > w || reach.height() > h) break;
      double roundBest = 0;
      for (int i = 0; i < kPlaces; ++i)
        for (int j = 0; j < kPlaces; ++j) {
          const double cx = reach.maxX - w / 2 + (w - reach.width()) * i / (kPlaces - 1);
          const double cy = reach.maxY - h / 2 + (h - reach.height()) * j / (kPlaces - 1);
          const Box view{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
          const Box corner = controlsCornerInView(view);
          if (overlaps(corner, area)) continue;
          // The map's box beside the corner, or reaching under it where the map has no land.
          for (bool underCorner : {false, true}) {
            std::vector<Box> obstacles{area.expanded(kRangeGap)};
            if (!underCorner) obstacles.push_back(corner);
            double s = 0;
            const Box room = largestClearBox(view.expanded(-kEdge), obstacles, map, s);
            if (s <= 0) continue;
            const Point c = room.centre();
            const double drawn = s * 0.98 * shrink;
            if (underCorner) {
              // The corner, with a margin, in the map's metres.
              const Box under = corner.expanded(kEdge);
              const Box part{map.centre().x + (under.minX - c.x) / drawn,
                             map.centre().y + (under.minY - c.y) / drawn,
                             map.centre().x + (under.maxX - c.x) / drawn,
                             map.centre().y + (under.maxY - c.y) / drawn};
              if (land.anyIn(part)) continue;
            }
            // Everywhere a piece can reach at this scale must still lie in the view.
            const Box grown = reachAt(l.scatter, extentPerScale, s * shrink).expanded(kEdgeRoom);
            if (!view.contains(grown)) continue;
            roundBest = std::max(roundBest, s);
            if (s / h > best.merit * 1.0001) best = {s / h, view, room, s};
          }
        }
      if (roundBest <= 0 || extentPerScale.width() <= 0) break;
      guess = roundBest * shrink;
    }
  }
  if (best.scale <= 0) {
    // No view up to the tallest holds the range beside a map: the range's own view, with the
    // map in the middle of it (the board's checks then say what overlaps).
    const Box reach =
        reachAt(l.scatter, extentPerScale, 0).unite(l.scatter.expanded(kScatterMargin));
    const double h = std::max({h0, reach.height(), reach.width() / kAspect});
    const Point c = reach.centre();
    best.view = {c.x - h * kAspect / 2, c.y - h / 2, c.x + h * kAspect / 2, c.y + h / 2};
    best.room = best.view.expanded(-kEdge);
    best.scale = fitScale(best.room, map);
  }
  l.view = best.view;
  l.cameraCentre = l.view.centre();
  l.orthographicSize = l.view.height() / 2;
  l.scale = best.scale * 0.98 * shrink;
  l.from = map.centre();
  l.to = best.room.centre();
  const double w = map.width() * l.scale, hh = map.height() * l.scale;
  l.area = {l.to.x - w / 2, l.to.y - hh / 2, l.to.x + w / 2, l.to.y + hh / 2};
  return l;
}

Box startReach(const Box& scatter, const Box& extents) {
  return {scatter.minX + extents.minX, scatter.minY + extents.minY, scatter.maxX + extents.maxX,
          scatter.maxY + extents.maxY};
}

double shrinkToFit(const BoardLayout& l, const Box& e) {
  const Box room = l.view.expanded(-kEdgeRoom);
  const Box& s = l.scatter;
  double f = 1;
  // Each side caps the factor by room over reach: 0.84 units free for a piece reaching 1.2 gives
  // 0.7. A side without reach sets no cap, and a range already past the edge gives 0.
  auto limit = [&](double available, double needed) {
    if (needed > 0) f = std::min(f, std::max(available, 0.0) / needed);
  };
  limit(s.minX - room.minX, -e.minX);
  limit(room.maxX - s.maxX, e.maxX);
  limit(s.minY - room.minY, -e.minY);
  limit(room.maxY - s.maxY, e.maxY);
  return f;
}

double colliderRadius(const BoardLayout& l) {
  return kMinColliderRadius * std::max(1.0, l.orthographicSize / kDefaultOrthographicSize);
}

void widenViewToShow(BoardLayout& l, const Box& need) {
  if (l.view.contains(need.expanded(kEdgeRoom))) return;
  // The old view is part of the union, so nothing shown before drops out when the camera moves.
  const Box both = l.view.unite(need.expanded(kEdgeRoom));
  const double h = std::max(both.height(), both.width() / kAspect);
  const Point c = both.centre();
  l.view = {c.x - h * kAspect / 2, c.y - h / 2, c.x + h * kAspect / 2, c.y + h / 2};
  l.cameraCentre = c;
  l.orthographicSize = h / 2;
}

}  // namespace boardtool
