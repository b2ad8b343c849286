// The desktop window: GLFW 3 with an OpenGL ES 2.0 context, and its pointer as the runtime's
// primary pointer.
//
// The primary pointer is the left mouse button; a touch screen's first finger arrives as that
// button through the window system's pointer emulation; Escape is the device's "back". The
// wheel asks to zoom about the pointer, a drag with the right or middle button to pan, + and
// - to zoom about the middle and the arrow keys to pan (see viewKeyAsk).
// Positions go to the runtime in game-area units with the origin at the bottom left (see
// view_fit.h), held inside the game area
// while the mouse is outside it (a drag out of the window stops at its edge). A resize or a
// move to a screen of another pixel density refits the view at the next frame. Swaps wait for
// the display's vertical sync.
#pragma once

#include <memory>
#include <string>

#include "platform/render/view_fit.h"

struct GLFWwindow;

namespace pa {

class Input;

struct WindowOptions {
  int width = 1280, height = 720;  // window units
  std::string title = "Puzzle Atlas";
  bool visible = true;  // hidden windows serve screenshots and benchmarks
  bool vsync = true;
};

class DesktopWindow {
 public:
  // Opens the window with a current GL context; null when there is no display or no GLES 2,
  // with the reason in `why`.
  static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, std::string& why);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Pointer events between frames go to `input`, mapped through the current view.
  void attach(Input& input) { input_ = &input; }
  // Handles pending window events (and with them the pointer); refits the view.
  void pollEvents();
  bool closeRequested() const;
  // True once after the window system lost what the window showed (uncovered, restored): the
  // next frame must be drawn even if its picture is unchanged.
  bool takeRefreshRequest();
  void swapBuffers();

  const ViewFit& view() const { return view_; }
  Vec2 framebufferSize() const;
  double time() const;  // seconds since the window system started

 private:
  explicit DesktopWindow(GLFWwindow* window) : window_(window) {}
  void refit();
  static void onMouseButton(GLFWwindow* w, int button, int action, int mods);
  static void onCursor(GLFWwindow* w, double x, double y);
  static void onRefresh(GLFWwindow* w);
  static void onKey(GLFWwindow* w, int key, int scancode, int action, int mods);
  static void onScroll(GLFWwindow* w, double x, double y);

  GLFWwindow* window_;
  Input* input_ = nullptr;
  ViewFit view_{};
  bool refresh_ = false;
  bool panning_ = false;  // the right or middle button is down
  Vec2 panFrom_;          // where the pan drag was at the last cursor move, screen pixels
};

// Whether a display can be reached at all (without opening a window).
bool displayAvailable();

}  // namespace pa
