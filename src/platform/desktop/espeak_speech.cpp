/*
 * Turns a text into 16-bit samples with espeak-ng, wraps them in a one-channel clip and plays that
 * on the game's audio backend. open() sets up the engine, the voice and the callback that the rest
 * relies on. voice() looks for a kept clip first and calls synthesise() when there is none; the
 * samples arrive through collect(). The id in speaking_ lets the next text or silence() cut off
 * the current one.
 */
#include "platform/desktop/espeak_speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <vector>

#include "platform/runtime/runtime.h"

namespace pa {

namespace {

constexpr int kRate = 160, kBriefRate = 230;  // words a minute: a name, and a name at a snap

// Collects the samples of one text; espeak-ng hands them over in pieces.
int collect(short* samples, int count, espeak_EVENT* events) {
  // The user data is the vector that synthesise() handed to espeak_Synth. espeak-ng marks the end
  // of a text with null samples, which add nothing.
  if (samples && count > 0 && events && events->user_data) {
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    out->insert(out->end(), samples, samples + count);
  }
  // Zero lets the synthesis go on; one would abort it.
  return 0;
}

}  // namespace

std::unique_ptr<EspeakSpeech> EspeakSpeech::open(AudioSystem& audio, std::string& why) {
  if (audio.recording()) {
    why = "no sound device";
    return nullptr;
  }
  // espeak-ng is one engine per process: it is set up once and kept.
  static const int sampleRate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  // The static keeps a failed result too, so later calls end here without a second attempt.
  if (sampleRate <= 0) {
    why = "espeak-ng found no voice data";
    return nullptr;
  }
  if (espeak_SetVoiceByName("en") != EE_OK) {
    why = "espeak-ng has no English voice";
    return nullptr;
  }
  espeak_SetSynthCallback(collect);
  return std::unique_ptr<EspeakSpeech>(new EspeakSpeech(audio, sampleRate));
}

Asset<AudioClip> EspeakSpeech::synthesise(const std::string& text, bool brief) {
  std::vector<std::int16_t> samples;
  espeak_SetParameter(espeakRATE, brief ? kBriefRate : kRate, 0);
  // The size counts the terminating zero. Synchronous output fills the local vector before this
  // call returns.
  const espeak_ERROR e = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                      espeakCHARS_UTF8, nullptr, &samples);
  if (e != EE_OK || samples.empty()) return nullptr;
  return AudioClip::fromSamples("speech: " + text, sampleRate_, 1, std::move(samples));
}

bool EspeakSpeech::voice(const std::string& text, bool brief) {
  auto& clip = clips_[{text, brief}];
  if (!clip) {
    // The new empty entry is already counted, so the 65th text empties the map. That destroys the
    // entry `clip` refers to, hence the fresh lookup by calling voice() again.
    if (clips_.size() > kClipsKept) {
      clips_.clear();
      return voice(text, brief);
    }
    clip = synthesise(text, brief);
  }
  // A failed synthesis leaves a null entry behind, so the same text is tried again next time.
  if (!clip) return false;
  AudioBackend& backend = audio_.backend();
  if (speaking_ && backend.isPlaying(speaking_)) backend.stop(speaking_);
  speaking_ = backend.play(clip, 1.0f, false);
  return true;
}

void EspeakSpeech::silence() {
  AudioBackend& backend = audio_.backend();
  if (speaking_ && backend.isPlaying(speaking_)) backend.stop(speaking_);
  speaking_ = 0;
}

void useDesktopSpeech(Runtime& runtime) {
  std::string why;
  if (auto speech = EspeakSpeech::open(runtime.audio(), why)) {
    runtime.setSpeech(std::move(speech));
    return;
  }
  runtime.log().info("Speech: " + why + "; piece names are shown as text only");
}

}  // namespace pa
