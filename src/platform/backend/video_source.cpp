/*
 * Overwrites a texture with the current decoded frame; its storage must already be allocated, and
 * it stays bound afterwards.
 */
#include "platform/backend/video_source.h"

#include <GLES2/gl2.h>

namespace pa {

void VideoSource::upload(std::uint32_t texture) const {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frames_.width(), frames_.height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, frames_.rgba().data());
}

}  // namespace pa
