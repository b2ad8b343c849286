// Fill colours for a board's pieces, chosen so that touching or near neighbours differ.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace boardtool {

using Rgb = std::array<double, 3>;

// The palette: soft map colours that read well against the sea and the grey board.
const std::vector<Rgb>& palette();

// `neighbours[i]` lists the pieces next to piece i. Returns a palette index per piece; greedy
// in order of most neighbours first, taking the least-used colour that no neighbour has.
std::vector<int> colourPieces(const std::vector<std::vector<int>>& neighbours);

// What is wrong with a colouring: neighbours of one colour, and on a board of no more pieces
// than colours, two pieces of one colour (any two may touch in the pile they start in).
std::vector<std::string> colourFailures(const std::vector<std::vector<int>>& neighbours,
                                        const std::vector<int>& colours);

}  // namespace boardtool
