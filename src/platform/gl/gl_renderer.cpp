/*
 * Paints a scene into triangles and draws them with one shader program. draw() and drawIfChanged()
 * run paint(), which fills frame_ and hands this renderer to the painter as its source of sprite,
 * video and glyph textures; submit() then clears, uploads and draws the world before the
 * interface. Texture changes that the triangles may not show must invalidate lastDrawn_, because
 * both the test for an unchanged picture and the kept world layer rely on it. Sprites decode in
 * the background and are absent until a later request finds them ready. The GL context must be
 * current from construction to destruction.
 */
#include "platform/gl/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>

#include <stb/stb_image_write.h>

#include "platform/gl/gl_program.h"
#include "platform/gl/video_source.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_image.h"
#endif
#include "platform/core/log.h"
#include "platform/core/task.h"
#include "platform/media/png_image.h"
#include "platform/media/sprite.h"
#include "platform/media/video.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/game_object.h"

namespace pa {
namespace {

// The projection is a scale and a shift straight to clip space: x = 5 with scale 0.2 and
// translation -1 lands at 0, the middle of the viewport.
const char* kVertexShader = R"(#version 100
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProjection;  // scale in xy, translation in zw
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Multiplying by the vertex colour lets one program serve both kinds of batch: pictures are
// tinted, and batches without a texture sample white and show the plain colour.
const char* kFragmentShader = R"(#version 100
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

// A texture from RGBA pixels, rows from the top; sampled smoothly, clamped at the edges.
GLuint makeTexture(int width, int height, const std::uint8_t* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // No mipmaps are made, so the default minifying filter would leave the texture incomplete. GLES
  // 2 also requires clamping for sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Null pixels reserve the storage without filling it, as video() does before its first upload.
  // The new texture stays bound on return.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return t;
}

void deleteTexture(std::uint32_t t) {
  if (t) {
    GLuint id = t;
    glDeleteTextures(1, &id);
  }
}

}  // namespace

GlRenderer::GlRenderer() {
  program_ = linkProgram(kVertexShader, kFragmentShader);
  projectionLoc_ = glGetUniformLocation(program_, "uProjection");
  glUseProgram(program_);
  // The sampler reads texture unit 0, the unit that submit() makes active. glUniform1i writes to
  // the program in use, so glUseProgram has to come first.
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = makeTexture(1, 1, white);
}

GlRenderer::~GlRenderer() {
  log_ = nullptr;  // the runtime may be gone; decoding errors no longer matter
#ifdef __EMSCRIPTEN__
  // Dropping these first keeps finishLoading() from starting a libpng decode for pictures that
  // will not be shown.
  for (auto& [path, t] : sprites_)
    if (t.browserImage) web::dropImage(std::exchange(t.browserImage, 0));
#endif
  // Waits for the decodes still running and may create textures from them, so it has to come
  // before the deletions below.
  finishLoading();
  for (auto& [name, t] : sprites_) deleteTexture(t.ref.texture);
  for (auto& [key, v] : videos_) deleteTexture(v.ref.texture);
  for (auto t : glyphTextures_) deleteTexture(t);
  deleteTexture(white_);
  glDeleteProgram(program_);
}

void GlRenderer::loadFont(const std::filesystem::path& file, Log& log) {
  try {
    // If the constructor throws, the assignment is not reached and font_ keeps what it had, null
    // at first. Exceptions other than ContentError pass on to the caller.
    font_ = std::make_unique<Font>(file);
  } catch (const ContentError& e) {
    log.error(std::string("labels are not drawn: ") + e.what());
  }
}

void GlRenderer::collect(SpriteTexture& t) {
  // get() blocks until the decode is done and leaves the future invalid, so each result is
  // collected once.
  Decoded d = t.pending.get();
  if (!d.error.empty()) {
    // The entry stays in the map marked as failed, so a damaged sprite is logged once and not
    // decoded again at each request.
    t.failed = true;
    if (log_) log_->error(t.name + ": cannot decode the sprite (" + d.error + ")");
    return;
  }
  t.ref = {makeTexture(d.width, d.height, d.rgba.data()), d.width, d.height};
  lastDrawn_.invalidate();
}

std::future<GlRenderer::Decoded> GlRenderer::decodeLater(const std::string& path,
                                                         const std::string& name) {
  // Path and name are copied because the task can outlive the caller's strings. It makes no GL
  // call, so it needs no context; collect() creates the texture. Errors travel back as text in the
  // result.
  return startTask([path, name] {
    Decoded d;
    try {
      RgbaImage image = decodePngFile(path, name);
      d.width = image.width;
      d.height = image.height;
      d.rgba = std::move(image.rgba);
    } catch (const std::exception& e) {
      d.error = e.what();
    }
    return d;
  });
}

// A picture that the browser has decoded goes into its texture; one it declined is decoded
// with libpng after all (which reports a damaged file).
void GlRenderer::collectBrowserImage([[maybe_unused]] SpriteTexture& t,
                                     [[maybe_unused]] const std::string& path) {
#ifdef __EMSCRIPTEN__
  const web::ImageState state = web::imageState(t.browserImage);
  if (state == web::ImageState::Pending) return;
  // Zeroing the handle ends the browser's part: sprite() and loading() both take a non-zero handle
  // as still decoding.
  const int image = std::exchange(t.browserImage, 0);
  if (state == web::ImageState::Failed) {
    web::dropImage(image);
    t.pending = decodeLater(path, t.name);
    return;
  }
  const int width = web::imageWidth(image), height = web::imageHeight(image);
  // uploadImage() is given no texture name, so the texture just bound by makeTexture() must still
  // be bound when it runs.
  const GLuint texture = makeTexture(0, 0, nullptr);
  web::uploadImage(image);
  t.ref = {texture, width, height};
  lastDrawn_.invalidate();
#endif
}

std::optional<TextureRef> GlRenderer::sprite(const Sprite& s) {
  // Entries go by path, so sprites with the same path share one texture, and the name of the first
  // one asked for appears in error messages.
  auto [it, added] = sprites_.try_emplace(s.path());
  SpriteTexture& t = it->second;
  if (added) {
    t.name = s.name();
#ifdef __EMSCRIPTEN__
    t.browserImage = web::startImageDecode(s.path());
#endif
    // The handle is zero outside the browser, and there libpng decodes every sprite.
    if (!t.browserImage) t.pending = decodeLater(s.path(), s.name());
  }
  if (t.browserImage) collectBrowserImage(t, s.path());
  // A wait of zero seconds only asks whether the decode is done, so a slow picture does not hold
  // up the frame.
  if (t.pending.valid() && t.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    collect(t);
  // Nothing is returned both for a failed sprite and for one still decoding; the latter gets its
  // texture at a later call.
  if (t.failed || !t.ref.texture) return std::nullopt;
  return t.ref;
}

bool GlRenderer::loading() const {
  for (const auto& [name, t] : sprites_)
    if (t.pending.valid() || t.browserImage) return true;
  return false;
}

void GlRenderer::finishLoading() {
  // collect() blocks on each open decode, so afterwards every sprite asked for has its texture or
  // is marked as failed.
  for (auto& [path, t] : sprites_) {
#ifdef __EMSCRIPTEN__
    // The browser's decoding cannot be waited for here: libpng decodes the picture instead.
    if (t.browserImage) {
      web::dropImage(std::exchange(t.browserImage, 0));
      t.pending = decodeLater(path, t.name);
    }
#endif
    if (t.pending.valid()) collect(t);
  }
}

std::optional<TextureRef> GlRenderer::video(const VideoPlayer& player) {
  if (!player.clip) return std::nullopt;
  // The generation and the clip are part of the key, so a reused object index or an exchanged clip
  // gets a new entry. The old one is no longer seen, and paint() frees it.
  const VideoKey key{player.objectRef().index, player.objectRef().generation, player.slot(),
                     player.clip.get()};
  auto [it, added] = videos_.try_emplace(key);
  VideoTexture& v = it->second;
  // Set before the test for failure: an unseen entry is erased by paint(), and a broken video
  // would then be opened and logged anew every frame.
  v.seen = true;
  if (v.failed) return std::nullopt;
  // A clip read again from its start as it loops may find its file gone or damaged by then.
  try {
    if (added) {
      v.frames = std::make_unique<VideoSource>(*player.clip);
      v.ref = {makeTexture(v.frames->width(), v.frames->height(), nullptr), v.frames->width(),
               v.frames->height()};
      // The texture was made without pixels, so it is filled at once, whatever showAt() reports
      // next.
      v.frames->upload(v.ref.texture);
      lastDrawn_.invalidate();
    }
    // A new picture in the same texture: the triangles alone would not show the change.
    if (v.frames->showAt(player.time(), player.isPlaying())) {
      v.frames->upload(v.ref.texture);
      lastDrawn_.invalidate();
    }
  } catch (const std::exception& e) {
    v.failed = true;
    if (log_) log_->error(std::string("cannot show the video: ") + e.what());
    return std::nullopt;
  }
  return v.ref;
}

std::uint32_t GlRenderer::glyphs(GlyphAtlas& atlas) {
  // The atlas carries its own texture name, and its pixels go up only while that is zero.
  // glyphTextures_ remembers the name because the destructor deletes it.
  if (!atlas.texture) {
    atlas.texture = makeTexture(atlas.width, atlas.height, atlas.rgba.data());
    glyphTextures_.push_back(atlas.texture);
    lastDrawn_.invalidate();
  }
  return atlas.texture;
}

void GlRenderer::upload(const MeshBuilder& mesh, PassBuffers& buffers) {
  lastUploadBytes_ +=
      buffers.vertices.update(mesh.vertices().data(), mesh.vertices().size() * sizeof(Vertex));
  lastUploadBytes_ +=
      buffers.indices.update(mesh.indices().data(), mesh.indices().size() * sizeof(Index));
}

void GlRenderer::drawTriangles(const MeshBuilder& mesh, const Ortho2D& p, PassBuffers& buffers,
                               std::size_t from, std::size_t to) {
  // `from` and `to` count triangles, three indices each: 2 to 5 means indices 6 to 15. A batch of
  // 9 indices starting at 12 is then cut to 12 to 15, one triangle.
  const std::size_t first = 3 * from, end = std::min(3 * to, mesh.indices().size());
  if (first >= end) return;
  glUseProgram(program_);
  glUniform4f(projectionLoc_, p.scale.x, p.scale.y, p.translate.x, p.translate.y);
  buffers.vertices.bind();
  buffers.indices.bind();
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // No batch starts at this value, so the first one drawn sets the pointers. They are set anew in
  // each call, as other buffers may have been bound since the last.
  std::size_t pointedAt = ~std::size_t{0};
  for (const Batch& b : mesh.batches()) {
    const std::size_t start = std::max(b.firstIndex, first);
    const std::size_t until = std::min(b.firstIndex + b.count, end);
    if (start >= until) continue;
    // Indices count from the batch's first vertex, so the attributes start there.
    if (b.firstVertex != pointedAt) {
      // A 16-bit index reaches 65,536 vertices; moving the base for a batch lets the whole mesh
      // hold more.
      const std::size_t base = b.firstVertex * sizeof(Vertex);
      glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
      glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
      glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + offsetof(Vertex, r)));
      pointedAt = b.firstVertex;
    }
    glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : white_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(until - start), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(start * sizeof(Index)));
    ++lastDrawCalls_;
    lastTriangles_ += (until - start) / 3;
  }
}

void GlRenderer::drawWorld(const ViewFit& fit, Vec2 framebufferSize) {
  const MeshBuilder& world = frame_.world;
  upload(world, worldBuffers_);
  lastVertices_ += world.vertices().size();
  const std::size_t all = world.indices().size() / 3;
  // Replaced pixels do not show in the triangles: the kept picture may hold the old ones.
  if (lastDrawn_.invalidations() != layerInvalidations_) {
    layer_.forget();
    layerInvalidations_ = lastDrawn_.invalidations();
  }
  const LayerPlan plan = layer_.plan(frame_, fit, framebufferSize);
  // `drawn` counts the world triangles already in the picture. With 300 held, a capture at 500 and
  // 800 in all, the kept picture stands for the first 300, 300 to 500 are drawn and captured, then
  // 500 to 800 are drawn on top.
  std::size_t drawn = 0;
  if (plan.reuse) {
    layer_.layDown();
    ++lastDrawCalls_;
    drawn = layer_.held();
  }
  if (plan.captureAt > drawn) {
    drawTriangles(world, frame_.worldProjection, worldBuffers_, drawn, plan.captureAt);
    // The capture has to come right after its last triangle, before later ones cover the picture.
    layer_.capture(frame_, plan.captureAt);
    drawn = plan.captureAt;
  }
  drawTriangles(world, frame_.worldProjection, worldBuffers_, drawn, all);
}

void GlRenderer::draw(const SceneView& scene, const ViewFit& fit, ObjectRef pressedButton,
                      Vec2 framebufferSize) {
  paint(scene, fit, pressedButton);
  submit(fit, framebufferSize);
  lastDrawn_.forget();  // what drawIfChanged last drew is no longer on screen
}

bool GlRenderer::drawIfChanged(const SceneView& scene, const ViewFit& fit, ObjectRef pressedButton,
                               Vec2 framebufferSize) {
  // Painting runs even if nothing changed: the comparison needs the new triangles, and the
  // painter's requests are what pick up finished sprites and new video pictures.
  paint(scene, fit, pressedButton);
  // Returning here leaves the framebuffer untouched, and the counters keep the numbers of the last
  // picture drawn.
  if (!lastDrawn_.changed(frame_, fit, framebufferSize)) return false;
  submit(fit, framebufferSize);
  return true;
}

void GlRenderer::paint(const SceneView& scene, const ViewFit& fit, ObjectRef pressedButton) {
  log_ = scene.log;
  // video() sets the mark again for each video the painter asks for, and the loop below frees
  // those left unmarked.
  for (auto& [key, v] : videos_) v.seen = false;
  paintFrame({scene, fit, *this, font_.get(), pressedButton, cover_, &shapes_}, frame_);
  // Videos that no player showed this frame are let go.
  for (auto it = videos_.begin(); it != videos_.end();) {
    if (it->second.seen) {
      ++it;
    } else {
      deleteTexture(it->second.ref.texture);
      it = videos_.erase(it);
      lastDrawn_.invalidate();  // a new texture may take the freed name
    }
  }
}

void GlRenderer::submit(const ViewFit& fit, Vec2 framebufferSize) {
  // The drawing functions add to these counters, so they start from zero for each picture.
  lastVertices_ = lastDrawCalls_ = lastTriangles_ = lastUploadBytes_ = 0;
  // The scissor limits glClear too. It is off while the whole framebuffer turns black and on for
  // the background: a centred view 1000 wide in a framebuffer 1280 wide keeps bars of 140 on each
  // side.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(framebufferSize.x),
             static_cast<GLsizei>(framebufferSize.y));
  glClearColor(0, 0, 0, 1);  // the letterbox bars
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(fit.viewportX, fit.viewportY, fit.viewportWidth, fit.viewportHeight);
  glViewport(fit.viewportX, fit.viewportY, fit.viewportWidth, fit.viewportHeight);
  const Color bg = frame_.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  // Without a depth test the order of the triangles decides what covers what, so batches must be
  // drawn in the order of the mesh.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 +
  // 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glEnableVertexAttribArray(kPositionAttribute);
  glEnableVertexAttribArray(kUvAttribute);
  glEnableVertexAttribArray(kColorAttribute);
  drawWorld(fit, framebufferSize);
  // The interface comes after the world to lie on top of it, with its own buffers and the screen's
  // projection.
  upload(frame_.ui, uiBuffers_);
  lastVertices_ += frame_.ui.vertices().size();
  drawTriangles(frame_.ui, frame_.screenProjection, uiBuffers_, 0, frame_.ui.indices().size() / 3);
  // Left on, the scissor would also crop clears made by later GL code.
  glDisable(GL_SCISSOR_TEST);
}

std::vector<std::uint8_t> readFramebuffer(int width, int height) {
  // The width is widened before multiplying, so a large picture does not overflow int. The read
  // below takes whichever framebuffer is bound, so an offscreen target must still be bound here.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows start at the bottom; images start at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Rows are swapped in pairs up to the middle: of 5 rows, 0 changes with 4 and 1 with 3, while
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                     pixels.begin() + (height - 1 - y) * row);
  return pixels;
}

bool writeFramebufferPng(const std::filesystem::path& file, int width, int height) {
  const auto pixels = readFramebuffer(width, height);
  // stb_image_write returns zero when it cannot write the file, which becomes false here.
  return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace pa
