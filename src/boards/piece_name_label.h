// Every piece tells its name: while a piece is held, a label shows its name just above the
// pointer, never under the finger and always inside the screen; a tap on a piece, loose or
// placed, shows its name by it for a while and speaks it; when a piece snaps, its name shows
// for a moment over its home and is spoken briefly. Nothing is spoken while sound is off.
//
// The label is a UI object of the scene (a backing image with a text child); this component,
// on another object, shows, hides, places and fills it. The name is the piece's PieceName, or
// the object's name when it has none.
#pragma once

#include <string>

#include "boards/piece_tap.h"
#include "boards/placed_watch.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

// How far above the pointer the label's centre sits (screen units): clear of a fingertip.
inline constexpr float kLabelAbovePointer = 95.0f;
// How long a snapped piece's name stays over its home (seconds).
inline constexpr float kPlacedNameSeconds = 1.2f;
// How long a tapped piece's name stays by it (seconds).
inline constexpr float kTappedNameSeconds = 2.0f;

class PieceNameLabel : public pa::Component {
 public:
  ObjectRef label;  // the label object: an Image, with a Text on its first child

  void onFrame() override;

  // Where a label of `size` goes for a pointer at `pointer` on a screen of `screen`: above it
  // if there is room, else beside it; inside the screen either way (screen units).
  static Vec2 besidePointer(Vec2 pointer, Vec2 size, Vec2 screen);

 private:
  void show(const std::string& text, Vec2 centre, bool avoidPointer);
  void say(const std::string& text, bool brief);

  PlacedWatch watch_;
  TapWatch taps_;
  // The piece named last, by a snap (over its home) or a tap (beside it), and until when.
  ObjectRef namedPiece_;
  bool namedAtHome_ = false;
  float namedUntil_ = 0;
  bool soundWasOff_ = false;
};

// The piece's name, with the regions inside on a second line where it has them.
std::string pieceName(const pa::GameObject& piece);
// The piece's name alone, without its regions: what is spoken and written on a finished map.
std::string pieceTitle(const pa::GameObject& piece);
// The room that `text` takes at `fontSize` (screen units): its longest line, its lines.
Vec2 labelTextSize(const std::string& text, float fontSize);

}  // namespace pa::boards
