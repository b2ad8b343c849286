// Scene files: what a good file builds, and the message that each kind of bad file gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "boards/completion_monitor.h"
#include "platform/physics/colliders.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

using ::testing::HasSubstr;

// Feeds scene, template and build list text to the loaders and checks the objects built from it or
// the fault reported for it. Faults surface in two ways: BuildList::parse and loadTemplate throw
// ContentError, while a scene load through the runtime keeps going and puts the reason in the log
// as an error line. The scene tests therefore read the log after a load, and parts of the message
// wording are fixed by them.
TEST(SceneFile, GoodFileBuildsObjectsFieldsAndReferences) {
  test::TestGame game;
  // Has to be written before the load, because Piece names it and a missing template fails the
  // whole scene.
  game.writeFile("templates/fx.json", R"({"objects": [{"name": "fx", "rotation": [0, 0, 45]}]})");
  game.addSceneText("s", R"({"objects": [
    {"name": "Board", "tag": "T", "layer": 3, "position": [1, 2, 3], "scale": [2, 2, 1],
     "components": [{"type": "NepalGM", "Complete": "Done", "Complete1": "#second"}]},
    {"name": "Done", "active": false, "children": [
      {"name": "Inner", "id": "second",
       "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]}]}]},
    {"name": "Piece", "components": [{"type": "PolandpiecesScript1", "edgeParticles": "templates/fx.json"},
                                     {"type": "DrawGroup", "drawOrder": -4}]}
  ]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  GameObject* board = rt.world().findByPath("Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->tag(), "T");
  EXPECT_EQ(board->layer(), 3);
  EXPECT_EQ(board->position(), (Vec3{1, 2, 3}));
  auto* gm = board->getComponent<boards::CompletionMonitor>();
  ASSERT_NE(gm, nullptr);
  // Complete is found by path and Complete1 by the id after the "#". Board stands before Done in
  // the file, so a reference may point forward, and an inactive target counts too.
  EXPECT_EQ(gm->Complete, rt.world().findByPath("Done")->ref());
  EXPECT_EQ(gm->Complete1, rt.world().findByPath("Done/Inner")->ref());
  EXPECT_FALSE(rt.world().findByPath("Done")->activeSelf());
  EXPECT_EQ(rt.world().findByPath("Piece")->getComponent<DrawGroup>()->drawOrder, -4);
  const auto fx = rt.content().loadTemplate("templates/fx.json");
  // The file gives degrees; converting to the stored rotation and back can cost some precision,
  // hence the tolerance.
  EXPECT_NEAR(fx->rotation().toEulerDegrees().z, 45, 1e-4);
}

TEST(SceneFile, EveryFaultNamesTheFileObjectAndField) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> expected;
  };
  // Messages are matched by fragments, so the rest of the wording may change. The first scene
  // added gets the file name scenes/scene0.json. 3000000000 is above the signed 32-bit limit of
  // 2147483647, and layer 40 is above 31. Complete1 is a field of NepalGM but not of AlgeriaGM,
  // where even null is refused. For a nested object the message gives the full path, "A/B".
  const Case cases[] = {
      {"bad JSON", R"({"objects": [)", {"scenes/scene0.json", "not valid JSON"}},
      {"no objects", R"({"things": []})", {"unknown key \"things\""}},
      {"unknown component",
       R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       {"object \"A\"", "unknown component \"Nope\""}},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "AlgeriaGM", "Complete1": null}]}]})",
       {"object \"A\"", "component AlgeriaGM", "field \"Complete1\"", "unknown field"}},
      {"wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "DrawGroup", "drawOrder": "high"}]}]})",
       {"field \"drawOrder\"", "expected a 32-bit integer"}},
      {"fraction for an integer",
       R"({"objects": [{"name": "A", "components": [{"type": "DrawGroup", "drawOrder": 1.5}]}]})",
       {"field \"drawOrder\"", "expected a 32-bit integer"}},
      {"integer out of range",
       R"({"objects": [{"name": "A", "components": [{"type": "DrawGroup", "drawOrder": 3000000000}]}]})",
       {"field \"drawOrder\"", "32-bit"}},
      {"dangling reference",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "NepalGM", "Complete": "Gone"}]}]}]})",
       {"object \"A/B\"", "field \"Complete\"", "dangling reference", "\"Gone\""}},
      {"ambiguous reference",
       R"({"objects": [{"name": "X"}, {"name": "X"}, {"name": "A", "components": [{"type": "NepalGM", "Complete": "X"}]}]})",
       {"\"X\" is ambiguous"}},
      {"missing template",
       R"({"objects": [{"name": "A", "components": [{"type": "PolandpiecesScript1", "edgeParticles": "templates/none.json"}]}]})",
       {"field \"edgeParticles\"", "templates/none.json"}},
      {"template outside the content folder",
       R"({"objects": [{"name": "A", "components": [{"type": "PolandpiecesScript1", "edgeParticles": "../../etc/passwd"}]}]})",
       {"climbs out of the content folder"}},
      {"absolute template path",
       R"({"objects": [{"name": "A", "components": [{"type": "PolandpiecesScript1", "edgeParticles": "/etc/passwd"}]}]})",
       {"must be a path inside the content folder"}},
      {"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})", {"layer must be from 0 to 31"}},
      {"short vector",
       R"({"objects": [{"name": "A", "position": [1, 2]}]})",
       {"object \"A\"", "[x, y, z]"}},
      {"nameless object", R"({"objects": [{"tag": "x"}]})", {"without a \"name\""}},
      {"unknown object key",
       R"({"objects": [{"name": "A", "colour": 1}]})",
       {"unknown key \"colour\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestGame game;
    game.addSceneText("bad", c.text);
    Runtime& rt = game.runtime();
    EXPECT_FALSE(rt.loadSceneNow("bad"));
    ASSERT_FALSE(rt.log().lines().empty());
    const std::string& msg = rt.log().lines().back().text;
    EXPECT_EQ(rt.log().lines().back().level, LogLine::Level::Error);
    for (const auto& e : c.expected) EXPECT_THAT(msg, HasSubstr(e));
  }
}

TEST(SceneFile, TemplateThatContainsItselfIsRefused) {
  test::TestGame game;
  game.writeFile("templates/loop.json", R"({"objects": [{"name": "L", "components": [
      {"type": "PolandpiecesScript1", "edgeParticles": "templates/loop.json"}]}]})");
  // The template names itself, so following the reference would go on without end if the loader
  // did not notice. Called directly, the loader throws instead of writing a log line.
  EXPECT_THROW(game.runtime().content().loadTemplate("templates/loop.json"), ContentError);
}

TEST(SceneLoad, FailedLoadsLeaveTheCurrentSceneRunning) {
  test::TestGame game;
  game.addSceneText("good", R"({"objects": [{"name": "Keep me"}]})");
  game.addSceneText("broken", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("good"));
  // A reference can still be asked about after its object is gone, where a pointer would dangle.
  const ObjectRef kept = rt.world().findByPath("Keep me")->ref();

  rt.loadScene("broken");
  // loadScene files the request and frame() carries it out, so a frame after each request keeps
  // the four failures apart and in order.
  rt.frame();
  rt.loadScene("No such scene");
  rt.frame();
  // The list holds two scenes, at index 0 and 1, so 7 is past the end and -1 is before the start.
  rt.loadScene(7);
  rt.frame();
  rt.loadScene(-1);
  rt.frame();
  EXPECT_TRUE(rt.world().alive(kept));
  EXPECT_EQ(rt.activeSceneName(), "good");
  std::vector<std::string> errors;
  for (const auto& l : rt.log().lines())
    if (l.level == LogLine::Level::Error) errors.push_back(l.text);
  // The indexing below needs four entries, one per failed request.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_THAT(errors[0], HasSubstr("unknown component \"Nope\""));
  EXPECT_THAT(errors[1], HasSubstr("\"No such scene\": it is not in the build list"));
  EXPECT_THAT(errors[2], HasSubstr("build index 7"));
  EXPECT_THAT(errors[3], HasSubstr("build index -1"));
}

TEST(BuildListFile, FaultsAreNamed) {
  EXPECT_THROW(BuildList::parse("[]", "build_list.json"), ContentError);
  EXPECT_THROW(BuildList::parse(R"({"scenes": [{"name": "a"}]})", "build_list.json"), ContentError);
  // The files differ, so it is the repeated name that is refused; a lookup by name needs one
  // answer.
  EXPECT_THROW(
      BuildList::parse(R"({"scenes": [{"name": "a", "file": "x"}, {"name": "a", "file": "y"}]})",
                       "build_list.json"),
      ContentError);
  const auto list = BuildList::parse(R"({"scenes": [{"name": "MCITY 1", "file": "x"}]})", "b");
  EXPECT_EQ(list.indexOf("MCITY 1"), 0);
  // Names must match exactly: a second space makes another name, which gives nullopt and not an
  // error.
  EXPECT_EQ(list.indexOf("MCITY  1"), std::nullopt);
}

}  // namespace
}  // namespace pa
