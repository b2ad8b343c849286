// Interface layout: a vertical layout stacks its object's active children from the top, and an
// element's scale sizes it (and its children's offsets) around its centre.
#include "platform/ui/vertical_layout.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

// Each test loads a small scene written inline as JSON and compares the screen rectangles its
// elements report with edges worked out by hand. The layout test runs a frame between loading and
// measuring; the scale test measures straight after the load. Screen y grows upward, so the top
// edge is max.y.
TEST(VerticalLayout, StacksActiveChildrenFromTheTopWithAllTheirElements) {
  test::TestGame game;
  game.addSceneText("list", R"({"objects": [
    {"name": "List", "components": [{"type": "Image", "size": [400, 600]},
                                    {"type": "VerticalLayout", "padding": 20, "spacing": 10}],
     "children": [
       {"name": "A", "components": [{"type": "Image", "size": [300, 100]},
                                    {"type": "Button", "size": [300, 100]}]},
       {"name": "Hidden", "active": false, "components": [{"type": "Image", "size": [300, 50]}]},
       {"name": "B", "components": [{"type": "Image", "size": [300, 60]}]}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("list"));
  rt.frame();
  auto rectOf = [&](const char* path) {
    return rt.world().findByPath(path)->getComponent<UiElement>()->screenRect();
  };
  const ScreenRect list = rectOf("List");
  EXPECT_FLOAT_EQ(rectOf("List/A").max.y, list.max.y - 20);
  // B's top is 130 below the list's: padding 20, A's height 100, spacing 10. Had Hidden taken a
  // slot, its 50 and another 10 would make it 190.
  EXPECT_FLOAT_EQ(rectOf("List/B").max.y, list.max.y - 20 - 100 - 10);  // the hidden one skipped
  // A carries two elements and rectOf measures just one, so the button is fetched by its own type
  // to show that it moved too.
  auto* button = rt.world().findByPath("List/A")->getComponent<Button>();
  EXPECT_FLOAT_EQ(button->screenRect().max.y, list.max.y - 20);
}

TEST(UiScale, ScaledPanelShrinksAroundItsCentreWithItsChildren) {
  test::TestGame game;
  game.addSceneText("panel", R"({"objects": [
    {"name": "Panel", "scale": [0.5, 0.5, 0], "components": [{"type": "Image", "size": [400, 200]}],
     "children": [{"name": "Corner", "components": [
       {"type": "Image", "offset": [100, 50], "size": [20, 20]}]}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("panel"));
  const Vec2 c = rt.screenSize() * 0.5f;
  const ScreenRect panel = rt.world().findByPath("Panel")->getComponent<UiElement>()->screenRect();
  // Half of 400 by 200 is 200 by 100, which reaches 100 and 50 either side of the centre.
  EXPECT_EQ(panel.min, (c - Vec2{100, 50}));
  EXPECT_EQ(panel.max, (c + Vec2{100, 50}));
  const ScreenRect corner =
      rt.world().findByPath("Panel/Corner")->getComponent<UiElement>()->screenRect();
  // The parent's 0.5 halves both offset and size: (100, 50) becomes (50, 25), and 20 becomes 10,
  // or 5 each way.
  EXPECT_EQ(corner.min, (c + Vec2{50 - 5, 25 - 5}));
  EXPECT_EQ(corner.max, (c + Vec2{50 + 5, 25 + 5}));
}

}  // namespace
}  // namespace pa
