/*
 * Wraps the GEOS C interface in owning Geom handles and turns its failures into GeosError. Every
 * call goes through the one context from geos(), whose error handler stores the latest message;
 * own and check add that text when a call reports failure. Because context and message are shared,
 * calls must come from one thread at a time. Unions, intersections and differences snap to kGrid
 * and give back polygons only, so callers need not handle stray points or lines.
 */
#include "geos_util.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace boardtool {

namespace {
// Built at first use, so it is ready whenever the handler first runs.
std::string& lastMessage() {
  static std::string message;
  return message;
}

// The text is formatted at once because the arguments last only for this call; anything past 1023
// characters is cut off.
void onMessage(const char* fmt, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  lastMessage() = buffer;
}

// Notices are dropped so that they cannot overwrite the error text that own and check report.
void onNotice(const char*, ...) {}

void check(int ok, const char* what) {
  if (!ok) throw GeosError(std::string(what) + ": " + lastMessage());
}
}  // namespace

Box Box::unite(const Box& b) const {
  return {std::min(minX, b.minX), std::min(minY, b.minY), std::max(maxX, b.maxX),
          std::max(maxY, b.maxY)};
}

// Created with its handlers on the first call and kept until the program ends, since geometries
// are used through it throughout.
GEOSContextHandle_t geos() {
  static GEOSContextHandle_t handle = [] {
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSContext_setErrorHandler_r(h, onMessage);
    GEOSContext_setNoticeHandler_r(h, onNotice);
    return h;
  }();
  return handle;
}

// Takes over g, which the caller must not destroy afterwards. Null is how GEOS reports failure,
// and what names the step in the exception.
Geom own(GEOSGeometry* g, const char* what) {
  if (!g) throw GeosError(std::string(what) + ": " + lastMessage());
  return Geom(g);
}

Geom clone(const GEOSGeometry* g) {
  return own(GEOSGeom_clone_r(geos(), g), "clone");
}

double area(const GEOSGeometry* g) {
  double a = 0;
  check(GEOSArea_r(geos(), g, &a), "area");
  return a;
}

double length(const GEOSGeometry* g) {
  double l = 0;
  check(GEOSLength_r(geos(), g, &l), "length");
  return l;
}

Box envelope(const GEOSGeometry* g) {
  Box b;
  // An empty geometry has no extent: the calls below would report failure and check would throw,
  // so the default Box is returned.
  if (isEmpty(g)) return b;
  check(GEOSGeom_getXMin_r(geos(), g, &b.minX), "envelope");
  check(GEOSGeom_getYMin_r(geos(), g, &b.minY), "envelope");
  check(GEOSGeom_getXMax_r(geos(), g, &b.maxX), "envelope");
  check(GEOSGeom_getYMax_r(geos(), g, &b.maxY), "envelope");
  return b;
}

bool isEmpty(const GEOSGeometry* g) {
  // GEOS answers 2 when the test itself fails, which counts as not empty here.
  return GEOSisEmpty_r(geos(), g) == 1;
}

// Flattens nested collections by recursion. The polygons are copies, so they outlive g; points and
// lines are skipped, and empty polygons are left out.
std::vector<Geom> polygons(const GEOSGeometry* g) {
  std::vector<Geom> out;
  const int type = GEOSGeomTypeId_r(geos(), g);
  if (type == GEOS_POLYGON) {
    if (!isEmpty(g)) out.push_back(clone(g));
    return out;
  }
  if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
    const int n = GEOSGetNumGeometries_r(geos(), g);
    for (int i = 0; i < n; ++i) {
      auto sub = polygons(GEOSGetGeometryN_r(geos(), g, i));
      for (auto& s : sub) out.push_back(std::move(s));
    }
  }
  return out;
}

Geom multiPolygon(std::vector<Geom> parts) {
  std::vector<GEOSGeometry*> raw;
  // Released because the new collection takes ownership of its members; keeping the handles would
  // free them twice.
  for (auto& p : parts) raw.push_back(p.release());
  return own(GEOSGeom_createCollection_r(geos(), GEOS_MULTIPOLYGON, raw.data(),
                                         static_cast<unsigned>(raw.size())),
             "multipolygon");
}

Geom collection(std::vector<Geom> parts) {
  std::vector<GEOSGeometry*> raw;
  for (auto& p : parts) raw.push_back(p.release());
  return own(GEOSGeom_createCollection_r(geos(), GEOS_GEOMETRYCOLLECTION, raw.data(),
                                         static_cast<unsigned>(raw.size())),
             "collection");
}

Geom rectangle(const Box& b) {
  return own(GEOSGeom_createRectangle_r(geos(), b.minX, b.minY, b.maxX, b.maxY), "rectangle");
}

// quadrantSegments counts the sides in a quarter turn: 8 gives a polygon of 32 sides.
Geom circle(Point centre, double radius, int quadrantSegments) {
  Geom p = own(GEOSGeom_createPointFromXY_r(geos(), centre.x, centre.y), "point");
  return own(GEOSBuffer_r(geos(), p.get(), radius, quadrantSegments), "circle");
}

// Overlays can leave lines or points where shapes merely touch. These are dropped, and if nothing
// else is left the result is an empty multipolygon.
Geom polygonal(Geom g) {
  const int type = GEOSGeomTypeId_r(geos(), g.get());
  if (type == GEOS_POLYGON || type == GEOS_MULTIPOLYGON) return g;
  return multiPolygon(polygons(g.get()));
}

namespace {
using Overlay = GEOSGeometry* (*)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*,
                                  double);

// Snapped overlays can still meet a topology fault on awkward input; then the inputs are made
// valid on the grid first and the overlay is tried once more.
Geom overlay(Overlay op, const GEOSGeometry* a, const GEOSGeometry* b, const char* what) {
  // Null means that the overlay failed. Disjoint inputs are no failure: their intersection is an
  // empty geometry and is returned here.
  if (GEOSGeometry* g = op(geos(), a, b, kGrid)) return polygonal(Geom(g));
  Geom sa = own(GEOSGeom_setPrecision_r(geos(), a, kGrid, 0), what);
  Geom sb = own(GEOSGeom_setPrecision_r(geos(), b, kGrid, 0), what);
  Geom va = own(GEOSMakeValid_r(geos(), sa.get()), what);
  Geom vb = own(GEOSMakeValid_r(geos(), sb.get()), what);
  if (GEOSGeometry* g = op(geos(), va.get(), vb.get(), kGrid)) return polygonal(Geom(g));
  // Last resort: full floating precision, then back onto the grid.
  Geom exact = own(op(geos(), va.get(), vb.get(), 0), what);
  return polygonal(own(GEOSGeom_setPrecision_r(geos(), exact.get(), kGrid, 0), what));
}
}  // namespace

Geom unite(const GEOSGeometry* a, const GEOSGeometry* b) {
  return overlay(GEOSUnionPrec_r, a, b, "union");
}

Geom uniteAll(std::vector<Geom> parts) {
  // Takes the parts over, so the fallback has to read them back out of the collection.
  Geom all = collection(std::move(parts));
  if (GEOSGeometry* g = GEOSUnaryUnionPrec_r(geos(), all.get(), kGrid)) return polygonal(Geom(g));
  // Pairwise, each step with the fallback above.
  std::vector<Geom> each = polygons(all.get());
  // The loop below starts from each[0], so an empty list needs its own answer.
  if (each.empty()) return multiPolygon({});
  Geom acc = std::move(each[0]);
  for (size_t i = 1; i < each.size(); ++i) acc = unite(acc.get(), each[i].get());
  return acc;
}

Geom intersect(const GEOSGeometry* a, const GEOSGeometry* b) {
  return overlay(GEOSIntersectionPrec_r, a, b, "intersection");
}

Geom subtract(const GEOSGeometry* a, const GEOSGeometry* b) {
  return overlay(GEOSDifferencePrec_r, a, b, "difference");
}

double sharedBorder(const GEOSGeometry* a, const GEOSGeometry* b) {
  // Widened by one grid step so that boxes which only touch still pass; far-apart pairs skip the
  // costly part.
  if (!envelope(a).expanded(kGrid).intersects(envelope(b))) return 0;
  Geom ba = own(GEOSBoundary_r(geos(), a), "boundary");
  Geom bb = own(GEOSBoundary_r(geos(), b), "boundary");
  // Not done with intersect(), which would discard the very lines wanted here. Where the shapes
  // meet at a single corner, the result is a point of length 0.
  Geom common = own(GEOSIntersection_r(geos(), ba.get(), bb.get()), "border");
  return length(common.get());
}

double distance(const GEOSGeometry* a, const GEOSGeometry* b) {
  double d = 0;
  check(GEOSDistance_r(geos(), a, b, &d), "distance");
  return d;
}

namespace {
// A square stored as five coordinates comes back as four points. An empty ring gives an empty
// list, as i + 1 < 0 is false from the start.
Ring ringOf(const GEOSGeometry* ring) {
  const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(geos(), ring);
  unsigned n = 0;
  GEOSCoordSeq_getSize_r(geos(), seq, &n);
  Ring out;
  out.reserve(n);
  for (unsigned i = 0; i + 1 < n; ++i) {  // the closing point repeats the first
    Point p;
    GEOSCoordSeq_getXY_r(geos(), seq, i, &p.x, &p.y);
    out.push_back(p);
  }
  return out;
}

// The inverse of ringOf: for four points i runs to 4, and 4 % 4 = 0 writes the first point again
// to close the ring. The ring must hold at least one point. The sequence passes to the ring that
// is returned.
GEOSGeometry* linearRing(const Ring& ring) {
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos(), static_cast<unsigned>(ring.size() + 1), 2);
  for (unsigned i = 0; i <= ring.size(); ++i) {
    const Point& p = ring[i % ring.size()];
    GEOSCoordSeq_setXY_r(geos(), seq, i, p.x, p.y);
  }
  return GEOSGeom_createLinearRing_r(geos(), seq);
}
}  // namespace

// Expects a single polygon, so split a multipolygon with polygons() first. The outer ring comes
// first and the holes follow, the order that polygonFromRings reads.
std::vector<Ring> rings(const GEOSGeometry* polygon) {
  std::vector<Ring> out;
  out.push_back(ringOf(GEOSGetExteriorRing_r(geos(), polygon)));
  const int holes = GEOSGetNumInteriorRings_r(geos(), polygon);
  for (int i = 0; i < holes; ++i) out.push_back(ringOf(GEOSGetInteriorRingN_r(geos(), polygon, i)));
  return out;
}

// The polygon takes over the shell and the holes, so they are not freed here. An empty list throws
// at at(0).
Geom polygonFromRings(const std::vector<Ring>& rs) {
  GEOSGeometry* shell = linearRing(rs.at(0));
  std::vector<GEOSGeometry*> holes;
  for (size_t i = 1; i < rs.size(); ++i) holes.push_back(linearRing(rs[i]));
  return own(
      GEOSGeom_createPolygon_r(geos(), shell, holes.data(), static_cast<unsigned>(holes.size())),
      "polygon");
}

}  // namespace boardtool
