// Interfaces that fit the screen: a canvas scaler sizes every element by the screen's shorter
// side against its reference, anchors keep elements at their edges, stretched elements span
// their parent, a fit-to-screen panel shrinks on a narrow screen; and the layout check finds
// what reaches outside, what overlaps and what is too small, past shades and scroll views.
#include "platform/ui/canvas_scaler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/ui_layout_check.h"
#include "test_support.h"

namespace pa {
namespace {

using ::testing::HasSubstr;

// Sizes are in units of the 1280 by 720 reference. "Corner" sits half its size, 100 and 50 units,
// in from the top right, so it touches that corner exactly. Along a stretched axis the size is
// added to the parent's, so 0 fills it and -40 leaves 20 units free on each side.
constexpr const char* kScaledScene = R"({"objects": [
  {"name": "Scaler", "components": [{"type": "CanvasScaler", "referenceResolution": [1280, 720]}]},
  {"name": "Corner", "components": [{"type": "Button", "anchor": [1, 1], "offset": [-100, -50],
                                     "size": [200, 100]}]},
  {"name": "Shade", "components": [{"type": "Image", "stretch": [1, 1], "size": [0, 0]}],
   "children": [{"name": "Bar", "components": [{"type": "Image", "stretch": [1, 0],
                                                 "size": [-40, 30], "offset": [0, 0]}]}]},
  {"name": "Wide", "components": [{"type": "Image", "size": [1000, 100]},
                                  {"type": "FitToScreen", "margin": 10}]}]})";

TEST(CanvasScaler, ElementsScaleWithTheShorterSideAndKeepTheirAnchors) {
  struct Case {
    Vec2 screen;
    float k;
  };
  // The factor is the shorter side divided by 720: 540 / 720 = 0.75 and 1080 / 720 = 1.5, however
  // wide the screen is. The upright 390 by 844 screen is narrower than it is high, so its width
  // counts: 390 / 720.
  for (const Case c : {Case{{1280, 720}, 1}, Case{{960, 540}, 0.75f}, Case{{2560, 1080}, 1.5f},
                       Case{{390, 844}, 390.0f / 720}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    RuntimeOptions o;
    o.screenSize = c.screen;
    test::TestGame game(o);
    game.addSceneText("s", kScaledScene);
    Runtime& rt = game.runtime();
    ASSERT_TRUE(rt.loadSceneNow("s"));
    // The rectangles are read after one frame, when the components have had a chance to run.
    rt.frame();
    auto rect = [&](const char* path) {
      // Asking for the base type UiElement lets the same helper serve the button and the images.
      // The path has to exist in the scene, as the result is used directly.
      return rt.world().findByPath(path)->getComponent<UiElement>()->screenRect();
    };
    const ScreenRect corner = rect("Corner");  // its top right corner stays at the screen's
    EXPECT_NEAR(corner.max.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(corner.max.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(corner.max.y - corner.min.y, 100 * c.k, 1e-3f);
    const ScreenRect shade = rect("Shade");
    EXPECT_EQ(shade.min, (Vec2{0, 0}));
    EXPECT_EQ(shade.max, c.screen);
    const ScreenRect bar = rect("Shade/Bar");  // across, 20 units in from each side
    // On the 960 pixel wide screen the bar runs from 20 * 0.75 = 15 to 960 - 15 = 945.
    EXPECT_NEAR(bar.min.x, 20 * c.k, 1e-3f);
    EXPECT_NEAR(bar.max.x, c.screen.x - 20 * c.k, 1e-3f);
    EXPECT_NEAR(bar.max.y - bar.min.y, 30 * c.k, 1e-3f);
    const ScreenRect wide = rect("Wide");  // shrunk only where 1000 units do not fit
    const float units = c.screen.x / c.k;
    // 1020 is the panel's 1000 units plus a margin of 10 on both sides. The 390 pixel screen is
    // 720 units wide, so the panel shrinks to 700; the other three screens are at least 1280 units
    // wide and leave it at 1000.
    const float expected = units >= 1020 ? 1000 : units - 20;
    EXPECT_NEAR((wide.max.x - wide.min.x) / c.k, expected, 1e-2f);
  }
}

TEST(CanvasScaler, WithoutOneUnitsArePixels) {
  test::TestGame game;
  game.addSceneText("s", R"({"objects": [{"name": "B", "components": [{"type": "Button"}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  EXPECT_FLOAT_EQ(interfaceScale(rt), 1);
  const ScreenRect r = rt.world().findByPath("B")->getComponent<Button>()->screenRect();
  // The scene gives no size, so 160 by 48 is what a button has by default, and at scale 1 the
  // units come out as pixels.
  EXPECT_EQ(r.max - r.min, (Vec2{160, 48}));
}

TEST(UiLayoutCheck, FindsWhatReachesOutOverlapsOrIsTooSmall) {
  test::TestGame game;
  // The screen is 1280 by 720 with its centre at (640, 360). "Out" is centred on the left edge and
  // so spans -50 to 50. "A" spans 590 to 690 across and "B" 640 to 740, so they share 50 pixels.
  // "Blank" lies in the same place as "B" but has no text to show.
  game.addSceneText("s", R"({"objects": [
    {"name": "Out", "components": [{"type": "Button", "anchor": [0, 0.5], "size": [100, 60]}]},
    {"name": "Small", "components": [{"type": "Button", "offset": [300, 0], "size": [100, 20]}]},
    {"name": "A", "components": [{"type": "Button", "offset": [0, 200], "size": [100, 60]}],
     "children": [{"name": "Label", "components": [{"type": "Text", "text": "A"}]}]},
    {"name": "B", "components": [{"type": "Text", "text": "B", "offset": [50, 200],
                                  "size": [100, 60]}]},
    {"name": "Blank", "components": [{"type": "Text", "offset": [50, 200]}]},
    {"name": "Fine", "components": [{"type": "Button", "offset": [0, -200], "size": [100, 60]}]}
  ]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  // 44 is the smallest side a button may have here: "Small" is 100 wide but only 20 high.
  const UiLayoutReport r = checkUiLayout(rt, 44);
  EXPECT_EQ(r.items.size(), 5u);  // the label belongs to its button; empty texts show nothing
  // ASSERT stops the test on a wrong count, because the lines below index the list. They also fix
  // the order in which the problems come.
  ASSERT_EQ(r.problems.size(), 3u) << ::testing::PrintToString(r.problems);
  EXPECT_THAT(r.problems[0], HasSubstr("\"Out\" (-50,330)-(50,390) reaches outside"));
  EXPECT_THAT(r.problems[1], HasSubstr("button \"Small\""));
  EXPECT_THAT(r.problems[2], HasSubstr("\"A\" (590,530)-(690,590) overlaps \"B\""));
}

TEST(UiLayoutCheck, ShadesHideWhatIsUnderThemAndScrollViewsCutTheirContent) {
  test::TestGame game;
  // "Under" is too low and lies beneath "Retry", so it would cause problems if the full-screen
  // shade did not hide it. The view spans 440 to 840 across. "Away", centred at 2140, is cut off
  // entirely, while "Edge" spans 790 to 890 and keeps its left 50 pixels, still above the minimum
  // of 44.
  game.addSceneText("s", R"({"objects": [
    {"name": "Under", "components": [{"type": "Button", "size": [100, 20]}]},
    {"name": "Over", "children": [
      {"name": "Shade", "components": [{"type": "Image", "stretch": [1, 1], "size": [0, 0],
                                        "color": [0, 0, 0, 0.5]}]},
      {"name": "Retry", "components": [{"type": "Button", "size": [200, 60]}]}]},
    {"name": "View", "components": [{"type": "ScrollView", "offset": [0, 250], "size": [400, 100]}],
     "children": [{"name": "Content", "components": [{"type": "Image", "size": [4000, 100]}],
       "children": [
         {"name": "Seen", "components": [{"type": "Button", "size": [100, 60]}]},
         {"name": "Away", "components": [{"type": "Button", "offset": [1500, 0],
                                          "size": [100, 60]}]},
         {"name": "Edge", "components": [{"type": "Button", "offset": [200, 0],
                                          "size": [100, 60]}]}]}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  const UiLayoutReport r = checkUiLayout(rt, 44);
  EXPECT_EQ(r.problems, std::vector<std::string>{}) << ::testing::PrintToString(r.problems);
  std::vector<std::string> paths;
  for (const auto& item : r.items) paths.push_back(item.path);
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Over/Retry", "View/Content/Seen", "View/Content/Edge"}));
  EXPECT_FLOAT_EQ(r.items[2].rect.max.x, 640 + 200);  // cut at the view's right edge
}

}  // namespace
}  // namespace pa
