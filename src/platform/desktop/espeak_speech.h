// The desktop's voice: names spoken by espeak-ng, through the game's own sound device.
//
// espeak-ng synthesises a text into samples (in this thread, a few milliseconds for a name);
// they play as a clip on the audio backend, so the pause flag holds speech back as it does any
// sound. A text's clip is kept for the next time it is said. Without voice data or a sound
// device there is no voice: the game shows the names alone and says so once in the log.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/device/speech.h"
#include "platform/media/audio.h"

namespace pa {

class Runtime;

class EspeakSpeech final : public Speech {
 public:
  // espeak-ng with an English voice, or null with the reason in `why`.
  static std::unique_ptr<EspeakSpeech> open(AudioSystem& audio, std::string& why);
  void silence() override;

 protected:
  bool voice(const std::string& text, bool brief) override;

 private:
  EspeakSpeech(AudioSystem& audio, int sampleRate) : audio_(audio), sampleRate_(sampleRate) {}
  Asset<AudioClip> synthesise(const std::string& text, bool brief);

  static constexpr std::size_t kClipsKept = 64;
  AudioSystem& audio_;
  int sampleRate_;
  AudioBackend::VoiceId speaking_ = 0;
  std::map<std::pair<std::string, bool>, Asset<AudioClip>> clips_;
};

// The runtime's speech for a window: espeak-ng over the sound device when both are there, else
// the silent speech, with one log line saying that names are shown as text alone.
void useDesktopSpeech(Runtime& runtime);

}  // namespace pa
