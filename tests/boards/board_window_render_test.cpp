// A snapped piece's outline flashes light for a moment, drawn by the GLES 2 renderer on a board
// as the tool writes it; the header and the Levels button show in their corner.
#include <gtest/gtest.h>

#include <cmath>

#include "boards/puzzle_piece.h"
#include "boards/snap_feedback.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/gl/frame_step.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/gl_test_context.h"
#include "platform/media/renderers.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa::boards {
namespace {

// Draws a loaded board into an offscreen target and checks single pixels of the result. The
// fixture opens a GL context, loads the scene and runs one frame; each test then calls draw() and
// looks colours up with at(), using screen positions taken from the same runtime. Both helpers use
// this one size, so the pixel indexing matches the buffer.
constexpr int kWidth = 1280, kHeight = 720;

class WindowRenderBoardFeedback : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test::openGlContext();
    if (!window_) GTEST_SKIP() << "no display to draw on";
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.randomSeed = 4;
    runtime_ = std::make_unique<Runtime>(test::gameRegistry(), o);
    ASSERT_TRUE(runtime_->loadSceneNow("MCITY 1"));
    renderer_ = std::make_unique<GlRenderer>();
    renderer_->loadFont(PA_SOURCE_DIR "/content/fonts/Quicksand.ttf", runtime_->log());
    runtime_->frame();
  }

  // The frame's pixels, rows from the top.
  std::vector<std::uint8_t> draw() {
    const Vec2 size{kWidth, kHeight};
    const ViewFit fit = fitView(size, size);
    OffscreenTarget target(kWidth, kHeight);
    target.bind();
    renderer_->draw(sceneView(*runtime_), fit, {}, size);
    auto pixels = readFramebuffer(kWidth, kHeight);
    target.unbind();
    return pixels;
  }
  // Screen y grows upward while the rows run from the top, so y is flipped: screen (0, 0) reads
  // row 719, byte offset 719 * 1280 * 4. Clamping keeps a point on or past the edge inside the
  // buffer, and alpha is reported as 1 whatever was drawn.
  static Color at(const std::vector<std::uint8_t>& rgba, Vec2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
    const int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);
    const std::uint8_t* c = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
  }

  // Members are destroyed in reverse order, so the renderer goes first and the window last; keep
  // the window declared ahead of the renderer.
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(WindowRenderBoardFeedback, SnappedPieceOutlineFlashesLightThenReturns) {
  GameObject& o = *runtime_->world().findByPath("Pieces/Piece 5");
  auto* piece = o.getComponent<PuzzlePiece>();
  const auto* shape = o.getComponent<ShapeRenderer>();
  // Raised first so that the press takes this piece and not one lying over it.
  runtime_->world().raise(o);
  runtime_->input().pointerDown(runtime_->worldToScreen(o.position()));
  runtime_->frame();
  runtime_->input().pointerMove(runtime_->worldToScreen(piece->homePosition()));
  runtime_->frame();
  runtime_->input().pointerUp();
  runtime_->frame();
  runtime_->frame();
  ASSERT_TRUE(piece->InRightPosition);

  // An outline corner far from the home (where the edge effect's ring is drawn).
  Vec2 corner;
  // Starts below any possible distance, so the first point is always taken, even one at the
  // origin.
  float farthest = -1;
  for (Vec2 p : shape->outlines.front()) {
    if (std::hypot(p.x, p.y) > farthest) {
      farthest = std::hypot(p.x, p.y);
      corner = p;
    }
  }
  const Vec2 screen = runtime_->worldToScreen(o.localToWorld({corner.x, corner.y, 0}));
  const Color flashing = at(draw(), screen);
  EXPECT_GT(flashing.r, 0.9f);
  EXPECT_GT(flashing.g, 0.85f);
  EXPECT_GT(flashing.b, 0.6f) << "a light outline";

  // Steps past the whole flash at 60 frames a second, with two to spare: a flash of 0.5 seconds
  // would take 32 frames.
  for (int i = 0; i < static_cast<int>(kSnapFlashSeconds * 60) + 2; ++i) runtime_->frame();
  const Color after = at(draw(), screen);
  // The same pixel is compared by the sum of its channels: a flash at 2.4 must fall below 1.8.
  EXPECT_LT(after.r + after.g + after.b, flashing.r + flashing.g + flashing.b - 0.6f)
      << "the outline stayed light";
}

TEST_F(WindowRenderBoardFeedback, HeaderAndLevelsButtonShowInTheirCorner) {
  const auto pixels = draw();
  for (const char* path : {"Levels", "Header"}) {
    SCOPED_TRACE(path);
    const ScreenRect r = runtime_->world().findByPath(path)->getComponent<Image>()->screenRect();
    // The plate at its left edge's middle: beside its text and icon, inside its round corners.
    const Color c = at(pixels, {r.min.x + 6, (r.min.y + r.max.y) / 2});
    const Color sky = runtime_->mainCamera()->background;
    // The differences are summed over three channels, so 0.1 in each is not yet enough.
    EXPECT_GT(std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b), 0.3f);
  }
}

}  // namespace
}  // namespace pa::boards
