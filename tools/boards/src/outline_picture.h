// A country's land as a small picture for the level select: the land filled and outlined on a
// transparent background, fitted into a square with a margin, insets where the boards put them.
#pragma once

#include <string>
#include <vector>

#include "gpkg_source.h"

namespace boardtool {

inline constexpr int kOutlinePictureSize = 128;

// `regions` in any planar units (the country map's metres). Throws naming the file when it
// cannot be written.
void writeOutlinePicture(const std::string& path, const std::vector<Region>& regions,
                         int size = kOutlinePictureSize);

// The picture's file name for a country scene: lower case, spaces as "_", ".png"
// ("Papua New Guinea" -> "papua_new_guinea.png"), as the board files are named.
std::string outlinePictureFile(const std::string& countryScene);

}  // namespace boardtool
