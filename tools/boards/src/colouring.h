// Fill colours for a board's pieces, chosen so that touching or near neighbours always look
// different: any two of them differ by a CIEDE2000 colour difference of at least
// kLeastNeighbourDifference.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace boardtool {

using Rgb = std::array<double, 3>;

// The least CIEDE2000 difference between the fills of two neighbours.
inline constexpr double kLeastNeighbourDifference = 20;

// The palette: the design's piece fills (kPieceFills in design.h), light enough for dark names
// on them and each far from every other.
const std::vector<Rgb>& palette();

// The CIEDE2000 difference of two sRGB colours (Little CMS does the colour science).
double colourDifference(const Rgb& a, const Rgb& b);

// `neighbours[i]` lists the pieces next to piece i. Returns a palette index per piece: a graph
// colouring (most constrained piece first) in which no neighbour of a piece has a colour
// nearer than kLeastNeighbourDifference to its own, taking the least-used such colour. On a
// board of no more pieces than colours every piece gets a colour of its own.
std::vector<int> colourPieces(const std::vector<std::vector<int>>& neighbours);

// What is wrong with a colouring: neighbours whose fills differ by less than
// kLeastNeighbourDifference, and on a board of no more pieces than colours, two pieces whose
// fills do (any two may touch in the pile they start in).
std::vector<std::string> colourFailures(const std::vector<std::vector<int>>& neighbours,
                                        const std::vector<int>& colours);

}  // namespace boardtool
