// A GL buffer that keeps a pass's vertices or indices from one frame to the next and writes
// only what changed (see buffer_update.h), so that the shapes that stay where they are cost no
// upload: a frame in which one piece is dragged writes that piece's vertices alone.
//
// Needs a current GL context from construction to destruction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pa {

class RetainedBuffer {
 public:
  enum Holds { kVertices, kIndices };
  explicit RetainedBuffer(Holds holds);
  ~RetainedBuffer();
  RetainedBuffer(const RetainedBuffer&) = delete;
  RetainedBuffer& operator=(const RetainedBuffer&) = delete;

  // Binds the buffer and makes it hold `bytes` bytes from `data`; returns how many it wrote.
  std::size_t update(const void* data, std::size_t bytes);
  void bind() const;

 private:
  std::uint32_t target_, name_ = 0;
  std::vector<unsigned char> held_;  // what the buffer holds
};

}  // namespace pa
