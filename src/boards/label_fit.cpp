#include "boards/label_fit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pa::boards {
namespace {

// The labels' font's widest average advance, a fraction of the font size (Quicksand Bold's is
// a little under), and the line height.
constexpr float kLabelAdvance = 0.6f;
constexpr float kLabelLineHeight = 1.25f;
constexpr float kLabelOutlineRoom = 3;  // pixels each side

std::size_t codePoints(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<std::string> breakIntoLines(const std::string& name, int lines) {
  std::vector<std::string> words;
  std::istringstream in(name);
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return {name};
  const std::size_t n = words.size();
  const std::size_t count = static_cast<std::size_t>(std::clamp(lines, 1, static_cast<int>(n)));
  auto join = [&](std::size_t from, std::size_t to) {
    std::string line;
    for (std::size_t i = from; i < to; ++i) line += (i > from ? " " : "") + words[i];
    return line;
  };
  // Every way of cutting the words into `count` lines (at most three): the one whose longest
  // line is shortest.
  std::vector<std::string> best;
  std::size_t bestLongest = 0;
  const std::size_t lastFirst = count > 1 ? n - count + 1 : n;
  for (std::size_t a = count > 1 ? 1 : n; a <= lastFirst; ++a) {
    const std::size_t lastSecond = count > 2 ? n - 1 : a;
    for (std::size_t b = count > 2 ? a + 1 : a; b <= lastSecond; ++b) {
      std::vector<std::string> cut = {join(0, a)};
      if (count > 1) cut.push_back(join(a, count > 2 ? b : n));
      if (count > 2) cut.push_back(join(b, n));
      std::size_t longest = 0;
      for (const auto& l : cut) longest = std::max(longest, codePoints(l));
      if (best.empty() || longest < bestLongest) {
        best = cut;
        bestLongest = longest;
      }
    }
  }
  return best;
}

Vec2 labelSize(const std::vector<std::string>& lines, float fontSize) {
  std::size_t widest = 0;
  for (const auto& l : lines) widest = std::max(widest, codePoints(l));
  return {static_cast<float>(widest) * fontSize * kLabelAdvance + 2 * kLabelOutlineRoom,
          static_cast<float>(lines.size()) * fontSize * kLabelLineHeight + 2 * kLabelOutlineRoom};
}

std::optional<LabelFit> fitLabel(const std::string& name, const std::vector<Vec2>& centres,
                                 const std::function<bool(const ScreenRect&)>& fits) {
  constexpr int kMostLines = 4;
  for (float size = kLargestLabel; size >= kSmallestLabel; size -= 1) {
    for (int lines = 1; lines <= kMostLines; ++lines) {
      const std::vector<std::string> broken = breakIntoLines(name, lines);
      if (static_cast<int>(broken.size()) < lines) break;
      const Vec2 half = labelSize(broken, size) * 0.5f;
      for (Vec2 c : centres) {
        const ScreenRect r{c - half, c + half};
        if (!fits(r)) continue;
        std::string text = broken[0];
        for (std::size_t i = 1; i < broken.size(); ++i) text += "\n" + broken[i];
        return LabelFit{text, size, r};
      }
    }
  }
  return std::nullopt;
}

}  // namespace pa::boards
