// Playing boards through the runtime: scatter, drag, snap, count down and completion, in every
// frame order.
#include <gtest/gtest.h>

#include "boards/board_counters.h"
#include "boards/board_play.h"
#include "boards/catalogue.h"
#include "boards/drag_controller.h"
#include "boards/puzzle_piece.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa::boards {
namespace {

using nlohmann::json;

// One piece of a test board. The home is the position written into the scene; on start the piece
// scatters away from it, and a snap brings it back.
struct PieceSpec {
  std::string cls;
  Vec3 home;
  std::string name;
};

// Writes a piece as the scene loader reads it. The 0.4 wide collider sets how far off centre a
// press may land (0.2), and the draw order 5 is the untouched value that later tests look for.
json pieceJson(const PieceSpec& p) {
  json script{{"type", p.cls}};
  // Second-board classes such as PolandpiecesScript1 name an edge effect template, which the
  // fixture must have written before the scene loads. NepalpiecesScript does not end this way and
  // gets none.
  if (p.cls.ends_with("piecesScript1")) script["edgeParticles"] = "templates/edge.json";
  return {{"name", p.name},
          {"tag", "Puzzle"},
          {"position", {p.home.x, p.home.y, p.home.z}},
          {"components",
           {{{"type", "BoxCollider2D"}, {"size", {0.4, 0.4}}},
            {{"type", "DrawGroup"}, {"drawOrder", 5}},
            script}}};
}

// A board scene: camera, controller and monitor on "Board", the pieces, hidden completions.
json boardScene(const std::string& prefix, const std::string& suffix,
                const std::vector<PieceSpec>& pieces, bool complete1 = true) {
  // Type names are put together from the parts: "Poland" and "1" give PolandGM1 here and
  // PolandDragAndDrop1 below, so both must belong to the same board as the pieces for a drag to be
  // counted.
  json monitor{{"type", prefix + "GM" + suffix}, {"Complete", "Complete"}};
  // Only the monitor's link is left out. The Complete1 object is in the scene either way, so a
  // test can check that it stays hidden.
  if (complete1) monitor["Complete1"] = "Complete1";
  // Starts as an array because a default json value is null, and a board without pieces would then
  // write null for its children.
  json list = json::array();
  for (const auto& p : pieces) list.push_back(pieceJson(p));
  // Tests lean on this layout: "Board" is at index 1, where one of them adds components, and there
  // are five root objects, which another one counts.
  return {
      {"objects",
       {{{"name", "Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
        {{"name", "Board"}, {"components", {{{"type", prefix + "DragAndDrop" + suffix}}, monitor}}},
        {{"name", "Pieces"}, {"children", list}},
        {{"name", "Complete"}, {"active", false}},
        {{"name", "Complete1"}, {"active", false}}}}};
}

// Homes lie one unit apart along y = 3, from x0 rightwards: six pieces stand at x = -6 to -1. That
// row is more than the snap distance from the start points of the boards used here, so no piece
// snaps before it is dragged.
std::vector<PieceSpec> piecesOf(const std::string& cls, int count, float x0 = -6) {
  std::vector<PieceSpec> out;
  for (int i = 0; i < count; ++i)
    out.push_back({cls, {x0 + i * 1.0f, 3, 0}, "P" + std::to_string(i + 1)});
  return out;
}

// Builds each board from JSON in a TestGame instead of loading shipped content, so a test decides
// which pieces exist and where their homes are.
class Board : public test::BoardPlay {
 protected:
  Board() : game_(playOptions(3)) {
    game_.writeFile("templates/edge.json",
                    R"({"objects": [{"name": "Edge effect", "components": []}]})");
  }

  // Asks game_ on each call and keeps no reference, because some tests restart the game and the
  // helpers must then reach the runtime it has now.
  Runtime& rt() override { return game_.runtime(); }
  // The object must exist under "Pieces" and carry a piece component, since the result is
  // dereferenced unchecked. Asking for PuzzlePiece finds the component whatever board's class it
  // has.
  PuzzlePiece& piece(const std::string& name) {
    return *obj("Pieces/" + name).getComponent<PuzzlePiece>();
  }
  int drawOrder(const std::string& name) {
    return obj("Pieces/" + name).getComponent<DrawGroup>()->drawOrder;
  }
  // Counts from the board's full piece count, not from the pieces in the scene: a Nepal scene with
  // one piece reads 4 at first and 3 once that piece snaps.
  std::int32_t counter(BoardId id) { return remainingPieces(rt(), id); }

  // Pieces that start stacked come off the top first; these tests take the named one as though
  // the player had uncovered it.
  void dragTo(const std::string& name, Vec3 to) {
    rt().world().raise(obj("Pieces/" + name));
    // The press goes to wherever the piece lies now. Press and move run a frame each and the
    // release three, so a whole drag takes five frames.
    down(obj("Pieces/" + name).position());
    move(to);
    up();
  }
  void placeHome(const std::string& name) { dragTo(name, piece(name).homePosition()); }

  test::TestGame game_;
};

// The second number counts boards from 0, so Poland's second board is {12, 1} and goes with the
// class suffix "1".
const BoardId kNepal1{35, 0};    // four pieces, all start at (4, 2)
const BoardId kCanada1{5, 0};    // six pieces, all start at (9.3, 0)
const BoardId kMyanmar1{36, 0};  // three pieces
const BoardId kPoland2{12, 1};   // 22 pieces, all start at (5, 0)

TEST_P(Board, PieceSnapsOnlyWhenReleasedNearerThanSnapDistance) {
  struct Case {
    float offset;
    bool snaps;
  };
  // Home is the origin, so the offset is the distance itself. The limit is strict: 0.49 snaps and
  // exactly 0.5 does not.
  for (Case c : {Case{0.49f, true}, Case{0.5f, false}, Case{0.0f, true}, Case{1.0f, false}}) {
    SCOPED_TRACE(c.offset);
    game_.addScene("Nepal" + std::to_string(c.offset),
                   boardScene("Nepal", "", {{"NepalpiecesScript", {0, 0, 0}, "P1"}}));
    // Each case gets a new run, so nothing of a piece placed in the case before carries over.
    game_.restart();
    start("Nepal" + std::to_string(c.offset));
    dragTo("P1", {c.offset, 0, 0});
    EXPECT_EQ(piece("P1").InRightPosition, c.snaps);
    if (c.snaps) {
      EXPECT_EQ(obj("Pieces/P1").position(), (Vec3{0, 0, 0}));
      EXPECT_EQ(obj("Pieces/P1").layer(), 2);
      EXPECT_EQ(drawOrder("P1"), 0);
      EXPECT_EQ(counter(kNepal1), 3);
    } else {
      EXPECT_EQ(obj("Pieces/P1").layer(), 0);
      EXPECT_EQ(counter(kNepal1), 4);
    }
  }
}

TEST_P(Board, HeldPieceNeverSnapsUntilReleased) {
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {0, 0, 0}, "P1"}}));
  start("Nepal");
  down({4, 2, 0});
  // The piece lies exactly on its home for five frames with the button down. Distance alone must
  // not place it; the release has to come first.
  for (int i = 0; i < 5; ++i) move({0, 0, 0});
  EXPECT_TRUE(piece("P1").Selected);
  EXPECT_FALSE(piece("P1").InRightPosition);
  up();
  EXPECT_TRUE(piece("P1").InRightPosition);
  EXPECT_FALSE(piece("P1").Selected);
}

TEST_P(Board, PressedPieceJumpsToPointerInTheFrameOfThePress) {
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {-5, 0, 0}, "P1"}}));
  start("Nepal");
  // The press is 0.1 off the centre on both axes, still inside the collider's half width of 0.2.
  // The piece must be centred on the pointer after the single frame that down() runs.
  down({4.1f, 2.1f, 0});
  const Vec3 p = obj("Pieces/P1").position();
  EXPECT_NEAR(p.x, 4.1f, 1e-4);
  EXPECT_NEAR(p.y, 2.1f, 1e-4);
  EXPECT_EQ(p.z, 0);
}

TEST_P(Board, DrawOrdersCountUpPerPickAndPlacedPiecesDropToZero) {
  game_.addScene("Nepal", boardScene("Nepal", "", piecesOf("NepalpiecesScript", 2)));
  start("Nepal");
  EXPECT_EQ(drawOrder("P1"), 5);  // the designer's value until first picked
  dragTo("P1", {-1, -3, 0});
  EXPECT_EQ(drawOrder("P1"), 1);
  // The count is shared by the board's pieces, so the first pick of P2 takes 2 and not 1.
  dragTo("P2", {1, -3, 0});
  EXPECT_EQ(drawOrder("P2"), 2);
  dragTo("P1", {-2, -3, 0});  // the same piece again takes the next order
  EXPECT_EQ(drawOrder("P1"), 3);
  placeHome("P2");
  EXPECT_EQ(drawOrder("P2"), 0);
  EXPECT_EQ(drawOrder("P1"), 3);
}

TEST_P(Board, TapPicksAndDropsInOneFrameWithoutMoving) {
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {-5, 0, 0}, "P1"}}));
  start("Nepal");
  // Press and release both arrive before the frame runs. The point is 0.1 right of the centre, so
  // a piece that jumped to the pointer would end at x = 4.1 instead of 4.
  rt().input().pointerDown(rt().worldToScreen({4.1f, 2, 0}));
  rt().input().pointerUp();
  rt().frame();
  EXPECT_EQ(drawOrder("P1"), 1);
  EXPECT_FALSE(piece("P1").Selected);
  EXPECT_EQ(obj("Pieces/P1").position(), (Vec3{4, 2, 0}));
}

TEST_P(Board, PressOnTheInterfaceOverAPieceNeverReachesThePiece) {
  // Nepal's pieces start at (4, 2): on the 1280x720 screen, (928, 504).
  struct Case {
    const char* what;
    json component;
    bool picks;
  };
  const Case cases[] = {
      {"a button", {{"type", "Button"}}, false},
      {"a panel's image", {{"type", "Image"}}, false},
      {"a button that is not interactable", {{"type", "Button"}, {"interactable", false}}, true},
      {"an image that lets presses through", {{"type", "Image"}, {"blocksPointer", false}}, true},
      {"a label", {{"type", "Text"}}, true},
  };
  // The component's own settings decide the outcome: each case differs only in what lies over the
  // piece, and its description doubles as the scene's name.
  for (const Case& c : cases) {
    json scene = boardScene("Nepal", "", piecesOf("NepalpiecesScript", 1));
    json ui = c.component;
    ui["anchor"] = {0, 0};
    // The camera shows 10 units over 720 pixels, 72 pixels a unit, so x is 640 + 4 * 72 = 928 and
    // y is 360 + 2 * 72 = 504. The anchor at 0, 0 makes this an offset from the screen's corner.
    ui["offset"] = {928, 504};
    ui["size"] = {60, 60};
    scene["objects"].push_back({{"name", "Over"}, {"components", {ui}}});
    game_.addScene(c.what, scene);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.what);
    down({4, 2, 0});
    EXPECT_EQ(piece("P1").Selected, c.picks);
    up();
  }
}

TEST_P(Board, PlacedPieceCannotBePickedAgain) {
  game_.addScene("Nepal", boardScene("Nepal", "", piecesOf("NepalpiecesScript", 1)));
  start("Nepal");
  placeHome("P1");
  const Vec3 home = piece("P1").homePosition();
  down(home);
  // The move shows what the press alone might hide: a piece still held by the controller would
  // follow the pointer away from home.
  move({0, -3, 0});
  EXPECT_FALSE(obj("Board").getComponent<DragController>()->SelectedPiece);
  EXPECT_EQ(obj("Pieces/P1").position(), home);
  EXPECT_EQ(drawOrder("P1"), 0);
  up();
}

TEST_P(Board, ControllerPicksOnlyItsOwnBoardsPieces) {
  // Pieces of Nepal's second board and of Canada's first, tagged "Puzzle", under Nepal's
  // first-board controller; plus an untagged object of the right class.
  json scene = boardScene(
      "Nepal", "",
      {{"NepalpiecesScript1", {-5, 0, 0}, "Second"}, {"CanadapiecesScript", {-4, 0, 0}, "Canada"}});
  game_.addScene("Nepal", scene);
  start("Nepal");
  for (const char* name : {"Second", "Canada"}) {
    SCOPED_TRACE(name);
    // Read after the start, because the piece has scattered by then and no longer lies at the home
    // given above.
    const Vec3 at = obj(std::string("Pieces/") + name).position();
    down(at);
    move({0, -3, 0});
    EXPECT_FALSE(obj("Board").getComponent<DragController>()->SelectedPiece);
    EXPECT_EQ(obj(std::string("Pieces/") + name).position(), at);
    up();
  }
}

TEST_P(Board, PressOnNothingSelectsNothingAndHeldButtonMovesNothing) {
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {-5, 0, 0}, "P1"}}));
  start("Nepal");
  down({-2, -2, 0});
  // Picking happens on the press only. Passing over the piece with the button already down leaves
  // it at its start and keeps the draw order 5, the sign that it was never picked.
  move({4, 2, 0});  // over the piece while held
  move({1, 1, 0});
  EXPECT_EQ(obj("Pieces/P1").position(), (Vec3{4, 2, 0}));
  EXPECT_EQ(drawOrder("P1"), 5);
  up();
}

TEST_P(Board, PieceStartingWithinSnapDistanceOfHomeSnapsUntouched) {
  // Home is 0.3 from the start point (4, 2), under the limit of 0.5, and a piece that is not held
  // needs no drag to snap. The one frame in start() is enough for it to be placed and counted.
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {4.3f, 2, 0}, "P1"}}));
  start("Nepal");
  EXPECT_TRUE(piece("P1").InRightPosition);
  EXPECT_EQ(obj("Pieces/P1").position(), (Vec3{4.3f, 2, 0}));
  EXPECT_EQ(counter(kNepal1), 3);
}

TEST_P(Board, HomeOffTheBoardPlaneByHalfAUnitNeverSnaps) {
  // The distance includes z. Dropped at the origin the piece matches home in x and y but is still
  // 0.5 away, which is not less than the limit.
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {0, 0, 0.5f}, "P1"}}));
  start("Nepal");
  dragTo("P1", {0, 0, 0});
  EXPECT_FALSE(piece("P1").InRightPosition);
}

TEST_P(Board, EqualBoundsStackEveryPieceAtOnePoint) {
  struct Case {
    std::string prefix, suffix;
    int pieces;
    Vec3 start;
  };
  // On these boards the scatter range has the same value at both ends, so a random draw can give
  // only one point and the positions can be compared exactly.
  for (const Case& c : {Case{"Poland", "1", 22, {5, 0, 0}}, Case{"Nepal", "", 4, {4, 2, 0}},
                        Case{"Canada", "", 6, {9.3f, 0, 0}}}) {
    SCOPED_TRACE(c.prefix + c.suffix);
    game_.addScene(
        c.prefix + c.suffix,
        boardScene(c.prefix, c.suffix, piecesOf(c.prefix + "piecesScript" + c.suffix, c.pieces)));
    game_.restart();
    start(c.prefix + c.suffix);
    for (int i = 1; i <= c.pieces; ++i)
      EXPECT_EQ(obj("Pieces/P" + std::to_string(i)).position(), c.start);
  }
}

TEST_P(Board, ScatterDrawsXThenYFromTheSharedGenerator) {
  // Myanmar's first board: x from 3 to 5.5, y from 1.5 to -2.
  game_.addScene("Myanmar", boardScene("Myanmar", "", piecesOf("MyanmarpiecesScript", 3)));
  start("Myanmar");
  for (int i = 1; i <= 3; ++i) {
    const Vec3 p = obj("Pieces/P" + std::to_string(i)).position();
    EXPECT_GE(p.x, 3.0f);
    EXPECT_LE(p.x, 5.5f);
    EXPECT_GE(p.y, -2.0f);
    EXPECT_LE(p.y, 1.5f);
  }
  // The first piece to start drew x, then y, from a generator seeded with 1.
  SharedRandom expected(1);
  // Two statements keep the draws in order. As two arguments of one call they could be evaluated
  // either way round, and x and y would swap their random numbers.
  const float x = expected.range(3.0f, 5.5f);
  const float y = expected.range(1.5f, -2.0f);
  // Which piece starts first depends on the frame order, so the first pair drawn may belong to any
  // of the three.
  bool someMatch = false;
  for (int i = 1; i <= 3; ++i)
    someMatch = someMatch || obj("Pieces/P" + std::to_string(i)).position() == Vec3{x, y, 0};
  EXPECT_TRUE(someMatch);
}

TEST_P(Board, CompletionObjectsAppearWhenTheLastPieceSnaps) {
  game_.addScene("Myanmar", boardScene("Myanmar", "", piecesOf("MyanmarpiecesScript", 3)));
  start("Myanmar");
  placeHome("P1");
  placeHome("P2");
  EXPECT_FALSE(obj("Complete").activeSelf());
  EXPECT_FALSE(obj("Complete1").activeSelf());
  placeHome("P3");
  EXPECT_EQ(counter(kMyanmar1), 0);
  EXPECT_TRUE(obj("Complete").activeSelf());
  EXPECT_TRUE(obj("Complete1").activeSelf());
}

TEST_P(Board, MonitorWithoutSecondObjectShowsTheFirstAlone) {
  // Algeria's first board has no second completion object at all; elsewhere it may be unset.
  json algeria = boardScene("Algeria", "", piecesOf("AlgeriapiecesScript", 6), false);
  json unset = boardScene("Nepal", "", piecesOf("NepalpiecesScript", 4), false);
  game_.addScene("Algeria", algeria);
  game_.addScene("Nepal", unset);
  for (const char* scene : {"Algeria", "Nepal"}) {
    SCOPED_TRACE(scene);
    start(scene);
    // Every piece of the board has to be placed, six for Algeria and four for Nepal, or the
    // counter stays above zero and nothing is shown.
    for (int i = 1; i <= (std::string(scene) == "Algeria" ? 6 : 4); ++i)
      placeHome("P" + std::to_string(i));
    EXPECT_TRUE(obj("Complete").activeSelf());
    EXPECT_FALSE(obj("Complete1").activeSelf());
  }
}

// Every visit to a board starts its counter at the board's piece count: a board left part done
// completes only when that visit has placed every piece.
TEST_P(Board, BoardLeftPartDoneCompletesOnlyWhenEveryPieceIsPlacedAgain) {
  game_.addScene("Canada", boardScene("Canada", "", piecesOf("CanadapiecesScript", 6)));
  game_.addScene("Elsewhere", json{{"objects", json::array()}});
  start("Canada");
  placeHome("P1");
  placeHome("P2");
  // loadScene only asks for the load; the frame after it carries it out. Without that frame the
  // second request would come while Canada is still the current scene.
  rt().loadScene("Elsewhere");
  rt().frame();
  rt().loadScene("Canada");
  rt().frame();
  EXPECT_EQ(counter(kCanada1), 6);
  EXPECT_FALSE(piece("P1").InRightPosition);  // every piece scatters again
  for (int i = 1; i <= 5; ++i) placeHome("P" + std::to_string(i));
  EXPECT_EQ(counter(kCanada1), 1);
  EXPECT_FALSE(obj("Complete").activeSelf());
  placeHome("P6");
  EXPECT_EQ(counter(kCanada1), 0);
  EXPECT_TRUE(obj("Complete").activeSelf());
}

// A finished board opened again, by another scene or by reloading itself, shows nothing on
// entry and completes again when its last piece snaps; so does every later visit.
TEST_P(Board, FinishedBoardVisitedAgainPlaysAsNewAndCompletesAgain) {
  game_.addScene("Myanmar", boardScene("Myanmar", "", piecesOf("MyanmarpiecesScript", 3)));
  game_.addScene("Elsewhere", json{{"objects", json::array()}});
  start("Myanmar");
  for (const char* p : {"P1", "P2", "P3"}) placeHome(p);
  ASSERT_TRUE(obj("Complete").activeSelf());
  // "Myanmar" reloads the board from itself, "Elsewhere" leaves through an empty scene first. The
  // board is finished at the start of each round, so each one tests entry after a completion.
  for (const char* via : {"Myanmar", "Elsewhere", "Myanmar"}) {
    SCOPED_TRACE(via);
    if (std::string(via) == "Elsewhere") {
      rt().loadScene("Elsewhere");
      rt().frame();
    }
    rt().loadScene("Myanmar");
    rt().frame();
    // One more frame gives a monitor that acts late the time to show its objects, which the checks
    // below would then catch.
    rt().frame();
    EXPECT_EQ(counter(kMyanmar1), 3);
    EXPECT_FALSE(obj("Complete").activeSelf());
    placeHome("P1");
    placeHome("P2");
    EXPECT_FALSE(obj("Complete").activeSelf());
    placeHome("P3");
    EXPECT_EQ(counter(kMyanmar1), 0);
    EXPECT_TRUE(obj("Complete").activeSelf());
  }
  // A new program run counts from the piece count too.
  game_.restart();
  // No scene has been started in the new run, so the count is there before the board is entered.
  EXPECT_EQ(counter(kMyanmar1), 3);
}

TEST_P(Board, SecondBoardSnapMakesOneEdgeEffectAtHome) {
  game_.addScene("Poland", boardScene("Poland", "1", piecesOf("PolandpiecesScript1", 2)));
  start("Poland");
  placeHome("P1");
  // The piece has now been in place for several frames. An effect made on each frame, not just on
  // the snap, would show up as more than one.
  rt().frame();
  int effects = 0;
  // The effect is a root object of its own, not a child of the piece, and is known by the name its
  // template gives it.
  for (ObjectRef r : rt().world().roots()) {
    GameObject* o = rt().world().resolve(r);
    if (o->name() != "Edge effect") continue;
    ++effects;
    EXPECT_EQ(o->position(), piece("P1").homePosition());
  }
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(counter(kPoland2), 21);
}

TEST_P(Board, GenericPieceSnapsWithoutCountingOrEffect) {
  // This class belongs to no board: it scatters and snaps like the others, but has no counter to
  // lower and no edge template.
  json scene = boardScene("Nepal", "", {{"piecesScript", {-5, 0, 0}, "G"}});
  game_.addScene("Generic", scene);
  start("Generic");
  const Vec3 p = obj("Pieces/G").position();
  EXPECT_GE(p.x, 3.0f);
  EXPECT_LE(p.x, 5.5f);
  EXPECT_GE(p.y, -2.0f);
  EXPECT_LE(p.y, 1.5f);
  // No controller picks it, so move it home by hand.
  obj("Pieces/G").setPosition({-5.2f, 0, 0});
  // The piece is 0.2 from home and nobody holds it, so a single frame is enough to place it.
  rt().frame();
  EXPECT_TRUE(piece("G").InRightPosition);
  EXPECT_EQ(obj("Pieces/G").layer(), 2);
  EXPECT_EQ(counter(kNepal1), 4);
  // The five are those boardScene writes: Camera, Board, Pieces, Complete and Complete1. An effect
  // would be a sixth.
  EXPECT_EQ(rt().world().roots().size(), 5u);  // no effect copy
}

TEST_P(Board, DestroyingTheDraggedPieceEndsTheDragQuietly) {
  game_.addScene("Nepal", boardScene("Nepal", "", {{"NepalpiecesScript", {-5, 0, 0}, "P1"}}));
  start("Nepal");
  down({4, 2, 0});
  // The piece goes while the controller still refers to it, so the move and the release that
  // follow run with a dead reference.
  rt().world().destroy(obj("Pieces/P1").ref());
  move({0, 0, 0});
  up();
  // Asks whether the piece is alive, not whether the reference is empty: the controller may clear
  // it or keep a stale one.
  EXPECT_FALSE(rt().world().alive(obj("Board").getComponent<DragController>()->SelectedPiece));
}

// The board's completion event fires in the frame of the last snap, whatever the frame order
// (the monitor may show the completion objects a frame later), once a visit and never on entry.
TEST_P(Board, CompletionEventFiresOnceAVisitInTheFrameOfTheLastSnap) {
  json scene = boardScene("Myanmar", "", piecesOf("MyanmarpiecesScript", 3));
  // Index 1 is "Board". Its event calls the scene loader added next, so a fired event can be seen
  // as a pending scene load.
  scene["objects"][1]["components"].push_back(
      {{"type", "BoardCompleted"},
       {"onComplete", {{{"target", "Board"}, {"component", "SceneLoader"}, {"method", "load"}}}}});
  scene["objects"][1]["components"].push_back({{"type", "SceneLoader"}, {"scene", "Myanmar"}});
  game_.addScene("Myanmar", scene);
  start("Myanmar");
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    const std::uint64_t loads = rt().sceneLoadCount();
    placeHome("P1");
    placeHome("P2");
    EXPECT_FALSE(rt().sceneLoadPending());
    // Placed by hand because placeHome runs several frames, and the event must be seen in the very
    // frame of the snap.
    piece("P3").object().setPosition(piece("P3").homePosition());
    rt().frame();  // P3 snaps in this frame
    EXPECT_TRUE(piece("P3").InRightPosition);
    EXPECT_TRUE(rt().sceneLoadPending());
    rt().frame();  // the event's load of this board: the next visit, which fires nothing on entry
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    // A second firing, late or on entry, would ask for another load within these frames.
    for (int i = 0; i < 5; ++i) rt().frame();
    EXPECT_FALSE(rt().sceneLoadPending());
  }
}

TEST_P(Board, CompletionEventWithoutAMonitorSaysSoAndNeverFires) {
  game_.addScene(
      "Lonely",
      {{"objects", {{{"name", "Lonely"}, {"components", {{{"type", "BoardCompleted"}}}}}}}});
  start("Lonely");
  const auto lines = rt().log().lines();
  ASSERT_FALSE(lines.empty());
  // The error has to be the last line logged after the start, and its text names the object that
  // lacks a monitor.
  EXPECT_EQ(lines.back().level, LogLine::Level::Error);
  EXPECT_NE(lines.back().text.find("\"Lonely\": no completion monitor"), std::string::npos)
      << lines.back().text;
}

// The macro names FrameOrder and test::frameOrderName without pa::, so it must stand inside that
// namespace, next to the fixture.
PA_IN_EVERY_FRAME_ORDER(Board);

}  // namespace
}  // namespace pa::boards
