// One board from a country's map: fitted to the screen, simplified, cut into the catalogue's
// piece count, shaped, coloured and checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board_layout.h"
#include "capitals.h"
#include "colouring.h"
#include "country_map.h"
#include "partition.h"
#include "piece_shapes.h"

namespace boardtool {

// Borders simplified to this (world units): about a pixel on a 720-pixel-high screen.
inline constexpr double kSimplifyTolerance = 0.015;

// The capital as a finished board marks it.
struct CapitalMark {
  std::string name;
  Point at;  // world units
};

struct Board {
  pa::boards::BoardId id;
  BoardLayout layout;
  int sourceRegions = 0;
  std::vector<Piece> pieces;
  std::vector<PieceShape> shapes;
  std::vector<Rgb> colours;
  std::vector<std::string> names;    // each piece's name, from the names table
  std::vector<std::string> details;  // its label's second line (often empty)
  std::vector<Point> labelSpots;     // where each piece's name goes, from its home (deepest inside)
  std::optional<CapitalMark> capital;
  std::vector<std::vector<Point>> silhouette;  // the land's triangles, for the board's grey map
  std::vector<std::string> failures;           // the checks that failed; empty when sound
  std::vector<std::string> notes;              // departures from the source, for the log
};

// `capital`, when given, is marked on the board; it must lie on the map's land.
Board makeBoard(const CountryMap& map, const CountryConfig& config, pa::boards::BoardId id,
                const Capital* capital = nullptr);

}  // namespace boardtool
