// The pointer on the user interface: a scroll bar's handle follows a drag along the bar, and a
// button looks pressed only while held down over it.
#include "platform/ui/ui_pointer.h"

#include <gtest/gtest.h>

#include "platform/render/scene_painter.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa {
namespace {

class UiPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 400 x 20 bar centred at (640, 100); a button at the screen's centre; a disabled one.
    game_.addScene(
        "s", {{"objects",
               {{{"name", "Bar"},
                 {"components",
                  {{{"type", "Scrollbar"},
                    {"anchor", {0.5, 0}},
                    {"offset", {0, 100}},
                    {"size", {400, 20}}}}}},
                {{"name", "Button"}, {"components", {{{"type", "Button"}, {"size", {100, 40}}}}}},
                {{"name", "Off"},
                 {"components",
                  {{{"type", "Button"},
                    {"offset", {0, 200}},
                    {"size", {100, 40}},
                    {"interactable", false}}}}}}}});
    ASSERT_TRUE(rt().loadSceneNow("s"));
    rt().frame();
  }
  Runtime& rt() { return game_.runtime(); }
  float value() { return rt().world().findByPath("Bar")->getComponent<Scrollbar>()->value; }
  void step() {
    pointer_.update(rt(), rt().world());
    rt().frame();
  }

  test::TestGame game_;
  UiPointer pointer_;
};

TEST_F(UiPointerTest, DraggingAlongTheBarMovesItsValue) {
  // The handle is 80 long, so its middle travels from x = 480 to x = 800.
  const struct {
    float x;
    float value;
  } path[] = {{440, 0}, {640, 0.5f}, {720, 0.75f}, {900, 1}};
  rt().input().pointerDown({path[0].x, 100});
  step();
  for (const auto& p : path) {
    rt().input().pointerMove({p.x, 100});
    step();
    EXPECT_NEAR(value(), p.value, 1e-4f) << "at x = " << p.x;
  }
  rt().input().pointerUp();
  step();
  rt().input().pointerMove({480, 100});
  step();
  EXPECT_NEAR(value(), 1, 1e-4f) << "a released bar stays where it was left";
}

TEST_F(UiPointerTest, ButtonIsPressedOnlyWhileHeldOverIt) {
  const ObjectRef button = rt().world().findByPath("Button")->ref();
  rt().input().pointerDown({640, 360});
  step();
  EXPECT_EQ(pointer_.pressedButton(), button);
  rt().input().pointerMove({640, 500});  // slid off
  step();
  EXPECT_FALSE(pointer_.pressedButton());
  rt().input().pointerMove({650, 365});  // back on
  step();
  EXPECT_EQ(pointer_.pressedButton(), button);
  rt().input().pointerUp();
  step();
  EXPECT_FALSE(pointer_.pressedButton());
  // A disabled button is never pressed.
  rt().input().pointerDown({640, 560});
  step();
  EXPECT_FALSE(pointer_.pressedButton());
}

TEST(ButtonLook, DisabledIsGreyedAndHalfClearPressedIsDarker) {
  const Color orange{1, 0.5f, 0, 1};
  EXPECT_EQ(buttonLook(orange, true, false), orange);
  const Color pressed = buttonLook(orange, true, true);
  EXPECT_LT(pressed.r, orange.r);
  EXPECT_EQ(pressed.a, 1);
  const Color off = buttonLook(orange, false, true);
  EXPECT_LT(off.r - off.b, orange.r - orange.b);  // toward grey
  EXPECT_FLOAT_EQ(off.a, 0.5f);
}

}  // namespace
}  // namespace pa
