/*
 * Holds back sounds until the page's first gesture, then passes them to an OpenAL device. Callers
 * get ids from this class, and a sound keeps its id as it moves from the waiting queue to the map
 * of device voices. The gesture only opens the device; the next update starts the queue, so update
 * must keep running for held sounds to be heard.
 */
#include "platform/web/gesture_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/media/openal_audio.h"

namespace pa {
namespace {

GestureAudioBackend* gPageAudio = nullptr;

}  // namespace

GestureAudioBackend* pageGestureAudio() {
  return gPageAudio;
}

GestureAudioBackend::GestureAudioBackend(Log& log) : log_(log) {
  gPageAudio = this;
}

GestureAudioBackend::~GestureAudioBackend() {
  if (gPageAudio == this) gPageAudio = nullptr;
}

void GestureAudioBackend::gesture() {
  if (opened_) return;
  // Set before the attempt, so a failed open is not tried again at later gestures.
  opened_ = true;
  std::string why;
  device_ = OpenAlAudioBackend::open(why);
  if (!device_) {
    log_.info("sound is off: " + why + "; the game runs silent");
    waiting_.clear();
    return;
  }
  // Applies a pause asked for while there was no device to take it.
  device_->setPaused(paused_);
}

AudioBackend::VoiceId GestureAudioBackend::start(const Asset<AudioClip>& clip, float volume,
                                                 bool loop) {
  const VoiceId voice = device_->play(clip, volume, loop);
  // The insert succeeds once per clip, so a damaged clip that is played repeatedly logs one error.
  if (!voice && clip && !clip->decodeError().empty() && reported_.insert(clip.get()).second)
    log_.error(clip->decodeError() + "; the sound is not played");
  return voice;
}

AudioBackend::VoiceId GestureAudioBackend::play(const Asset<AudioClip>& clip, float volume,
                                                bool loop) {
  if (!clip) return 0;
  if (opened_ && !device_) return 0;  // no sound device: silent
  const VoiceId id = nextId_++;
  // Between the gesture and the next update the device is open but the queue is not yet started;
  // new sounds join its end and so start in the order asked.
  if (!device_ || !waiting_.empty()) {
    waiting_.push_back({id, clip, volume, loop});
    return id;
  }
  const VoiceId voice = start(clip, volume, loop);
  if (!voice) return 0;
  voices_[id] = voice;
  return id;
}

void GestureAudioBackend::stop(VoiceId voice) {
  std::erase_if(waiting_, [&](const Waiting& w) { return w.id == voice; });
  if (auto it = voices_.find(voice); it != voices_.end()) {
    // The map gains entries only once the device is open, so the device exists here.
    device_->stop(it->second);
    voices_.erase(it);
  }
}

bool GestureAudioBackend::isPlaying(VoiceId voice) const {
  if (std::any_of(waiting_.begin(), waiting_.end(),
                  [&](const Waiting& w) { return w.id == voice; }))
    return true;  // held back, as in a suspended context
  const auto it = voices_.find(voice);
  return it != voices_.end() && device_->isPlaying(it->second);
}

void GestureAudioBackend::setPaused(bool paused) {
  paused_ = paused;
  if (device_) device_->setPaused(paused);
}

void GestureAudioBackend::update(float gameTime) {
  if (!device_) return;
  // The voices asked for before the gesture: decoded now, in a frame, not in the handler.
  for (const Waiting& w : std::exchange(waiting_, {}))
    if (const VoiceId voice = start(w.clip, w.volume, w.loop)) voices_[w.id] = voice;
  device_->update(gameTime);
  // Drops ended voices, so the map does not grow with each sound played.
  std::erase_if(voices_, [&](const auto& v) { return !device_->isPlaying(v.second); });
}

}  // namespace pa

// The page calls this from its gesture handlers (touchend, pointerup, click, keydown).
extern "C" EMSCRIPTEN_KEEPALIVE void pa_sound_gesture() {
  if (pa::GestureAudioBackend* audio = pa::pageGestureAudio()) audio->gesture();
}
