// A machine without a sound device: the game runs silent and says so once, and names are
// shown without being spoken.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/desktop/espeak_speech.h"
#include "platform/media/audio.h"
#include "platform/media/openal_audio.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/registry.h"

namespace pa {
namespace {

TEST(OpenAlNoDevice, RunsSilentWithOneLogLine) {
  // No driver of this name exists, so no device opens, as on a machine without sound.
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  AudioSystem audio;
  Log log;
  useDesktopAudio(audio, log);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "sound is off: no sound device; the game runs silent");
  ASSERT_NE(audio.recording(), nullptr) << "the silent backend stays in use";
  // Playing and pausing go on working, silently.
  const auto voice =
      audio.backend().play(AudioClip::fromSamples("c", 8000, 1, {1, 2, 3}), 1, false);
  EXPECT_TRUE(audio.backend().isPlaying(voice));
  audio.setPaused(true);
  EXPECT_TRUE(audio.recording()->paused());
}

TEST(OpenAlNoDevice, SpeechFallsBackToTextWithOneLogLine) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  Registry registry;
  Runtime rt(registry, RuntimeOptions{});
  useDesktopAudio(rt.audio(), rt.log());
  useDesktopSpeech(rt);
  ASSERT_EQ(rt.log().infoTexts().size(), 2u);
  EXPECT_EQ(rt.log().infoTexts()[1], "Speech: no sound device; piece names are shown as text only");
  EXPECT_FALSE(rt.speech().say("Oaxaca", false)) << "no voice spoke";
  ASSERT_EQ(rt.speech().said().size(), 1u);  // still kept, for the driver
}

}  // namespace
}  // namespace pa
