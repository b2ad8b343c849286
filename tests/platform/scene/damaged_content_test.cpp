// Content files that once crashed the game: numbers too large for a double, nesting deep enough
// to overflow the stack. Each must end as one error naming the file, and the game goes on.
#include <gtest/gtest.h>

#include "platform/scene/content_json.h"
#include "platform/scene/content_loader.h"
#include "quiz/quiz_data_scriptable.h"
#include "services/build_settings.h"
#include "test_support.h"

namespace pa {
namespace {

// Reads a stored damaged input by its file name from the reliability fixtures.
std::string repro(const std::string& name) {
  return test::fixtureBytes("reliability/" + name);
}

// Only lines logged as errors count, so a warning with the same words does not satisfy a test.
bool logHas(Runtime& rt, const std::string& part) {
  for (const auto& line : rt.log().lines())
    if (line.level == LogLine::Level::Error && line.text.find(part) != std::string::npos)
      return true;
  return false;
}

// Each step adds two JSON levels, an object and its children array, around three fixed ones: the
// outer object, the objects array and the innermost object. A depth of 45 therefore gives 2 * 45 +
// 3 = 93 levels.
std::string nestedChildren(int depth) {
  std::string s = "{\"objects\": [";
  for (int i = 0; i < depth; ++i) s += "{\"name\": \"a\", \"children\": [";
  s += "{\"name\": \"b\"}";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s + "]}";
}

// The arrays sit inside three other levels, so a depth of 60 nests 63 deep and a depth of 100000
// far beyond the limit of 100.
std::string nestedPosition(int depth) {
  return "{\"objects\": [{\"name\": \"a\", \"position\": " + std::string(depth, '[') +
         std::string(depth, ']') + "}]}";
}

struct SceneCase {
  const char* name;
  std::string text;
  const char* error;
};

TEST(DamagedContent, ASceneThatCannotBeReadIsOneErrorAndTheCurrentSceneStays) {
  // The cases fail at different stages. Sixty arrays pass the nesting limit and are refused for
  // not being a position, and 1e300 fits a double but not the float it is stored in.
  const SceneCase cases[] = {
      {"number too large", repro("scene-number-overflow.json"), "number overflow"},
      {"objects 20000 deep", nestedChildren(20000), "nest deeper than 100 levels"},
      {"position of 100000 arrays", nestedPosition(100000), "nest deeper than 100 levels"},
      {"position of 60 arrays", nestedPosition(60), "expected an [x, y, z] array, got [[[["},
      {"number too large for a float", R"({"objects": [{"name": "a", "position": [1e300, 0, 0]}]})",
       "too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestGame game;
    game.addScene("Good", {{"objects", {{{"name", "Camera"}}}}});
    // The second scene added, hence the name scenes/scene1.json in the expected error.
    game.addSceneText("Bad", c.text);
    Runtime& rt = game.runtime();
    // A scene must be running first, or there would be nothing to show that a failed load leaves
    // it in place.
    ASSERT_TRUE(rt.loadSceneNow("Good"));
    EXPECT_FALSE(rt.loadSceneNow("Bad"));
    EXPECT_TRUE(logHas(rt, "cannot load scene \"Bad\": scenes/scene1.json: ")) << c.name;
    EXPECT_TRUE(logHas(rt, c.error));
    EXPECT_EQ(rt.activeSceneName(), "Good");
    // An error may quote the faulty value, which can be 100000 brackets long, so the line's length
    // is bounded too.
    for (const auto& line : rt.log().lines()) EXPECT_LT(line.text.size(), 400u);
  }
}

// A folder where a scene, a template or an asset file should be: one line saying so.
TEST(DamagedContent, ADirectoryWhereAContentFileShouldBeIsNamedAsOne) {
  struct Case {
    const char* folder;     // content-relative, made a directory
    const char* component;  // a component naming it, or null for the scene file itself
  };
  const Case cases[] = {
      {"scenes/scene1.json", nullptr},
      {"templates/t.json",
       R"({"type": "ItalypiecesScript1", "edgeParticles": "templates/t.json"})"},
      {"sprites/s.png", R"({"type": "SpriteRenderer", "sprite": "sprites/s.png"})"},
      {"sounds/s.ogg", R"({"type": "AudioSource", "clip": "sounds/s.ogg"})"},
      {"videos/v.ogv", R"({"type": "VideoPlayer", "clip": "videos/v.ogv"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    test::TestGame game;
    game.addScene("Good", {{"objects", {{{"name", "Camera"}}}}});
    // With no component the list is left empty; that text does not matter, as a directory takes
    // the place of the scene file itself.
    game.addSceneText("Bad", std::string(R"({"objects": [{"name": "A", "components": [)") +
                                 (c.component ? c.component : "") + "]}]}");
    // A directory cannot be created where a file of that name exists, so the scene file has to go
    // first. For the other cases there is nothing to remove, which is not an error.
    std::filesystem::remove(game.contentDir() / c.folder);
    std::filesystem::create_directories(game.contentDir() / c.folder);
    Runtime& rt = game.runtime();
    ASSERT_TRUE(rt.loadSceneNow("Good"));
    EXPECT_FALSE(rt.loadSceneNow("Bad"));
    EXPECT_TRUE(logHas(rt, "it is a directory (" + (game.contentDir() / c.folder).string() + ")"))
        << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
    EXPECT_EQ(rt.activeSceneName(), "Good");
  }
}

TEST(DamagedContent, ObjectsNestedWithinTheLimitStillLoad) {
  test::TestGame game;
  // 93 levels, just under the limit of 100.
  game.addSceneText("Deep", nestedChildren(45));
  EXPECT_TRUE(game.runtime().loadSceneNow("Deep"));
}

TEST(DamagedContent, ABuildListThatCannotBeReadLeavesNoScenesAndSaysWhy) {
  test::TempDir dir;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the runtime reads it.
  std::ofstream(dir.path() / "build_list.json") << repro("build-list-number-overflow.json");
  RuntimeOptions o;
  o.contentRoot = dir.path();
  // The constructor must not throw on a damaged list; the reason goes to the log and the list
  // stays empty.
  Runtime rt(test::gameRegistry(), o);
  EXPECT_EQ(rt.buildList().size(), 0u);
  EXPECT_TRUE(logHas(rt, "build_list.json: not valid JSON"));
}

TEST(DamagedContent, BuildSettingsAndQuizFilesThatCannotBeReadAreContentErrors) {
  // The inner try checks the message, then throws the error on so that EXPECT_THROW can still
  // check its type.
  EXPECT_THROW(
      {
        try {
          services::BuildSettings::parse(repro("build-settings-number-overflow.json"), "b.json");
        } catch (const ContentError& e) {
          EXPECT_STREQ(e.what(),
                       "b.json: not valid JSON: [json.exception.out_of_range.406] number overflow "
                       "parsing '1e999'");
          throw;
        }
      },
      ContentError);
  test::TempDir dir;
  ContentLoader content(test::gameRegistry(), dir.path());
  for (const std::string& text :
       {repro("quiz-number-overflow.json"), std::string(50000, '[') + std::string(50000, ']')}) {
    // An exception of another type is not caught here and fails the test as well.
    try {
      quiz::QuizDataScriptable::parse(content, text, "quiz/x.json");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the message begins with the file's name.
      EXPECT_EQ(std::string(e.what()).rfind("quiz/x.json: ", 0), 0u) << e.what();
    }
  }
}

TEST(DamagedContent, NestingIsCountedOutsideStringsOnly) {
  // The brackets in the first string do not count, and the escaped quote does not end the last
  // one. What remains is the outer object, the array b and one element within it: 3.
  EXPECT_EQ(jsonNestingDepth(R"({"a": "[[[[{{", "b": [[1], {"c": "\"]"}]})", 100), 3);
  // Past the limit the result is one more than it, 11 for a limit of 10, and not the true depth of
  // 1000.
  EXPECT_EQ(jsonNestingDepth(std::string(1000, '['), 10), 11);
  // In full the quoted string would take 502 characters; it is cut short to keep error lines
  // readable.
  EXPECT_EQ(quoteJson(nlohmann::json(std::string(500, 'x'))).size(), 63u);
}

}  // namespace
}  // namespace pa
