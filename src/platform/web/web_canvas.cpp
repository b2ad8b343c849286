#include "platform/web/web_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/canvas_density.h"
#include "platform/ui/input.h"
#include "platform/ui/view_keys.h"

namespace pa {
namespace {

constexpr const char* kCanvas = "#canvas";

EM_BOOL touchEvent(int type, const EmscriptenTouchEvent* e, void* self) {
  return static_cast<WebCanvas*>(self)->onTouch(type, e);
}
EM_BOOL mouseEvent(int type, const EmscriptenMouseEvent* e, void* self) {
  return static_cast<WebCanvas*>(self)->onMouse(type, e);
}
EM_BOOL contextEvent(int type, const void*, void* self) {
  return static_cast<WebCanvas*>(self)->onContext(type);
}
EM_BOOL wheelEvent(int, const EmscriptenWheelEvent* e, void* self) {
  return static_cast<WebCanvas*>(self)->onWheel(e);
}
EM_BOOL keyEvent(int, const EmscriptenKeyboardEvent* e, void* self) {
  auto* canvas = static_cast<WebCanvas*>(self);
  const std::string_view key = e->key;
  if (key == "Escape") {
    canvas->requestBack();
    return EM_TRUE;
  }
  std::optional<ViewKey> view;
  if (key == "+" || key == "=") view = ViewKey::ZoomIn;
  if (key == "-") view = ViewKey::ZoomOut;
  if (key == "ArrowLeft") view = ViewKey::Left;
  if (key == "ArrowRight") view = ViewKey::Right;
  if (key == "ArrowUp") view = ViewKey::Up;
  if (key == "ArrowDown") view = ViewKey::Down;
  if (!view) return EM_FALSE;
  canvas->askForKey(*view);
  return EM_TRUE;
}

// The browser's back button: the page keeps one entry of its own on top of the history, so
// that "back" stays on the page; each back is noted for the game and the entry put back.
// clang-format off
EM_JS(void, pa_history_arm, (), {
  Module.paBackPending = false;
  history.pushState({puzzleAtlas: true}, "");
  window.addEventListener("popstate", () => {
    Module.paBackPending = true;
    history.pushState({puzzleAtlas: true}, "");
  });
});
EM_JS(int, pa_history_take_back, (), {
  const pending = Module.paBackPending;
  Module.paBackPending = false;
  return pending ? 1 : 0;
});
// clang-format on

// The canvas's size on the page, and in pixels at the device's ratio (at most `maxPixelRatio`,
// and within the cap on the canvas's pixels).
struct CanvasSize {
  double cssWidth = 0, cssHeight = 0;
  int width = 1, height = 1;
};
CanvasSize measure(double maxPixelRatio) {
  CanvasSize size;
  emscripten_get_element_css_size(kCanvas, &size.cssWidth, &size.cssHeight);
  const double ratio = canvasPixelRatio(size.cssWidth, size.cssHeight,
                                        emscripten_get_device_pixel_ratio(), maxPixelRatio);
  size.width = std::max(1, static_cast<int>(std::lround(size.cssWidth * ratio)));
  size.height = std::max(1, static_cast<int>(std::lround(size.cssHeight * ratio)));
  return size;
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::open(double maxPixelRatio, std::string& why) {
  // Sized before it has a context: resizing it after would make the context's drawing buffer
  // twice, which is a good part of the start on a phone.
  const double pixelRatioCap = std::max(0.25, maxPixelRatio);
  const CanvasSize size = measure(pixelRatioCap);
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  if (width != size.width || height != size.height)  // the page may have sized it already
    emscripten_set_canvas_element_size(kCanvas, size.width, size.height);
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.alpha = EM_FALSE;
  attrs.antialias = EM_TRUE;
  attrs.majorVersion = 1;
  attrs.minorVersion = 0;
  // Asking the browser for every extension it has takes a good part of the start on a phone;
  // the drawing needs only the few below (where the browser has them).
  attrs.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
  if (context <= 0) {
    why = "the browser gives no WebGL context (error " + std::to_string(context) + ")";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  for (const char* extension : {"OES_element_index_uint", "OES_vertex_array_object",
                                "ANGLE_instanced_arrays", "OES_standard_derivatives"})
    emscripten_webgl_enable_extension(context, extension);
  std::unique_ptr<WebCanvas> canvas(new WebCanvas(static_cast<int>(context), pixelRatioCap));
  canvas->pixelWidth_ = size.width;
  canvas->pixelHeight_ = size.height;
  WebCanvas* self = canvas.get();
  emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, touchEvent);
  emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, touchEvent);
  emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, touchEvent);
  emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, touchEvent);
  emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, mouseEvent);
  emscripten_set_mousemove_callback(kCanvas, self, EM_TRUE, mouseEvent);
  emscripten_set_mouseup_callback(kCanvas, self, EM_TRUE, mouseEvent);
  emscripten_set_wheel_callback(kCanvas, self, EM_TRUE, wheelEvent);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, keyEvent);
  pa_history_arm();
  emscripten_set_webglcontextlost_callback(kCanvas, self, EM_TRUE, contextEvent);
  emscripten_set_webglcontextrestored_callback(kCanvas, self, EM_TRUE, contextEvent);
  canvas->refit();
  return canvas;
}

WebCanvas::~WebCanvas() {
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(context_);
}

void WebCanvas::refit() {
  const CanvasSize size = measure(maxPixelRatio_);
  if (size.width != pixelWidth_ || size.height != pixelHeight_) {
    emscripten_set_canvas_element_size(kCanvas, size.width, size.height);
    pixelWidth_ = size.width;
    pixelHeight_ = size.height;
  }
  // One unit is one CSS pixel: the scenes' canvas scalers fit the interface to the page, and
  // the camera fits the board (see view_fit.h).
  unitsPerCss_ = 1;
  const Vec2 before = view_.areaSize;
  view_ = fitView({static_cast<float>(size.cssWidth), static_cast<float>(size.cssHeight)},
                  {static_cast<float>(size.width), static_cast<float>(size.height)});
  // The pointer is kept from the bottom left: a page that turned or was resized puts the same
  // place on it at another point, so the held pointer is mapped again from where it was last
  // seen on the page (a held piece stays under the finger until the finger moves).
  if (input_ && (finger_ || mouseDown_) &&
      (view_.areaSize.x != before.x || view_.areaSize.y != before.y))
    input_->pointerMove(toScreen(lastCssX_, lastCssY_));
}

void WebCanvas::requestBack() {
  if (input_) input_->requestBack();
}

void WebCanvas::askForKey(ViewKey key) {
  if (input_) askForViewKey(*input_, key, view_.areaSize);
}

bool WebCanvas::onWheel(const void* event) {
  const auto* e = static_cast<const EmscriptenWheelEvent*>(event);
  if (!input_ || !std::isfinite(e->deltaY) || e->deltaY == 0) return true;
  // A notch is about 100 pixels of page scroll (or 3 lines); down zooms out.
  const double perNotch = e->deltaMode == DOM_DELTA_LINE   ? 3
                          : e->deltaMode == DOM_DELTA_PAGE ? 0.1
                                                           : 100;
  input_->askZoom(wheelZoomFactor(static_cast<float>(-e->deltaY / perNotch)),
                  toScreen(e->mouse.targetX, e->mouse.targetY));
  return true;  // the page never scrolls or zooms
}

void WebCanvas::pollHistory() {
  if (pa_history_take_back()) requestBack();
}

bool WebCanvas::takeContextRestored() {
  const bool was = restored_;
  restored_ = false;
  return was;
}

Vec2 WebCanvas::toScreen(long cssX, long cssY) const {
  return view_.pointerToScreen(
      {static_cast<float>(cssX) * unitsPerCss_, static_cast<float>(cssY) * unitsPerCss_});
}

bool WebCanvas::onTouch(int type, const void* event) {
  const auto* e = static_cast<const EmscriptenTouchEvent*>(event);
  if (!input_) return true;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const Vec2 at = toScreen(t.targetX, t.targetY);
    // Every finger, for pinching and panning the view.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
      input_->touchDown(t.identifier, at);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
      input_->touchMove(t.identifier, at);
    else
      input_->touchUp(t.identifier);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (finger_ || mouseDown_) continue;  // a second finger, or the mouse holds the pointer
      finger_ = t.identifier;
      lastCssX_ = t.targetX, lastCssY_ = t.targetY;
      input_->pointerDown(at);
    } else if (finger_ && *finger_ == t.identifier) {
      lastCssX_ = t.targetX, lastCssY_ = t.targetY;
      input_->pointerMove(at);
      if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        input_->pointerUp();
        finger_.reset();
      }
    }
  }
  return true;  // no scrolling, zooming or made-up mouse events
}

bool WebCanvas::onMouse(int type, const void* event) {
  const auto* e = static_cast<const EmscriptenMouseEvent*>(event);
  if (!input_ || finger_) return true;
  const Vec2 at = toScreen(e->targetX, e->targetY);
  lastCssX_ = e->targetX, lastCssY_ = e->targetY;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
    mouseDown_ = true;
    input_->pointerDown(at);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && mouseDown_) {
    mouseDown_ = false;
    input_->pointerMove(at);
    input_->pointerUp();
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    input_->pointerMove(at);
  }
  return true;
}

bool WebCanvas::onContext(int type) {
  if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
    lost_ = true;
  } else {
    lost_ = false;
    restored_ = true;
    emscripten_webgl_make_context_current(context_);
  }
  return true;  // prevents the default, which would keep the context from coming back
}

}  // namespace pa
