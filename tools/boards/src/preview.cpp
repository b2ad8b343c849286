/*
 * Draws a board with Cairo and saves it as a PNG. Pieces, home dots and the scatter box are drawn
 * under a world-to-image matrix, then the matrix is reset for the title, which is laid out in
 * pixels. writePreview hands its surface to writePngAndFree, which frees it whether or not the
 * write succeeds.
 */
#include "preview.h"

#include <cairo.h>

#include <stdexcept>

namespace boardtool {

void writePreview(const std::string& path, const std::string& title, const BoardLayout& l,
                  const std::vector<PieceShape>& shapes, const std::vector<Rgb>& colours,
                  int width) {
  const int height = static_cast<int>(width / kAspect);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.70, 0.84, 0.94);
  cairo_paint(cr);

  // World to image: y up in the world, down in the image.
  const double s = width / l.view.width();
  cairo_matrix_t m;
  // At width 1000 and a view 20 wide, s is 50; with maxY = 5, world y = 5 lands on row 0 and y = 0
  // on row 250. Line widths are scaled too, so 0.03 is drawn 1.5 pixels wide.
  cairo_matrix_init(&m, s, 0, 0, -s, -l.view.minX * s, l.view.maxY * s);
  cairo_set_matrix(cr, &m);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  for (size_t i = 0; i < shapes.size(); ++i) {
    const PieceShape& p = shapes[i];
    cairo_new_path(cr);
    // All rings go into one path, so that the even-odd rule leaves holes unfilled.
    for (const Ring& r : p.outlines) {
      for (size_t k = 0; k < r.size(); ++k) {
        const double x = r[k].x + p.home.x, y = r[k].y + p.home.y;
        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
    // Keeps the path for the stroke below, which then clears it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
  }
  // A second pass, so that no piece drawn later covers a dot.
  for (const PieceShape& p : shapes) {  // homes
    cairo_arc(cr, p.home.x, p.home.y, 0.06, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_fill(cr);
  }
  const Box& sc = l.scatter;
  // The minimum size keeps a scatter range without width or height visible.
  cairo_rectangle(cr, sc.minX, sc.minY, std::max(sc.width(), 0.04), std::max(sc.height(), 0.04));
  const double dash[] = {0.15, 0.1};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);

  // Under the world matrix the text would be upside down and scaled by s.
  cairo_identity_matrix(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, height / 22.0);
  cairo_move_to(cr, height / 40.0, height / 16.0);
  cairo_show_text(cr, title.c_str());
  cairo_destroy(cr);
  writePngAndFree(surface, path);
}

void writePngAndFree(cairo_surface_t* surface, const std::string& path) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // Freed before the check, so that the throw does not leak the surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

}  // namespace boardtool
