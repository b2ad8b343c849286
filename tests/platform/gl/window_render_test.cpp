// Drawing a board scene with the GLES 2 renderer, checked pixel by pixel: pieces in their fill
// colours where they lie, the dragged piece on top, a placed piece below a loose one, the user
// interface's text and looks, a narrow screen, a video in step with game time, only changed
// pictures drawn, and a small reference screenshot. Then the design's looks: rounded plates
// with their shadows, outlined labels, a confetti burst and the cover between scenes, with a
// reference screenshot of them.
#include "platform/gl/gl_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <stb/stb_image_write.h>

#include "gl_test_context.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/gl/frame_step.h"
#include "platform/media/png_image.h"
#include "platform/media/renderers.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/confetti.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_style.h"
#include "test_support.h"

namespace pa {
namespace {

const std::filesystem::path kFixtures = PA_SOURCE_DIR "/tests/platform/gl/fixtures";

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
  // The colour at a screen point (pixels, origin bottom left).
  Color at(Vec2 p) const {
    const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
    const int y = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
    const std::uint8_t* c = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
  }
};

bool near(Color a, Color b, float tolerance = 4 / 255.0f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string str(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A 640x360 runtime on the fixture content with `scene` loaded, and a renderer with the game's
// font.
void openFixtureScene(const char* scene, std::unique_ptr<Runtime>& runtime,
                      std::unique_ptr<GlRenderer>& renderer) {
  RuntimeOptions o;
  o.contentRoot = kFixtures / "content";
  o.randomSeed = 1;
  o.screenSize = {640, 360};
  runtime = std::make_unique<Runtime>(test::gameRegistry(), o);
  ASSERT_TRUE(runtime->loadSceneNow(scene));
  renderer = std::make_unique<GlRenderer>();
  renderer->loadFont(PA_SOURCE_DIR "/content/fonts/Quicksand.ttf", runtime->log());
}

// The fixture board: four pieces (red, green, blue, yellow) with homes at the top left.
class WindowRender : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test::openGlContext();
    if (!window_) GTEST_SKIP() << "no display to draw on";
    openFixtureScene("Window board", runtime_, renderer_);
    if (HasFatalFailure()) return;
    runtime_->frame();  // the pieces start and scatter
  }

  GameObject& piece(int n) {
    return *runtime_->world().findByPath("Pieces/Piece " + std::to_string(n));
  }
  Color fill(int n) { return piece(n).getComponent<ShapeRenderer>()->fillColor; }
  Vec2 screenOf(Vec2 world) { return runtime_->worldToScreen({world.x, world.y, 0}); }

  Picture draw(int width = 640, int height = 360) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const ViewFit fit = fitView(size, size);
    runtime_->setScreenSize(fit.areaSize);
    OffscreenTarget target(width, height);
    target.bind();
    renderer_->draw(sceneView(*runtime_), fit, {}, size);
    renderer_->finishLoading();
    renderer_->draw(sceneView(*runtime_), fit, {}, size);
    Picture p{width, height, readFramebuffer(width, height)};
    target.unbind();
    return p;
  }

  // The player's drag: press at `from`, move to `to`, release (world points, a frame each).
  void drag(Vec2 from, Vec2 to) {
    runtime_->input().pointerDown(screenOf(from));
    runtime_->frame();
    runtime_->input().pointerMove(screenOf(to));
    runtime_->frame();
    runtime_->input().pointerUp();
    runtime_->frame();
  }

  // Lays the pieces out in a row along y = -2, away from their homes, with the user interface
  // (which would cover them at small sizes) hidden.
  void layOutInARow() {
    for (const char* ui : {"Title", "Video", "Hint button", "Scroll bar"})
      runtime_->world().findByPath(ui)->setActive(false);
    for (int n = 1; n <= 4; ++n) piece(n).setPosition({-1.5f + 1.5f * n, -2, 0});
    runtime_->frame();
  }

  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(WindowRender, EveryPieceShowsItsFillColourWhereItLies) {
  layOutInARow();
  const Picture p = draw();
  for (int n = 1; n <= 4; ++n) {
    const Vec2 at = screenOf(piece(n).position().xy());
    EXPECT_TRUE(near(p.at(at), fill(n)))
        << "piece " << n << " at " << at.x << "," << at.y << " shows " << str(p.at(at));
  }
  // Between two pieces lies the camera's background.
  const Color bg = runtime_->mainCamera()->background;
  EXPECT_TRUE(near(p.at(screenOf({0.75f, -2})), bg)) << str(p.at(screenOf({0.75f, -2})));
}

TEST_F(WindowRender, DraggedPieceIsDrawnAboveTheOthers) {
  layOutInARow();
  // Piece 4 is moved after piece 3 at the same draw order (0), so it lies on top.
  piece(3).setPosition({2.0f, 0, 0});
  piece(4).setPosition({2.3f, 0, 0});
  runtime_->frame();
  EXPECT_TRUE(near(draw().at(screenOf({2.2f, 0})), fill(4)));
  // Picked up where only piece 3 shows and moved so that it covers piece 4.
  runtime_->input().pointerDown(screenOf({1.6f, 0}));
  runtime_->frame();
  runtime_->input().pointerMove(screenOf({2.4f, 0}));
  runtime_->frame();
  const Picture held = draw();
  EXPECT_TRUE(near(held.at(screenOf({2.6f, 0})), fill(3))) << str(held.at(screenOf({2.6f, 0})));
  // Let go, it stays on top.
  runtime_->input().pointerUp();
  runtime_->frame();
  EXPECT_TRUE(near(draw().at(screenOf({2.6f, 0})), fill(3)));
}

TEST_F(WindowRender, PlacedPieceAtDrawOrderZeroIsBelowALooseOne) {
  layOutInARow();
  // Piece 2 goes home; piece 1, earlier in the scene, is dropped over it, too far from its own
  // home to snap. Only the draw orders put piece 1 on top.
  const Vec2 home2{-4.75f, 2};
  drag(piece(2).position().xy(), home2);
  ASSERT_EQ(piece(2).getComponent<DrawGroup>()->drawOrder, 0) << "piece 2 did not snap";
  drag(piece(1).position().xy(), home2 + Vec2{0.3f, 0});
  const Picture p = draw();
  EXPECT_TRUE(near(p.at(screenOf(home2)), fill(1))) << str(p.at(screenOf(home2)));
  // The part of piece 2 that piece 1 leaves uncovered still shows.
  EXPECT_TRUE(near(p.at(screenOf(home2 - Vec2{0.35f, 0})), fill(2)));
}

TEST_F(WindowRender, LabelTextIsVisibleAndDisabledButtonIsGreyed) {
  const Picture p = draw();
  // The title: white letters on the background, within its rectangle.
  auto* title = runtime_->world().findByPath("Title")->getComponent<Text>();
  const ScreenRect r = title->screenRect();
  int letters = 0, outside = 0;
  for (float y = r.min.y; y < r.max.y; ++y)
    for (float x = 0; x < 640; ++x) {
      const Color c = p.at({x, y});
      const bool white = c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
      if (white && x >= r.min.x && x <= r.max.x) ++letters;
      if (white && (x < r.min.x - 1 || x > r.max.x + 1)) ++outside;
    }
  EXPECT_GT(letters, 300) << "the title's letters are missing";
  EXPECT_EQ(outside, 0);
  // The hint button is not interactable: its orange image is drawn greyed.
  auto* hint = runtime_->world().findByPath("Hint button")->getComponent<Image>();
  const Color shown = p.at(hint->screenRect().min + Vec2{4, 4});
  EXPECT_FALSE(near(shown, hint->color, 0.1f)) << str(shown);
  EXPECT_LT(std::abs(shown.r - shown.b), std::abs(hint->color.r - hint->color.b));
}

TEST_F(WindowRender, NarrowScreenShowsTheWholeBoxWithoutDistortion) {
  layOutInARow();
  const Picture p = draw(320, 320);
  // A square: the 16:9 box across the whole width, and more of the world above and below it
  // (the camera's background, never black bars).
  const Color bg = runtime_->mainCamera()->background;
  EXPECT_TRUE(near(p.at({160, 5}), bg)) << str(p.at({160, 5}));
  EXPECT_TRUE(near(p.at({160, 314}), bg)) << str(p.at({160, 314}));
  const ViewFit fit = fitView({320, 320}, {320, 320});
  ASSERT_EQ(fit.areaSize, (Vec2{320, 320}));
  // A piece is as wide as it is high: one world unit is 18 pixels each way (320 across 16:9).
  const Vec2 centre = screenOf(piece(2).position().xy());
  int wide = 0, high = 0;
  for (int d = -20; d <= 20; ++d) {
    wide += near(p.at(centre + Vec2{static_cast<float>(d), 0}), fill(2)) ? 1 : 0;
    high += near(p.at(centre + Vec2{0, static_cast<float>(d)}), fill(2)) ? 1 : 0;
  }
  EXPECT_NEAR(wide, high, 1);
  EXPECT_NEAR(wide, 16, 2);  // 18 pixels less the outline
}

TEST_F(WindowRender, VideoPictureFollowsGameTime) {
  // The looping 1-second clip (10 frames a second) on the video panel.
  auto* panel = runtime_->world().findByPath("Video")->getComponent<Image>();
  auto videoPixels = [&] {
    const Picture p = draw();
    const ScreenRect r = panel->screenRect();
    std::vector<Color> out;
    for (float y = r.min.y + 2; y < r.max.y - 2; y += 3)
      for (float x = r.min.x + 2; x < r.max.x - 2; x += 3) out.push_back(p.at({x, y}));
    return out;
  };
  const auto start = videoPixels();  // game time 1/60 s: frame 0
  for (int i = 0; i < 30; ++i) runtime_->frame();
  EXPECT_NE(videoPixels(), start) << "half a second on, another frame shows";
  for (int i = 0; i < 30; ++i) runtime_->frame();
  EXPECT_EQ(videoPixels(), start) << "a second on, the loop is back at frame 0";
}

// An unchanged picture is not drawn again and what was drawn stays in the framebuffer; a moved
// piece, a resize, a plain draw() in between, a change of the cover between scenes and a
// playing video's next picture are drawn.
TEST_F(WindowRender, AFrameIsDrawnOnlyWhenItsPictureChanges) {
  layOutInARow();
  const Vec2 size{640, 360};
  const ViewFit fit = fitView(size, size);
  runtime_->setScreenSize(fit.areaSize);
  OffscreenTarget target(640, 360);
  target.bind();
  auto drawn = [&](Vec2 s = {640, 360}) {
    return renderer_->drawIfChanged(sceneView(*runtime_), fitView(s, s), {}, s);
  };
  EXPECT_TRUE(drawn());
  renderer_->finishLoading();
  drawn();  // the sprites, now decoded
  runtime_->frame();
  EXPECT_FALSE(drawn()) << "an idle board";
  const Vec2 at = screenOf(piece(2).position().xy());
  EXPECT_TRUE(near(Picture{640, 360, readFramebuffer(640, 360)}.at(at), fill(2)))
      << "the skipped frame left the picture in place";

  piece(2).setPosition(piece(2).position() + Vec3{0.01f, 0, 0});
  runtime_->frame();
  EXPECT_TRUE(drawn()) << "a piece moved";
  EXPECT_FALSE(drawn());
  EXPECT_TRUE(drawn({320, 180})) << "a smaller framebuffer";
  EXPECT_TRUE(drawn()) << "and back";
  renderer_->draw(sceneView(*runtime_), fit, {}, size);
  EXPECT_TRUE(drawn()) << "after a plain draw()";
  renderer_->redrawNext();
  EXPECT_TRUE(drawn()) << "after redrawNext()";
  // The cover between scenes is part of the picture: while it fades, every frame is drawn.
  renderer_->setCover({1, 1, 1, 0.5f});
  EXPECT_TRUE(drawn()) << "a cover laid over";
  EXPECT_FALSE(drawn()) << "the same cover";
  renderer_->setCover({1, 1, 1, 0.4f});
  EXPECT_TRUE(drawn()) << "the cover thinner";
  renderer_->setCover({0, 0, 0, 0});
  EXPECT_TRUE(drawn()) << "the cover gone";

  // The 10-frames-a-second clip at 60 frames a second: a new picture every sixth frame.
  runtime_->world().findByPath("Video")->setActive(true);
  int count = 0;
  for (int i = 0; i < 60; ++i) {
    runtime_->frame();
    if (drawn()) ++count;
  }
  EXPECT_GE(count, 9) << "the playing video's pictures";
  EXPECT_LE(count, 12) << "only the frames with a new picture";
  target.unbind();
}

// While a piece is dragged over a fine map, the renderer lays the map and the pieces under the
// dragged one down from a picture it kept of them: each frame is still, byte for byte, the one a
// renderer that draws everything makes, also after something under the picture changed.
TEST_F(WindowRender, FramesDrawnFromTheKeptPictureAreTheWholeFrames) {
  layOutInARow();
  World& world = runtime_->world();
  for (int row = 0; row < 6; ++row) {  // 6 rows of 80 cells: 960 triangles under the pieces
    GameObject& strip = world.createObject("Map row " + std::to_string(row));
    auto& group = static_cast<DrawGroup&>(
        world.addComponent(strip, std::make_unique<DrawGroup>(), "DrawGroup"));
    group.drawOrder = -1;
    auto& shape = static_cast<ShapeRenderer&>(
        world.addComponent(strip, std::make_unique<ShapeRenderer>(), "ShapeRenderer"));
    std::vector<Vec2> cells;
    for (int i = 0; i < 80; ++i) {
      const float x0 = -4 + 0.1f * i, x1 = x0 + 0.1f, y0 = -3 + row * 0.5f, y1 = y0 + 0.45f;
      for (Vec2 p :
           {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y0}, Vec2{x1, y1}, Vec2{x0, y1}})
        cells.push_back(p);
    }
    shape.triangles = {cells};
    shape.fillColor = {0.2f + 0.1f * row, 0.5f, 0.8f - 0.1f * row, 0.7f};
    world.createPending(strip);
  }
  runtime_->frame();
  const Vec2 size{640, 360};
  const ViewFit fit = fitView(size, size);
  runtime_->setScreenSize(fit.areaSize);
  OffscreenTarget target(640, 360);
  target.bind();
  renderer_->draw(sceneView(*runtime_), fit, {}, size);
  renderer_->finishLoading();

  runtime_->input().pointerDown(screenOf(piece(1).position().xy()));
  std::size_t fewest = ~std::size_t{0};
  for (int step = 0; step < 8; ++step) {
    if (step == 5) {  // a map row under the kept picture moves: it must not show as it was
      GameObject* row = world.findByPath("Map row 2");
      row->setPosition(row->position() + Vec3{0.05f, 0, 0});
    }
    runtime_->input().pointerMove(screenOf({-1 + 0.3f * step, 0.5f}));
    runtime_->frame();
    renderer_->draw(sceneView(*runtime_), fit, {}, size);
    fewest = std::min(fewest, renderer_->lastTrianglesDrawn());
    const auto kept = readFramebuffer(640, 360);

    GlRenderer whole;  // keeps nothing yet: draws every triangle
    whole.loadFont(PA_SOURCE_DIR "/content/fonts/Quicksand.ttf", runtime_->log());
    whole.draw(sceneView(*runtime_), fit, {}, size);
    whole.finishLoading();
    whole.draw(sceneView(*runtime_), fit, {}, size);
    ASSERT_EQ(kept, readFramebuffer(640, 360)) << "step " << step;
    EXPECT_GT(whole.lastTrianglesDrawn(), 960u);
  }
  EXPECT_LT(fewest, 200u) << "the map and the pieces under the dragged one were laid down";
  runtime_->input().pointerUp();
  target.unbind();
}

// A small reference picture of the whole scene; PA_UPDATE_REFERENCES=1 rewrites it.
TEST_F(WindowRender, MatchesTheReferenceScreenshot) {
  for (int n = 1; n <= 4; ++n) piece(n).setPosition({-1.5f + 1.5f * n, -2, 0});
  runtime_->frame();
  const Picture p = draw(640, 360);
  const auto file = kFixtures / "window_board_640x360.png";
  if (std::getenv("PA_UPDATE_REFERENCES")) {
    OffscreenTarget t(640, 360);
    t.bind();
    const ViewFit fit = fitView({640, 360}, {640, 360});
    renderer_->draw(sceneView(*runtime_), fit, {}, {640, 360});
    ASSERT_TRUE(writeFramebufferPng(file, 640, 360));
    t.unbind();
  }
  const RgbaImage picture = decodePngFile(file, file);
  const std::uint8_t* ref = picture.rgba.data();
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 360);
  // Renderers differ in the last bit of a blend and on edges: count pixels clearly off.
  int off = 0;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(p.rgba[i + k]) - int(ref[i + k])));
    if (d > 24) ++off;
  }
  EXPECT_LT(off, 640 * 360 / 100) << off << " pixels differ from " << file;
}

// Compares a drawn picture with a reference file (PA_UPDATE_REFERENCES=1 rewrites it): the
// share of pixels clearly off must stay under one in a hundred.
void expectLikeReference(const Picture& p, const std::filesystem::path& file) {
  if (std::getenv("PA_UPDATE_REFERENCES")) {
    ASSERT_NE(stbi_write_png(file.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4), 0);
  }
  const RgbaImage picture = decodePngFile(file, file);
  const std::uint8_t* ref = picture.rgba.data();
  ASSERT_EQ(picture.width, p.width);
  ASSERT_EQ(picture.height, p.height);
  int off = 0;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(p.rgba[i + k]) - int(ref[i + k])));
    if (d > 24) ++off;
  }
  EXPECT_LT(off, p.width * p.height / 100) << off << " pixels differ from " << file;
}

// The fixture of the looks: a rounded panel with a dark shadow, a disabled rounded button, an
// outlined title with accented letters and a confetti burst, on a light grey background.
class WindowRenderLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test::openGlContext();
    if (!window_) GTEST_SKIP() << "no display to draw on";
    openFixtureScene("Window looks", runtime_, renderer_);
    if (HasFatalFailure()) return;
    runtime_->frame(1.0f / 60);
  }

  Picture draw(ObjectRef pressed = {}) {
    const Vec2 size{640, 360};
    const ViewFit fit = fitView(size, size);
    runtime_->setScreenSize(fit.areaSize);
    OffscreenTarget target(640, 360);
    target.bind();
    renderer_->draw(sceneView(*runtime_), fit, pressed, size);
    Picture p{640, 360, readFramebuffer(640, 360)};
    target.unbind();
    return p;
  }
  ScreenRect rectOf(const char* path) {
    return runtime_->world().findByPath(path)->getComponent<UiElement>()->screenRect();
  }
  Color background() { return runtime_->mainCamera()->background; }

  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(WindowRenderLooks, RoundedPlateCastsASoftShadowAndADisabledOneNone) {
  runtime_->world().findByPath("Confetti")->setActive(false);
  const Picture p = draw();
  const ScreenRect r = rectOf("Panel");
  const Color fill{0.1f, 0.4f, 0.8f, 1};
  const Vec2 c = (r.min + r.max) * 0.5f;
  EXPECT_TRUE(near(p.at(c), fill)) << str(p.at(c));
  EXPECT_TRUE(near(p.at({r.min.x + 2, c.y}), fill, 0.05f)) << "the straight edge reaches out";
  EXPECT_FALSE(near(p.at(r.max - Vec2{3, 3}), fill, 0.2f)) << "the corner is cut round";
  // Under the lower edge lies the shadow, darker than the background; farther down, nothing.
  const Color under = p.at({c.x, r.min.y - 7});
  EXPECT_LT(under.r, background().r - 0.2f) << str(under);
  EXPECT_TRUE(near(p.at({c.x, r.min.y - 40}), background())) << str(p.at({c.x, r.min.y - 40}));
  // A disabled button is greyed and casts no shadow.
  const ScreenRect d = rectOf("Disabled");
  const Vec2 dc = (d.min + d.max) * 0.5f;
  EXPECT_FALSE(near(p.at(dc), fill, 0.1f));
  EXPECT_TRUE(near(p.at({dc.x, d.min.y - 7}), background(), 0.03f))
      << str(p.at({dc.x, d.min.y - 7}));
}

TEST_F(WindowRenderLooks, AHeldButtonIsDarkerAndItsShadowNearer) {
  const ScreenRect r = rectOf("Held");
  const Vec2 c = (r.min + r.max) * 0.5f, farUnder{c.x, r.min.y - 13};
  const Picture normal = draw();
  const Picture held = draw(runtime_->world().findByPath("Held")->ref());
  EXPECT_LT(held.at(c).r, normal.at(c).r - 0.15f) << str(held.at(c)) << " vs " << str(normal.at(c));
  EXPECT_LT(normal.at(farUnder).r, background().r - 0.2f) << "the shadow reaches down";
  EXPECT_GT(held.at(farUnder).r, normal.at(farUnder).r + 0.2f) << "and draws in while held";
}

TEST_F(WindowRenderLooks, OutlinedLabelShowsLightLettersInADarkRim) {
  const Picture p = draw();
  const ScreenRect r = rectOf("Title");
  int light = 0, dark = 0;
  for (float y = r.min.y - 4; y < r.max.y + 4; ++y)
    for (float x = r.min.x; x < r.max.x; ++x) {
      const Color c = p.at({x, y});
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++light;
      if (c.r < 0.1f && c.g < 0.1f && c.b < 0.1f) ++dark;
    }
  EXPECT_GT(light, 300) << "the letters";
  EXPECT_GT(dark, 300) << "the outline around them";
}

TEST_F(WindowRenderLooks, ConfettiBurstsThenIsGone) {
  auto coloured = [&](const Picture& p) {
    int n = 0;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
      const int hi = std::max({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
      const int lo = std::min({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
      if (hi - lo > 80) ++n;
    }
    return n;
  };
  for (const char* plate : {"Panel", "Disabled", "Held"})
    runtime_->world().findByPath(plate)->setActive(false);
  for (int i = 0; i < 20; ++i) runtime_->frame(1.0f / 60);
  EXPECT_GT(coloured(draw()), 400) << "bits in the air";
  for (int i = 0; i < 120; ++i) runtime_->frame(1.0f / 60);
  EXPECT_EQ(coloured(draw()), 0) << "all gone after two seconds";
}

TEST_F(WindowRenderLooks, CoverLiesOverTheWholeFrame) {
  renderer_->setCover({1, 0, 0, 1});
  const Picture covered = draw();
  for (Vec2 at : {Vec2{5, 5}, Vec2{320, 180}, Vec2{635, 355}})
    EXPECT_TRUE(near(covered.at(at), {1, 0, 0, 1})) << str(covered.at(at));
  renderer_->setCover({1, 0, 0, 0.5f});
  const Color half = draw().at({5, 5});
  EXPECT_TRUE(near(half, {0.9f, 0.4f, 0.4f, 1}, 0.02f)) << str(half);
  renderer_->setCover({0, 0, 0, 0});
  EXPECT_TRUE(near(draw().at({5, 5}), background()));
}

TEST_F(WindowRenderLooks, MatchesTheReferenceScreenshot) {
  for (int i = 0; i < 12; ++i) runtime_->frame(1.0f / 60);
  expectLikeReference(draw(), kFixtures / "window_looks_640x360.png");
}

}  // namespace
}  // namespace pa

namespace pa {
namespace {

TEST(WindowRenderSprites, SpriteThatCannotBeDecodedIsReportedOnceAndLeftOut) {
  PA_NEED_GL_CONTEXT(window);
  test::TempDir dir;
  std::filesystem::copy(kFixtures / "content", dir.path(),
                        std::filesystem::copy_options::recursive);
  RuntimeOptions o;
  o.contentRoot = dir.path();
  Runtime rt(test::gameRegistry(), o);
  ASSERT_TRUE(rt.loadSceneNow("Window board"));
  // The file was a good PNG when the scene was checked; now it is something else.
  std::ofstream(dir.path() / "sprites/sprite.png", std::ios::trunc) << "no longer a picture";
  rt.frame();
  GlRenderer renderer;
  OffscreenTarget target(320, 180);
  target.bind();
  const ViewFit fit = fitView({320, 180}, {320, 180});
  for (int i = 0; i < 3; ++i) {
    renderer.draw(sceneView(rt), fit, {}, {320, 180});
    renderer.finishLoading();
  }
  target.unbind();
  int reports = 0;
  for (const LogLine& l : rt.log().lines())
    if (l.level == LogLine::Level::Error &&
        l.text.find("sprites/sprite.png: cannot decode the sprite") != std::string::npos)
      ++reports;
  EXPECT_EQ(reports, 1);
}

TEST(WindowRenderVideo, AClipWhoseFileGoesWhileItLoopsIsReportedOnceAndTheGameGoesOn) {
  PA_NEED_GL_CONTEXT(window);
  test::TempDir dir;
  std::filesystem::copy(kFixtures / "content", dir.path(),
                        std::filesystem::copy_options::recursive);
  RuntimeOptions o;
  o.contentRoot = dir.path();
  Runtime rt(test::gameRegistry(), o);
  ASSERT_TRUE(rt.loadSceneNow("Window board"));
  GlRenderer renderer;
  OffscreenTarget target(320, 180);
  target.bind();
  const ViewFit fit = fitView({320, 180}, {320, 180});
  renderer.draw(sceneView(rt), fit, {}, {320, 180});
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (entry.path().extension() == ".ogv") std::filesystem::remove(entry.path());
  // Past the end of the 1-second clip, it is read again from the start.
  for (int i = 0; i < 90; ++i) {
    rt.frame();
    renderer.draw(sceneView(rt), fit, {}, {320, 180});
  }
  target.unbind();
  int reports = 0;
  for (const LogLine& l : rt.log().lines())
    if (l.level == LogLine::Level::Error &&
        l.text.find("cannot show the video") != std::string::npos)
      ++reports;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace pa
