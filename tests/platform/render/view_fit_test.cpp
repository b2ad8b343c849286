// Fitting the game area into windows of any shape and density, and the camera's projection
// agreeing with its screen-to-world conversion.
#include "platform/render/view_fit.h"

#include <gtest/gtest.h>

#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

TEST(ViewFit, TheGameAreaIsTheWholeWindowOfAnyShape) {
  struct Case {
    Vec2 window, framebuffer;
    Vec2 area, origin;
    float pixelScale;
    // The x, y, width and height of the viewport in framebuffer pixels, while area and origin are
    // in window points; for the 1280 by 720 window on a 2560 by 1440 framebuffer the scale is 2560
    // / 1280 = 2.
    int viewport[4];
  };
  const Case cases[] = {
      {{1280, 720}, {1280, 720}, {1280, 720}, {0, 0}, 1, {0, 0, 1280, 720}},
      {{1920, 720}, {1920, 720}, {1920, 720}, {0, 0}, 1, {0, 0, 1920, 720}},    // widened
      {{720, 1280}, {720, 1280}, {720, 1280}, {0, 0}, 1, {0, 0, 720, 1280}},    // upright
      {{1280, 720}, {2560, 1440}, {1280, 720}, {0, 0}, 2, {0, 0, 2560, 1440}},  // high-DPI
      {{800, 800}, {1600, 1600}, {800, 800}, {0, 0}, 2, {0, 0, 1600, 1600}},
  };
  for (const Case& c : cases) {
    const ViewFit f = fitView(c.window, c.framebuffer);
    SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
    EXPECT_EQ(f.areaSize, c.area);
    EXPECT_EQ(f.areaOrigin, c.origin);
    EXPECT_FLOAT_EQ(f.pixelScale, c.pixelScale);
    EXPECT_EQ(f.viewportX, c.viewport[0]);
    EXPECT_EQ(f.viewportY, c.viewport[1]);
    EXPECT_EQ(f.viewportWidth, c.viewport[2]);
    EXPECT_EQ(f.viewportHeight, c.viewport[3]);
  }
}

// Window coordinates count y downwards and screen coordinates count it upwards, so y becomes 1280
// - y here, and 1280 maps to 0.
TEST(ViewFit, CursorMapsToGameAreaPointsWithTheOriginBottomLeft) {
  const ViewFit f = fitView({720, 1280}, {720, 1280});
  EXPECT_EQ(f.windowToScreen({0, 1280}), (Vec2{0, 0}));       // the window's bottom left
  EXPECT_EQ(f.windowToScreen({360, 640}), (Vec2{360, 640}));  // the window's centre
  EXPECT_EQ(f.windowToScreen({720, 0}), (Vec2{720, 1280}));   // its top right
}

// The camera always shows its 16:9 box: the full height on wide screens, the full width on
// narrow ones.
TEST(ViewFit, TheCameraShowsItsWholeBoxOnEveryShape) {
  test::TestGame game;
  // An orthographicSize of 4.5 is half the view's height, so the box is 9 units high and 16 wide.
  // With no position given, the camera is centred on the origin.
  game.addScene("s", {{"objects",
                       {{{"name", "Cam"},
                         {"tag", "MainCamera"},
                         {"components", {{{"type", "Camera"}, {"orthographicSize", 4.5}}}}}}}});
  ASSERT_TRUE(game.runtime().loadSceneNow("s"));
  Camera* cam = game.runtime().mainCamera();
  struct Case {
    Vec2 screen;
    float height;
  };
  // A screen wider than 16:9 keeps the height of 9. A narrower one keeps the width of 16 and grows
  // in height: 960 by 720 gives 16 * 720 / 960 = 12, and 390 by 844 gives about 34.6.
  for (const Case c : {Case{{1280, 720}, 9}, Case{{2560, 1080}, 9}, Case{{960, 720}, 12},
                       Case{{390, 844}, 16 * 844.0f / 390}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    EXPECT_NEAR(cam->viewHeight(c.screen), c.height, 1e-3f);
    // Passing the screen's size as the point asks for its top right corner; measured from a camera
    // at the origin, that is half of the visible extent.
    const Vec3 corner = cam->screenToWorld(c.screen, c.screen);
    EXPECT_GE(corner.x, 8 - 1e-3f);  // half of 16
    EXPECT_GE(corner.y, 4.5f - 1e-3f);
  }
}

// The point is flipped as for the cursor and then held within the area on each axis by itself:
// {900, 600} becomes {900, 680}, and only x is pulled back to 720.
TEST(ViewFit, PointerHoldsAtTheGameAreasEdgeOutsideIt) {
  const ViewFit f = fitView({720, 1280}, {720, 1280});  // the whole window, y up
  EXPECT_EQ(f.pointerToScreen({360, 640}), (Vec2{360, 640}));
  EXPECT_EQ(f.pointerToScreen({0, 1280}), (Vec2{0, 0}));       // the bottom left corner
  EXPECT_EQ(f.pointerToScreen({-50, -100}), (Vec2{0, 1280}));  // off the window's top left
  EXPECT_EQ(f.pointerToScreen({900, 600}), (Vec2{720, 680}));  // off its right side
  EXPECT_EQ(f.pointerToScreen({100, 1500}), (Vec2{100, 0}));   // below it
}

// Takes a screen point two ways into the projected space: through the world and the camera's
// projection, or straight through the screen's projection. If they disagreed, clicks would miss
// what is drawn under them. The camera stands off the origin so that a conversion ignoring its
// position fails.
TEST(ViewFit, CameraProjectionDrawsWhereScreenToWorldPoints) {
  test::TestGame game;
  game.addScene("s", {{"objects",
                       {{{"name", "Cam"},
                         {"tag", "MainCamera"},
                         {"position", {2.5, -1, -10}},
                         {"components", {{{"type", "Camera"}, {"orthographicSize", 4}}}}}}}});
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  Camera* cam = rt.mainCamera();
  for (Vec2 area : {Vec2{1280, 720}, Vec2{1920, 720}, Vec2{720, 405}, Vec2{390, 844}}) {
    // The height must come from viewHeight() for this same area, because it grows on narrow ones:
    // 8 units at 1280 by 720, but about 30.8 at 390 by 844.
    const Ortho2D world =
        cameraProjection(cam->object().position().xy(), cam->viewHeight(area), area);
    const Ortho2D screen = screenProjection(area);
    // Two opposite corners and a point off the centre that lies inside all four areas.
    for (Vec2 s : {Vec2{0, 0}, Vec2{area.x, area.y}, Vec2{100, 300}}) {
      const Vec2 a = world.apply(cam->screenToWorld(s, area).xy());
      const Vec2 b = screen.apply(s);
      EXPECT_NEAR(a.x, b.x, 1e-4f);
      EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace pa
