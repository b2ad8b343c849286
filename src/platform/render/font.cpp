#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "platform/scene/content_loader.h"

namespace pa {
namespace {

struct Range {
  char32_t first, last;
};
constexpr Range kRanges[] = {{32, 126}, {160, 383}};

// Index of a code point among the packed glyphs, or that of '?'.
int glyphIndex(char32_t c) {
  int base = 0;
  for (const Range& r : kRanges) {
    if (c >= r.first && c <= r.last) return base + static_cast<int>(c - r.first);
    base += static_cast<int>(r.last - r.first + 1);
  }
  return '?' - 32;
}

// Whether a text has a glyph beyond printable ASCII (a character outside every range shows as
// '?', which is in it).
bool needsWideAtlas(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) {
      for (char32_t code : decodeUtf8(text))
        if (code >= kRanges[1].first && code <= kRanges[1].last) return true;
      return false;
    }
  return false;
}

constexpr int glyphCount() {
  int n = 0;
  for (const Range& r : kRanges) n += static_cast<int>(r.last - r.first + 1);
  return n;
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb >> 6) != 2) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

Font::Font(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": no such font file");
  impl_->data.assign(std::istreambuf_iterator<char>(in), {});
  if (impl_->data.empty() || !stbtt_InitFont(&impl_->info, impl_->data.data(),
                                             stbtt_GetFontOffsetForIndex(impl_->data.data(), 0)))
    throw ContentError(file.string() + ": not a TrueType font");
}

Font::~Font() = default;

GlyphAtlas& Font::atlas(float pixelSize) {
  return atlas(pixelSize, true);
}

GlyphAtlas& Font::atlas(float pixelSize, bool wide) {
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 6, 160);
  auto& slot = atlases_[px];
  if (slot && (slot->wide || !wide)) return *slot;
  // Printable ASCII only, until a text at this size needs more: most sizes never do, and the
  // rest of the glyphs are two thirds of the packing.
  const std::size_t ranges = wide ? std::size(kRanges) : 1;
  auto a = std::make_unique<GlyphAtlas>();
  a->pixelSize = px;
  a->wide = wide;
  a->packed.resize(sizeof(stbtt_packedchar) * glyphCount());
  auto* chars = reinterpret_cast<stbtt_packedchar*>(a->packed.data());
  // Grow the sheet until every glyph fits, from the first side whose area could hold them all
  // (each smaller one would only rasterize glyphs to throw them away).
  const float scale = stbtt_ScaleForPixelHeight(&impl_->info, static_cast<float>(px));
  double area = 0;
  for (std::size_t i = 0; i < ranges; ++i)
    for (char32_t c = kRanges[i].first; c <= kRanges[i].last; ++c) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(c), scale, scale, &x0, &y0, &x1,
                                  &y1);
      area += static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1);  // with the packer's padding
    }
  int firstSide = 256;
  while (firstSide < 4096 && static_cast<double>(firstSide) * firstSide < area) firstSide *= 2;
  std::vector<unsigned char> alpha;
  for (int side = firstSide;; side *= 2) {
    alpha.assign(static_cast<std::size_t>(side) * side, 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, alpha.data(), side, side, 0, 1, nullptr)) continue;
    stbtt_PackSetOversampling(&pc, 1, 1);
    bool ok = true;
    int base = 0;
    for (std::size_t i = 0; i < ranges; ++i) {
      const Range& r = kRanges[i];
      const int n = static_cast<int>(r.last - r.first + 1);
      ok = ok && stbtt_PackFontRange(&pc, impl_->data.data(), 0, static_cast<float>(px),
                                     static_cast<int>(r.first), n, chars + base);
      base += n;
    }
    stbtt_PackEnd(&pc);
    if (ok || side >= 4096) {
      a->width = a->height = side;
      break;
    }
  }
  // The sheet ends below its lowest glyph (and a blank row): the rest would only be zeros to
  // fill, convert and upload.
  int used = 0;
  for (int i = 0; i < glyphCount(); ++i) used = std::max(used, static_cast<int>(chars[i].y1));
  a->height = std::clamp(used + 1, 1, a->height);
  const std::size_t pixels = static_cast<std::size_t>(a->width) * a->height;
  // White pixels with the coverage as alpha, a whole pixel at a time.
  a->rgba.resize(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    const unsigned char pixel[4] = {255, 255, 255, alpha[i]};
    std::memcpy(a->rgba.data() + 4 * i, pixel, 4);
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
  a->ascent = ascent * scale;
  a->descent = descent * scale;
  a->lineGap = gap * scale;
  slot = std::move(a);
  return *slot;
}

float Font::lineWidth(std::string_view line, float fontSize, float pixelScale) {
  GlyphAtlas& a = atlas(fontSize * pixelScale, needsWideAtlas(line));
  const auto* chars = reinterpret_cast<const stbtt_packedchar*>(a.packed.data());
  float width = 0;
  for (char32_t c : decodeUtf8(line)) width += chars[glyphIndex(c)].xadvance;
  // The atlas's size is rounded; scale back to the size asked for.
  return width / pixelScale * (fontSize * pixelScale / a.pixelSize);
}

std::vector<GlyphQuad> Font::layout(std::string_view text, float fontSize, ScreenRect box,
                                    float pixelScale, GlyphAtlas*& atlasUsed) {
  std::vector<GlyphQuad> quads;
  if (fontSize <= 0 || text.empty()) return quads;
  // The atlas chosen for the whole text serves each of its lines below as well.
  GlyphAtlas& a = atlas(fontSize * pixelScale, needsWideAtlas(text));
  atlasUsed = &a;
  const auto* chars = reinterpret_cast<const stbtt_packedchar*>(a.packed.data());
  // Atlas pixels to screen pixels.
  const float k = fontSize / a.pixelSize;
  const float boxWidth = box.max.x - box.min.x;

  // Break into lines: at '\n', and between words where a line would overflow the box.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view para = text.substr(start, end - start);
    std::string line;
    std::size_t w = 0;
    while (w <= para.size()) {
      const std::size_t space = std::min(para.find(' ', w), para.size());
      const std::string word(para.substr(w, space - w));
      const std::string tryLine = line.empty() ? word : line + " " + word;
      if (!line.empty() && lineWidth(tryLine, fontSize, pixelScale) > boxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = tryLine;
      }
      w = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }

  const float lineHeight = (a.ascent - a.descent + a.lineGap) * k;
  const float textHeight = lineHeight * lines.size() - a.lineGap * k;
  const float centreY = 0.5f * (box.min.y + box.max.y);
  float baseline = centreY + textHeight * 0.5f - a.ascent * k;
  for (const std::string& line : lines) {
    float x = 0.5f * (box.min.x + box.max.x) - lineWidth(line, fontSize, pixelScale) * 0.5f;
    for (char32_t c : decodeUtf8(line)) {
      const stbtt_packedchar& g = chars[glyphIndex(c)];
      if (g.x1 > g.x0 && g.y1 > g.y0) {
        GlyphQuad q;
        q.min = {x + g.xoff * k, baseline - g.yoff2 * k};
        q.max = {x + g.xoff2 * k, baseline - g.yoff * k};
        q.uv0 = {static_cast<float>(g.x0) / a.width, static_cast<float>(g.y1) / a.height};
        q.uv1 = {static_cast<float>(g.x1) / a.width, static_cast<float>(g.y0) / a.height};
        quads.push_back(q);
      }
      x += g.xadvance * k;
    }
    baseline -= lineHeight;
  }
  return quads;
}

}  // namespace pa
