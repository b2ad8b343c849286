/*
 * Unites copies of the regions into one land shape, fits it into a square image and draws all its
 * rings as a single Cairo path, filled and then outlined. One scale serves both axes, so the land
 * keeps its proportions. The finished surface passes to writePngAndFree and must not be used
 * afterwards.
 */
#include "outline_picture.h"

#include "preview.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace boardtool {

namespace {
constexpr double kMargin = 6;     // pixels kept clear around the land
constexpr double kLineWidth = 2;  // pixels; thin enough for small islands to stay apart
constexpr double kFill[] = {0.38, 0.66, 0.48};
constexpr double kLine[] = {0.12, 0.26, 0.18};
}  // namespace

std::string outlinePictureFile(const std::string& countryScene) {
  std::string snake;
  // The cast to unsigned char matters because std::tolower is undefined for negative values.
  for (char c : countryScene)
    snake += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return snake + ".png";
}

void writeOutlinePicture(const std::string& path, const std::vector<Region>& regions, int size) {
  if (regions.empty()) throw std::runtime_error(path + ": no land to draw");
  std::vector<Geom> all;
  for (const Region& r : regions) all.push_back(clone(r.geom.get()));
  // The union dissolves the borders between regions, so only the outline of the land is stroked.
  const Geom land = uniteAll(std::move(all));
  const Box b = envelope(land.get());
  const double room = size - 2 * kMargin;
  // At size 128 room is 116: land 200 by 100 gets s = 0.58, ox = 6 and oy = 6 + (116 - 58) / 2 =
  // 35.
  const double s = room / std::max(b.width(), b.height());
  // Centred in the square; y up in the map, down in the picture.
  const double ox = kMargin + (room - b.width() * s) / 2;
  const double oy = kMargin + (room - b.height() * s) / 2;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Even-odd leaves holes unfilled whichever way their rings run.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  for (const Geom& part : polygons(land.get()))
    for (const Ring& ring : rings(part.get())) {
      for (size_t k = 0; k < ring.size(); ++k) {
        const double x = ox + (ring[k].x - b.minX) * s;
        const double y = size - (oy + (ring[k].y - b.minY) * s);
        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
    }
  cairo_set_source_rgb(cr, kFill[0], kFill[1], kFill[2]);
  // Keeps the path, which the stroke below uses again.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, kLine[0], kLine[1], kLine[2]);
  cairo_set_line_width(cr, kLineWidth);
  cairo_stroke(cr);
  cairo_destroy(cr);
  writePngAndFree(surface, path);
}

}  // namespace boardtool
