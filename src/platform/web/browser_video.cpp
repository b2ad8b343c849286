#include "platform/web/browser_video.h"

#include <emscripten/emscripten.h>

#include "platform/media/video.h"
#include "platform/scene/content_loader.h"

namespace pa {
namespace {

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
// A new element over the clip's copy: its id, or 0 when the page has none.
EM_JS(int, pa_video_open, (const char* file),
      { return Module.page.videoOpen(UTF8ToString(file)); });
EM_JS(void, pa_video_close, (int id), { Module.page.videoClose(id); });
EM_JS(int, pa_video_show, (int id, double seconds, int playing),
      { return Module.page.videoShow(id, seconds, playing !== 0) ? 1 : 0; });
EM_JS(void, pa_video_upload, (int id, int texture), {
  const video = Module.page.videoElement(id);
  if (!video || video.readyState < 2) return;  // no picture yet: the texture stays as it is
  GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, video);
  video.copiedTime = video.currentTime;  // a paused picture is copied once
});
// clang-format on

}  // namespace

BrowserVideo::BrowserVideo(const VideoClip& clip)
    : id_(pa_video_open(clip.name().c_str())), width_(clip.width()), height_(clip.height()) {
  if (!id_) throw ContentError(clip.name() + ": the page has no playable copy of this clip");
}

BrowserVideo::~BrowserVideo() {
  pa_video_close(id_);
}

bool BrowserVideo::showAt(double seconds, bool playing) {
  return pa_video_show(id_, seconds, playing ? 1 : 0) != 0;
}

void BrowserVideo::upload(std::uint32_t texture) const {
  pa_video_upload(id_, static_cast<int>(texture));
}

}  // namespace pa
