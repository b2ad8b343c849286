// Decoding sound files into clips: the committed Ogg Vorbis fixture, WAV files built here in
// every supported sample width, and damaged or misnamed files, which must be refused with a
// ContentError naming the file (run under the sanitizers, never a read past the end).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "ogg_page_edit.h"
#include "platform/media/audio.h"
#include "platform/scene/content_loader.h"
#include "test_support.h"

namespace pa {
namespace {

using ::testing::HasSubstr;

void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

struct WavSpec {
  int bits = 16;
  int channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t formatTag = 1;  // PCM
  // Raw little-endian sample bytes; by default `frames` frames of a ramp.
  std::optional<std::string> data = std::nullopt;
  int frames = 4;
  std::optional<std::uint32_t> dataSizeField = std::nullopt;  // what the data chunk claims
  std::optional<std::uint32_t> fmtSizeField = std::nullopt;
  std::optional<std::uint16_t> blockAlignField = std::nullopt;
  bool listChunkFirst = false;  // an odd-sized chunk before fmt, with its pad byte
};

// Sample i of a ramp in the given width: full-scale steps so that the top 16 bits are known.
std::string rampBytes(const WavSpec& w) {
  std::string out;
  const int bytes = w.bits / 8;
  for (int i = 0; i < w.frames * w.channels; ++i) {
    const std::int32_t v16 = (i + 1) * 1000 * (i % 2 ? -1 : 1);  // as a 16-bit value
    if (bytes == 1) {
      out += static_cast<char>(128 + v16 / 256);
    } else {
      // The 16-bit value in the top bytes, zeros below.
      out.append(static_cast<std::size_t>(bytes - 2), '\0');
      put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v16)));
    }
  }
  return out;
}

std::string makeWav(const WavSpec& w) {
  const std::string data = w.data.value_or(rampBytes(w));
  std::string body = "WAVE";
  if (w.listChunkFirst) {
    body += "LIST";
    put32(body, 3);
    body += "abc";
    body += '\0';  // pad to an even size
  }
  body += "fmt ";
  put32(body, w.fmtSizeField.value_or(16));
  put16(body, w.formatTag);
  put16(body, static_cast<std::uint32_t>(w.channels));
  put32(body, w.rate);
  put32(body, w.rate * static_cast<std::uint32_t>(w.channels * w.bits / 8));
  put16(body, w.blockAlignField.value_or(static_cast<std::uint16_t>(w.channels * w.bits / 8)));
  put16(body, static_cast<std::uint32_t>(w.bits));
  body += "data";
  put32(body, w.dataSizeField.value_or(static_cast<std::uint32_t>(data.size())));
  body += data;
  std::string out = "RIFF";
  put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

class AudioDecode : public ::testing::Test {
 protected:
  AudioDecode() : content_(test::gameRegistry(), dir_.path()) {}
  void write(const std::string& file, const std::string& bytes) {
    std::ofstream(dir_.path() / file, std::ios::binary) << bytes;
  }
  std::string loadError(const std::string& file) {
    try {
      AudioClip::load(content_, file);
    } catch (const ContentError& e) {
      return e.what();
    }
    return "(loaded)";
  }

  test::TempDir dir_;
  ContentLoader content_;
};

TEST_F(AudioDecode, OggVorbisFixtureGivesItsRateChannelsAndLength) {
  write("beep.ogg", test::fixtureBytes("beep.ogg"));
  const Asset<AudioClip> clip = AudioClip::load(content_, "beep.ogg");
  EXPECT_EQ(clip->name(), "beep.ogg");
  EXPECT_EQ(clip->sampleRate(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples().size(), 5512u * 2);
  EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
  // A tone, not silence.
  std::int16_t peak = 0;
  for (std::int16_t s : clip->samples()) peak = std::max<std::int16_t>(peak, std::abs(s));
  EXPECT_GT(peak, 16000);
}

TEST_F(AudioDecode, WavInEverySampleWidthKeepsTheTop16Bits) {
  for (int bits : {8, 16, 24, 32}) {
    for (int channels : {1, 2}) {
      SCOPED_TRACE(std::to_string(bits) + " bits, " + std::to_string(channels) + " channels");
      WavSpec w{.bits = bits, .channels = channels, .rate = 11025, .frames = 5};
      write("tone.wav", makeWav(w));
      const Asset<AudioClip> clip = AudioClip::load(content_, "tone.wav");
      EXPECT_EQ(clip->sampleRate(), 11025);
      EXPECT_EQ(clip->channels(), channels);
      ASSERT_EQ(clip->samples().size(), static_cast<std::size_t>(5 * channels));
      EXPECT_FLOAT_EQ(clip->length(), 5.0f / 11025);
      for (int i = 0; i < 5 * channels; ++i) {
        const int expected = (i + 1) * 1000 * (i % 2 ? -1 : 1);
        // 8-bit keeps only the top byte.
        EXPECT_EQ(clip->samples()[static_cast<std::size_t>(i)],
                  bits == 8 ? expected / 256 * 256 : expected)
            << i;
      }
    }
  }
}

TEST_F(AudioDecode, WavFloatSamplesAreScaledAndClamped) {
  std::string data;
  for (float v : {0.5f, -1.0f, 2.0f}) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    put32(data, u);
  }
  write("float.wav", makeWav({.bits = 32, .formatTag = 3, .data = data}));
  const Asset<AudioClip> clip = AudioClip::load(content_, "float.wav");
  EXPECT_THAT(clip->samples(), ::testing::ElementsAre(16384, -32767, 32767));
}

TEST_F(AudioDecode, WavWithAnOddSizedChunkOrAWrongRiffSizeIsRead) {
  write("list.wav", makeWav({.listChunkFirst = true}));
  EXPECT_EQ(AudioClip::load(content_, "list.wav")->samples().size(), 4u);
  // Streaming writers leave the RIFF size at 0 or at its maximum; the chunks are what count.
  for (std::uint32_t riffSize : {0u, 0xFFFFFFFFu}) {
    std::string wav = makeWav({});
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<char>(riffSize >> 8 * i & 0xFF);
    write("riff.wav", wav);
    EXPECT_EQ(AudioClip::load(content_, "riff.wav")->samples().size(), 4u) << riffSize;
  }
}

TEST_F(AudioDecode, BadSoundFilesAreContentErrorsNamingTheFile) {
  const std::string ogg = test::fixtureBytes("beep.ogg");
  const std::string wav = makeWav({});
  std::filesystem::create_directory(dir_.path() / "folder.wav");
  struct Case {
    const char* file;
    std::optional<std::string> bytes;  // none: not written
    const char* reason;
  };
  const Case cases[] = {
      {"missing.ogg", std::nullopt, "no such sound file"},
      {"missing.wav", std::nullopt, "no such sound file"},
      {"folder.wav", std::nullopt, "folder.wav: it is a directory"},
      {"sound.mp3", wav, "unknown sound file extension \".mp3\""},
      {"noext", wav, "unknown sound file extension"},
      {"wave.ogg", wav, "not a valid Ogg Vorbis stream"},
      {"vorbis.wav", ogg, "no RIFF/WAVE header"},
      {"empty.ogg", "", "empty"},
      {"empty.wav", "", "empty"},
      {"text.ogg", "not a sound at all\n", "not a valid Ogg Vorbis stream"},
      {"cut_header.ogg", ogg.substr(0, 40), "not a valid Ogg Vorbis stream"},
      {"cut_header.wav", wav.substr(0, 30), "truncated"},
      {"cut_data.wav", wav.substr(0, wav.size() - 1), "truncated WAV file"},
      {"data_lies.wav", makeWav({.dataSizeField = 0x7FFFFFF0}), "claims 2147483632 bytes"},
      {"data_max.wav", makeWav({.dataSizeField = 0xFFFFFFFF}), "truncated WAV file"},
      {"fmt_lies.wav", makeWav({.fmtSizeField = 1000}), "truncated WAV file"},
      {"fmt_short.wav", makeWav({.fmtSizeField = 8}), "fmt chunk is too short"},
      {"half_frame.wav", makeWav({.channels = 2, .data = std::string(6, '\0')}),
       "not a whole number of 4-byte frames"},
      {"no_samples.wav", makeWav({.data = ""}), "holds no samples"},
      {"zero_channels.wav", makeWav({.channels = 0, .data = "ab"}), "zero channels"},
      {"zero_rate.wav", makeWav({.rate = 0}), "invalid sample rate"},
      {"align.wav", makeWav({.blockAlignField = 3}), "block alignment"},
      {"12bit.wav", makeWav({.bits = 12, .data = "abcd"}), "unsupported WAV sample format"},
      {"adpcm.wav", makeWav({.formatTag = 2}), "unsupported WAV sample format"},
      {"../outside.wav", std::nullopt, "climbs out of the content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.bytes) write(c.file, *c.bytes);
    const std::string error = loadError(c.file);
    EXPECT_THAT(error, HasSubstr(c.file));
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
}

// Every cut of the Ogg file, and damaged bytes behind it, either fail as content or decode to
// no more than the whole clip; under the sanitizers this also shows that nothing is over-read.
TEST_F(AudioDecode, EveryTruncationOrDamageOfOggIsRefusedOrShorter) {
  const std::string ogg = test::fixtureBytes("beep.ogg");
  const auto check = [&](const std::string& bytes, const std::string& what) {
    write("damaged.ogg", bytes);
    try {
      const Asset<AudioClip> clip = AudioClip::load(content_, "damaged.ogg");
      ASSERT_GT(clip->channels(), 0) << what;
      ASSERT_LE(clip->samples().size(), 4 * 5512u * 2) << what;
    } catch (const ContentError& e) {
      ASSERT_THAT(e.what(), HasSubstr("damaged.ogg")) << what;
    }
  };
  for (std::size_t n = 0; n < ogg.size(); n += 13)
    check(ogg.substr(0, n), "cut at " + std::to_string(n));
  for (std::size_t at = 0; at < ogg.size(); at += 17) {
    std::string bytes = ogg;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    check(bytes, "byte " + std::to_string(at) + " flipped");
  }
}

// beep.ogg's second page starts with the comment header: "\x03vorbis", the vendor length (52),
// the vendor, the comment count (1), then each comment's length and text.
TEST_F(AudioDecode, CommentHeaderLengthsBeyondThePacketAreRefused) {
  const auto setWord = [&](std::size_t at, std::uint32_t value) {
    return test::editPages(test::fixtureBytes("beep.ogg"), [&](int index, ogg_page& page) {
      if (index != 1) return true;
      for (int i = 0; i < 4; ++i) page.body[at + i] = static_cast<unsigned char>(value >> 8 * i);
      return true;
    });
  };
  struct Case {
    const char* file;
    std::size_t at;
    std::uint32_t value;
  };
  for (const Case& c :
       {Case{"vendor_huge.ogg", 7, 0x5a000034}, Case{"vendor_minus.ogg", 7, ~0u},
        Case{"count_huge.ogg", 63, 0x20000001}, Case{"comment_huge.ogg", 67, 0x7ffffff0}}) {
    SCOPED_TRACE(c.file);
    write(c.file, setWord(c.at, c.value));
    const std::string error = loadError(c.file);
    EXPECT_THAT(error, HasSubstr(c.file));
    EXPECT_THAT(error, HasSubstr("damaged Vorbis header"));
  }
  // The same edit with its own value changes nothing.
  write("same.ogg", setWord(63, 1));
  EXPECT_EQ(AudioClip::load(content_, "same.ogg")->samples().size(), 5512u * 2);
}

// Damaged bytes behind good checksums reach the Vorbis headers' parser; each file must be
// refused or decode, never crash or over-read.
TEST_F(AudioDecode, DamagedHeaderBytesAreRefusedOrDecoded) {
  const std::string ogg = test::fixtureBytes("beep.ogg");
  for (int pageIndex : {0, 1, 2}) {
    for (long at = 0;; at += 7) {
      bool inPage = false;
      const std::string bytes = test::editPages(ogg, [&](int index, ogg_page& page) {
        if (index != pageIndex || at >= page.body_len) return true;
        page.body[at] ^= 0x5a;
        inPage = true;
        return true;
      });
      if (!inPage) break;
      write("damaged.ogg", bytes);
      try {
        const Asset<AudioClip> clip = AudioClip::load(content_, "damaged.ogg");
        EXPECT_GT(clip->sampleRate(), 0) << pageIndex << ":" << at;
      } catch (const ContentError& e) {
        ASSERT_THAT(e.what(), HasSubstr("damaged.ogg")) << pageIndex << ":" << at;
      }
    }
  }
}

// Damaged files that once crashed the game's earlier decoder while the scene loaded.
TEST_F(AudioDecode, OggFilesThatOnceCrashedTheDecoderAreRefused) {
  for (const char* name :
       {"ogg-comment-page-cut-short-stb3674.ogg", "ogg-comment-page-cut-short-stb3676.ogg",
        "ogg-vendor-length-stb3658.ogg"}) {
    SCOPED_TRACE(name);
    write("mx.ogg", test::fixtureBytes(std::string("reliability/") + name));
    EXPECT_THAT(loadError("mx.ogg"), HasSubstr("mx.ogg: not a valid Ogg Vorbis stream"));
  }
}

TEST_F(AudioDecode, EveryTruncationOfAWavIsRefused) {
  const std::string wav = makeWav({.bits = 24, .channels = 2, .frames = 3});
  for (std::size_t n = 0; n < wav.size(); ++n) {
    write("cut.wav", wav.substr(0, n));
    EXPECT_THAT(loadError("cut.wav"), HasSubstr("cut.wav")) << n;
  }
}

// A clip decoded on first use (the browser's) has the samples that decoding at once gives, and
// every damage either stops it at once or, found only in the audio data, leaves it silent with
// the same message naming the file.
TEST_F(AudioDecode, DecodingOnFirstUseGivesTheSameClipOrTheSameError) {
  const std::string ogg = test::fixtureBytes("beep.ogg");
  std::vector<std::pair<std::string, std::string>> cases = {{"intact", ogg}};
  for (std::size_t n = 0; n < ogg.size(); n += 29) cases.push_back({"cut", ogg.substr(0, n)});
  for (std::size_t at = 0; at < ogg.size(); at += 31) {
    std::string bytes = ogg;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    cases.push_back({"flipped", bytes});
  }
  int lateFaults = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [what, bytes] = cases[i];
    std::string error;
    Asset<AudioClip> now;
    try {
      now = AudioClip::decode("late.ogg", bytes);
    } catch (const ContentError& e) {
      error = e.what();
    }
    Asset<AudioClip> later;
    try {
      later = AudioClip::decodeOnFirstUse("late.ogg", bytes);
    } catch (const ContentError& e) {
      EXPECT_EQ(e.what(), error) << what << " " << i;
      continue;
    }
    if (now) {
      EXPECT_EQ(later->sampleRate(), now->sampleRate()) << what << " " << i;
      EXPECT_EQ(later->channels(), now->channels()) << what << " " << i;
      EXPECT_EQ(later->samples(), now->samples()) << what << " " << i;
      EXPECT_EQ(later->decodeError(), "") << what << " " << i;
    } else {
      ++lateFaults;
      EXPECT_TRUE(later->samples().empty()) << what << " " << i;
      EXPECT_EQ(later->decodeError(), error) << what << " " << i;
      EXPECT_THAT(later->decodeError(), HasSubstr("late.ogg"));
      EXPECT_EQ(later->length(), 0.0f);
    }
  }
  EXPECT_GT(lateFaults, 0) << "some damage shows only when the samples are decoded";
  EXPECT_EQ(AudioClip::decodeOnFirstUse("tone.wav", makeWav({}))->samples().size(), 4u);
}

}  // namespace
}  // namespace pa
