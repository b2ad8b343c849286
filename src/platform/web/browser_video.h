// A video player's pictures in the browser: the page keeps a muted video element over the
// clip's WebM copy, which is kept at the player's time and state (playing or paused, a seek
// when the two drift apart by more than a few frames) and copied into the player's texture
// whenever it has a picture.
#pragma once

#include <cstdint>

namespace pa {

class VideoClip;

class BrowserVideo {
 public:
  // Throws ContentError naming the clip when the page has no playable copy of it.
  explicit BrowserVideo(const VideoClip& clip);
  ~BrowserVideo();
  BrowserVideo(const BrowserVideo&) = delete;
  BrowserVideo& operator=(const BrowserVideo&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool showAt(double seconds, bool playing);
  void upload(std::uint32_t texture) const;

 private:
  int id_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace pa
