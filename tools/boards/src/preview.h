// A PNG of a board for review (not shipped): what the camera shows with every piece at home,
// the scatter range as a dashed box, and the board's name and piece count.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "board_layout.h"
#include "colouring.h"
#include "piece_shapes.h"

namespace boardtool {

// Throws std::runtime_error when the file cannot be written.
void writePreview(const std::string& path, const std::string& title, const BoardLayout& layout,
                  const std::vector<PieceShape>& shapes, const std::vector<Rgb>& colours,
                  int width);

// Writes a drawn picture to `path` as PNG and frees it; throws std::runtime_error when the file
// cannot be written.
void writePngAndFree(cairo_surface_t* surface, const std::string& path);

}  // namespace boardtool
