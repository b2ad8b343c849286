/*
 * Opens a GLFW window with an OpenGL ES 2.0 context and turns its mouse, wheel and key events into
 * calls on the attached input. GLFW takes plain functions as callbacks, so each finds its object
 * through the window's user pointer. Pointer positions pass through view_, which refit works out
 * from the current sizes and which therefore has to be up to date before events are handled. GLFW
 * itself is started when a window opens and shut down when it is destroyed, so the object's life
 * spans the library's use.
 */
#include "platform/desktop/desktop_window.h"

#include <GLFW/glfw3.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/ui/input.h"
#include "platform/ui/view_keys.h"

namespace pa {
namespace {

// Reading the error also clears it, so a second call for the same failure gives "unknown reason".
std::string lastGlfwError() {
  const char* text = nullptr;
  glfwGetError(&text);
  return text ? text : "unknown reason";
}

}  // namespace

// Looks only at the environment, where a variable that is set but empty counts as absent. True
// does not promise that a window will open.
bool displayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// On failure gives null with the reason in `why`; on success `why` is left alone and the new
// context is current on the calling thread.
std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& o, std::string& why) {
  if (!glfwInit()) {
    why = "no display (" + lastGlfwError() + ")";
    return nullptr;
  }
  auto hints = [&](int creationApi) {
    // Hints stay set between window creations, so each attempt starts again from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
    glfwWindowHint(GLFW_VISIBLE, o.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  };
  // The window system's own context API first; EGL where that has no GLES (Mesa under X).
  hints(GLFW_NATIVE_CONTEXT_API);
  GLFWwindow* w = glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr);
  if (!w) {
    hints(GLFW_EGL_CONTEXT_API);
    w = glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr);
  }
  if (!w) {
    // The error is read before glfwTerminate, which discards it.
    why = "cannot open an OpenGL ES 2.0 window (" + lastGlfwError() + ")";
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(w);
  // Acts on the current context, so it has to follow glfwMakeContextCurrent.
  glfwSwapInterval(o.vsync ? 1 : 0);
  std::unique_ptr<DesktopWindow> window(new DesktopWindow(w));
  // Set before the callbacks are registered, because they use this pointer without checking it.
  glfwSetWindowUserPointer(w, window.get());
  glfwSetMouseButtonCallback(w, onMouseButton);
  glfwSetCursorPosCallback(w, onCursor);
  glfwSetWindowRefreshCallback(w, onRefresh);
  glfwSetKeyCallback(w, onKey);
  glfwSetScrollCallback(w, onScroll);
  // Gives view_ real sizes before the first event or frame uses it.
  window->refit();
  return window;
}

DesktopWindow::~DesktopWindow() {
  // The window goes first: glfwTerminate destroys any that remain, which would leave this handle
  // dangling.
  glfwDestroyWindow(window_);
  glfwTerminate();
}

void DesktopWindow::refit() {
  int ww = 0, wh = 0, fw = 0, fh = 0;
  glfwGetWindowSize(window_, &ww, &wh);
  glfwGetFramebufferSize(window_, &fw, &fh);
  // The two sizes can differ: on a high-density display the framebuffer may have more pixels than
  // the window has units.
  view_ = fitView({static_cast<float>(ww), static_cast<float>(wh)},
                  {static_cast<float>(fw), static_cast<float>(fh)});
}

void DesktopWindow::pollEvents() {
  const Vec2 before = view_.areaSize;
  // Fitted before polling so that the callbacks map positions with the current size, and again
  // afterwards because polling itself may deliver a resize.
  refit();
  glfwPollEvents();
  refit();
  // The pointer's position is kept from the bottom left: after a resize the same place in the
  // window is another point, so a held piece would jump away from the cursor.
  if (input_ && (view_.areaSize.x != before.x || view_.areaSize.y != before.y)) {
    double x = 0, y = 0;
    glfwGetCursorPos(window_, &x, &y);
    input_->pointerMove(view_.pointerToScreen({static_cast<float>(x), static_cast<float>(y)}));
  }
}

bool DesktopWindow::closeRequested() const {
  return glfwWindowShouldClose(window_);
}

bool DesktopWindow::takeRefreshRequest() {
  // Reading the flag clears it, so one request leads to one redraw.
  const bool was = refresh_;
  refresh_ = false;
  return was;
}

void DesktopWindow::swapBuffers() {
  glfwSwapBuffers(window_);
}

Vec2 DesktopWindow::framebufferSize() const {
  int fw = 0, fh = 0;
  glfwGetFramebufferSize(window_, &fw, &fh);
  return {static_cast<float>(fw), static_cast<float>(fh)};
}

double DesktopWindow::time() const {
  return glfwGetTime();
}

void DesktopWindow::onMouseButton(GLFWwindow* w, int button, int action, int) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w));
  if (!self->input_) return;
  double x = 0, y = 0;
  glfwGetCursorPos(w, &x, &y);
  const Vec2 p = self->view_.pointerToScreen({static_cast<float>(x), static_cast<float>(y)});
  if (button == GLFW_MOUSE_BUTTON_RIGHT || button == GLFW_MOUSE_BUTTON_MIDDLE) {
    // A press starts a pan at this point and a release ends it; onCursor does the moving in
    // between.
    self->panning_ = action == GLFW_PRESS;
    self->panFrom_ = p;
    return;
  }
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  if (action == GLFW_PRESS) {
    self->input_->pointerDown(p);
  } else if (action == GLFW_RELEASE) {
    // pointerUp carries no position, so the pointer is first moved to where the button was let go.
    self->input_->pointerMove(p);
    self->input_->pointerUp();
  }
}

void DesktopWindow::onRefresh(GLFWwindow* w) {
  static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w))->refresh_ = true;
}

void DesktopWindow::onKey(GLFWwindow* w, int key, int, int action, int) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w));
  // Key repeats pass this check, so a held arrow or zoom key keeps acting, while Escape below
  // answers only the first press.
  if (!self->input_ || action == GLFW_RELEASE) return;
  if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) self->input_->requestBack();
  auto viewKey = [key]() -> std::optional<ViewKey> {
    switch (key) {
      case GLFW_KEY_EQUAL:  // "+" without shift on most layouts
      case GLFW_KEY_KP_ADD:
        return ViewKey::ZoomIn;
      case GLFW_KEY_MINUS:
      case GLFW_KEY_KP_SUBTRACT:
        return ViewKey::ZoomOut;
      case GLFW_KEY_LEFT:
        return ViewKey::Left;
      case GLFW_KEY_RIGHT:
        return ViewKey::Right;
      case GLFW_KEY_UP:
        return ViewKey::Up;
      case GLFW_KEY_DOWN:
        return ViewKey::Down;
      default:
        return std::nullopt;
    }
  }();
  if (viewKey) askForViewKey(*self->input_, *viewKey, self->view_.areaSize);
}

void DesktopWindow::onScroll(GLFWwindow* w, double, double y) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w));
  // A purely sideways scroll arrives with y at 0 and asks for no zoom.
  if (!self->input_ || !std::isfinite(y) || y == 0) return;
  double cx = 0, cy = 0;
  glfwGetCursorPos(w, &cx, &cy);
  const Vec2 at = self->view_.pointerToScreen({static_cast<float>(cx), static_cast<float>(cy)});
  self->input_->askZoom(wheelZoomFactor(static_cast<float>(y)), at);
}

void DesktopWindow::onCursor(GLFWwindow* w, double x, double y) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w));
  if (!self->input_) return;
  const Vec2 p = self->view_.pointerToScreen({static_cast<float>(x), static_cast<float>(y)});
  if (self->panning_) {
    // Each event asks only for the step since the last one: from 100, positions 103 and 107 ask
    // for 3 and then 4, which is why panFrom_ moves along.
    self->input_->askPan(p - self->panFrom_);
    self->panFrom_ = p;
  }
  self->input_->pointerMove(p);
}

}  // namespace pa
