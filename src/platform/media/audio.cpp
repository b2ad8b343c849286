/*
 * Connects the scene's audio sources to a backend that records playback instead of making sound.
 * An AudioSource fetches the current backend from the media context when it needs it and keeps
 * only voice ids, 0 meaning no voice. The recording backend has no clock of its own: update
 * supplies the game time, which stamps events and ends voices. AudioSystem owns the backend and
 * remembers the paused state, so a replacement takes it over.
 */
#include "platform/media/audio.h"

#include <algorithm>

#include "platform/media/media_context.h"
#include "platform/scene/game_object.h"

namespace pa {

Asset<AudioClip> AudioClip::fromSamples(std::string name, int sampleRate, int channels,
                                        std::vector<std::int16_t> interleaved) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  clip->samples_ = std::move(interleaved);
  return clip;
}

float AudioClip::length() const {
  // Avoids dividing by zero; a voice that plays such a clip without looping ends at the next
  // unpaused update.
  if (sampleRate_ <= 0 || channels_ <= 0) return 0;
  // Interleaved samples are divided by channels first: 88200 samples in 2 channels at 44100 a
  // second last 1 second.
  return static_cast<float>(samples().size() / static_cast<std::size_t>(channels_)) /
         static_cast<float>(sampleRate_);
}

AudioBackend::VoiceId RecordingAudioBackend::play(const Asset<AudioClip>& clip, float, bool loop) {
  if (!clip) return 0;
  const VoiceId id = nextId_++;
  voices_.push_back({id, clip, loop, 0});
  events_.push_back({Event::Kind::Play, now_, clip->name(), id, loop});
  return id;
}

void RecordingAudioBackend::stop(VoiceId voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  // A voice that ended by itself in update is no longer listed, so stopping it records no event.
  if (it == voices_.end()) return;
  events_.push_back({Event::Kind::Stop, now_, it->clip->name(), voice, it->loop});
  voices_.erase(it);
}

bool RecordingAudioBackend::isPlaying(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void RecordingAudioBackend::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  events_.push_back({paused ? Event::Kind::Pause : Event::Kind::Resume, now_, {}, 0, false});
}

void RecordingAudioBackend::update(float gameTime) {
  const float dt = std::max(0.0f, gameTime - now_);
  // The time moves on even while paused, so that a pause is not added to the voices' played time
  // after resuming.
  now_ = gameTime;
  if (paused_) return;
  // A voice that has played its clip through ends; a looping one never does.
  std::erase_if(voices_, [&](Voice& v) {
    v.played += dt;
    return !v.loop && v.played >= v.clip->length();
  });
}

AudioSystem::AudioSystem() : backend_(std::make_unique<RecordingAudioBackend>()) {}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  backend_->setPaused(paused_);
}

void AudioSystem::setPaused(bool paused) {
  paused_ = paused;
  backend_->setPaused(paused);
}

void AudioSource::onCreate() {
  if (playOnAwake) Play();
}

void AudioSource::onDestroy() {
  Stop();
}

void AudioSource::Play() {
  // Ends this source's one-shots as well as its main voice.
  Stop();
  if (clip) voice_ = mediaContext(*this).audio().backend().play(clip, volume, loop);
}

void AudioSource::Stop() {
  auto& backend = mediaContext(*this).audio().backend();
  if (voice_) backend.stop(voice_);
  for (auto v : oneShots_) backend.stop(v);
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return voice_ && mediaContext(*this).audio().backend().isPlaying(voice_);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  auto& backend = mediaContext(*this).audio().backend();
  // Forgets one-shots that have ended, so the list does not grow with every call.
  std::erase_if(oneShots_, [&](auto v) { return !backend.isPlaying(v); });
  oneShots_.push_back(backend.play(oneShot, volume * volumeScale, false));
}

}  // namespace pa
