// A vertical layout stacks its object's active children from the top, copies made at run
// time included.
#include "platform/vertical_layout.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

// Loads one list with an image-and-button child, an inactive child and a plain image child, runs a
// frame, then checks top edges against the list's own. Measuring from the list's max.y keeps the
// expected values independent of where the list sits on the screen.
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
  // The sum is padding 20, A's height 100 and one spacing of 10, so B starts 130 below the list's
  // top.
  EXPECT_FLOAT_EQ(rectOf("List/B").max.y, list.max.y - 20 - 100 - 10);  // the hidden one skipped
  // A's image and button are separate elements with the same size; if the layout moved just one of
  // them, the two checks on A could not both hold.
  auto* button = rt.world().findByPath("List/A")->getComponent<Button>();
  EXPECT_FLOAT_EQ(button->screenRect().max.y, list.max.y - 20);
}

}  // namespace
}  // namespace pa
