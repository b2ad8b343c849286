// Label text: UTF-8 decoding and the layout of lines centred in a label's rectangle.
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/content_loader.h"
#include "test_support.h"

namespace pa {
namespace {

TEST(Utf8, DecodesCodePointsAndMarksMalformedBytes) {
  const struct {
    std::string text;
    std::vector<char32_t> points;
  } cases[] = {
      {"Az", {'A', 'z'}},
      {"C\xC3\xB4te", {'C', 0xF4, 't', 'e'}},  // ô
      {"\xE2\x82\xAC", {0x20AC}},              // €
      {"\xF0\x9F\x8C\x8D", {0x1F30D}},         // four bytes
      {"a\xC3", {'a', 0xFFFD}},                // cut short
      {"\xC3(", {0xFFFD, '('}},                // bad continuation
      {"\xFF", {0xFFFD}},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.points) << c.text;
}

class FontLayout : public ::testing::Test {
 protected:
  Font font_{PA_SOURCE_DIR "/content/fonts/Quicksand.ttf"};

  ScreenRect bounds(const std::vector<GlyphQuad>& quads) {
    ScreenRect b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& q : quads) {
      b.min = {std::min(b.min.x, q.min.x), std::min(b.min.y, q.min.y)};
      b.max = {std::max(b.max.x, q.max.x), std::max(b.max.y, q.max.y)};
    }
    return b;
  }
};

TEST_F(FontLayout, OneLineIsCentredInItsRectangle) {
  GlyphAtlas* atlas = nullptr;
  const ScreenRect box{{100, 100}, {500, 160}};
  const auto quads = font_.layout("Mexico City", 24, box, 1, atlas);
  ASSERT_EQ(quads.size(), 10u);  // the space has no glyph
  ASSERT_NE(atlas, nullptr);
  const ScreenRect b = bounds(quads);
  EXPECT_NEAR((b.min.x + b.max.x) / 2, 300, 2);
  EXPECT_NEAR((b.min.y + b.max.y) / 2, 130, 4);
  EXPECT_NEAR(b.max.y - b.min.y, 18, 3);  // from the capitals' tops to the y's tail
}

TEST_F(FontLayout, LongTextWrapsBetweenWordsAndHighDpiKeepsTheSize) {
  GlyphAtlas* atlas = nullptr;
  const ScreenRect narrow{{0, 0}, {120, 200}};
  const auto quads = font_.layout("Which country has this flag?", 20, narrow, 1, atlas);
  const ScreenRect b = bounds(quads);
  EXPECT_LE(b.max.x - b.min.x, 120);
  EXPECT_GT(b.max.y - b.min.y, 30) << "more than one line";

  GlyphAtlas* sharp = nullptr;
  const auto doubled = font_.layout("Which country has this flag?", 20, narrow, 2, sharp);
  EXPECT_EQ(sharp->pixelSize, 2 * atlas->pixelSize) << "glyphs packed at the screen's density";
  const ScreenRect d = bounds(doubled);
  EXPECT_NEAR(d.max.x - d.min.x, b.max.x - b.min.x, 2);
}

// A size first packs printable ASCII only; a text with a letter beyond it gets an atlas with
// every glyph, in which the same text lies exactly where it did.
TEST_F(FontLayout, ASizeGetsEveryGlyphOnlyWhenATextNeedsThem) {
  const ScreenRect box{{0, 0}, {400, 60}};
  GlyphAtlas* narrow = nullptr;
  const auto plain = font_.layout("Mexico", 24, box, 1, narrow);
  EXPECT_FALSE(narrow->wide);
  const int narrowHeight = narrow->height;  // the atlas goes when a wide one replaces it
  GlyphAtlas* wide = nullptr;
  const auto accented = font_.layout("M\xC3\xA9xico", 24, box, 1, wide);  // é
  ASSERT_TRUE(wide->wide);
  EXPECT_GT(wide->height, narrowHeight);
  GlyphAtlas* again = nullptr;
  const auto plainAgain = font_.layout("Mexico", 24, box, 1, again);
  EXPECT_EQ(again, wide) << "the wide atlas serves plain text too";
  ASSERT_EQ(plainAgain.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(plainAgain[i].min.x, plain[i].min.x);
    EXPECT_EQ(plainAgain[i].max.y, plain[i].max.y);
  }
  ASSERT_EQ(accented.size(), plain.size());
  EXPECT_NE(accented[1].uv0.x, plainAgain[1].uv0.x) << "the accented letter has its own glyph";

  Font fresh{PA_SOURCE_DIR "/content/fonts/Quicksand.ttf"};
  GlyphAtlas* freshAtlas = nullptr;
  const auto direct = fresh.layout("M\xC3\xA9xico", 24, box, 1, freshAtlas);
  ASSERT_EQ(direct.size(), accented.size());
  for (std::size_t i = 0; i < direct.size(); ++i) {
    EXPECT_EQ(direct[i].min.x, accented[i].min.x);
    EXPECT_EQ(direct[i].uv0.y, accented[i].uv0.y);
  }
}

TEST(Font, MissingFileIsAnErrorNamingIt) {
  try {
    Font font("/nowhere/Quicksand.ttf");
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("/nowhere/Quicksand.ttf"), std::string::npos);
  }
}

}  // namespace
}  // namespace pa
