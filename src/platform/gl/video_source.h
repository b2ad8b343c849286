// Where a video player's pictures come from, as the renderer sees it: the desktop decodes the
// clip's file to the player's time; the browser plays its own copy of the clip and the
// renderer copies the picture on screen.
//
// showAt(seconds, playing) brings the source to the player's state and says whether the
// picture changed; upload(texture) copies the picture into a texture of width x height.
#pragma once

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_video.h"
#else
#include "platform/media/theora/video_frames.h"
#endif

namespace pa {

class VideoClip;

#ifdef __EMSCRIPTEN__
class VideoSource final : public BrowserVideo {
 public:
  using BrowserVideo::BrowserVideo;
};
#else
class VideoSource {
 public:
  explicit VideoSource(const VideoClip& clip) : frames_(clip) {}
  int width() const { return frames_.width(); }
  int height() const { return frames_.height(); }
  bool showAt(double seconds, bool /*playing*/) { return frames_.showAt(seconds); }
  void upload(std::uint32_t texture) const;

 private:
  VideoFrames frames_;
};
#endif

}  // namespace pa
