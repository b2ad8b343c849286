/*
 * Keeps a playback clock that advances by each frame's delta time while playing, then wraps or
 * stops at the clip's end.
 */
#include "platform/media/video.h"

#include "platform/scene/scene_context.h"

namespace pa {

void VideoPlayer::onCreate() {
  if (playOnAwake) Play();
}

void VideoPlayer::onFrame() {
  if (!playing_ || !clip) return;
  time_ += context().deltaTime();
  if (time_ < clip->length()) return;
  // With a zero length the subtraction below would never finish.
  if (isLooping && clip->length() > 0) {
    while (time_ >= clip->length()) time_ -= clip->length();
  } else {
    time_ = clip->length();
    playing_ = false;
  }
}

void VideoPlayer::Play() {
  if (clip) playing_ = true;
}

void VideoPlayer::Pause() {
  playing_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

}  // namespace pa
