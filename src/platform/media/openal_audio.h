// The desktop's sound: an AudioBackend that plays voices through OpenAL Soft.
//
// Each voice is an OpenAL source over the clip's buffer (one buffer per clip, made on its first
// play). The pause flag pauses every source in place and resumes them together; a voice started
// while the flag is set waits, paused, until it clears. A voice that has played to its end is
// retired at the next update. Volume is the source's gain.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/audio.h"

namespace pa {

class Log;

class OpenAlAudioBackend final : public AudioBackend {
 public:
  // Opens the default sound device; null when there is none or it cannot be used, with the
  // reason in `why`.
  static std::unique_ptr<OpenAlAudioBackend> open(std::string& why);
  ~OpenAlAudioBackend() override;

  VoiceId play(const Asset<AudioClip>& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setPaused(bool paused) override;
  void update(float gameTime) override;

  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Device;
  explicit OpenAlAudioBackend(std::unique_ptr<Device> device);
  unsigned bufferFor(const Asset<AudioClip>& clip);

  struct Voice {
    VoiceId id;
    unsigned source;
  };
  struct ClipBuffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned buffer;
  };
  std::unique_ptr<Device> device_;
  std::map<const AudioClip*, ClipBuffer> buffers_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  bool paused_ = false;
};

// The audio system's backend for a window: OpenAL when a sound device opens, else the silent
// recording backend, with one log line saying so.
void useDesktopAudio(AudioSystem& audio, Log& log);

}  // namespace pa
