// The desktop window's view asks, from real X events made with the XTest extension on the
// display the window is on: the wheel zooms about the pointer, + and - about the middle, the
// arrow keys and a right- or middle-button drag pan, and none of them moves the primary
// pointer.
#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/desktop/desktop_window.h"
#include "platform/ui/input.h"
#include "platform/ui/view_keys.h"

namespace pa {
namespace {

class WindowRenderViewInput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    window_ = DesktopWindow::open({.width = 400, .height = 300, .visible = true}, why);
    if (!window_) {
      if (std::getenv("PA_REQUIRE_DISPLAY")) ADD_FAILURE() << "no window: " << why;
      GTEST_SKIP() << "no display";
    }
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr);
    window_->attach(input_);
    glfwGetWindowPos(glfwGetCurrentContext(), &left_, &top_);
    settle();
  }
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
  }
  // Lets the window take what the server has sent it, until `done` or a second has passed.
  void settle(const std::function<bool()>& done = {}) {
    XSync(display_, False);
    const double end = window_->time() + (done ? 1.0 : 0.05);
    while (window_->time() < end) {
      window_->pollEvents();
      if (done && done()) return;
    }
  }
  // The pointer to a point of the window (window units from its top left).
  void pointTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, left_ + x, top_ + y, 0);
    settle();
  }
  void button(unsigned b, bool down) { XTestFakeButtonEvent(display_, b, down, 0); }
  void key(KeySym sym, bool shift = false) {
    const KeyCode shiftKey = XKeysymToKeycode(display_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(display_, shiftKey, True, 0);
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), True, 0);
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), False, 0);
    if (shift) XTestFakeKeyEvent(display_, shiftKey, False, 0);
  }
  Vec2 area() const { return window_->view().areaSize; }

  std::unique_ptr<DesktopWindow> window_;
  Display* display_ = nullptr;
  Input input_;
  int left_ = 0, top_ = 0;
};

TEST_F(WindowRenderViewInput, TheWheelZoomsAboutThePointer) {
  pointTo(300, 100);
  button(4, true);  // a notch up
  button(4, false);
  settle([&] { return !input_.zoomAsks().empty(); });
  ASSERT_EQ(input_.zoomAsks().size(), 1u);
  EXPECT_FLOAT_EQ(input_.zoomAsks()[0].factor, kWheelStep);
  // Window units from the top left are game-area units from the bottom left.
  EXPECT_NEAR(input_.zoomAsks()[0].at.x, 300, 1);
  EXPECT_NEAR(input_.zoomAsks()[0].at.y, area().y - 100, 1);
  input_.endFrame();
  button(5, true);  // and down
  button(5, false);
  settle([&] { return !input_.zoomAsks().empty(); });
  ASSERT_EQ(input_.zoomAsks().size(), 1u);
  EXPECT_FLOAT_EQ(input_.zoomAsks()[0].factor, 1 / kWheelStep);
  EXPECT_FALSE(input_.pointer().held);
}

TEST_F(WindowRenderViewInput, PlusAndMinusZoomAboutTheMiddleAndArrowsPan) {
  pointTo(50, 50);
  struct Case {
    KeySym key;
    bool shift;
    float factor;  // 0: a pan
    Vec2 pan;      // in tenths of the shorter side
  };
  for (const Case c :
       {Case{XK_equal, true, kKeyZoomStep, {}}, Case{XK_minus, false, 1 / kKeyZoomStep, {}},
        Case{XK_KP_Add, false, kKeyZoomStep, {}}, Case{XK_Left, false, 0, {1, 0}},
        Case{XK_Right, false, 0, {-1, 0}}, Case{XK_Up, false, 0, {0, -1}},
        Case{XK_Down, false, 0, {0, 1}}}) {
    SCOPED_TRACE(XKeysymToString(c.key));
    input_.endFrame();
    key(c.key, c.shift);
    settle([&] { return !input_.zoomAsks().empty() || input_.panAsk().x || input_.panAsk().y; });
    if (c.factor > 0) {
      ASSERT_EQ(input_.zoomAsks().size(), 1u);
      EXPECT_FLOAT_EQ(input_.zoomAsks()[0].factor, c.factor);
      EXPECT_NEAR(input_.zoomAsks()[0].at.x, area().x / 2, 1);
      EXPECT_NEAR(input_.zoomAsks()[0].at.y, area().y / 2, 1);
    } else {
      const float step = kKeyPanShare * std::min(area().x, area().y);
      EXPECT_NEAR(input_.panAsk().x, c.pan.x * step, 0.01f);
      EXPECT_NEAR(input_.panAsk().y, c.pan.y * step, 0.01f);
    }
  }
}

TEST_F(WindowRenderViewInput, ARightOrMiddleDragPansAndPressesNothing) {
  for (unsigned b : {3u, 2u}) {
    SCOPED_TRACE(b);
    pointTo(100, 100);
    input_.endFrame();
    button(b, true);
    settle();
    pointTo(160, 80);  // right and up on the screen
    button(b, false);
    settle();
    EXPECT_NEAR(input_.panAsk().x, 60, 1);
    EXPECT_NEAR(input_.panAsk().y, 20, 1);
    EXPECT_FALSE(input_.pointer().held);
    EXPECT_FALSE(input_.pointer().wentDown);
    // The pointer is free again: a move pans no further.
    input_.endFrame();
    pointTo(200, 200);
    EXPECT_EQ(input_.panAsk().x, 0);
  }
}

// A held pointer stays where the cursor is when the window changes size: the runtime's
// position, kept from the bottom left, is mapped again (a held piece follows it).
TEST_F(WindowRenderViewInput, AResizeKeepsTheHeldPointerUnderTheCursor) {
  pointTo(120, 80);
  button(1, true);
  settle([&] { return input_.pointer().held; });
  ASSERT_TRUE(input_.pointer().held);
  glfwSetWindowSize(glfwGetCurrentContext(), 300, 400);
  settle([&] { return area().y == 400; });
  ASSERT_EQ(area().y, 400);
  EXPECT_NEAR(input_.pointer().position.x, 120, 1);
  EXPECT_NEAR(input_.pointer().position.y, 400 - 80, 1);
  button(1, false);
  settle();
}

}  // namespace
}  // namespace pa
