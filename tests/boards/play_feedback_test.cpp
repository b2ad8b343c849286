// What a board gives back while it is played, on the boards as the tool writes them: a sound,
// a vibration and a flash for each snap, a fanfare at the end, the header's count, the held
// piece's name beside the finger, a tapped piece's name shown and spoken, the looks of loose,
// held and placed pieces, and dropped pieces kept in view. In every frame order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "boards/board_hint.h"
#include "boards/board_hints.h"
#include "boards/board_play.h"
#include "boards/keep_in_view.h"
#include "boards/piece_name.h"
#include "boards/piece_name_label.h"
#include "boards/piece_tap.h"
#include "boards/puzzle_piece.h"
#include "boards/snap_feedback.h"
#include "platform/media/renderers.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa::boards {
namespace {

class PlayFeedback : public test::ShippedBoardPlay {
 protected:
  PlayFeedback() : ShippedBoardPlay(5, 3) {}
  PuzzlePiece& piece(int n) {
    return *obj("Pieces/Piece " + std::to_string(n)).getComponent<PuzzlePiece>();
  }
  // Takes piece n off whatever lies on it and holds it at `to` (world units).
  void hold(int n, Vec2 to) {
    GameObject& o = piece(n).object();
    rt_->world().raise(o);
    rt_->input().pointerDown(rt_->worldToScreen(o.position()));
    rt_->frame();
    holdAtScreen(rt_->worldToScreen({to.x, to.y, 0}));
  }
  void holdAtScreen(Vec2 screen) {
    rt_->input().pointerMove(screen);
    rt_->frame();
  }
  void release() { up(); }
  void place(int n) {
    const Vec3 home = piece(n).homePosition();
    hold(n, {home.x, home.y});
    release();
  }
  std::vector<std::string> playedClips() {
    std::vector<std::string> out;
    for (const auto& e : rt_->audio().recording()->events())
      if (e.kind == RecordingAudioBackend::Event::Kind::Play) out.push_back(e.clip);
    return out;
  }
  std::string headerText() { return obj("Header/Text").getComponent<Text>()->text; }
  const std::vector<int>& vibrations() {
    return dynamic_cast<RecordingAppServices&>(rt_->appServices()).vibrations();
  }
};

TEST_P(PlayFeedback, EverySnapSoundsVibratesAndFlashesAndTheHeaderCountsIt) {
  start("MCITY 1");  // Mexico's second board: nine pieces
  EXPECT_EQ(headerText(), "Mexico   0 / 9");
  auto* shape = piece(4).object().getComponent<ShapeRenderer>();
  const Color outline = shape->outlineColor;
  place(4);
  ASSERT_TRUE(piece(4).InRightPosition);
  EXPECT_EQ(playedClips(), (std::vector<std::string>{"audio/effects/snap.ogg"}));
  EXPECT_EQ(vibrations(), (std::vector<int>{kSnapVibrationMs}));
  EXPECT_EQ(headerText(), "Mexico   1 / 9");
  EXPECT_GT(shape->outlineWidth, 0.05f);  // flashing
  EXPECT_EQ(shape->outlineColor.r, 1.0f);
  frames(static_cast<int>(kSnapFlashSeconds * 60) + 2);
  // The flash over, the placed piece settles into the map with the map's own border line.
  const auto* map = obj("Map").getComponent<ShapeRenderer>();
  EXPECT_NE(shape->outlineColor, outline);
  EXPECT_EQ(shape->outlineColor, map->outlineColor);
  EXPECT_FLOAT_EQ(shape->outlineWidth, map->outlineWidth);

  // A drop away from home is no snap: nothing sounds.
  hold(5, {0, 0});
  release();
  EXPECT_EQ(playedClips().size(), 1u);
  EXPECT_EQ(vibrations().size(), 1u);
}

TEST_P(PlayFeedback, TheLastSnapPlaysTheFanfareOnceAndAgainWhenTheBoardIsFinishedAgain) {
  start("Mexico");  // four pieces, no second completion object
  for (int n = 1; n <= 4; ++n) place(n);
  frames(3);
  ASSERT_TRUE(obj("Complete").activeSelf());
  std::vector<std::string> clips = playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "audio/effects/snap.ogg"), 4);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "audio/effects/fanfare.ogg"), 1);
  frames(30);
  EXPECT_EQ(playedClips().size(), clips.size());

  // Opened again, the board plays as new: nothing shows on entry, and finishing it again
  // plays the fanfare again.
  rt_->loadScene("Mexico");
  frames(5);
  EXPECT_FALSE(obj("Complete").activeSelf());
  EXPECT_EQ(playedClips().size(), clips.size());
  for (int n = 1; n <= 4; ++n) place(n);
  frames(3);
  ASSERT_TRUE(obj("Complete").activeSelf());
  clips = playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "audio/effects/fanfare.ogg"), 2);
}

TEST_P(PlayFeedback, HeldPieceNameShowsAboveTheFingerThenOverItsHomeWhenItSnaps) {
  start("MCITY 1");
  GameObject& label = obj("Piece label");
  EXPECT_FALSE(label.activeSelf());
  // In the open sea at the middle of the screen, wherever the board's camera looks.
  const Vec2 middle = rt_->screenToWorld({640, 360}).xy();
  hold(2, middle);
  ASSERT_TRUE(label.activeSelf());
  auto* back = label.getComponent<UiElement>();
  const auto* name = obj("Pieces/Piece 2").getComponent<PieceName>();
  ASSERT_TRUE(name && !name->text.empty());
  EXPECT_EQ(label.child(0)->getComponent<Text>()->text, name->text);
  const Vec2 finger = rt_->input().pointer().position;
  ScreenRect r = back->screenRect();
  EXPECT_GT(r.min.y, finger.y + 40) << "under the finger";
  EXPECT_NEAR((r.min.x + r.max.x) / 2, finger.x, 1);

  // At the top right corner there is no room above: beside the finger, inside the screen.
  holdAtScreen({1270, 715});
  r = back->screenRect();
  EXPECT_FALSE(r.contains({1270, 715}));
  EXPECT_GE(r.min.x, 0);
  EXPECT_LE(r.max.x, 1280);
  EXPECT_LE(r.max.y, 720);
  // Dropped back in the open: under the corner's Levels button it could not be taken up again.
  holdAtScreen({640, 360});
  release();
  EXPECT_FALSE(label.activeSelf());

  place(2);
  ASSERT_TRUE(piece(2).InRightPosition);
  ASSERT_TRUE(label.activeSelf());
  r = back->screenRect();
  const Vec2 home = rt_->worldToScreen(piece(2).homePosition());
  EXPECT_TRUE(r.contains(home) || home.y > 700) << "over its home";
  frames(static_cast<int>(kPlacedNameSeconds * 60) + 2);
  EXPECT_FALSE(label.activeSelf());
}

TEST_P(PlayFeedback, APieceNamedByItsMacroRegionShowsItsRegionsOnASecondLine) {
  start("MCITY 1");
  const auto* name = obj("Pieces/Piece 3").getComponent<PieceName>();
  ASSERT_TRUE(name && !name->regions.empty());
  hold(3, {0, 0});
  GameObject& label = obj("Piece label");
  ASSERT_TRUE(label.activeSelf());
  EXPECT_EQ(label.child(0)->getComponent<Text>()->text, name->text + "\n" + name->regions);
  const ScreenRect r = label.getComponent<UiElement>()->screenRect();
  EXPECT_GT(r.max.y - r.min.y, 2 * label.child(0)->getComponent<Text>()->fontSize)
      << "room for two lines";
}

TEST(PieceNameLabelSize, CountsLettersNotBytesAndTheLongestOfTwoLines) {
  const Vec2 accented = labelTextSize("Kahramanmara\u015F", 20);  // 13 letters in 14 bytes
  EXPECT_FLOAT_EQ(accented.x, labelTextSize("Kahramanmaras", 20).x);
  const Vec2 two = labelTextSize("Midwest\nIllinois, Ohio and Iowa", 20);
  EXPECT_FLOAT_EQ(two.x, labelTextSize("Illinois, Ohio and Iowa", 20).x);
  EXPECT_FLOAT_EQ(two.y, 2 * accented.y);
}

TEST_P(PlayFeedback, TappedPieceLooseOrPlacedShowsItsNameByItAndSpeaksItUnlessSoundIsOff) {
  start("MCITY 1");
  GameObject& label = obj("Piece label");
  const std::deque<Speech::Said>& said = rt_->speech().said();
  auto tapAt = [&](Vec2 screen, int framesHeld) {
    rt_->input().pointerDown(screen);
    if (framesHeld > 0) frames(framesHeld);
    rt_->input().pointerUp();
    rt_->frame();
  };
  auto nameOf = [&](int n) {
    return obj("Pieces/Piece " + std::to_string(n)).getComponent<PieceName>()->text;
  };
  // A tap within one frame, and a press held for a few frames with a fingertip's wobble.
  struct Case {
    int piece, framesHeld;
    Vec2 wobble;
  };
  for (const Case c : {Case{3, 0, {0, 0}}, Case{5, 12, {5, -4}}}) {
    SCOPED_TRACE(c.piece);
    GameObject& o = piece(c.piece).object();
    rt_->world().raise(o);
    const Vec2 at = rt_->worldToScreen(o.position());
    rt_->input().pointerDown(at);
    frames(c.framesHeld);
    rt_->input().pointerMove(at + c.wobble);
    rt_->input().pointerUp();
    rt_->frame();
    ASSERT_TRUE(label.activeSelf());
    EXPECT_EQ(label.child(0)->getComponent<Text>()->text, pieceName(o));
    const Vec2 by = rt_->worldToScreen(o.position());
    const ScreenRect r = label.getComponent<UiElement>()->screenRect();
    EXPECT_NEAR((r.min.x + r.max.x) / 2, by.x, 200) << "by the piece";
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().text, nameOf(c.piece));
    EXPECT_FALSE(said.back().brief);
    frames(static_cast<int>(kTappedNameSeconds * 60) + 2);
    EXPECT_FALSE(label.activeSelf());
  }
  // A drag is no tap: nothing more is said until the piece snaps, briefly.
  const std::size_t before = said.size();
  const Vec3 away = piece(4).homePosition() + Vec3{1.5f, 0, 0};
  hold(4, {away.x, away.y});
  release();
  EXPECT_EQ(said.size(), before);
  place(4);
  ASSERT_EQ(said.size(), before + 1);
  EXPECT_EQ(said.back().text, nameOf(4));
  EXPECT_TRUE(said.back().brief);

  // A placed piece tapped tells its name too; with sound off it is shown and not spoken.
  frames(90);
  const Vec2 home = rt_->worldToScreen(piece(4).homePosition());
  if (TapWatch::pieceAt(*rt_, home) == &piece(4).object()) {
    tapAt(home, 2);
    EXPECT_EQ(label.child(0)->getComponent<Text>()->text, pieceName(obj("Pieces/Piece 4")));
    EXPECT_EQ(said.size(), before + 2);
    EXPECT_FALSE(said.back().brief);
    frames(130);
    rt_->audio().setPaused(true);
    tapAt(home, 0);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(said.size(), before + 2);
  } else {
    ADD_FAILURE() << "a loose piece lies over the placed piece's home";
  }
}

TEST_P(PlayFeedback, SoundTurnedOffCutsANameShortOnce) {
  struct CountingSpeech : Speech {
    int silenced = 0;
    void silence() override { ++silenced; }
  };
  auto owned = std::make_unique<CountingSpeech>();
  CountingSpeech& speech = *owned;
  rt_->setSpeech(std::move(owned));
  start("MCITY 1");
  frames(2);
  EXPECT_EQ(speech.silenced, 0);
  rt_->audio().setPaused(true);
  frames(3);
  EXPECT_EQ(speech.silenced, 1);
  rt_->audio().setPaused(false);
  frames(2);
  EXPECT_EQ(speech.silenced, 1);
}

TEST_P(PlayFeedback, LoosePiecesCastAShadowTheHeldOneIsLiftedAndPlacedOnesSettleInTheMap) {
  start("MCITY 1");
  auto lift = [&](int n) { return piece(n).object().getComponent<ShapeRenderer>()->lift; };
  const ShapeLift loose = lift(1);
  EXPECT_GT(loose.shadow.a, 0);
  EXPECT_EQ(loose.scale, 1);
  hold(1, {0.5f, 0.25f});
  frames(1);
  const ShapeLift held = lift(1);
  EXPECT_GT(held.scale, 1);
  EXPECT_GT(std::abs(held.shadowOffset.y), std::abs(loose.shadowOffset.y));
  EXPECT_GT(held.shadowSoftness, loose.shadowSoftness);
  // Only the drawing is lifted: the piece lies exactly at the pointer.
  const Vec3 at = rt_->screenToWorld(rt_->input().pointer().position);
  EXPECT_EQ(piece(1).object().position(), (Vec3{at.x, at.y, 0}));
  EXPECT_EQ(piece(1).object().localScale(), (Vec3{1, 1, 1}));
  release();
  EXPECT_EQ(lift(1), loose);

  place(1);
  frames(static_cast<int>(kSnapFlashSeconds * 60) + 2);
  EXPECT_EQ(lift(1), ShapeLift{});
  EXPECT_EQ(piece(1).object().position(), piece(1).homePosition());
  EXPECT_EQ(piece(1).object().getComponent<ShapeRenderer>()->outlineColor,
            obj("Map").getComponent<ShapeRenderer>()->outlineColor);
}

TEST_P(PlayFeedback, HintGlowsTheHeldPiecesHomeOrALoosePieceWithItsHomeForTwoSeconds) {
  start("MCITY 1");
  const BoardId board{0, 1};
  auto glowAtHome = [&]() { return rt_->world().findByPath("Hint home"); };
  auto pressHint = [&] {
    rt_->queueClick(obj("Hint").ref());
    rt_->frame();
  };
  // Held: its home glows, not the piece in hand.
  hold(6, {0, 0});
  pressHint();
  ASSERT_NE(glowAtHome(), nullptr);
  EXPECT_EQ(glowAtHome()->position(), piece(6).homePosition());
  EXPECT_EQ(rt_->world().findByPath("Pieces/Piece 6/Hint glow"), nullptr);
  EXPECT_EQ(hintsUsed(*rt_, board), 1);
  release();
  frames(static_cast<int>(kHintSeconds * 60) + 1);
  EXPECT_EQ(glowAtHome(), nullptr);

  // Nothing held: the piece picked up last glows, with its home.
  pressHint();
  ASSERT_NE(glowAtHome(), nullptr);
  EXPECT_EQ(glowAtHome()->position(), piece(6).homePosition());
  EXPECT_NE(rt_->world().findByPath("Pieces/Piece 6/Hint glow"), nullptr);
  EXPECT_EQ(hintsUsed(*rt_, board), 2);
  // The glows take no presses: the piece under its glow is still picked up.
  hold(6, {0, 0});
  EXPECT_TRUE(piece(6).Selected);
  release();

  // Every visit counts its own hints.
  rt_->loadScene("MCITY 1");
  frames(2);
  EXPECT_EQ(hintsUsed(*rt_, board), 0);
  EXPECT_EQ(glowAtHome(), nullptr);
}

TEST_P(PlayFeedback, PieceDroppedAtTheScreensEdgeComesToRestWhollyInView) {
  start("MCITY 1");
  const Vec3 low = rt_->screenToWorld({0, 0}), high = rt_->screenToWorld(rt_->screenSize());
  // The backends hold the pointer at the edge of the screen; at each corner in turn.
  int n = 1;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1280, 0}, Vec2{0, 720}, Vec2{1280, 720}}) {
    SCOPED_TRACE(n);
    hold(n, {0, 0});
    holdAtScreen(corner);
    const Vec3 at = rt_->screenToWorld(corner);
    EXPECT_EQ(piece(n).object().position(), (Vec3{at.x, at.y, 0}));  // the drag is free
    release();
    const GameObject& o = piece(n).object();
    for (const auto& run : o.getComponent<ShapeRenderer>()->triangles) {
      for (Vec2 p : run) {
        const Vec3 w = o.localToWorld({p.x, p.y, 0});
        ASSERT_GE(w.x, low.x);
        ASSERT_LE(w.x, high.x);
        ASSERT_GE(w.y, low.y);
        ASSERT_LE(w.y, high.y);
      }
    }
    ++n;
  }
}

PA_IN_EVERY_FRAME_ORDER(PlayFeedback);

}  // namespace
}  // namespace pa::boards
