// Cuts a country's regions into exactly the number of pieces that a board needs.
//
// Real regions are preferred: tiny enclaves (capital districts) join the region around them,
// then the smallest piece merges into a neighbour while there are too many, and the largest is
// cut in two, across its longer side at the line that halves its area, while there are too few.
// A few merge-and-cut rounds then even out pieces far larger or smaller than the rest. Where a
// cut leaves a fragment cut off from its piece by a bay, the fragment goes to the piece with
// which it shares the longest border.
//
// Pieces merge only with neighbours that share a border with them (or, in an inset, with the
// regions of the same island group): an island region stays a piece of its own. Only when the
// piece count is below the number of such connected groups is the smallest group joined to
// the nearest piece across the sea, as few times as the count demands. On boards of few pieces
// an island region under kSmallRatio of the mean piece (Anglesey on a board of six) may also
// join the nearest piece, since a piece that small would be a speck. Joins are kept in
// seaJoins() for the log.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "country_config.h"
#include "gpkg_source.h"

namespace boardtool {

struct Piece {
  std::vector<std::string> regions;  // the source regions it holds (or parts of)
  Geom geom;                         // MultiPolygon, world units
  double area = 0;
  std::string group;  // the island group of its regions, if any (Region::group)
};

inline constexpr double kLargeRatio = 2.6;   // a piece this many times the mean is too large ...
inline constexpr double kSmallRatio = 0.22;  // ... and one this share of it too small

class Partition {
 public:
  explicit Partition(std::vector<Region> regions);

  void mergeEnclaves(double maxShare, double borderShare);
  // Merges and cuts until there are exactly `count` pieces; then evens out sizes.
  void cutTo(int count, bool joinSmallIslands = false);
  // From now on a piece merges into a neighbour of its own macro-region (by its first region:
  // region name -> macro-region) where it has one, so that pieces follow the country's grouping.
  void mergeWithinMacroRegions(const std::map<std::string, std::string>* macroOf) {
    macroOf_ = macroOf;
  }

  std::vector<Piece>& pieces() { return pieces_; }
  // The border length between pieces i and j (0 when they do not touch).
  double border(size_t i, size_t j) const { return border_[i][j]; }
  double totalArea() const;
  const std::vector<std::string>& seaJoins() const { return seaJoins_; }

 private:
  void mergeInto(size_t from, size_t into);
  // The neighbour that piece i should merge into; i itself when it has none.
  size_t mergePartner(size_t i) const;
  // The smallest piece that has a neighbour to merge into; size() when none has.
  size_t smallestMergeable() const;
  // The smallest piece that has none; size() when every piece has one.
  size_t smallestIsland() const;
  void joinAcrossTheSea(size_t i);
  void split(size_t i);
  void refreshBorders(size_t i);
  void handOffFragments(size_t i);
  void remove(size_t i);

  std::vector<Piece> pieces_;
  std::vector<std::vector<double>> border_;
  std::vector<double> perimeter_;
  std::vector<std::string> seaJoins_;
  std::map<std::string, Geom> sources_;  // see the constructor
  const std::map<std::string, std::string>* macroOf_ = nullptr;
  std::string macroRegion(const Piece& piece) const;
  std::string sourceKey(const GEOSGeometry* part) const;
  std::string largestRegion(const Piece& piece) const;
};

}  // namespace boardtool
