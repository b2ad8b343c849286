#include "boards/piece_name_label.h"

#include <algorithm>

#include "boards/piece_name.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {

namespace {
constexpr float kPadding = 28.0f;
// An estimate of the labels' font's average advance (a little over Quicksand Bold's), as a
// fraction of the font size.
constexpr float kAdvance = 0.6f;
constexpr float kSideGap = 70.0f;     // between the pointer and a label put beside it
constexpr float kLineHeight = 1.25f;  // a line's height, as a fraction of the font size

// Moves a centre so that the whole box lies on screen. The inner max keeps the clamp's bounds in
// order when the box is larger than the screen; its low edge then sits at 0.
Vec2 inside(Vec2 centre, Vec2 size, Vec2 screen) {
  const Vec2 half = size * 0.5f;
  return {std::clamp(centre.x, half.x, std::max(half.x, screen.x - half.x)),
          std::clamp(centre.y, half.y, std::max(half.y, screen.y - half.y))};
}
}  // namespace

std::string pieceName(const GameObject& piece) {
  auto* n = piece.getComponent<PieceName>();
  if (!n || n->text.empty()) return piece.name();
  return n->regions.empty() ? n->text : n->text + "\n" + n->regions;
}

std::string pieceTitle(const GameObject& piece) {
  auto* n = piece.getComponent<PieceName>();
  return !n || n->text.empty() ? piece.name() : n->text;
}

Vec2 labelTextSize(const std::string& text, float fontSize) {
  // Letters, not bytes: "Kahramanmaraş" is 13 letters in 14 bytes.
  size_t longest = 0, letters = 0, lines = 1;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      letters = 0;
    } else if ((c & 0xC0) != 0x80) {
      longest = std::max(longest, ++letters);
    }
  }
  return {static_cast<float>(longest) * fontSize * kAdvance,
          static_cast<float>(lines) * fontSize * kLineHeight};
}

// For a label 200 by 40 on a screen 1000 high, a pointer at y 885 still fits above (885 + 95 + 20
// = 1000). At 886 the label goes beside it, its centre 170 away.
Vec2 PieceNameLabel::besidePointer(Vec2 pointer, Vec2 size, Vec2 screen) {
  if (pointer.y + kLabelAbovePointer + size.y * 0.5f <= screen.y)
    return inside({pointer.x, pointer.y + kLabelAbovePointer}, size, screen);
  // No room above: to the side with more room, level with the pointer.
  const float side = pointer.x > screen.x * 0.5f ? -1.0f : 1.0f;
  return inside({pointer.x + side * (size.x * 0.5f + kSideGap), pointer.y}, size, screen);
}

void PieceNameLabel::onFrame() {
  Runtime& rt = runtime();
  // Sound turned off cuts a name short rather than keeping the rest of it for later.
  if (rt.audio().paused() && !soundWasOff_) rt.speech().silence();
  soundWasOff_ = rt.audio().paused();
  for (PuzzlePiece* p : watch_.newlyPlaced(rt.world())) {
    namedPiece_ = p->object().ref();
    namedAtHome_ = true;
    namedUntil_ = rt.time() + kPlacedNameSeconds;
    say(pieceTitle(p->object()), true);
  }
  if (GameObject* tapped = taps_.tapped(rt)) {
    namedPiece_ = tapped->ref();
    namedAtHome_ = false;
    namedUntil_ = rt.time() + kTappedNameSeconds;
    say(pieceTitle(*tapped), false);
  }
  for (PuzzlePiece* p : activePieces(rt.world())) {
    if (!p->Selected) continue;
    show(pieceName(p->object()), rt.input().pointer().position, true);
    return;
  }
  GameObject* named = rt.world().resolve(namedPiece_);
  if (named && rt.time() < namedUntil_) {
    const auto* piece = named->getComponent<PuzzlePiece>();
    if (namedAtHome_)
      show(pieceName(*named), rt.worldToScreen(piece ? piece->homePosition() : named->position()),
           false);
    else  // beside the piece where it lies, clear of the finger that tapped it
      show(pieceName(*named), rt.worldToScreen(named->position()), true);
    return;
  }
  // Done with it: the clock is no longer looked at, so an idle board needs no frames.
  namedPiece_ = {};
  if (GameObject* o = rt.world().resolve(label)) o->setActive(false);
}

void PieceNameLabel::say(const std::string& text, bool brief) {
  Runtime& rt = runtime();
  if (!rt.audio().paused()) rt.speech().say(text, brief);
}

void PieceNameLabel::show(const std::string& text, Vec2 at, bool avoidPointer) {
  Runtime& rt = runtime();
  GameObject* o = rt.world().resolve(label);
  auto* back = o ? o->getComponent<UiElement>() : nullptr;
  GameObject* child = o ? o->child(0) : nullptr;
  auto* words = child ? child->getComponent<Text>() : nullptr;
  if (!back || !words) return;
  // Laid out in interface units, placed in screen pixels: the canvas scaler's factor between.
  const float k = std::max(back->uiScale(), 1e-3f);
  const Vec2 textSize = labelTextSize(text, words->fontSize);
  const Vec2 size{textSize.x + kPadding,
                  textSize.y - words->fontSize * (kLineHeight - 1) + kPadding * 0.6f};
  const Vec2 screen = rt.screenSize();
  const Vec2 centre =
      avoidPointer ? besidePointer(at, size * k, screen) : inside(at, size * k, screen);
  back->anchor = {0, 0};
  back->size = size;
  back->offset = centre * (1.0f / k);
  words->size = size;
  words->text = text;
  o->setActive(true);
}

}  // namespace pa::boards
