/*
 * Undoes each board's layout so both lands lie in the same metres, then divides their shared area
 * by their combined area.
 */
#include "board_agreement.h"

namespace boardtool {

namespace {
Geom landInMetres(const Board& b) {
  std::vector<Geom> all;
  for (const Piece& p : b.pieces)
    all.push_back(transformed(p.geom.get(), [&](Point w) {
      // Inverse of BoardLayout::toWorld, so scale must not be zero.
      return Point{b.layout.from.x + (w.x - b.layout.to.x) / b.layout.scale,
                   b.layout.from.y + (w.y - b.layout.to.y) / b.layout.scale};
    }));
  return uniteAll(std::move(all));
}
}  // namespace

double boardsIoU(const Board& first, const Board& second) {
  const Geom a = landInMetres(first), b = landInMetres(second);
  const double both = area(intersect(a.get(), b.get()).get());
  const double either = area(a.get()) + area(b.get()) - both;
  // Two boards without land count as full agreement, avoiding 0/0.
  return either > 0 ? both / either : 1;
}

}  // namespace boardtool
