// Decoding sound files of the content folder into clips of interleaved 16-bit samples: Ogg
// Vorbis through libvorbisfile, WAV through a RIFF chunk reader that checks every size against the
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

#include <vorbis/vorbisfile.h>

#include "platform/core/whole_file.h"
#include "platform/media/audio.h"
#include "platform/scene/content_loader.h"

namespace pa {
namespace {

std::string vorbisErrorText(int error) {
  switch (error) {
    case OV_ENOTVORBIS:
      return "holds no Vorbis audio";
    case OV_EBADHEADER:
      return "has a damaged Vorbis header";
    case OV_EVERSION:
      return "has an unknown Vorbis version";
    case OV_EREAD:
    case OV_EFAULT:
      return "could not be read";
    case OV_EBADLINK:
    case OV_EBADPACKET:
    case OV_EINVAL:
      return "has a corrupt Vorbis stream";
    case OV_HOLE:
      return "has a damaged or missing Ogg page";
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

// Ten minutes of 48 kHz stereo and more: a tiny damaged file may claim hours of sound.
constexpr std::size_t kMaxSamples = std::size_t{1} << 26;

// The file's bytes as the stream that libvorbisfile reads and seeks in.
struct MemoryStream {
  const std::string& bytes;
  std::size_t pos = 0;

  static std::size_t read(void* out, std::size_t size, std::size_t count, void* self) {
    auto& m = *static_cast<MemoryStream*>(self);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (m.bytes.size() - m.pos) / size);
    std::memcpy(out, m.bytes.data() + m.pos, n * size);
    m.pos += n * size;
    return n;
  }
  static int seek(void* self, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<MemoryStream*>(self);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.pos)
                                                  : static_cast<ogg_int64_t>(m.bytes.size());
    if (offset < -base || offset > static_cast<ogg_int64_t>(m.bytes.size()) - base) return -1;
    m.pos = static_cast<std::size_t>(base + offset);
    return 0;
  }
  static long tell(void* self) { return static_cast<long>(static_cast<MemoryStream*>(self)->pos); }
};

// An opened Ogg Vorbis stream whose headers have been checked: libvorbisfile, the reference
// decoder, which checks every page's framing and checksum itself.
class VorbisReader {
 public:
  VorbisReader(const std::string& file, const std::string& bytes) : file_(file), stream_{bytes} {
    const ov_callbacks callbacks{&MemoryStream::read, &MemoryStream::seek, nullptr,
                                 &MemoryStream::tell};
    if (const int rc = ov_open_callbacks(&stream_, &vf_, nullptr, 0, callbacks); rc < 0)
      throw fail("the file " + vorbisErrorText(rc));
    info_ = ov_info(&vf_, -1);
    if (!info_ || info_->channels <= 0) {
      ov_clear(&vf_);
      throw ContentError(file + ": the stream has no channels");
    }
    if (info_->rate <= 0 || info_->rate > INT_MAX) {
      ov_clear(&vf_);
      throw ContentError(file + ": the stream has no usable sample rate");
    }
  }
  ~VorbisReader() { ov_clear(&vf_); }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  int channels() const { return info_->channels; }
  int sampleRate() const { return static_cast<int>(info_->rate); }
  OggVorbis_File* file() { return &vf_; }
  ContentError fail(const std::string& what) const {
    return ContentError(file_ + ": not a valid Ogg Vorbis stream: " + what);
  }

 private:
  const std::string& file_;
  MemoryStream stream_;
  OggVorbis_File vf_;
  const vorbis_info* info_ = nullptr;
};

Decoded decodeVorbis(const std::string& file, const std::string& bytes) {
  VorbisReader reader(file, bytes);
  OggVorbis_File& vf = *reader.file();
  const auto fail = [&](const std::string& what) { return reader.fail(what); };

  Decoded d;
  d.channels = reader.channels();
  d.sampleRate = reader.sampleRate();
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    const long frames = ov_read_float(&vf, &pcm, 4096, &link);
    if (frames == 0) break;
    if (frames < 0) throw fail("the audio data " + vorbisErrorText(static_cast<int>(frames)));
    // A chained file whose later part has another layout cannot be one clip.
    const vorbis_info* part = ov_info(&vf, link);
    if (!part || part->channels != d.channels || part->rate != d.sampleRate)
      throw fail("its parts differ in channels or sample rate");
    if (d.samples.size() + static_cast<std::size_t>(frames) * d.channels > kMaxSamples)
      throw ContentError(file + ": the sound is too long (over " + std::to_string(kMaxSamples) +
                         " samples)");
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < d.channels; ++c) d.samples.push_back(toInt16(pcm[c][i]));
  }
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
  if (const std::string ext = lowerExtension(path); ext != ".ogg" && ext != ".wav")
    throw ContentError(file + ": unknown sound file extension \"" + path.extension().string() +
                       "\"; use .ogg (Ogg Vorbis) or .wav");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw ContentError(file + ": " + notAFile(path, "sound"));
#ifdef __EMSCRIPTEN__
  // The browser's only thread would decode sound at start-up that no one can hear before the
  // first tap: the samples wait until a voice first plays the clip.
  return decodeOnFirstUse(file, content.readText(file, file));
#else
  return decode(file, content.readText(file, file));
#endif
}

Asset<AudioClip> AudioClip::decode(const std::string& file, const std::string& bytes) {
  const std::string ext = lowerExtension(file);
  if (ext != ".ogg" && ext != ".wav")
    throw ContentError(file + ": unknown sound file extension; use .ogg (Ogg Vorbis) or .wav");
  if (bytes.empty()) throw ContentError(file + ": the sound file is empty");
  Decoded d = ext == ".ogg" ? decodeVorbis(file, bytes) : decodeWav(file, bytes);
  return fromSamples(file, d.sampleRate, d.channels, std::move(d.samples));
}

Asset<AudioClip> AudioClip::decodeOnFirstUse(const std::string& file, std::string bytes) {
  const std::string ext = lowerExtension(file);
  if (ext != ".ogg") return decode(file, bytes);  // WAV samples are a copy away
  if (bytes.empty()) throw ContentError(file + ": the sound file is empty");
  auto clip = std::make_shared<AudioClip>();
  {
    const VorbisReader reader(file, bytes);
    clip->sampleRate_ = reader.sampleRate();
    clip->channels_ = reader.channels();
  }
  clip->name_ = file;
  clip->encoded_ = std::move(bytes);
  return clip;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
  if (!encoded_.empty()) {
    const std::string bytes = std::move(encoded_);
    encoded_.clear();
    try {
      Decoded d = decodeVorbis(name_, bytes);
      samples_ = std::move(d.samples);
    } catch (const ContentError& e) {
      decodeError_ = e.what();
    }
  }
  return samples_;
}

}  // namespace pa
