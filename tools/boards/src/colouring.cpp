/*
 * Gives each piece a palette index greedily, one piece at a time and without backtracking, then
 * judges the result in a separate pass. colourPieces returns a full colouring even when it had to
 * accept a clash, so a caller learns of one only from colourFailures. Both measure fills in Lab
 * through one shared converter, built on first use.
 */
#include "colouring.h"

#include <lcms2.h>

#include <cstdio>
#include <memory>

#include "design.h"

namespace boardtool {

namespace {

// sRGB to CIE L*a*b* (D50, as Little CMS's own Lab profile and its CIEDE2000 expect).
class LabConverter {
 public:
  LabConverter() {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    transform_ =
        cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    // The transform keeps what it needs from the profiles, so both can be closed as soon as it
    // exists.
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
  }
  ~LabConverter() { cmsDeleteTransform(transform_); }
  // A copy would delete the same transform twice.
  LabConverter(const LabConverter&) = delete;
  LabConverter& operator=(const LabConverter&) = delete;

  cmsCIELab operator()(const Rgb& c) const {
    cmsCIELab out;
    cmsDoTransform(transform_, c.data(), &out, 1);
    return out;
  }

 private:
  cmsHTRANSFORM transform_;
};

const LabConverter& toLab() {
  static const LabConverter converter;
  return converter;
}

bool tooNear(int a, int b) {
  return colourDifference(palette()[a], palette()[b]) < kLeastNeighbourDifference;
}

// Takes indices from 0 but numbers the pieces from 1, as the scene's "Piece 1" does.
std::string pairText(size_t i, size_t k, const std::vector<int>& colours) {
  char diff[32];
  std::snprintf(diff, sizeof diff, "%.1f",
                colourDifference(palette()[colours[i]], palette()[colours[k]]));
  return "the fills of pieces " + std::to_string(i + 1) + " and " + std::to_string(k + 1) +
         " differ by " + diff + ", less than " +
         std::to_string(static_cast<int>(kLeastNeighbourDifference));
}

}  // namespace

const std::vector<Rgb>& palette() {
  static const std::vector<Rgb> colours = [] {
    std::vector<Rgb> out;
    for (const design::Rgba& c : design::kPieceFills) out.push_back({c.r, c.g, c.b});
    return out;
  }();
  return colours;
}

double colourDifference(const Rgb& a, const Rgb& b) {
  const cmsCIELab la = toLab()(a), lb = toLab()(b);
  return cmsCIE2000DeltaE(&la, &lb, 1, 1, 1);
}

std::vector<int> colourPieces(const std::vector<std::vector<int>>& neighbours) {
  const size_t n = neighbours.size();
  const int colours = static_cast<int>(palette().size());
  // With no more pieces than colours, allowed() treats every other piece as a neighbour, whatever
  // the lists say.
  const bool fewPieces = n <= palette().size();
  std::vector<int> colour(n, -1);
  std::vector<int> used(colours, 0);
  // Whether colour c may go on piece i, given the pieces coloured so far.
  auto allowed = [&](size_t i, int c) {
    if (fewPieces) {
      for (size_t k = 0; k < n; ++k)
        if (k != i && colour[k] >= 0 && (colour[k] == c || tooNear(colour[k], c))) return false;
      return true;
    }
    for (int k : neighbours[i])
      if (colour[k] >= 0 && (colour[k] == c || tooNear(colour[k], c))) return false;
    return true;
  };
  for (size_t step = 0; step < n; ++step) {
    // The uncoloured piece with the fewest colours left, then the most neighbours (DSatur).
    size_t next = n;
    int fewest = colours + 1;
    for (size_t i = 0; i < n; ++i) {
      if (colour[i] >= 0) continue;
      int left = 0;
      for (int c = 0; c < colours; ++c) left += allowed(i, c);
      // A piece with 2 colours left goes before one with 5, however many neighbours that one has,
      // because waiting could use up its last choices. On a full tie the lower index stays.
      if (next == n || left < fewest ||
          (left == fewest && neighbours[i].size() > neighbours[next].size())) {
        next = i;
        fewest = left;
      }
    }
    int best = -1;
    // The strict comparison gives ties to the lowest index: with use counts 2, 1, 1 and all three
    // allowed, colour 1 is taken.
    for (int c = 0; c < colours; ++c)
      if (allowed(next, c) && (best < 0 || used[c] < used[best])) best = c;
    // No colour left: the check below reports the board.
    if (best < 0) best = static_cast<int>(next % palette().size());
    colour[next] = best;
    ++used[best];
  }
  return colour;
}

std::vector<std::string> colourFailures(const std::vector<std::vector<int>>& neighbours,
                                        const std::vector<int>& colours) {
  std::vector<std::string> out;
  const size_t n = colours.size();
  auto near = [&](size_t i, size_t k) {
    return colours[i] == colours[k] || tooNear(colours[i], colours[k]);
  };
  // Each pair is reported once, from its lower-numbered piece, so that piece's list must name the
  // other.
  for (size_t i = 0; i < n; ++i)
    for (int k : neighbours[i])
      if (static_cast<size_t>(k) > i && near(i, k))
        out.push_back("neighbours: " + pairText(i, k, colours));
  // Neighbours are compared again here, so on a small board a clashing neighbour pair yields two
  // messages.
  if (n <= palette().size())
    for (size_t i = 0; i < n; ++i)
      for (size_t k = i + 1; k < n; ++k)
        if (near(i, k)) out.push_back("a board of few pieces: " + pairText(i, k, colours));
  return out;
}

}  // namespace boardtool
