// How a name is written inside a piece of a finished map: as large as it fits, between
// kLargestLabel and kSmallestLabel pixels, on one line or broken between words onto up to
// five, centred on the piece's label spot or as near it as it fits. A name that fits nowhere at
// the smallest size is not written (the piece's name is then a tap away).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace pa::boards {

inline constexpr float kLargestLabel = 20;  // screen pixels
inline constexpr float kSmallestLabel = 11;

struct LabelFit {
  std::string text;  // lines joined by '\n'
  float fontSize;    // screen pixels
  ScreenRect rect;   // screen pixels
};

// The name broken into `lines` lines between words, as evenly as the words allow; fewer lines
// when it has fewer words.
std::vector<std::string> breakIntoLines(const std::string& name, int lines);

// The screen rectangle a text takes: an estimate a little over the font's widest lines, with
// room for its outline.
Vec2 labelSize(const std::vector<std::string>& lines, float fontSize);

// The largest way of writing `name` centred on one of `centres` (screen pixels, the best
// first) that `fits` accepts; among ways of one size, the fewest lines and the first centre.
std::optional<LabelFit> fitLabel(const std::string& name, const std::vector<Vec2>& centres,
                                 const std::function<bool(const ScreenRect&)>& fits);

}  // namespace pa::boards
