// Sound: decoded audio clips, audio sources on scene objects, and the audio system with the
// global pause flag.
//
// The audio system owns a backend: the headless one plays nothing and records what was played
// and when, so tests can check it; the desktop one plays through the sound device. The pause
// flag pauses every voice, the background music included; it is clear when the program starts
// and is never stored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace pa {

class AudioClip {
 public:
  // Decodes an Ogg Vorbis (.ogg) or WAV (.wav) file of the content folder; throws ContentError.
  static Asset<AudioClip> load(ContentLoader& content, const std::string& file);
  // Decodes a sound file's bytes, Ogg Vorbis or WAV by the extension of `file`, which names the
  // clip and its messages; throws ContentError.
  static Asset<AudioClip> decode(const std::string& file, const std::string& bytes);
  // Checks an Ogg Vorbis file's headers now (a WAV file is decoded at once) and decodes its
  // samples when they are first asked for; a fault found only then leaves the clip silent,
  // with the reason in decodeError(). Throws ContentError for a fault in the headers.
  static Asset<AudioClip> decodeOnFirstUse(const std::string& file, std::string bytes);
  // A clip from interleaved 16-bit samples (for tests and generated sounds).
  static Asset<AudioClip> fromSamples(std::string name, int sampleRate, int channels,
                                      std::vector<std::int16_t> interleaved);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Decodes the samples of a clip whose decoding was put off, on the first call.
  const std::vector<std::int16_t>& samples() const;
  // "<file>: ..." when the samples, decoded on first use, turned out to be damaged.
  const std::string& decodeError() const { return decodeError_; }
  // Seconds.
  float length() const;

 private:
  std::string name_;
  int sampleRate_ = 0;
  int channels_ = 0;
  // One thread uses a clip; a clip decoded on first use fills these on that use.
  mutable std::vector<std::int16_t> samples_;
  mutable std::string encoded_;  // the file's bytes, until they are decoded
  mutable std::string decodeError_;
};

// Plays clips as voices. All calls come from the main thread.
class AudioBackend {
 public:
  using VoiceId = std::uint64_t;
  virtual ~AudioBackend() = default;
  virtual VoiceId play(const Asset<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  // The global pause flag: paused voices keep their place and resume when it clears.
  virtual void setPaused(bool paused) = 0;
  // Once a frame, with the game time: voices that have reached their end stop.
  virtual void update(float gameTime) = 0;
};

// The headless backend: silent, with a record of every play and stop.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Event {
    enum class Kind { Play, Stop, Pause, Resume };
    Kind kind;
    float time = 0;    // game time
    std::string clip;  // the clip's name; empty for pause and resume
    VoiceId voice = 0;
    bool loop = false;
  };

  VoiceId play(const Asset<AudioClip>& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setPaused(bool paused) override;
  void update(float gameTime) override;

  const std::vector<Event>& events() const { return events_; }
  bool paused() const { return paused_; }

 private:
  struct Voice {
    VoiceId id;
    Asset<AudioClip> clip;
    bool loop;
    float played = 0;  // seconds of the clip heard so far
  };
  std::vector<Voice> voices_;
  std::vector<Event> events_;
  VoiceId nextId_ = 1;
  float now_ = 0;
  bool paused_ = false;
};

class AudioSystem {
 public:
  AudioSystem();  // with the recording backend
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The recording backend when that is the one in use, else null.
  RecordingAudioBackend* recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
  }

  bool paused() const { return paused_; }
  void setPaused(bool paused);

 private:
  std::unique_ptr<AudioBackend> backend_;
  bool paused_ = false;
};

// Plays a clip from a scene object: its own clip (Play, optionally when created, optionally
// looping) and one-shot clips that overlap it.
class AudioSource : public Component {
 public:
  Asset<AudioClip> clip;
  bool playOnAwake = false;
  bool loop = false;
  float volume = 1;

  void onCreate() override;
  void onDestroy() override;

  void Play();
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);

 private:
  AudioBackend::VoiceId voice_ = 0;
  std::vector<AudioBackend::VoiceId> oneShots_;
};

}  // namespace pa
