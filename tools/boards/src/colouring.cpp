/*
 * Picks a palette index for each piece greedily, then judges a finished colouring separately.
 * colourPieces avoids clashes as long as some colour is free among a piece's neighbours, and
 * colourFailures lists the clashes that are left. Pieces count from 0 in the lists and from 1 in
 * the messages.
 */
#include "colouring.h"

#include <algorithm>
#include <numeric>

namespace boardtool {

const std::vector<Rgb>& palette() {
  static const std::vector<Rgb> colours = {
      {0.95, 0.77, 0.42}, {0.62, 0.82, 0.55}, {0.93, 0.56, 0.50}, {0.60, 0.71, 0.90},
      {0.85, 0.66, 0.86}, {0.98, 0.90, 0.55}, {0.55, 0.82, 0.80}, {0.85, 0.72, 0.58},
  };
  return colours;
}

std::vector<int> colourPieces(const std::vector<std::vector<int>>& neighbours) {
  const size_t n = neighbours.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Stable, so pieces with equally many neighbours stay in index order and the same board gets the
  // same colours again.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return neighbours[a].size() > neighbours[b].size(); });
  std::vector<int> colour(n, -1);
  std::vector<int> used(palette().size(), 0);
  for (size_t i : order) {
    std::vector<bool> taken(palette().size(), false);
    for (int k : neighbours[i])
      if (colour[k] >= 0) taken[colour[k]] = true;
    // Ties go to the lower index. On a board of eight pieces or fewer some colour is still unused
    // at each step, so no two pieces share one.
    int best = -1;
    for (int c = 0; c < static_cast<int>(palette().size()); ++c)
      if (!taken[c] && (best < 0 || used[c] < used[best])) best = c;
    // This may repeat a neighbour's colour: piece 10 gets 10 % 8 = 2.
    if (best < 0) best = static_cast<int>(i % palette().size());  // more neighbours than colours
    colour[i] = best;
    ++used[best];
  }
  return colour;
}

std::vector<std::string> colourFailures(const std::vector<std::vector<int>>& neighbours,
                                        const std::vector<int>& colours) {
  std::vector<std::string> out;
  const size_t n = colours.size();
  // k > i reports a pair once, which relies on both pieces listing each other.
  for (size_t i = 0; i < n; ++i)
    for (int k : neighbours[i])
      if (static_cast<size_t>(k) > i && colours[k] == colours[i])
        out.push_back("pieces " + std::to_string(i + 1) + " and " + std::to_string(k + 1) +
                      " are neighbours of one colour");
  if (n <= palette().size())
    for (size_t i = 0; i < n; ++i)
      for (size_t k = i + 1; k < n; ++k)
        if (colours[i] == colours[k])
          out.push_back("pieces " + std::to_string(i + 1) + " and " + std::to_string(k + 1) +
                        " share a colour on a board of few pieces");
  return out;
}

}  // namespace boardtool
