/*
 * Creates a colour texture and a framebuffer around it, and deletes both with the object. bind()
 * and unbind() switch the drawing target; unbind() goes to framebuffer 0, not to whatever was
 * bound before, and so does the constructor.
 */
#include "platform/desktop/offscreen_target.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace pa {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  GLuint t = 0, f = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &f);
  glBindFramebuffer(GL_FRAMEBUFFER, f);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t, 0);
  texture_ = t;
  framebuffer_ = f;
  // The check looks at the bound framebuffer, so it has to come before the unbinding.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run for an object whose constructor throws, so both names are freed
    // here.
    glDeleteFramebuffers(1, &f);
    glDeleteTextures(1, &t);
    throw std::runtime_error("cannot draw offscreen at " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
}

OffscreenTarget::~OffscreenTarget() {
  GLuint f = framebuffer_, t = texture_;
  glDeleteFramebuffers(1, &f);
  glDeleteTextures(1, &t);
}

void OffscreenTarget::bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void OffscreenTarget::unbind() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace pa
