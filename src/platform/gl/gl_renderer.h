// Draws a scene's frame with OpenGL ES 2.0 (shaders in GLSL ES 1.00, which WebGL runs as
// they are): the camera's background, the world pass, then the user interface.
//
// Needs a current GL context and nothing else, so the desktop window, the screenshot mode and
// a web build share it. Sprite pixels are decoded with libpng on worker threads (in the
// browser by its own image decoder, libpng where it declines), so that a frame never waits for
// a file; a sprite is drawn from the first frame after its pixels are in. Video pictures are
// decoded to the player's time as they are drawn.
//
// A frame costs what changed: a world shape that neither changed nor moved is copied from its
// last triangles (shape_cache.h), each pass's vertices and indices stay in GL buffers and only
// the bytes that differ from the last frame are written, and the world's first triangles that
// are as they were last frame (everything under a dragged piece) are laid down from a picture
// kept of them (world_layer.h) instead of being drawn again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gl/retained_buffer.h"
#include "platform/gl/world_layer.h"
#include "platform/render/font.h"
#include "platform/render/repaint_check.h"
#include "platform/render/scene_painter.h"
#include "platform/render/shape_cache.h"

namespace pa {

class Log;
class VideoSource;

class GlRenderer final : public TextureSource {
 public:
  // Compiles the shaders; throws std::runtime_error with the GL's message if that fails.
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // The font for labels; a missing or broken font file is logged once and labels go undrawn.
  void loadFont(const std::filesystem::path& file, Log& log);

  // Draws into the bound framebuffer, `framebufferSize` pixels, laid out by `fit`.
  void draw(const SceneView& scene, const ViewFit& fit, ObjectRef pressedButton,
            Vec2 framebufferSize);
  // The same, but leaves the framebuffer untouched and returns false when the picture is the
  // one this call drew last (see repaint_check.h): a window's loop then skips its swap too.
  bool drawIfChanged(const SceneView& scene, const ViewFit& fit, ObjectRef pressedButton,
                     Vec2 framebufferSize);
  // The next drawIfChanged draws whatever it holds (the window lost its picture).
  void redrawNext() { lastDrawn_.forget(); }
  // A cover laid over every frame drawn from now on (the fade between scenes); alpha 0: none.
  void setCover(Color cover) { cover_ = cover; }
  // True while sprite pixels are still being decoded.
  bool loading() const;
  // Waits until every sprite asked for so far is decoded (for screenshots).
  void finishLoading();

  // Vertices, draw calls, triangles given to the GL (those laid down from the kept picture not
  // counted) and bytes written to GL buffers in the last frame, for the benchmark's report.
  std::size_t lastVertexCount() const { return lastVertices_; }
  std::size_t lastTrianglesDrawn() const { return lastTriangles_; }
  std::size_t lastDrawCalls() const { return lastDrawCalls_; }
  std::size_t lastUploadBytes() const { return lastUploadBytes_; }

  std::optional<TextureRef> sprite(const Sprite& sprite) override;
  std::optional<TextureRef> video(const VideoPlayer& player) override;
  std::uint32_t glyphs(GlyphAtlas& atlas) override;

 private:
  struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
  };
  struct SpriteTexture {
    std::string name;  // the content file, for messages
    std::future<Decoded> pending;
    int browserImage = 0;  // the browser's decoding of it, in the web build (0: none)
    TextureRef ref;
    bool failed = false;
  };
  struct VideoTexture {
    std::unique_ptr<VideoSource> frames;
    TextureRef ref;
    bool failed = false;
    bool seen = false;
  };
  using VideoKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, const void*>;

  void paint(const SceneView& scene, const ViewFit& fit, ObjectRef pressedButton);
  void submit(const ViewFit& fit, Vec2 framebufferSize);
  // A pass's vertices and indices, kept in GL buffers between frames.
  struct PassBuffers {
    RetainedBuffer vertices{RetainedBuffer::kVertices};
    RetainedBuffer indices{RetainedBuffer::kIndices};
  };
  void upload(const MeshBuilder& mesh, PassBuffers& buffers);
  // Triangles [from, to) of a pass, in draw order, from its buffers as upload() left them.
  void drawTriangles(const MeshBuilder& mesh, const Ortho2D& projection, PassBuffers& buffers,
                     std::size_t from, std::size_t to);
  // The world pass, what stayed as it was laid down from the kept picture (world_layer.h).
  void drawWorld(const ViewFit& fit, Vec2 framebufferSize);
  void collect(SpriteTexture& t);
  static std::future<Decoded> decodeLater(const std::string& path, const std::string& name);
  void collectBrowserImage(SpriteTexture& t, const std::string& path);

  std::uint32_t program_ = 0, white_ = 0;
  int projectionLoc_ = -1;
  std::unique_ptr<Font> font_;
  std::map<std::string, SpriteTexture> sprites_;  // by file on disk
  std::map<VideoKey, VideoTexture> videos_;
  std::vector<std::uint32_t> glyphTextures_;
  ShapeCache shapes_;
  PaintedFrame frame_;
  RepaintCheck lastDrawn_;
  Log* log_ = nullptr;
  Color cover_{0, 0, 0, 0};
  PassBuffers worldBuffers_, uiBuffers_;
  WorldLayer layer_;
  std::uint64_t layerInvalidations_ = 0;  // lastDrawn_'s count when the layer was last checked
  std::size_t lastVertices_ = 0, lastDrawCalls_ = 0, lastTriangles_ = 0, lastUploadBytes_ = 0;
};

// Reads the bound framebuffer's pixels (rows from the top) and writes them as a PNG file;
// false when the file cannot be written.
bool writeFramebufferPng(const std::filesystem::path& file, int width, int height);
// The bound framebuffer's pixels as RGBA, rows from the top.
std::vector<std::uint8_t> readFramebuffer(int width, int height);

}  // namespace pa
