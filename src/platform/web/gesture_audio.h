// The browser's sound, opened at the player's first gesture. Browsers let a page sound only
// after a tap, and opening the page's audio context and decoding its music are some of the
// longest work of the start; so until the first gesture this backend only keeps the voices
// asked for (the menu's music), as a suspended context would. At the gesture it opens OpenAL
// on Web Audio (inside the gesture's handler, where a browser lets a context start), and at
// the next frame starts the voices still wanted, from their beginning, as a context resumed
// after the tap does. A clip whose samples turn out to be damaged when they are first decoded
// is reported once, with its file, and stays silent.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/media/audio.h"

namespace pa {

class Log;
class OpenAlAudioBackend;

class GestureAudioBackend final : public AudioBackend {
 public:
  explicit GestureAudioBackend(Log& log);
  ~GestureAudioBackend() override;

  VoiceId play(const Asset<AudioClip>& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setPaused(bool paused) override;
  void update(float gameTime) override;

  // The player's first gesture (and any later one): opens the sound device once; the voices
  // kept until then start at the next update.
  void gesture();

 private:
  struct Waiting {
    VoiceId id;
    Asset<AudioClip> clip;
    float volume;
    bool loop;
  };
  VoiceId start(const Asset<AudioClip>& clip, float volume, bool loop);

  Log& log_;
  std::unique_ptr<OpenAlAudioBackend> device_;
  bool opened_ = false;  // tried to open, whether or not there was a device
  bool paused_ = false;
  std::vector<Waiting> waiting_;         // asked for before the device was open
  std::map<VoiceId, VoiceId> voices_;    // our id -> the device's
  std::set<const AudioClip*> reported_;  // clips whose damage was logged
  VoiceId nextId_ = 1;
};

// The backend that the page's gesture handlers reach (null when there is none).
GestureAudioBackend* pageGestureAudio();

}  // namespace pa
