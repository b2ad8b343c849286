/*
 * Keeps a copy of the GL buffer's bytes in held_, so that each update can be compared with what
 * the buffer holds and write only the difference.
 */
#include "platform/gl/retained_buffer.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "platform/render/buffer_update.h"

namespace pa {

RetainedBuffer::RetainedBuffer(Holds holds)
    : target_(holds == kVertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
  GLuint b = 0;
  glGenBuffers(1, &b);
  name_ = b;
}

RetainedBuffer::~RetainedBuffer() {
  GLuint b = name_;
  glDeleteBuffers(1, &b);
}

void RetainedBuffer::bind() const {
  glBindBuffer(target_, name_);
}

std::size_t RetainedBuffer::update(const void* data, std::size_t bytes) {
  // Bound first, so the buffer is ready to draw from even when nothing is written.
  glBindBuffer(target_, name_);
  const BufferUpdate u = planBufferUpdate(held_.data(), held_.size(), data, bytes);
  const auto* from = static_cast<const unsigned char*>(data);
  switch (u.kind) {
    case BufferUpdate::kNone:
      return 0;
    case BufferUpdate::kWhole:
      glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
      held_.assign(from, from + bytes);
      return bytes;
    case BufferUpdate::kSpan:
      glBufferSubData(target_, static_cast<GLintptr>(u.first), static_cast<GLsizeiptr>(u.count),
                      from + u.first);
      // held_ keeps its size and must take the same span, or the next comparison would start from
      // stale bytes.
      std::memcpy(held_.data() + u.first, from + u.first, u.count);
      return u.count;
  }
  return 0;
}

}  // namespace pa
