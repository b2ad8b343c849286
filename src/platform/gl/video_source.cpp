#include "platform/gl/video_source.h"

// In the browser the source is the page's own video element (web/browser_video), which
// copies its picture itself.
#ifndef __EMSCRIPTEN__
#include <GLES2/gl2.h>

namespace pa {

void VideoSource::upload(std::uint32_t texture) const {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frames_.width(), frames_.height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, frames_.rgba().data());
}

}  // namespace pa
#endif
