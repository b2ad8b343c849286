// Text for the user interface: a TrueType font (stb_truetype) packed into glyph atlases, one
// per pixel size in use, and the layout of a label's text into glyph quads.
//
// A label's text is centred in its rectangle, line by line; lines break at '\n' and, where a
// line is wider than the rectangle, between words. The glyphs cover printable ASCII, Latin-1
// and Latin Extended-A (the letters of the country names); any other character shows as '?'.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace pa {

struct GlyphAtlas {
  int pixelSize = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;              // white, with the glyph coverage as alpha
  std::uint32_t texture = 0;                   // the renderer's texture, once uploaded
  std::vector<unsigned char> packed;           // stbtt_packedchar per glyph, kept opaque here
  float ascent = 0, descent = 0, lineGap = 0;  // pixels, descent negative
  bool wide = false;                           // every glyph, not printable ASCII only
};

struct GlyphQuad {
  Vec2 min, max;  // screen pixels, y up
  Vec2 uv0, uv1;  // texture coordinates at min and max
};

class Font {
 public:
  // Reads a .ttf file; throws ContentError naming it when it is missing or not a font.
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The atlas for a pixel size (rounded, 6 to 160) with every glyph, packed on first use.
  GlyphAtlas& atlas(float pixelSize);
  // Glyph quads of `text` centred in `box`, drawn `fontSize` pixels high on a screen with
  // `pixelScale` framebuffer pixels per screen pixel (the atlas is packed at that resolution).
  std::vector<GlyphQuad> layout(std::string_view text, float fontSize, ScreenRect box,
                                float pixelScale, GlyphAtlas*& atlasUsed);
  // The width of one line of text in screen pixels.
  float lineWidth(std::string_view line, float fontSize, float pixelScale);

 private:
  // The atlas of a size, packed with printable ASCII only unless `wide`; a wide one replaces
  // a narrow one of its size (whose texture the renderer keeps until it is gone).
  GlyphAtlas& atlas(float pixelSize, bool wide);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

// The code points of a UTF-8 string; a malformed byte reads as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace pa
