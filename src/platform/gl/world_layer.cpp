/*
 * Copies the viewport's pixels into a texture once the world's first triangles are drawn, and
 * later draws them back as one opaque quad. plan() compares the new world with the one pictured
 * and with the last frame's, and passes both results to planLayer. It also records the frame's
 * target in now_, which capture() reads, so plan() has to run first.
 */
#include "platform/gl/world_layer.h"

#include <GLES2/gl2.h>

#include "platform/gl/gl_program.h"

namespace pa {
namespace {

// Fewer triangles than this are drawn again rather than kept: the copy would cost more.
constexpr std::size_t kWorthKeeping = 256;

// The view covered with the picture, each pixel's centre on its texel's centre.
const char* kLayerVertexShader = R"(#version 100
attribute vec2 aPosition;
varying highp vec2 vUv;
void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
}
)";

// Mediump may be too coarse to hit each texel's centre across a wide picture, so highp is used
// where fragments have it.
const char* kLayerFragmentShader = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uPicture;
varying vec2 vUv;
void main() {
  gl_FragColor = texture2D(uPicture, vUv);
}
)";

bool same(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

bool WorldLayer::Target::operator==(const Target& o) const {
  return same(projection.scale, o.projection.scale) &&
         same(projection.translate, o.projection.translate) && background == o.background &&
         fit.viewportX == o.fit.viewportX && fit.viewportY == o.fit.viewportY &&
         fit.viewportWidth == o.fit.viewportWidth && fit.viewportHeight == o.fit.viewportHeight &&
         same(size, o.size) && framebuffer == o.framebuffer;
}

WorldLayer::WorldLayer() {
  program_ = linkProgram(kLayerVertexShader, kLayerFragmentShader);
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uPicture"), 0);
  GLuint t = 0, b = 0;
  glGenTextures(1, &t);
  texture_ = t;
  glBindTexture(GL_TEXTURE_2D, t);
  // The view can be any size, and ES 2.0 samples a texture whose sides aren't powers of two only
  // with clamping and without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenBuffers(1, &b);
  quad_ = b;
  // Clip-space corners in fan order; the vertex shader maps -1 to texture coordinate 0 and 1 to 1.
  const float corners[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, b);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

WorldLayer::~WorldLayer() {
  GLuint t = texture_, b = quad_;
  glDeleteTextures(1, &t);
  glDeleteBuffers(1, &b);
  glDeleteProgram(program_);
}

LayerPlan WorldLayer::plan(const PaintedFrame& frame, const ViewFit& fit, Vec2 framebufferSize) {
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  now_ = {frame.worldProjection, frame.background, fit, framebufferSize, framebuffer};
  // Leaves before the world is compared or copied, as no picture can come of it.
  if (framebuffer == multisampled_) return {};
  // A picture made for another target counts as none this frame but stays held, and can serve
  // again if that target returns.
  const bool heldHere = held_ > 0 && heldFor_ == now_;
  const std::size_t stillAlike = heldHere ? commonTriangles(frame.world, heldFrom_) : 0;
  const std::size_t stable = hadLast_ && lastFor_ == now_ ? commonTriangles(frame.world, last_) : 0;
  last_ = frame.world;  // copy-assignment reuses the vectors' storage
  lastFor_ = now_;
  hadLast_ = true;
  return planLayer(heldHere ? held_ : 0, stillAlike, stable, kWorthKeeping);
}

void WorldLayer::layDown() {
  glUseProgram(program_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // Attributes left enabled without a buffer behind them fail the draw in WebGL.
  glDisableVertexAttribArray(kUvAttribute);
  glDisableVertexAttribArray(kColorAttribute);
  glDisable(GL_BLEND);
  // The quad fills the current GL viewport, which must match the captured one for texels to meet
  // their own pixels.
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glEnable(GL_BLEND);
  glEnableVertexAttribArray(kUvAttribute);
  glEnableVertexAttribArray(kColorAttribute);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void WorldLayer::capture(const PaintedFrame& frame, std::size_t triangles) {
  GLint samples = 0, alpha = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  glGetIntegerv(GL_ALPHA_BITS, &alpha);
  // Dropped first, so that an early return leaves no picture instead of an outdated one.
  held_ = 0;
  if (samples > 0) multisampled_ = now_.framebuffer;
  if (samples > 0 || triangles == 0 || now_.fit.viewportWidth <= 0 || now_.fit.viewportHeight <= 0)
    return;
  // GL refuses to copy into an RGBA texture from a framebuffer without alpha.
  const GLenum format = alpha > 0 ? GL_RGBA : GL_RGB;
  const ViewFit& fit = now_.fit;
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (fit.viewportWidth != width_ || fit.viewportHeight != height_ || format != format_) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), fit.viewportWidth,
                 fit.viewportHeight, 0, format, GL_UNSIGNED_BYTE, nullptr);
    width_ = fit.viewportWidth;
    height_ = fit.viewportHeight;
    format_ = format;
  }
  // The viewport's corner goes to texel 0, 0: with viewportX 100, pixel column 100 lands in texel
  // column 0.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, fit.viewportX, fit.viewportY, fit.viewportWidth,
                      fit.viewportHeight);
  held_ = triangles;
  heldFrom_ = frame.world;
  heldFor_ = now_;
}

}  // namespace pa
