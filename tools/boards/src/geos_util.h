// Thin ownership and convenience layer over the GEOS C API for the boards tool.
//
// One GEOS context serves the whole (single-threaded) tool. `Geom` owns a geometry and frees it;
// the helpers return owned results and throw GeosError where GEOS reports a failure, with the
// message GEOS gave.
#pragma once

#include <geos_c.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace boardtool {

struct Point {
  double x = 0, y = 0;
};
using Ring = std::vector<Point>;  // closed; the first point is not repeated at the end

struct Box {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
  Point centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
  bool contains(Point p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  bool contains(const Box& b) const {
    return b.minX >= minX && b.maxX <= maxX && b.minY >= minY && b.maxY <= maxY;
  }
  bool intersects(const Box& b) const {
    return b.minX <= maxX && b.maxX >= minX && b.minY <= maxY && b.maxY >= minY;
  }
  Box expanded(double d) const { return {minX - d, minY - d, maxX + d, maxY + d}; }
  Box unite(const Box& b) const;
};

class GeosError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

GEOSContextHandle_t geos();

struct GeomDeleter {
  void operator()(GEOSGeometry* g) const {
    if (g) GEOSGeom_destroy_r(geos(), g);
  }
};
using Geom = std::unique_ptr<GEOSGeometry, GeomDeleter>;

// Takes ownership of a GEOS result; throws with GEOS's last message when it is null.
Geom own(GEOSGeometry* g, const char* what);
Geom clone(const GEOSGeometry* g);

// The grid that every overlay snaps to (world units): neighbours then share vertices exactly.
inline constexpr double kGrid = 1e-4;

double area(const GEOSGeometry* g);
double length(const GEOSGeometry* g);
Box envelope(const GEOSGeometry* g);
bool isEmpty(const GEOSGeometry* g);

// The polygons of a polygonal geometry (a Polygon, MultiPolygon or collection), as copies.
std::vector<Geom> polygons(const GEOSGeometry* g);
// One MultiPolygon from polygons (consumed); empty input gives an empty MultiPolygon.
Geom multiPolygon(std::vector<Geom> parts);
Geom collection(std::vector<Geom> parts);

Geom rectangle(const Box& b);
Geom circle(Point centre, double radius, int quadrantSegments = 6);
Geom unite(const GEOSGeometry* a, const GEOSGeometry* b);
Geom uniteAll(std::vector<Geom> parts);
Geom intersect(const GEOSGeometry* a, const GEOSGeometry* b);
Geom subtract(const GEOSGeometry* a, const GEOSGeometry* b);
// Only the polygonal part of an overlay result (lines and points left by touching edges go).
Geom polygonal(Geom g);
// Length of the border that two polygonal geometries share.
double sharedBorder(const GEOSGeometry* a, const GEOSGeometry* b);
double distance(const GEOSGeometry* a, const GEOSGeometry* b);

// Rings of a polygon: exterior first, then holes.
std::vector<Ring> rings(const GEOSGeometry* polygon);
Geom polygonFromRings(const std::vector<Ring>& rings);

template <class F>
Geom transformed(const GEOSGeometry* g, F&& f) {
  auto cb = [](double* x, double* y, void* data) -> int {
    Point p = (*static_cast<F*>(data))(Point{*x, *y});
    *x = p.x;
    *y = p.y;
    return 1;
  };
  return own(GEOSGeom_transformXY_r(geos(), g, cb, &f), "transform");
}

}  // namespace boardtool
