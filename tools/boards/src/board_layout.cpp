/*
 * Chooses the camera's view from the scatter range, then the place and scale of the map inside
 * that view. The result carries the scale and the two centres that toWorld needs to turn metres
 * into world units. Once pieces are cut and their extents known, the later functions work out how
 * far they reach from the scatter range, and either widen the view or say how much smaller they
 * must be.
 */
#include "board_layout.h"

#include <algorithm>
#include <vector>

namespace boardtool {

namespace {
constexpr Box kDefaultArea{-8, -4.5, 2, 4.5};
constexpr double kEdge = 0.3;          // kept free at the view's edges
// With 5% of the map covered the weight is 1 - 8 * 0.05 = 0.6; from 8.75% on it stays at
// kLeastWeight.
constexpr double kOverlapPenalty = 8;  // weight lost per share of the map under the scatter range
constexpr double kLeastWeight = 0.3;

double fitScale(const Box& area, const Box& map) {
  // Zero marks a box without room, such as the strip beside a scatter range that runs up to the
  // view's edge; the candidate loop skips it.
  if (area.width() <= 0 || area.height() <= 0) return 0;
  return std::min(area.width() / map.width(), area.height() / map.height());
}
}  // namespace

BoardLayout layOutBoard(const pa::boards::BoardSpec& board, const Box& map, double shrink) {
  BoardLayout l;
  // The catalogue's two corners may come in either order.
  l.scatter = {std::min(board.xFirst, board.xSecond), std::min(board.yFirst, board.ySecond),
               std::max(board.xFirst, board.xSecond), std::max(board.yFirst, board.ySecond)};
  const Box reach = l.scatter.expanded(kScatterMargin);

  const double h0 = 2 * kDefaultOrthographicSize;
  const Box standard{-h0 * kAspect / 2, -h0 / 2, h0 * kAspect / 2, h0 / 2};
  if (standard.contains(reach)) {
    l.view = standard;
  } else {
    // The default area is included so that the map keeps its usual room. A need 20 wide and 11
    // high gives h = max(10, 11, 20 / 1.778) = 11.25, a view of 20 by 11.25.
    const Box need = reach.unite(kDefaultArea.expanded(kEdge)).expanded(0.01);
    double h = std::max(h0, need.height());
    h = std::max(h, need.width() / kAspect);
    const Point c = need.centre();
    l.view = {c.x - h * kAspect / 2, c.y - h / 2, c.x + h * kAspect / 2, c.y + h / 2};
  }
  l.cameraCentre = l.view.centre();
  l.orthographicSize = l.view.height() / 2;

  // Candidates: the default area, the whole view, and the parts of the view beside the
  // scatter range. A map that would lie under the scatter range counts less the more of it
  // the range covers: pieces stacked on one point over the map are fine, a range across it not.
  const Box inner = l.view.expanded(-kEdge);
  const std::vector<Box> candidates = {
      kDefaultArea,
      inner,
      {inner.minX, inner.minY, reach.minX, inner.maxY},
      {reach.maxX, inner.minY, inner.maxX, inner.maxY},
      {inner.minX, inner.minY, inner.maxX, reach.minY},
      {inner.minX, reach.maxY, inner.maxX, inner.maxY},
  };
  double best = -1;
  Box chosen = kDefaultArea;
  for (const Box& box : candidates) {
    const double s = fitScale(box, map);
    if (s <= 0) continue;
    const Point c = box.centre();
    const Box placed{c.x - map.width() * s / 2, c.y - map.height() * s / 2,
                     c.x + map.width() * s / 2, c.y + map.height() * s / 2};
    const double ox = std::min(placed.maxX, reach.maxX) - std::max(placed.minX, reach.minX);
    const double oy = std::min(placed.maxY, reach.maxY) - std::max(placed.minY, reach.minY);
    // Both overlaps must be positive: two negative ones, from boxes apart on both axes, would
    // multiply to a positive area.
    const double overlap = ox > 0 && oy > 0 ? ox * oy / (placed.width() * placed.height()) : 0;
    const double score = s * std::max(kLeastWeight, 1 - kOverlapPenalty * overlap);
    // The small factor leaves near ties with the earlier candidate, so the default area wins over
    // an equal one.
    if (score > best * 1.0001) {
      best = score;
      chosen = box;
    }
  }
  l.scale = fitScale(chosen, map) * 0.98 * shrink;
  l.from = map.centre();
  l.to = chosen.centre();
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
