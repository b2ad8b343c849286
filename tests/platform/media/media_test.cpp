// Sprite and video clip loading from content files (committed fixtures and damaged copies made
// here), and the video player's state advancing with game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ogg_page_edit.h"
#include "platform/media/png_image.h"
#include "platform/media/sprite.h"
#include "platform/media/video.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

using ::testing::HasSubstr;

// Gives each test its own temporary content folder and a loader rooted there. A test writes a
// fixture or a damaged copy into the folder with write(), then loads it by its relative name,
// either expecting an asset or collecting the refusal text through loadError().
class Media : public ::testing::Test {
 protected:
  Media() : content_(test::gameRegistry(), dir_.path()) {}
  void write(const std::string& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // load follows. Opening truncates an existing file, which lets the loops below reuse one name
    // for every variant. Binary mode keeps newline bytes unchanged.
    std::ofstream(dir_.path() / file, std::ios::binary) << bytes;
  }
  // Returns the ContentError's message, or "(loaded)" when nothing was thrown. That text holds
  // neither a file name nor a reason, so a bad file that loads fails the caller's substring
  // checks. Any other exception type escapes and fails the test.
  template <class T>
  std::string loadError(const std::string& file) {
    try {
      T::load(content_, file);
    } catch (const ContentError& e) {
      return e.what();
    }
    return "(loaded)";
  }

  // Must stay declared before content_: members are built in declaration order, and the loader's
  // constructor takes this folder's path.
  test::TempDir dir_;
  ContentLoader content_;
};

TEST_F(Media, SpriteRecordsNamePathAndSize) {
  struct Case {
    const char* file;
    int width, height;
  };
  for (const Case& c : {Case{"sprite.png", 5, 3}}) {
    SCOPED_TRACE(c.file);
    write(c.file, test::fixtureBytes(c.file));
    const Asset<Sprite> s = Sprite::load(content_, c.file);
    EXPECT_EQ(s->name(), c.file);
    // Compared as paths rather than strings, so a repeated separator makes no difference.
    EXPECT_EQ(std::filesystem::path(s->path()), dir_.path() / c.file);
    EXPECT_EQ(s->width(), c.width);
    EXPECT_EQ(s->height(), c.height);
  }
}

TEST_F(Media, BadSpriteFilesAreNamedWithTheReason) {
  // The name has the right extension and exists, so only a check for directories can give the
  // expected reason.
  std::filesystem::create_directory(dir_.path() / "folder.png");
  struct Case {
    const char* file;
    std::optional<std::string> bytes;  // none: not written
    const char* reason;
  };
  // The cut file keeps 20 bytes: the 8-byte PNG signature and part of the first chunk. It
  // therefore passes as a PNG and fails later, with "not a readable PNG image", while files with a
  // wrong signature get "not a PNG image".
  const Case cases[] = {
      {"missing.png", std::nullopt, "no such image file"},
      {"folder.png", std::nullopt, "folder.png: it is a directory"},
      {"empty.png", "", "not a PNG image"},
      {"notes.png", "a text file, not a picture\n", "not a PNG image"},
      {"cut.png", test::fixtureBytes("sprite.png").substr(0, 20), "not a readable PNG image"},
      {"clip.png", test::fixtureBytes("clip.ogv"), "not a PNG image"},
      {"photo.png", test::fixtureBytes("sprite.jpg"), "not a PNG image"},
      {"huffman.png", test::fixtureBytes("reliability/sprite-jpeg-huffman-stbi1990.png"),
       "not a PNG image"},
      {"huge.png", test::fixtureBytes("reliability/sprite-100000x3.png"),
       "100000x3 pixels; sprites may be at most 8192"},
      {"../outside.png", std::nullopt, "climbs out of the content folder"},
      {"/etc/hostname", std::nullopt, "must be a path inside the content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // An empty string still counts as a value, so empty.png is written with zero bytes, while
    // std::nullopt writes nothing. The two paths outside the folder must stay std::nullopt:
    // joining an absolute path to dir_ yields that absolute path, and the write would land outside
    // the temporary folder.
    if (c.bytes) write(c.file, *c.bytes);
    const std::string error = loadError<Sprite>(c.file);
    EXPECT_THAT(error, HasSubstr(c.file));
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
}

TEST_F(Media, SpritePixelsDecodeToRgbaOrAreRefusedNamingTheFile) {
  const std::string png = test::fixtureBytes("sprite.png");
  const RgbaImage image = decodePng(png, "sprite.png");
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 3);
  // Four bytes per pixel with no row padding: 5 * 3 * 4 = 60.
  EXPECT_EQ(image.rgba.size(), 5u * 3 * 4);
  // Once undefined behaviour in the renderer's decode of a damaged file.
  EXPECT_THAT(
      [] {
        // The name passed to decodePng only has to appear in the message; no n.png is written. If
        // the decode succeeds, the lambda returns "decoded", which lacks "n.png: " and fails the
        // check.
        try {
          decodePng(test::fixtureBytes("reliability/sprite-png-getn-null-stbi1663.png"), "n.png");
        } catch (const ContentError& e) {
          return std::string(e.what());
        }
        return std::string("decoded");
      }(),
      HasSubstr("n.png: "));
  // Cut anywhere before its closing 12-byte IEND chunk, the picture is incomplete.
  for (std::size_t n = 0; n < png.size() - 12; ++n) {
    // The longest prefix tried is 13 bytes short of the file, so it lacks the last byte before
    // IEND. A file missing only IEND is not tried.
    EXPECT_THROW(decodePng(png.substr(0, n), "cut.png"), ContentError) << n;
  }
}

TEST_F(Media, VideoClipReadsSizeFrameRateAndLength) {
  struct Case {
    const char* file;
    int width, height;
    double frameRate, length;
  };
  // The second clip's picture is not a whole number of 16-pixel blocks and its rate is NTSC's.
  const Case cases[] = {{"clip.ogv", 64, 48, 10, 1.0},
                        {"odd_size.ogv", 50, 30, 30000.0 / 1001, 24 * 1001 / 30000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write(c.file, test::fixtureBytes(c.file));
    const Asset<VideoClip> v = VideoClip::load(content_, c.file);
    EXPECT_EQ(v->name(), c.file);
    EXPECT_EQ(std::filesystem::path(v->path()), dir_.path() / c.file);
    EXPECT_EQ(v->width(), c.width);
    EXPECT_EQ(v->height(), c.height);
    EXPECT_DOUBLE_EQ(v->frameRate(), c.frameRate);
    // The tolerance is one frame: 0.1 s for clip.ogv and about 0.033 s for odd_size.ogv, whose 24
    // frames last about 0.801 s.
    EXPECT_NEAR(v->length(), c.length, 1 / c.frameRate);
  }
}

TEST_F(Media, BadVideoFilesAreNamedWithTheReason) {
  const std::string clip = test::fixtureBytes("clip.ogv");
  // clip.ogv's pages: the identification header (70 bytes), the comment and setup headers
  // (up to byte 3378), then video.
  const auto setBodyByte = [&](std::size_t at, unsigned char value) {
    // `at` counts from the start of the first page's body, not of the file. A Theora
    // identification header starts with a type byte and "theora", so offset 1 breaks the codec
    // name and offset 7 is the major version. Returning true keeps a page; returning false drops
    // it, as page_lost.ogv does.
    return test::editPages(clip, [=](int index, ogg_page& page) {
      if (index == 0) page.body[at] = value;
      return true;
    });
  };
  std::filesystem::create_directory(dir_.path() / "folder.ogv");
  struct Case {
    const char* file;
    std::optional<std::string> bytes;
    const char* reason;
  };
  // The cut lengths follow the page layout above: 50 bytes end inside the first page, 70 hold
  // exactly that page, and 2000 stop before the headers end at 3378. Moving to another clip means
  // choosing these numbers again.
  const Case cases[] = {
      {"missing.ogv", std::nullopt, "no such video file"},
      {"folder.ogv", std::nullopt, "folder.ogv: it is a directory"},
      {"empty.ogv", "", "not an Ogg file"},
      {"notes.ogv", "a text file, not a video\n", "not an Ogg file"},
      {"picture.ogv", test::fixtureBytes("sprite.png"), "not an Ogg file"},
      {"junk_first.ogv", "junk" + clip, "not an Ogg file"},
      {"header_cut.ogv", clip.substr(0, 50), "not an Ogg file"},
      {"id_only.ogv", clip.substr(0, 70), "Theora headers are truncated"},
      {"setup_cut.ogv", clip.substr(0, 2000), "Theora headers are truncated"},
      {"other_codec.ogv", setBodyByte(1, 'x'), "has no Theora video stream"},
      {"version.ogv", setBodyByte(7, 9), "unsupported Theora version"},
      {"page_lost.ogv", test::editPages(clip, [](int index, ogg_page&) { return index != 1; }),
       "Theora headers are damaged"},
      {"../outside.ogv", std::nullopt, "climbs out of the content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.bytes) write(c.file, *c.bytes);
    const std::string error = loadError<VideoClip>(c.file);
    EXPECT_THAT(error, HasSubstr(c.file));
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
}

// Every cut of the file either fails as content or loads the same picture with no more length;
// run under the sanitizers, this also shows that no cut is over-read.
TEST_F(Media, EveryTruncationOfAClipIsRefusedOrShorter) {
  const std::string clip = test::fixtureBytes("clip.ogv");
  int loaded = 0;
  // The bound is inclusive, so the last pass loads the whole file and can require the full length.
  for (std::size_t n = 0; n <= clip.size(); ++n) {
    write("cut.ogv", clip.substr(0, n));
    try {
      const Asset<VideoClip> v = VideoClip::load(content_, "cut.ogv");
      ++loaded;
      // ASSERT rather than EXPECT ends the test at the first bad cut instead of reporting
      // thousands of them.
      ASSERT_EQ(v->width(), 64) << n;
      ASSERT_EQ(v->height(), 48) << n;
      ASSERT_GE(v->length(), 0) << n;
      ASSERT_LE(v->length(), 1.0) << n;
      if (n == clip.size()) {
        EXPECT_DOUBLE_EQ(v->length(), 1.0);
      }
    } catch (const ContentError& e) {
      ASSERT_THAT(e.what(), HasSubstr("cut.ogv")) << n;
    }
  }
  // Without this the test would pass even if every cut, the intact file included, were refused,
  // since the catch accepts any ContentError that names the file.
  EXPECT_GT(loaded, 0);
}

// Damaged header bytes behind good checksums reach the Theora parser; each must be refused or
// give a clip, never crash.
TEST_F(Media, DamagedHeaderBytesAreRefusedOrLoaded) {
  const std::string clip = test::fixtureBytes("clip.ogv");
  for (int pageIndex : {0, 1}) {
    // The loop has no bound of its own, as the page's length is known only inside the callback.
    // Once `at` reaches body_len nothing is edited, inPage stays false and the loop breaks.
    for (long at = 0;; at += 3) {
      bool inPage = false;
      const std::string bytes = test::editPages(clip, [&](int index, ogg_page& page) {
        if (index == pageIndex && at < page.body_len) {
          // XOR with a nonzero value always changes the byte, for example 0x80 to 0xda, so no pass
          // tests an undamaged file.
          page.body[at] ^= 0x5a;
          inPage = true;
        }
        return true;
      });
      if (!inPage) break;
      write("damaged.ogv", bytes);
      try {
        const Asset<VideoClip> v = VideoClip::load(content_, "damaged.ogv");
        EXPECT_GT(v->frameRate(), 0) << pageIndex << ":" << at;
      } catch (const ContentError& e) {
        ASSERT_THAT(e.what(), HasSubstr("damaged.ogv")) << pageIndex << ":" << at;
      }
    }
  }
}

TEST(VideoPlayerTime, AdvancesWithGameTimeAndStopsOrLoopsAtTheEnd) {
  test::TestGame game;
  game.writeFile("videos/clip.ogv", test::fixtureBytes("clip.ogv"));  // 1 s long
  // Idle leaves out playOnAwake, so it shows that a player does not start unless told to.
  game.addScene("cinema", nlohmann::json::parse(R"({"objects": [
    {"name": "Once", "components": [
      {"type": "VideoPlayer", "clip": "videos/clip.ogv", "playOnAwake": true}]},
    {"name": "Loop", "components": [
      {"type": "VideoPlayer", "clip": "videos/clip.ogv", "playOnAwake": true, "isLooping": true}]},
    {"name": "Idle", "components": [{"type": "VideoPlayer", "clip": "videos/clip.ogv"}]}
  ]})"));
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("cinema"));
  auto player = [&](const char* path) {
    return rt.world().findByPath(path)->getComponent<VideoPlayer>();
  };
  VideoPlayer* once = player("Once");
  VideoPlayer* loop = player("Loop");
  VideoPlayer* idle = player("Idle");
  // The times expected below all assume a clip of one second, so the test stops here if the
  // fixture differs.
  ASSERT_NEAR(once->clip->length(), 1.0, 1e-9);

  // Quarters of a second are exact in binary, so the sums below carry no rounding error: 3 * 0.25
  // = 0.75.
  for (int i = 0; i < 3; ++i) rt.frame(0.25f);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_DOUBLE_EQ(once->time(), 0.75);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->time(), 0);

  // This step runs past the end, to 0.75 + 0.5 = 1.25. Once is held at the clip's length and
  // stops, while Loop carries the excess over and goes on from 0.25.
  rt.frame(0.5f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_DOUBLE_EQ(once->time(), 1.0);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_DOUBLE_EQ(loop->time(), 0.25);

  loop->Pause();
  rt.frame(0.25f);
  EXPECT_DOUBLE_EQ(loop->time(), 0.25);
  // Pause kept the position through a frame; Stop rewinds it at once, with no frame in between.
  loop->Stop();
  EXPECT_EQ(loop->time(), 0);
}

TEST(VideoPlayerTime, SceneWithABadClipDoesNotLoad) {
  test::TestGame game;
  game.writeFile("videos/broken.ogv", "not a video");
  game.addScene("cinema", nlohmann::json::parse(R"({"objects": [
    {"name": "Screen", "components": [{"type": "VideoPlayer", "clip": "videos/broken.ogv"}]}
  ]})"));
  // The bad clip shows up as a false return, not as an exception, so the reason has to be looked
  // for in the log.
  EXPECT_FALSE(game.runtime().loadSceneNow("cinema"));
  bool named = false;
  // Searches every line, so the test depends neither on the message's position nor on its wording,
  // only on the clip's path being named.
  for (const LogLine& line : game.runtime().log().lines())
    named = named || line.text.find("videos/broken.ogv") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace pa
