// When the next frame must run: at once, after a while (the earliest timer), or only when
// something from outside arrives (a touch, a resize, a message from another tab).
//
// A backend that can wait between frames (a web page, whose every animation frame costs the
// phone's battery) asks after each frame. Nothing can change without a frame while no
// component asked the clock, no routine or delayed call is due, the picture did not change, no
// touch is down, no scene is on its way and the backend itself has nothing in flight (a cover
// fading, pictures decoding); then only a timer or an outside event needs a frame. Whatever is
// not sure keeps frames coming: a frame too many costs little, a frame missing freezes the game.
#pragma once

#include <optional>

namespace pa {

class Runtime;

// What the backend knows of the frame it has just drawn.
struct BackendActivity {
  bool pictureChanged = true;  // the frame drew a new picture
  bool busy = true;            // the backend has something in flight (a cover fading, decoding)
};

struct FrameNeed {
  enum class Kind {
    NextFrame,  // run the next frame as soon as the display allows
    After,      // sleep for `seconds` of game time, or until an outside event
    Event,      // sleep until an outside event
  };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

FrameNeed frameNeed(Runtime& runtime, const BackendActivity& backend);

}  // namespace pa
