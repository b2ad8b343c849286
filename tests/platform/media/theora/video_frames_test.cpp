// Decoding a Theora clip's pictures to the frame on screen at a time in the clip.
#include "platform/media/theora/video_frames.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/media/video.h"
#include "platform/scene/content_loader.h"
#include "test_support.h"

namespace pa {
namespace {

// Checks that decoding picks the right picture for a time, reports when that picture changes, and
// can go back to an earlier one. The tests load a clip through a ContentLoader, build VideoFrames
// from it, then call showAt() and compare the frame number or the pixels. The loader here is
// local, so the returned clip is used after it is gone.
Asset<VideoClip> fixtureClip() {
  ContentLoader content(test::gameRegistry(), PA_SOURCE_DIR "/tests/platform/fixtures");
  return VideoClip::load(content, "clip.ogv");  // 64 x 48, 10 frames a second, 1 s
}

TEST(VideoFrames, ShowsTheFrameOnScreenAtEachTime) {
  const auto clip = fixtureClip();
  VideoFrames frames(*clip);
  ASSERT_EQ(frames.width(), 64);
  ASSERT_EQ(frames.height(), 48);
  EXPECT_EQ(frames.rgba().size(), 64u * 48 * 4);
  // Forward, within one frame, past the end, and back in time (a loop).
  const struct {
    double time;
    long frame;
    bool changed;
  } steps[] = {{0, 0, true},    {0.05, 0, false}, {0.1, 1, true}, {0.55, 5, true},
               {0.99, 9, true}, {3.0, 9, false},  {0.2, 2, true}, {0, 0, true}};
  // The steps share one decoder, so their order matters: 3.0 reports no change only because 0.99
  // already showed frame 9, the last. At ten frames a second, 0.55 falls in frame 5.
  for (const auto& s : steps) {
    EXPECT_EQ(frames.showAt(s.time), s.changed) << "at " << s.time;
    EXPECT_EQ(frames.frame(), s.frame) << "at " << s.time;
  }
}

TEST(VideoFrames, PictureMovesWithTheFrame) {
  const auto clip = fixtureClip();
  // Two decoders on one clip keep separate positions, so moving b leaves a at its frame.
  VideoFrames a(*clip), b(*clip);
  a.showAt(0);
  b.showAt(0.5);
  EXPECT_NE(a.rgba(), b.rgba());
  b.showAt(0);
  EXPECT_EQ(a.rgba(), b.rgba()) << "decoding again from the start gives the same picture";
}

TEST(VideoFrames, FileGoneSinceLoadingIsAnErrorNamingTheClip) {
  test::TempDir dir;
  std::filesystem::copy_file(PA_SOURCE_DIR "/tests/platform/fixtures/clip.ogv",
                             dir.path() / "clip.ogv");
  ContentLoader content(test::gameRegistry(), dir.path());
  const auto clip = VideoClip::load(content, "clip.ogv");
  // Removed after a successful load, so the error has to come from the VideoFrames constructor,
  // which needs the file again.
  std::filesystem::remove(dir.path() / "clip.ogv");
  try {
    VideoFrames frames(*clip);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("clip.ogv"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace pa
