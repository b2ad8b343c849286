/*
 * Turns play requests into OpenAL sources and keeps them in a voice list that the other calls
 * search or walk. open() gets a device and a current context before it constructs the backend, so
 * the methods can rely on both. play() asks bufferFor() for the clip's samples and adds a voice;
 * stop() and update() take voices out. The pause flag decides how a new voice starts and holds
 * update() back.
 */
#include "platform/media/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>   // Required for: open()
#include <unistd.h>  // Required for: dup(), dup2(), close()

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/log.h"

namespace pa {
namespace {

// Holds back what the sound libraries print on stderr while they probe for a device (ALSA's
// complaints about a machine without a sound card, OpenAL Soft's own), so that a machine
// without sound gets our one line instead of a dozen.
class QuietStderr {
 public:
  // Flushes first, so that text buffered before the switch still reaches the real stderr. The
  // switch affects the whole process, other threads included.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  // Flushes while stderr still points at /dev/null, so that buffered library text is dropped
  // rather than printed after the restore.
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

// Also cleans up a half-opened device when open() returns early. The order matters: a context must
// not be current when it is destroyed, and a device closes only once its contexts are gone.
struct OpenAlAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open(std::string& why) {
  auto d = std::make_unique<Device>();
  {
    // The inner scope restores stderr as soon as the device call returns.
    QuietStderr quiet;
    d->device = alcOpenDevice(nullptr);
  }
  if (!d->device) {
    why = "no sound device";
    return nullptr;
  }
  d->context = alcCreateContext(d->device, nullptr);
  if (!d->context || !alcMakeContextCurrent(d->context)) {
    why = "the sound device refused a context";
    return nullptr;
  }
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(d)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device)
    : device_(std::move(device)) {}

// Sources go first, because OpenAL refuses to delete a buffer that a source still holds. device_
// is destroyed after this body, so the context is still current here.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  for (const Voice& v : voices_) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
}

unsigned OpenAlAudioBackend::bufferFor(const Asset<AudioClip>& clip) {
  // Buffers of clips that are gone are freed; a new clip may reuse the address.
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // A voice can outlast the last owner of its clip, so each source is asked which buffer it
    // holds.
    const bool inUse = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
      ALint b = 0;
      alGetSourcei(v.source, AL_BUFFER, &b);
      return static_cast<unsigned>(b) == it->second.buffer;
    });
    if (it->second.clip.expired() && !inUse) {
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
  if (auto it = buffers_.find(clip.get()); it != buffers_.end() && !it->second.clip.expired())
    return it->second.buffer;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // The size is in bytes: 1000 samples, counted over both channels, make 2000.
  alBufferData(buffer, format, clip->samples().data(),
               static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)),
               clip->sampleRate());
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

// Returns 0 when nothing was started; real ids count up from 1.
AudioBackend::VoiceId OpenAlAudioBackend::play(const Asset<AudioClip>& clip, float volume,
                                               bool loop) {
  if (!clip || clip->samples().empty() || clip->sampleRate() <= 0 ||
      (clip->channels() != 1 && clip->channels() != 2))
    return 0;
  // Clears any older error, so that the check below speaks for alGenSources alone.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: the sound is dropped
  alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
  // OpenAL rejects a negative gain; a volume of -0.5 becomes 0.
  alSourcef(source, AL_GAIN, std::max(0.0f, volume));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  if (!paused_)
    alSourcePlay(source);
  else
    alSourcePause(source);  // waits for the flag to clear
  const VoiceId id = nextId_++;
  voices_.push_back({id, source});
  return id;
}

// An id that is 0, unknown or already retired is ignored.
void OpenAlAudioBackend::stop(VoiceId voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  alSourceStop(it->source);
  alDeleteSources(1, &it->source);
  voices_.erase(it);
}

// Tells whether the voice is still listed: a paused one counts, and so does a finished one until
// update() retires it.
bool OpenAlAudioBackend::isPlaying(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void OpenAlAudioBackend::setPaused(bool paused) {
  // Playing a source that already plays restarts it, so a repeated call must not reach the loop.
  if (paused == paused_) return;
  paused_ = paused;
  for (const Voice& v : voices_) {
    if (paused)
      alSourcePause(v.source);
    else
      alSourcePlay(v.source);
  }
}

void OpenAlAudioBackend::update(float) {
  if (paused_) return;
  std::erase_if(voices_, [](const Voice& v) {
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // Looping sources do not stop by themselves, so they stay until stop().
    if (state != AL_STOPPED) return false;
    alDeleteSources(1, &v.source);
    return true;
  });
}

// On failure the audio system keeps the backend it already has.
void useDesktopAudio(AudioSystem& audio, Log& log) {
  std::string why;
  if (auto backend = OpenAlAudioBackend::open(why)) {
    audio.setBackend(std::move(backend));
    return;
  }
  log.info("sound is off: " + why + "; the game runs silent");
}

}  // namespace pa
