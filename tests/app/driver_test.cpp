// The headless driver: its script language and a board played through it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "app/program_options.h"
#include "test_support.h"

namespace pa::driver {
namespace {

using nlohmann::json;

// Commands are checked by their zero-based place in the script. The leading comment line yields
// none, so `frames 3` is index 0 and `pan -30 12` is index 20, which makes 21. A command added in
// the middle shifts the indices after it, so new ones are easiest to append at the end.
TEST(DriverScript, ReadsEveryCommand) {
  const auto r = parseScript(R"(# a comment
frames 3
seconds 0.5
down 1 2
move screen 640 360
up
tap world -1.5 2
drag "Pieces/Piece 1" to home
drag Pieces/P2 to 3 4
query object "Pieces/Piece 1"
query counter PolandGM1
query log
query scene
query setting levelAt
click "Canvas/Play button"
network off
query links
key escape
drag "Pieces/Piece 1" to home in 10
drag Pieces/P2 to screen 3 4 in 2
zoom 2.5 at screen 100 200
pan -30 12
)");
  // The message dereferences `error` only when the assertion fails, which is exactly when it holds
  // a value.
  ASSERT_FALSE(r.error) << *r.error;
  // This has to stop the test on a mismatch, because the checks below index straight into the
  // vector.
  ASSERT_EQ(r.commands.size(), 21u);
  EXPECT_EQ(r.commands[19].kind, Command::Kind::Zoom);
  // A zoom keeps its factor in `seconds`, the same field that `seconds 0.5` fills, so code reading
  // that field must look at the kind first.
  EXPECT_FLOAT_EQ(r.commands[19].seconds, 2.5f);
  EXPECT_TRUE(r.commands[19].point.screen);
  EXPECT_EQ(r.commands[19].point.at, (Vec2{100, 200}));
  EXPECT_EQ(r.commands[20].kind, Command::Kind::Pan);
  // For a pan, `point.at` holds a displacement and not a place: 30 to the negative side in x and
  // 12 in y.
  EXPECT_EQ(r.commands[20].point.at, (Vec2{-30, 12}));
  EXPECT_EQ(r.commands[16].kind, Command::Kind::Key);
  EXPECT_EQ(r.commands[16].what, "escape");
  // A drag without an `in` part counts as one step; index 17, with `in 10`, carries 10 in the same
  // field.
  EXPECT_EQ(r.commands[6].count, 1);
  EXPECT_TRUE(r.commands[17].toHome);
  EXPECT_EQ(r.commands[17].count, 10);
  EXPECT_TRUE(r.commands[18].point.screen);
  EXPECT_EQ(r.commands[18].point.at, (Vec2{3, 4}));
  EXPECT_EQ(r.commands[18].count, 2);
  EXPECT_EQ(r.commands[14].kind, Command::Kind::Network);
  EXPECT_EQ(r.commands[14].what, "off");
  EXPECT_EQ(r.commands[15].what, "links");
  EXPECT_EQ(r.commands[13].path, "Canvas/Play button");
  EXPECT_EQ(r.commands[0].count, 3);
  EXPECT_FLOAT_EQ(r.commands[1].seconds, 0.5f);
  // Coordinates given without a word in front are world coordinates; `screen` has to be written
  // out, as in the move at index 3.
  EXPECT_FALSE(r.commands[2].point.screen);
  EXPECT_TRUE(r.commands[3].point.screen);
  EXPECT_EQ(r.commands[3].point.at, (Vec2{640, 360}));
  EXPECT_EQ(r.commands[6].path, "Pieces/Piece 1");
  EXPECT_TRUE(r.commands[6].toHome);
  EXPECT_EQ(r.commands[7].point.at, (Vec2{3, 4}));
  EXPECT_EQ(r.commands[8].what, "object");
  // The argument of a query goes into `path` even when it is no object path, here the name of a
  // setting.
  EXPECT_EQ(r.commands[12].path, "levelAt");
}

TEST(DriverScript, RefusesFaultyLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The cases cover numbers out of range (-1 frames, 0 steps, zoom factor 0), words where numbers
  // belong, missing or surplus words, and unknown names. `drag P to in 3` has a step count but no
  // target, so `in` must not be taken for one.
  for (Case c :
       {Case{"frames -1", "line 1"}, Case{"frames 1\nfly 1 2", "line 2: unknown command"},
        Case{"down 1", "line 1"}, Case{"down 1 x", "line 1"}, Case{"up now", "line 1"},
        Case{"drag P to", "line 1"}, Case{"drag P to home in 0", "line 1"},
        Case{"drag P to home in x", "line 1"}, Case{"drag P to in 3", "line 1"},
        Case{"query counter", "line 1"}, Case{"query weather", "line 1"}, Case{"key", "line 1"},
        Case{"key space", "line 1"}, Case{"zoom 0 at 1 2", "line 1"}, Case{"zoom 2 1 2", "line 1"},
        Case{"zoom 2 at 1", "line 1"}, Case{"pan 3", "line 1"}, Case{"pan x 3", "line 1"}}) {
    // The cases share the same assertions, so the trace is what tells which script text failed.
    SCOPED_TRACE(c.text);
    const auto r = parseScript(c.text);
    // The next check dereferences the error. A failure here leaves the whole test, so the
    // remaining cases are not run.
    ASSERT_TRUE(r.error);
    EXPECT_THAT(*r.error, ::testing::HasSubstr(c.error));
  }
}

// One good command line sets five options at once, with a scene name containing a space passed as
// a single argument. The bad ones then each carry one fault.
TEST(ProgramOptions, ReadsFlagsAndRefusesBadOnes) {
  auto ok = parseProgramOptions({"--headless", "--scene", "MCITY 4", "--seed", "12", "--order",
                                 "backward", "--frames", "30"});
  ASSERT_FALSE(ok.error);
  EXPECT_TRUE(ok.options.headless);
  EXPECT_EQ(ok.options.scene, "MCITY 4");
  EXPECT_EQ(ok.options.seed, 12u);
  EXPECT_EQ(ok.options.order, FrameOrder::Backward);
  EXPECT_EQ(ok.options.frames, 30);
  // Besides malformed values and an unknown flag, two combinations are refused: `--autoplay`
  // without `--headless`, and `--autoplay` together with `--script`.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--seed", "x"},
                                       {"--seed"},
                                       {"--order", "sideways"},
                                       {"--frames", "-2"},
                                       {"--fly"},
                                       {"--autoplay"},
                                       {"--headless", "--autoplay", "--script", "f"}})
    EXPECT_TRUE(parseProgramOptions(bad).error) << bad[0];
  // The counterpart of the refused lone `--autoplay`: adding `--headless` is enough to make it
  // valid.
  EXPECT_TRUE(parseProgramOptions({"--headless", "--autoplay"}).options.autoplay);
}

// Plays the shipped sample board through the driver, as scripts/play does.
TEST(HeadlessDriver, PlaysTheSampleBoardToItsCompletionObjects) {
  Registry registry;
  registerGame(registry);
  RuntimeOptions o;
  o.contentRoot = PA_SOURCE_DIR "/content";
  o.randomSeed = 5;
  Runtime rt(registry, o);
  std::ostringstream out;
  HeadlessDriver driver(rt, out);
  ASSERT_TRUE(rt.loadSceneNow("Poland board 2"));
  std::string script = "frames 1\n";
  // The loop bounds must match the board's piece names, "Piece 1" to "Piece 22". The paths are
  // quoted because the names contain a space.
  for (int i = 1; i <= 22; ++i)
    script += "drag \"Pieces/Piece " + std::to_string(i) + "\" to home\n";
  // The extra frame lets the last piece snap before the queries look at the board, since a snap
  // takes a frame after the release.
  script +=
      "frames 1\nquery counter PolandGM1\nquery object Complete\nquery object \"Pieces/Piece 9\"\n";
  const auto parsed = parseScript(script);
  ASSERT_FALSE(parsed.error);
  EXPECT_FALSE(driver.run(parsed.commands));

  std::vector<json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  // The driver prints one JSON object per line, and only the three queries should have produced
  // any. A log line or an error would raise the count and fail here, before the answers are read
  // by position.
  ASSERT_EQ(answers.size(), 3u) << out.str();
  EXPECT_EQ(answers[0]["value"], 0);
  EXPECT_EQ(answers[1]["active"], true);
  EXPECT_EQ(answers[2]["InRightPosition"], true);
  EXPECT_EQ(answers[2]["layer"], 2);
  EXPECT_EQ(answers[2]["drawOrder"], 0);
}

// Escape (the device's back) leaves a board for the level select, the level select and the quiz
// for the menu, and does nothing on the menu.
TEST(HeadlessDriver, EscapeGoesBackOneScreenAndStaysOnTheMenu) {
  // The registry and options serve all the cases, while each case builds its own runtime and
  // driver, so no scene or output carries over from one to the next.
  Registry registry;
  registerGame(registry);
  RuntimeOptions o;
  o.contentRoot = PA_SOURCE_DIR "/content";
  o.randomSeed = 2;
  struct Case {
    const char* from;
    std::vector<std::string> after;  // the scene after each of three escapes
  };
  // The two boards need two escapes to reach the menu; the other two scenes get there with the
  // first. The remaining escapes check that the menu stays.
  for (const Case& c :
       {Case{"MCITY 1", {"Levels", "Menu", "Menu"}}, Case{"Kazakhstan", {"Levels", "Menu", "Menu"}},
        Case{"GameScene", {"Menu", "Menu", "Menu"}},
        Case{"MexicoCity1", {"Menu", "Menu", "Menu"}}}) {
    SCOPED_TRACE(c.from);
    Runtime rt(registry, o);
    std::ostringstream out;
    HeadlessDriver driver(rt, out);
    ASSERT_TRUE(rt.loadSceneNow(c.from));
    // Two frames follow each escape so that the scene change has taken place before the query
    // names the active scene.
    const auto parsed = parseScript(
        "frames 2\nkey escape\nframes 2\nquery scene\nkey escape\nframes 2\nquery scene\n"
        "key escape\nframes 2\nquery scene\n");
    ASSERT_FALSE(parsed.error);
    EXPECT_FALSE(driver.run(parsed.commands));
    std::vector<std::string> scenes;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      const json j = json::parse(line);
      // Other output may stand between the answers, and `value` with a default reads a line
      // without a "query" key as no match instead of throwing.
      if (j.value("query", "") == "scene") scenes.push_back(j["name"]);
    }
    // Comparing whole lists also catches a missing or surplus answer, not just a wrong name.
    EXPECT_EQ(scenes, c.after) << out.str();
  }
}

// The view's zoom and pan go through the board's own view: held to its range, and a piece
// dragged home in the zoomed view snaps there as in the whole one.
TEST(HeadlessDriver, ZoomAndPanMoveTheBoardsViewAndPiecesStillSnapHome) {
  Registry registry;
  registerGame(registry);
  RuntimeOptions o;
  o.contentRoot = PA_SOURCE_DIR "/content";
  o.randomSeed = 2;
  Runtime rt(registry, o);
  // With this size the first zoom point, 422 by 195, is the exact centre of the screen.
  rt.setScreenSize({844, 390});
  std::ostringstream out;
  HeadlessDriver driver(rt, out);
  ASSERT_TRUE(rt.loadSceneNow("MCITY 44"));
  // The camera is queried after each view change: a zoom within range, a pan far beyond any edge
  // and a zoom far beyond the limit. The piece is dragged last, so it travels with the view still
  // at its greatest zoom.
  const auto parsed = parseScript(
      "frames 2\nzoom 3 at screen 422 195\nquery object \"Main Camera\"\n"
      "pan 100000 0\nquery object \"Main Camera\"\nzoom 1000 at 0 0\n"
      "query object \"Main Camera\"\ndrag \"Pieces/Piece 1\" to home in 4\nframes 2\n"
      "query object \"Pieces/Piece 1\"\n");
  ASSERT_FALSE(parsed.error);
  EXPECT_FALSE(driver.run(parsed.commands));
  std::vector<json> cameras, pieces;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    const json j = json::parse(line);
    if (j.value("path", "") == "Main Camera") cameras.push_back(j);
    if (j.value("path", "") == "Pieces/Piece 1") pieces.push_back(j);
  }
  ASSERT_EQ(cameras.size(), 3u) << out.str();
  EXPECT_FLOAT_EQ(cameras[0]["zoom"].get<float>(), 3);
  // Panned to the left edge of the whole board (the world followed the hand to the right).
  EXPECT_LT(cameras[1]["view"][0].get<float>(), cameras[0]["view"][0].get<float>());
  // The request for 1000 ends at the camera's own reported limit, so the test need not know that
  // number.
  EXPECT_FLOAT_EQ(cameras[2]["zoom"].get<float>(), cameras[2]["maxZoom"].get<float>());
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(pieces[0]["InRightPosition"].get<bool>()) << out.str();
}

// A drag in steps presses, moves a frame a step and lets go: N + 2 frames; the piece then
// snaps home.
TEST(HeadlessDriver, DragInStepsTakesAFrameAStepAndLandsOnTheTarget) {
  test::TestGame game;
  game.addSceneText("one", R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Board", "components": [{"type": "PolandDragAndDrop"}]},
    {"name": "Pieces", "children": [{"name": "P", "tag": "Puzzle", "position": [-6, 2, 0],
      "components": [{"type": "PolygonCollider2D", "paths": [[[-0.3, -0.3], [0.3, -0.3],
                       [0.3, 0.3], [-0.3, 0.3]]]}, {"type": "PolandpiecesScript"}]}]}
  ]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("one"));
  std::ostringstream out;
  HeadlessDriver driver(rt, out);
  const auto parsed =
      parseScript("frames 1\ndrag Pieces/P to home in 10\nframes 1\nquery object Pieces/P\n");
  ASSERT_FALSE(parsed.error);
  EXPECT_FALSE(driver.run(parsed.commands));
  // The whole output is parsed as one JSON document, so any second line, such as a logged error,
  // would make the parse throw.
  const json answer = json::parse(out.str());
  EXPECT_EQ(answer["frame"], 14);  // 1, then 12 for the drag, then 1 for the snap
  EXPECT_EQ(answer["InRightPosition"], true);
}

// No script is run here: constructing the driver is enough for log lines and errors to reach the
// stream, so it must exist before the two calls that cause them.
TEST(HeadlessDriver, LogLinesAndErrorsArePrintedAsTheyHappen) {
  test::TestGame game;
  game.addSceneText("empty", R"({"objects": []})");
  Runtime& rt = game.runtime();
  std::ostringstream out;
  HeadlessDriver driver(rt, out);
  rt.log().info("has quit game");
  rt.loadScene("Nowhere");
  // Only the text up to the first newline is parsed, because the load error follows on a line of
  // its own.
  const auto a = json::parse(out.str().substr(0, out.str().find('\n')));
  EXPECT_EQ(a["log"], "has quit game");
  // This matches the raw output, where the quotes around the scene name are still escaped as JSON;
  // parsed text would not contain those backslashes.
  EXPECT_THAT(out.str(), ::testing::HasSubstr("\"error\":\"cannot load scene \\\"Nowhere\\\""));
}

// One click on "Check" runs two handlers, the connectivity check and then a store link, so a
// single script covers both the simulated network and the list of opened links.
TEST(HeadlessDriver, NetworkCanBeSwitchedOffAndOpenedLinksAreListed) {
  test::TestGame game;
  game.addSceneText("notice", R"({"objects": [
    {"name": "Notice", "active": false,
     "children": [{"name": "Message", "components": [{"type": "Text"}]}]},
    {"name": "Check", "components": [
      {"type": "VerifyInternet1", "alertText": "Notice/Message", "alert": "Notice"},
      {"type": "Link"},
      {"type": "Button", "onClick": [{"target": "Check", "component": "VerifyInternet1",
                                      "method": "Connection"},
                                     {"target": "Check", "component": "Link",
                                      "method": "youtube"}]}]}]})");
  // The test game has its own content folder, so the shipped settings are copied into it; the link
  // takes its address from them.
  std::ifstream settings(PA_SOURCE_DIR "/content/settings/build_settings.json");
  game.writeFile("settings/build_settings.json",
                 std::string(std::istreambuf_iterator<char>(settings), {}));
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("notice"));
  std::ostringstream out;
  HeadlessDriver driver(rt, out);
  // The network must be off before the click, since the check runs at that moment. The notice
  // starts inactive, so finding it active afterwards shows that the check fired.
  const auto script = parseScript(
      "network off\nclick Check\nquery object Notice\nquery links\n"
      "network on\nquery log\n");
  ASSERT_FALSE(script.error) << *script.error;
  driver.run(script.commands);
  // A repeated query would overwrite its earlier answer, so the script asks each one once.
  std::map<std::string, json> answers;  // by query, and the network line
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    const json j = json::parse(line);
    if (j.contains("query")) answers[j["query"]] = j;
    if (j.contains("network")) answers["network " + j["network"].get<std::string>()] = j;
  }
  EXPECT_TRUE(answers.count("network off") && answers.count("network on")) << out.str();
  EXPECT_TRUE(answers["object"]["active"]);
  ASSERT_EQ(answers["links"]["opened"].size(), 1u);
  // Only the start of the address is checked, which leaves the settings file free to change the
  // rest.
  EXPECT_THAT(answers["links"]["opened"][0].get<std::string>(), ::testing::StartsWith("https://"));
  EXPECT_THAT(answers["log"]["lines"], ::testing::Contains("No Internet"));
}

}  // namespace
}  // namespace pa::driver
