#include "boards/label_fit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "boards/glyph_advances.h"

namespace pa::boards {
namespace {

// Room beyond the letters' own advances (rounding in the glyph atlas), and the line height.
constexpr float kLabelWidthSlack = 1.04f;
constexpr float kLabelLineHeight = 1.25f;
constexpr float kLabelOutlineRoom = 3;  // pixels each side

// How wide a line is drawn, as a share of the font size. The names are UTF-8; a letter the
// table lacks (or a malformed byte) counts as the font's '?', as it is drawn.
float lineWidth(const std::string& line) {
  float width = 0;
  for (std::size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    char32_t c = b;
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
    if (length == 2 && i + 1 < line.size()) c = ((b & 0x1Fu) << 6) | (line[i + 1] & 0x3Fu);
    if (length > 2) c = 0;  // beyond the table either way
    width += c >= kFirstAdvance && c <= kLastAdvance ? kGlyphAdvance[c - kFirstAdvance]
                                                     : kUnknownAdvance;
    i += length;
  }
  return width * kLabelWidthSlack;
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
  // longest[k][i]: the shortest longest line that the first i words make on k lines, and
  // cut[k][i] where its last line starts (the words are few, so every cut is tried).
  constexpr float kNone = -1;
  std::vector<std::vector<float>> longest(count + 1, std::vector<float>(n + 1, kNone));
  std::vector<std::vector<std::size_t>> cut(count + 1, std::vector<std::size_t>(n + 1, 0));
  longest[0][0] = 0;
  for (std::size_t k = 1; k <= count; ++k)
    for (std::size_t i = k; i <= n; ++i)
      for (std::size_t j = k - 1; j < i; ++j) {
        if (longest[k - 1][j] == kNone) continue;
        const float worst = std::max(longest[k - 1][j], lineWidth(join(j, i)));
        if (longest[k][i] == kNone || worst < longest[k][i]) {
          longest[k][i] = worst;
          cut[k][i] = j;
        }
      }
  std::vector<std::string> out(count);
  for (std::size_t k = count, i = n; k > 0; --k) {
    out[k - 1] = join(cut[k][i], i);
    i = cut[k][i];
  }
  return out;
}

Vec2 labelSize(const std::vector<std::string>& lines, float fontSize) {
  float widest = 0;
  for (const auto& l : lines) widest = std::max(widest, lineWidth(l));
  return {widest * fontSize + 2 * kLabelOutlineRoom,
          static_cast<float>(lines.size()) * fontSize * kLabelLineHeight + 2 * kLabelOutlineRoom};
}

std::optional<LabelFit> fitLabel(const std::string& name, const std::vector<Vec2>& centres,
                                 const std::function<bool(const ScreenRect&)>& fits) {
  constexpr int kMostLines = 5;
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
