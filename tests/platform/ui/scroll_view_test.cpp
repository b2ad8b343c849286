// A scroll view moves its content with the scroll bar, and a swipe across it moves the bar.
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

// A 400-pixel view onto 1200 pixels of content: 800 pixels of travel.
const char* kView = R"({"objects": [
  {"name": "Bar", "components": [{"type": "Scrollbar", "value": 0}]},
  {"name": "View", "components": [{"type": "ScrollView", "size": [400, 300],
     "content": "View/Content", "scrollbar": "Bar"}], "children": [
    {"name": "Content", "components": [{"type": "Image", "size": [1200, 300]}]}]}
]})";

TEST(ScrollView, ContentFollowsTheBarAndASwipeMovesTheBar) {
  test::TestGame game;
  game.addSceneText("view", kView);
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("view"));
  auto* bar = rt.world().findByPath("Bar")->getComponent<Scrollbar>();
  auto* content = rt.world().findByPath("View/Content")->getComponent<UiElement>();
  rt.frame();
  EXPECT_FLOAT_EQ(content->offset.x, 400);  // left edge of the content at the view's left edge

  const Vec2 centre = rt.screenSize() * 0.5f;
  rt.input().pointerDown(centre);
  rt.frame();
  EXPECT_FLOAT_EQ(bar->value, 0);  // pressing alone moves nothing
  rt.input().pointerMove(centre - Vec2{400, 0});
  rt.frame();
  EXPECT_FLOAT_EQ(bar->value, 0.5f);
  EXPECT_FLOAT_EQ(content->offset.x, 0);
  rt.input().pointerMove(centre - Vec2{2000, 0});
  rt.frame();
  EXPECT_FLOAT_EQ(bar->value, 1);  // clamped
  rt.input().pointerUp();
  rt.frame();
  rt.input().pointerMove(centre);
  rt.frame();
  EXPECT_FLOAT_EQ(bar->value, 1);  // a pointer that is not held does not scroll
  EXPECT_FLOAT_EQ(content->offset.x, -400);
}

TEST(ScrollView, APressOutsideTheViewDoesNotScroll) {
  test::TestGame game;
  game.addSceneText("view", kView);
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("view"));
  auto* bar = rt.world().findByPath("Bar")->getComponent<Scrollbar>();
  rt.input().pointerDown({10, 10});
  rt.frame();
  rt.input().pointerMove({600, 10});
  rt.frame();
  EXPECT_FLOAT_EQ(bar->value, 0);
}

}  // namespace
}  // namespace pa
