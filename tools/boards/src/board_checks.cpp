/*
 * Measures a finished board against the catalogue's piece count, the source land and its layout,
 * and gathers a sentence for each rule it breaks. Totals over the whole board come first, then
 * each piece's land, home, drawing and collider, then the room for scattered pieces. No failure
 * ends the run, so one pass reports them together.
 */
#include "board_checks.h"

#include <cmath>
#include <cstdio>

namespace boardtool {

namespace {
std::string format(const char* fmt, double a, double b = 0) {
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, fmt, a, b);
  return buffer;
}
}  // namespace

// The two lists run in parallel: shapes[i] belongs to pieces[i], so there must be at least as many
// shapes as pieces.
std::vector<std::string> checkBoard(const BoardToCheck& b) {
  std::vector<std::string> fail;
  const auto& pieces = *b.pieces;
  const auto& shapes = *b.shapes;
  if (static_cast<int>(pieces.size()) != b.expectedPieces)
    fail.push_back(
        format("%.0f pieces where the catalogue wants %.0f", pieces.size(), b.expectedPieces));

  // No piece lost: the pieces together are the land, without overlaps.
  double sum = 0;
  std::vector<Geom> all;
  for (const Piece& p : pieces) {
    sum += p.area;
    all.push_back(clone(p.geom.get()));
  }
  // The union counts shared land once while the sum counts it for each piece, so sum minus union
  // is the overlap.
  const double united = area(uniteAll(std::move(all)).get());
  if (std::abs(sum - b.landArea) > kMaxLandChange * b.landArea)
    fail.push_back(format("pieces cover %.4f of %.4f square units of land", sum, b.landArea));
  if (sum - united > 1e-3 * united)
    fail.push_back(format("pieces overlap by %.4f square units", sum - united));

  const Box view = b.layout->view;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string name = "piece " + std::to_string(i + 1);
    const PieceShape& s = shapes[i];
    if (pieces[i].area <= 0) fail.push_back(name + " is empty");
    if (!view.expanded(-0.05).contains(s.home))
      fail.push_back(name + "'s home lies outside the view");
    if (!view.contains(envelope(pieces[i].geom.get())))
      fail.push_back(name + " reaches outside the view");
    Geom home = own(GEOSGeom_createPointFromXY_r(geos(), s.home.x, s.home.y), "point");
    // GEOS answers 1 for true, 0 for false and 2 for an error, so comparing with 1 makes an error
    // count as a failure too.
    if (GEOSIntersects_r(geos(), pieces[i].geom.get(), home.get()) != 1)
      fail.push_back(name + "'s home is not on its land");
    double drawn = 0;
    for (const auto& t : s.triangles) drawn += trianglesArea(t);
    // A piece of 2 square units may be off by about 0.004; the fixed 1e-6 keeps rounding from
    // failing a tiny one.
    if (std::abs(drawn - pieces[i].area) > 2e-3 * pieces[i].area + 1e-6)
      fail.push_back(name + format(" draws %.5f square units of its %.5f", drawn, pieces[i].area));
    // The collider must hold a finger-sized disc around the home (rings are local).
    std::vector<Geom> parts;
    for (const Ring& r : s.collider) {
      Geom ring = polygonFromRings({r});
      parts.push_back(std::move(ring));
    }
    // One ring alone must hold the whole disc; two rings that only cover it together do not count.
    bool covered = false;
    Geom disc = circle({0, 0}, colliderRadius(*b.layout) * 0.97, 4);
    for (const Geom& p : parts)
      if (GEOSContains_r(geos(), p.get(), disc.get()) == 1) covered = true;
    if (!covered) fail.push_back(name + "'s collider is smaller than a finger");
  }
  if (!view.contains(b.layout->scatter.expanded(kScatterMargin)))
    fail.push_back("the scatter range reaches outside the view");
  // Every piece, started anywhere in the scatter range, lies whole in the view.
  for (size_t i = 0; i < shapes.size(); ++i)
    if (!view.contains(startReach(b.layout->scatter, localBounds(shapes[i]))))
      fail.push_back("piece " + std::to_string(i + 1) +
                     " reaches outside the view from some start in the scatter range");
  return fail;
}

}  // namespace boardtool
