// The page's canvas: a WebGL 1 context (which runs the GLES 2 renderer as it is), its size,
// and touch and mouse input as the runtime's primary pointer.
//
// The canvas fills the page; each frame its pixel size follows its size on the page times the
// device pixel ratio, at most `maxPixelRatio` (past 2 a phone's screen shows little more, and
// every pixel costs drawing time), so that a rotation or a resize refits the view (the game
// area keeps its proportions, as in the desktop window). The interface is laid out in pixels
// of the desktop's 1280x720 window, so the page's CSS pixels are scaled until the game area is
// that large: a phone's 390-pixel-high screen shows the same layout as the desktop, only
// smaller. The first finger down is the primary pointer until it lifts; every finger is also
// reported as a touch (a board pinches and pans its view with two). The wheel and the + - and
// arrow keys ask to zoom and pan, as on the desktop. Touches never scroll or zoom the page: their
// default is prevented, and with it the mouse events a browser would make up from them. The mouse
// drives the same pointer on desktops. Positions are held inside the game area, so a finger that
// slides off the canvas drags along its edge.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/view_fit.h"
#include "platform/ui/view_keys.h"

namespace pa {

class Input;

class WebCanvas {
 public:
  // Null, with the reason in `why`, when the browser gives no WebGL context.
  static std::unique_ptr<WebCanvas> open(double maxPixelRatio, std::string& why);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  void attach(Input& input) { input_ = &input; }
  // Follows the canvas's size on the page; call once a frame, before input is used.
  void refit();
  const ViewFit& view() const { return view_; }
  // Window units (those of the view) per CSS pixel of the page.
  float unitsPerCssPixel() const { return unitsPerCss_; }
  Vec2 framebufferSize() const {
    return {static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_)};
  }
  // While the browser has taken the context away (a phone under memory pressure), nothing can
  // be drawn; once it is back, everything made on it before must be made again.
  bool contextLost() const { return lost_; }
  bool takeContextRestored();
  // Pictures drawn so far (frames whose picture was unchanged draw none).
  long framesDrawn() const { return framesDrawn_; }
  void noteFrameDrawn() { ++framesDrawn_; }

  // The device's "back": Escape, or the browser's back button (which then stays on the page).
  // pollHistory hands a back taken since the last call to the game; call it once a frame.
  void requestBack();
  void pollHistory();

  // Handlers for the browser's events; public for the C callbacks.
  bool onTouch(int type, const void* event);
  bool onMouse(int type, const void* event);
  bool onContext(int type);
  bool onWheel(const void* event);
  void askForKey(ViewKey key);

 private:
  WebCanvas(int context, double maxPixelRatio) : context_(context), maxPixelRatio_(maxPixelRatio) {}
  Vec2 toScreen(long cssX, long cssY) const;

  int context_;
  double maxPixelRatio_;
  long framesDrawn_ = 0;
  Input* input_ = nullptr;
  ViewFit view_{};
  float unitsPerCss_ = 1;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  std::optional<long> finger_;        // the identifier of the touch that is the pointer
  long lastCssX_ = 0, lastCssY_ = 0;  // where the pointer was last seen on the page
  bool mouseDown_ = false;
  bool lost_ = false, restored_ = false;
};

}  // namespace pa
