// Cuts a country's regions into exactly the number of pieces that a board needs.
//
// Real regions are preferred: tiny enclaves (capital districts) join the region around them,
// then the smallest piece merges into a neighbour while there are too many, and the largest is
// cut in two, across its longer side at the line that halves its area, while there are too few.
// A few merge-and-cut rounds then even out pieces far larger or smaller than the rest. Where a
// cut leaves a fragment cut off from its piece by a bay, the fragment goes to the piece with
// which it shares the longest border.
#pragma once

#include <string>
#include <vector>

#include "country_config.h"
#include "gpkg_source.h"

namespace boardtool {

struct Piece {
  std::vector<std::string> regions;  // the source regions it holds (or parts of)
  Geom geom;                         // MultiPolygon, world units
  double area = 0;
};

class Partition {
 public:
  explicit Partition(std::vector<Region> regions);

  void mergeEnclaves(double maxShare, double borderShare);
  // Merges and cuts until there are exactly `count` pieces; then evens out sizes.
  void cutTo(int count);

  std::vector<Piece>& pieces() { return pieces_; }
  // The border length between pieces i and j (0 when they do not touch).
  double border(size_t i, size_t j) const { return border_[i][j]; }
  double totalArea() const;

 private:
  void mergeInto(size_t from, size_t into);
  size_t mergePartner(size_t i) const;
  void split(size_t i);
  void refreshBorders(size_t i);
  void handOffFragments(size_t i);
  void remove(size_t i);

  std::vector<Piece> pieces_;
  std::vector<std::vector<double>> border_;
  std::vector<double> perimeter_;
};

}  // namespace boardtool
