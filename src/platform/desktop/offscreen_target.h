// An offscreen framebuffer of a fixed size (GLES 2: a colour texture attached to a framebuffer
// object), so that screenshots and tests draw at an exact size whatever the window is.
#pragma once

#include <cstdint>
#include <vector>

namespace pa {

class OffscreenTarget {
 public:
  // Needs a current GL context; throws std::runtime_error if the driver refuses the size.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  void bind();    // draw here from now on
  void unbind();  // back to the window
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  std::uint32_t framebuffer_ = 0, texture_ = 0;
};

}  // namespace pa
