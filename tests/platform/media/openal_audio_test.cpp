// The OpenAL backend heard through OpenAL Soft's wave-file output: the device writes what it
// mixes to a WAV file in real time, which the tests read back as loud and silent stretches.
#include "platform/media/openal_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/desktop/espeak_speech.h"
#include "test_support.h"

namespace pa {
namespace {

using namespace std::chrono_literals;

// OpenAL Soft reads its configuration once per process, so every test shares one output file.
struct WaveDevice {
  // Declared before wav, whose initializer calls dir.path(), because members are built in
  // declaration order.
  test::TempDir dir;
  std::filesystem::path wav = dir.path() / "out.wav";
  WaveDevice() {
    const auto conf = dir.path() / "alsoft.conf";
    // The stream is a temporary, so the file is closed and flushed when this statement ends,
    // before the environment names it.
    std::ofstream(conf) << "[general]\nchannels=mono\nfrequency=22050\nsample-type=int16\n"
                        << "[wave]\nfile=" << wav.string() << "\n";
    // Both variables must be set before OpenAL Soft is first used in the process, since later
    // changes to the configuration are not read.
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
};

// Built on the first call and kept until the process exits, so the directory outlasts the single
// tests. They share one path: each test has to read its recording before the next one opens the
// device.
WaveDevice& waveDevice() {
  static WaveDevice device;
  return device;
}

// A sine wave of amplitude 12000 has an RMS of about 8485, far above the 1000 that loudness()
// takes as loud. The sample count is cut to a whole number: 0.25 s at 22050 Hz gives 5512 samples.
Asset<AudioClip> tone(const std::string& name, float seconds, float hz) {
  const int rate = 22050;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hz * i / rate));
  return AudioClip::fromSamples(name, rate, 1, std::move(samples));
}

// The file as runs of 10 ms windows, each loud or silent: {loud, milliseconds}.
std::vector<std::pair<bool, int>> loudness(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
  // WAV numbers are little-endian, so the bytes are taken from the highest down. The cast to
  // unsigned char keeps a byte of 0x80 or more from being sign-extended into the bits above it.
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return v;
  };
  // The chunks start after the 12 bytes of "RIFF", size and "WAVE". Each has a four-byte id and a
  // four-byte size before its contents.
  std::size_t at = 12, data = 0, dataSize = 0;
  int rate = 0, channels = 1;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.data() + at, 4);
    const std::uint32_t size = u32(at + 4);
    if (id == "fmt ") {
      // The fmt contents start at at + 8 with a two-byte format tag, which puts the channel count
      // at at + 10 and the sample rate at at + 12.
      channels = static_cast<unsigned char>(bytes[at + 10]);
      rate = static_cast<int>(u32(at + 12));
    } else if (id == "data") {
      data = at + 8;
      // Limited to the bytes really present, so a size in the header that is too large cannot lead
      // the loop below past the end. The subtraction cannot wrap, as the loop condition holds data
      // within the file.
      dataSize = std::min<std::size_t>(size, bytes.size() - data);
      break;
    }
    at += 8 + size;
  }
  EXPECT_GT(rate, 0) << "no WAV format in " << file;
  std::vector<std::pair<bool, int>> runs;
  // Counted in samples over all channels. At 22050 Hz mono this is 220 samples, 9.98 ms, which is
  // booked as 10 ms.
  const std::size_t window = static_cast<std::size_t>(rate / 100) * channels;
  const auto* s = reinterpret_cast<const std::int16_t*>(bytes.data() + data);
  const std::size_t n = dataSize / 2;
  // Without a format the rate is 0 and the loop is skipped, which also avoids a window of zero
  // length that would never advance. A last partial window is left out.
  for (std::size_t i = 0; rate > 0 && i + window <= n; i += window) {
    double sum = 0;
    for (std::size_t k = i; k < i + window; ++k) sum += double(s[k]) * s[k];
    const bool loud = std::sqrt(sum / window) > 1000;
    // A new run starts only when the loudness flips, so neighbouring runs always differ and a
    // steady tone stays one run.
    if (runs.empty() || runs.back().first != loud) runs.push_back({loud, 0});
    runs.back().second += 10;
  }
  return runs;
}

std::string describe(const std::vector<std::pair<bool, int>>& runs) {
  std::string s;
  for (auto [loud, ms] : runs) s += (loud ? "loud " : "silent ") + std::to_string(ms) + "ms, ";
  return s;
}

std::vector<std::pair<bool, int>> loudRunsOnly(const std::vector<std::pair<bool, int>>& runs) {
  std::vector<std::pair<bool, int>> out;
  for (auto r : runs)
    if (r.first) out.push_back(r);
  return out;
}

// Sets up the configuration before opening the backend. On failure it records a test failure and
// returns null, so callers must check the result before using it.
std::unique_ptr<OpenAlAudioBackend> openWave() {
  waveDevice();
  std::string why;
  auto backend = OpenAlAudioBackend::open(why);
  EXPECT_TRUE(backend) << "the wave device did not open: " << why;
  return backend;
}

TEST(OpenAlAudio, MusicIsHeardWhileThePauseFlagIsClearAndSilentWhileItIsSet) {
  {
    AudioSystem audio;
    auto backend = openWave();
    if (!backend) return;
    audio.setBackend(std::move(backend));
    // The clip is shorter than each stretch of waiting, so only a looping voice can fill 500 ms
    // with sound.
    const auto music = tone("music", 0.25f, 440);
    const auto voice = audio.backend().play(music, 1, /*loop=*/true);
    std::this_thread::sleep_for(500ms);
    audio.setPaused(true);
    // An update during the pause must not take the paused voice for a finished one and retire it.
    audio.backend().update(1);
    EXPECT_TRUE(audio.backend().isPlaying(voice)) << "a paused voice keeps its place";
    std::this_thread::sleep_for(500ms);
    audio.setPaused(false);
    std::this_thread::sleep_for(500ms);
  }  // closing the device completes the file
  const auto runs = loudness(waveDevice().wav);
  // Loud, then a silence while paused, then loud again: the looping music resumed.
  const auto loud = loudRunsOnly(runs);
  // Asserted, not just expected, because the next lines index both runs.
  ASSERT_EQ(loud.size(), 2u) << describe(runs);
  // About 500 ms were played; the 200 ms of slack allow for late wake-ups and device buffering.
  EXPECT_GE(loud[0].second, 300) << describe(runs);
  EXPECT_GE(loud[1].second, 300) << describe(runs);
  // Adds up only the silence between the first two loud runs. With silent 20, loud 500, silent
  // 490, loud 500 the result is 490: the leading silence comes before seenLoud is set, and the
  // second loud run ends the loop.
  int silenceBetween = 0;
  bool seenLoud = false;
  for (auto [isLoud, ms] : runs) {
    if (isLoud && seenLoud) break;
    if (isLoud) seenLoud = true;
    if (!isLoud && seenLoud) silenceBetween += ms;
  }
  EXPECT_GE(silenceBetween, 300) << describe(runs);
}

TEST(OpenAlAudio, OneShotClipIsHeardOnceAndThenRetired) {
  AudioBackend::VoiceId voice = 0;
  bool playingAfter = true;
  {
    auto backend = openWave();
    if (!backend) return;
    std::this_thread::sleep_for(100ms);
    voice = backend->play(tone("beep", 0.15f, 880), 1, /*loop=*/false);
    EXPECT_TRUE(backend->isPlaying(voice));
    // Four times the length of the beep, so it has ended before the update and the query that
    // follow.
    std::this_thread::sleep_for(600ms);
    backend->update(1);
    playingAfter = backend->isPlaying(voice);
  }
  EXPECT_FALSE(playingAfter);
  const auto runs = loudness(waveDevice().wav);
  const auto loud = loudRunsOnly(runs);
  ASSERT_EQ(loud.size(), 1u) << describe(runs);
  EXPECT_GE(loud[0].second, 100) << describe(runs);
  // The upper bound catches a repeat: two beeps end to end would last 300 ms.
  EXPECT_LE(loud[0].second, 250) << describe(runs);
}

TEST(OpenAlAudio, VoiceStartedWhilePausedWaitsForTheFlagToClear) {
  {
    auto backend = openWave();
    if (!backend) return;
    // The flag is set before play(), so this covers a voice that starts under a pause, not one
    // that is interrupted by it.
    backend->setPaused(true);
    const auto voice = backend->play(tone("music", 0.25f, 440), 1, /*loop=*/true);
    std::this_thread::sleep_for(400ms);
    backend->update(1);
    EXPECT_TRUE(backend->isPlaying(voice));
    backend->setPaused(false);
    std::this_thread::sleep_for(400ms);
  }
  const auto runs = loudness(waveDevice().wav);
  ASSERT_GE(runs.size(), 2u) << describe(runs);
  // Had the voice ignored the flag, the file would begin loud or turn loud well before 300 ms.
  EXPECT_FALSE(runs.front().first) << describe(runs);
  EXPECT_GE(runs.front().second, 300) << "silent while paused: " << describe(runs);
  EXPECT_EQ(loudRunsOnly(runs).size(), 1u) << describe(runs);
}

// A name said by espeak-ng is heard through the same device, for as long as it takes to say;
// said briefly, it is over sooner.
TEST(OpenAlAudio, SpokenNameIsHeardAndABriefOneIsShorter) {
  std::vector<int> heard;
  {
    AudioSystem audio;
    auto backend = openWave();
    if (!backend) return;
    audio.setBackend(std::move(backend));
    std::string why;
    // Declared after audio, which it is given, so it is destroyed first.
    auto speech = EspeakSpeech::open(audio, why);
    ASSERT_TRUE(speech) << why;
    for (const bool brief : {false, true}) {
      EXPECT_TRUE(speech->say("Oaxaca and Puebla", brief));
      // Gives each utterance its own 1300 ms of the recording, the boundary used below to tell the
      // two apart.
      std::this_thread::sleep_for(1300ms);
    }
  }
  const auto runs = loudness(waveDevice().wav);
  // Speech has short pauses between words: the loud time of each half of the file.
  int loud[2] = {0, 0}, at = 0;
  for (auto [isLoud, ms] : runs) {
    // A run counts wholly towards the half in which it starts, since at still holds its start time
    // here. A loud run from 1250 to 1350 ms would go to the first half.
    if (isLoud) loud[at < 1300 ? 0 : 1] += ms;
    at += ms;
  }
  EXPECT_GE(loud[0], 400) << describe(runs);
  EXPECT_GE(loud[1], 200) << describe(runs);
  EXPECT_LT(loud[1], loud[0]) << describe(runs);
}

}  // namespace
}  // namespace pa
