// Decoding sound files of the content folder into clips of interleaved 16-bit samples: Ogg
// Vorbis through stb_vorbis, WAV through a RIFF chunk reader that checks every size against the
// file, so that a malformed file is a ContentError and never a read past its end.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Only the memory pull API is used; the implementation is compiled at the end of this file so
// that its macros do not reach the code above it.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>
#undef STB_VORBIS_HEADER_ONLY

#include <ogg/ogg.h>

#include "platform/media/audio.h"
#include "platform/scene/content_loader.h"

namespace pa {
namespace {

std::string vorbisErrorText(int error) {
  switch (error) {
    case VORBIS_outofmem:
      return "out of memory";
    case VORBIS_feature_not_supported:
      return "uses an unsupported Vorbis feature (floor type 0)";
    case VORBIS_too_many_channels:
      return "has more channels than the decoder supports";
    case VORBIS_unexpected_eof:
      return "is truncated";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
      return "has a corrupt Vorbis stream";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_stream_structure_version:
    case VORBIS_continued_packet_flag_invalid:
    case VORBIS_incorrect_stream_serial_number:
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
    case VORBIS_cant_find_last_page:
      return "has a corrupt Ogg page structure";
    case VORBIS_ogg_skeleton_not_supported:
      return "holds an Ogg skeleton stream, which is not supported";
    default:
      return "could not be decoded (error " + std::to_string(error) + ")";
  }
}

// A float sample, clamped to -1..1, as a 16-bit one.
std::int16_t toInt16(double v) {
  if (!(v == v)) return 0;  // NaN
  v = std::clamp(v, -1.0, 1.0);
  return static_cast<std::int16_t>(std::lround(v * 32767.0));
}

struct Decoded {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;
};

// The comment header's lengths, checked against its packet: stb_vorbis allocates and loops over
// them as they stand, so a damaged length means gigabytes or a write past a short allocation.
bool commentHeaderFits(const ogg_packet& p) {
  const auto* d = p.packet;
  const auto size = static_cast<std::size_t>(p.bytes);
  if (size < 7 || d[0] != 3 || std::memcmp(d + 1, "vorbis", 6) != 0)
    return true;  // not a comment header; stb_vorbis refuses it itself
  std::size_t pos = 7;
  const auto length = [&](std::uint32_t& out) {
    if (size - pos < 4) return false;
    out = static_cast<std::uint32_t>(d[pos]) | static_cast<std::uint32_t>(d[pos + 1]) << 8 |
          static_cast<std::uint32_t>(d[pos + 2]) << 16 |
          static_cast<std::uint32_t>(d[pos + 3]) << 24;
    pos += 4;
    return true;
  };
  std::uint32_t vendor = 0, count = 0;
  if (!length(vendor) || vendor > size - pos) return false;
  pos += vendor;
  if (!length(count)) return false;
  // Each comment takes at least its 4-byte length, so this loop ends within the packet.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t n = 0;
    if (!length(n) || n > size - pos) return false;
    pos += n;
  }
  return true;
}

// Checks the Ogg framing with libogg before stb_vorbis, which trusts it: every page must carry
// its right checksum (stb_vorbis does not look), and the first stream's comment header must fit
// its packet.
void checkOggFraming(const std::string& file, const std::string& bytes) {
  struct Sync {
    ogg_sync_state s;
    Sync() { ogg_sync_init(&s); }
    ~Sync() { ogg_sync_clear(&s); }
  } sync;
  struct Stream {
    ogg_stream_state s;
    bool open = false;
    ~Stream() {
      if (open) ogg_stream_clear(&s);
    }
  } stream;
  char* buffer = ogg_sync_buffer(&sync.s, static_cast<long>(bytes.size()));
  if (!buffer) throw ContentError(file + ": not a valid Ogg Vorbis stream: out of memory");
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync.s, static_cast<long>(bytes.size()));
  int packets = 0;  // of the first stream seen so far, up to the comment header
  ogg_page page;
  for (;;) {
    const int r = ogg_sync_pageout(&sync.s, &page);
    if (r == 0) break;  // the end, or a page cut short, which the decoder reports
    if (r < 0)
      throw ContentError(file +
                         ": not a valid Ogg Vorbis stream: the file has a damaged Ogg page "
                         "(wrong checksum or framing)");
    if (!stream.open) {
      ogg_stream_init(&stream.s, ogg_page_serialno(&page));
      stream.open = true;
    }
    if (packets >= 2 || ogg_page_serialno(&page) != stream.s.serialno) continue;
    if (ogg_stream_pagein(&stream.s, &page) != 0) continue;
    ogg_packet packet;
    while (packets < 2 && ogg_stream_packetout(&stream.s, &packet) == 1) {
      if (packets == 1 && !commentHeaderFits(packet))
        throw ContentError(file +
                           ": not a valid Ogg Vorbis stream: the comment header's lengths "
                           "exceed its packet");
      ++packets;
    }
  }
}

constexpr int kFirstArenaBytes = 512 << 10;  // a real stream's setup takes 150 to 250 KiB
constexpr int kMaxArenaBytes = 16 << 20;

Decoded decodeVorbis(const std::string& file, const std::string& bytes) {
  const auto fail = [&](const std::string& what) -> ContentError {
    return ContentError(file + ": not a valid Ogg Vorbis stream: " + what);
  };
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw fail("the file is too large");
  checkOggFraming(file, bytes);
  // stb_vorbis works inside memory of ours: its error paths leak what they would have taken
  // from malloc, and a damaged header may ask for gigabytes. The arena grows on demand, up to a
  // bound far above what a real stream's setup needs.
  std::unique_ptr<char[]> arena;
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis(nullptr, stb_vorbis_close);
  int error = 0;
  for (int size = kFirstArenaBytes;; size *= 2) {
    arena.reset(new char[static_cast<std::size_t>(size)]);  // uninitialised, as stb_vorbis expects
    const stb_vorbis_alloc alloc{arena.get(), size};
    vorbis.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &error, &alloc));
    if (vorbis || error != VORBIS_outofmem || size >= kMaxArenaBytes) break;
  }
  if (!vorbis) throw fail("the file " + vorbisErrorText(error));

  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels <= 0) throw ContentError(file + ": the stream has no channels");
  if (info.sample_rate == 0 || info.sample_rate > static_cast<unsigned>(INT_MAX))
    throw ContentError(file + ": the stream has no usable sample rate");

  Decoded d;
  d.channels = info.channels;
  d.sampleRate = static_cast<int>(info.sample_rate);
  // Floats, converted here: stb_vorbis's own 16-bit conversion overflows a signed integer on
  // the out-of-range values that damaged data decodes to.
  std::vector<float> buffer(4096 * static_cast<std::size_t>(d.channels));
  for (;;) {
    const int frames = stb_vorbis_get_samples_float_interleaved(
        vorbis.get(), d.channels, buffer.data(), static_cast<int>(buffer.size()));
    if (frames <= 0) break;
    const auto count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(d.channels);
    for (std::size_t i = 0; i < count; ++i) d.samples.push_back(toInt16(buffer[i]));
  }
  // The end of the data is reported as an unexpected end only when a packet was cut short.
  if (const int e = stb_vorbis_get_error(vorbis.get()); e != VORBIS__no_error)
    throw fail("the audio data " + vorbisErrorText(e));
  if (d.samples.empty()) throw ContentError(file + ": the stream holds no samples");
  return d;
}

// Little-endian reads; callers have checked that the bytes are there.
std::uint16_t u16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Bytes 2..15 of the sub-format GUID of an extensible fmt chunk; bytes 0..1 are the format tag.
constexpr unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

Decoded decodeWav(const std::string& file, const std::string& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    throw ContentError(file + ": not a valid WAV file (no RIFF/WAVE header)");

  struct Format {
    std::uint16_t tag, channels, blockAlign, bits;
    std::uint32_t rate;
  };
  std::optional<Format> fmt;
  std::optional<std::pair<std::size_t, std::size_t>> samples;  // offset and size of "data"

  // The RIFF size field is often wrong in the wild; the file's own length bounds the chunks.
  std::size_t pos = 12;
  while (pos < size) {
    if (size - pos < 8)
      throw ContentError(file + ": truncated WAV chunk header at byte " + std::to_string(pos));
    const std::string id(bytes, pos, 4);
    const std::size_t chunkSize = u32(data + pos + 4);
    const std::size_t body = pos + 8;
    if (chunkSize > size - body)
      throw ContentError(file + ": truncated WAV file: the \"" + id + "\" chunk claims " +
                         std::to_string(chunkSize) + " bytes but only " +
                         std::to_string(size - body) + " remain");
    if (id == "fmt ") {
      if (fmt) throw ContentError(file + ": the WAV file has two fmt chunks");
      if (chunkSize < 16)
        throw ContentError(file + ": the WAV fmt chunk is too short (" + std::to_string(chunkSize) +
                           " bytes)");
      const unsigned char* f = data + body;
      Format v{u16(f), u16(f + 2), u16(f + 12), u16(f + 14), u32(f + 4)};
      if (v.tag == kFormatExtensible) {
        if (chunkSize < 40 || std::memcmp(f + 26, kGuidTail, sizeof kGuidTail) != 0)
          throw ContentError(file + ": unsupported WAV sample format (unknown extensible format)");
        v.tag = u16(f + 24);
      }
      fmt = v;
    } else if (id == "data") {
      if (samples) throw ContentError(file + ": the WAV file has two data chunks");
      samples.emplace(body, chunkSize);
    }
    // Chunks are padded to an even size; a missing final pad byte is harmless.
    pos = body + chunkSize + (chunkSize & 1);
  }
  if (!fmt) throw ContentError(file + ": not a valid WAV file (no fmt chunk)");
  if (!samples) throw ContentError(file + ": not a valid WAV file (no data chunk)");

  const Format& f = *fmt;
  const bool pcm =
      f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool flt = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcm && !flt)
    throw ContentError(file + ": unsupported WAV sample format (format " + std::to_string(f.tag) +
                       ", " + std::to_string(f.bits) + " bits); use 8/16/24/32-bit PCM or " +
                       "32/64-bit float");
  if (f.channels == 0) throw ContentError(file + ": the WAV file has zero channels");
  if (f.rate == 0 || f.rate > static_cast<std::uint32_t>(INT_MAX))
    throw ContentError(file + ": the WAV file has an invalid sample rate (" +
                       std::to_string(f.rate) + ")");
  const std::size_t bytesPerSample = f.bits / 8;
  const std::size_t frameBytes = bytesPerSample * f.channels;
  if (f.blockAlign != frameBytes)
    throw ContentError(file + ": the WAV block alignment (" + std::to_string(f.blockAlign) +
                       ") does not match " + std::to_string(f.channels) + " channels of " +
                       std::to_string(f.bits) + " bits");
  const auto [offset, length] = *samples;
  if (length % frameBytes != 0)
    throw ContentError(file + ": truncated WAV data: " + std::to_string(length) +
                       " bytes is not a whole number of " + std::to_string(frameBytes) +
                       "-byte frames");
  if (length == 0) throw ContentError(file + ": the WAV file holds no samples");

  Decoded d;
  d.channels = f.channels;
  d.sampleRate = static_cast<int>(f.rate);
  const std::size_t count = length / bytesPerSample;
  d.samples.resize(count);
  const unsigned char* p = data + offset;
  for (std::size_t i = 0; i < count; ++i, p += bytesPerSample) {
    std::int16_t& out = d.samples[i];
    if (flt && f.bits == 32) {
      float v;
      std::memcpy(&v, p, 4);  // the file is little-endian, like every target of the game
      out = toInt16(v);
    } else if (flt) {
      double v;
      std::memcpy(&v, p, 8);
      out = toInt16(v);
    } else if (f.bits == 8) {
      out = static_cast<std::int16_t>((p[0] - 128) * 256);  // 8-bit WAV is unsigned
    } else {
      // Keep the top 16 bits of a signed little-endian sample.
      out = static_cast<std::int16_t>(u16(p + bytesPerSample - 2));
    }
  }
  return d;
}

std::string lowerExtension(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

Asset<AudioClip> AudioClip::load(ContentLoader& content, const std::string& file) {
  const std::filesystem::path path = content.resolve(file, file);
  const std::string ext = lowerExtension(path);
  if (ext != ".ogg" && ext != ".wav")
    throw ContentError(file + ": unknown sound file extension \"" + path.extension().string() +
                       "\"; use .ogg (Ogg Vorbis) or .wav");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw ContentError(file + ": no such sound file (" + path.string() + ")");
  const std::string bytes = content.readText(file, file);
  if (bytes.empty()) throw ContentError(file + ": the sound file is empty");

  Decoded d = ext == ".ogg" ? decodeVorbis(file, bytes) : decodeWav(file, bytes);
  return fromSamples(file, d.sampleRate, d.channels, std::move(d.samples));
}

}  // namespace pa

// stb_vorbis's implementation; it is third-party C code, so its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop
