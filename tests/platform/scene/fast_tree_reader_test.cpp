// The quick reading of scene files gives the full check's tree, or leaves the file to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/scene/build_list.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/fast_tree_reader.h"
#include "platform/scene/registry.h"
#include "test_support.h"
#include "tree_difference.h"

namespace pa {
namespace {

void expectSameTree(const ObjectTree& quick, const ObjectTree& full) {
  EXPECT_EQ(test::treeDifference(quick, full), "") << full.file;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened comes back as an
// empty string.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every scene and template the game ships is read quickly, into the full check's tree.
TEST(QuickReading, EveryShippedSceneGivesTheFullChecksTree) {
  const std::filesystem::path root = std::filesystem::path(PA_SOURCE_DIR) / "content";
  ContentLoader loader(test::gameRegistry(), root);
  std::vector<std::string> files;
  const BuildList list = BuildList::parse(readFile(root / "build_list.json"), "build_list.json");
  for (const BuildEntry& e : list.entries()) files.push_back(e.file);
  // Only files directly in the folder are listed; the iterator does not enter subfolders.
  for (const auto& e : std::filesystem::directory_iterator(root / "templates"))
    files.push_back("templates/" + e.path().filename().string());
  for (const std::string& rel : files) {
    SCOPED_TRACE(rel);
    const std::string text = readFile(root / rel);
    const ObjectTree full = loader.checkTree(text, rel);
    const auto quick = readTreeQuickly(loader, test::gameRegistry(), text, rel);
    // Stops the test at the first file the quick reading declines, since the next line
    // dereferences the result.
    ASSERT_TRUE(quick.has_value());
    expectSameTree(*quick, full);
  }
  // Without this, an empty or shortened file list would let the loop pass having checked little or
  // nothing.
  EXPECT_GT(files.size(), 100u);
}

// Forms at the edges of what the full check takes: the quick reading agrees on those it takes
// and leaves the rest, so that the full check's message is the one given.
TEST(QuickReading, EdgeFormsAgreeWithTheFullCheckOrAreLeftToIt) {
  struct Case {
    const char* objects;
    bool quick;  // read quickly (else left to the full check)
  };
  // Several cases sit on either side of a limit: layer 31 is taken and 32 left, and drawOrder
  // takes -2147483648 but leaves 2147483648, one past the largest 32-bit signed value. False says
  // only that the quick reading declines; the full check may still accept the text.
  const Case cases[] = {
      {R"([{"name": "a", "position": [-0, 1e2, -0.0], "layer": 31}])", true},
      {R"([{"name": "a", "components": [{"type": "DrawGroup", "drawOrder": -2147483648}]}])", true},
      {R"([{"name": "a", "id": "x"}, {"name": "b", "components":
          [{"type": "NepalGM", "Complete": "#x", "Complete1": null}]}])",
       true},
      {R"([{"name": "a", "children": [{"name": "b"}, {"name": "b"}]}])", true},
      {R"([{"name": "a", "tag": "\u00e9"}])", false},
      {R"([{"name": "a", "name": "b"}])", false},
      {R"([{"name": "a", "layer": 32}])", false},
      {R"([{"name": "a", "layer": 1.0}])", false},
      {R"([{"name": "a", "components": [{"type": "DrawGroup", "drawOrder": 2147483648}]}])", false},
      {R"([{"name": "a", "components": [{"type": "NepalGM", "Complete": "a"}]},
          {"name": "a", "children": [{"name": "b"}]}, {"name": "a"}])",
       false},
      {R"([{"name": "a", "components": [{"type": "Nothing"}]}])", false},
      {R"([{"name": "a/b"}])", false},
      {R"([{"name": "a"}], "extra": 1)", false},
      {R"([{"name": "a"},])", false},
  };
  test::TestGame game;
  ContentLoader& loader = game.runtime().content();
  for (const Case& c : cases) {
    // The case text follows the "objects" key directly, so one that goes on after its array, as
    // with "extra", adds a key to the outermost object.
    const std::string text = std::string(R"({"objects": )") + c.objects + "}";
    SCOPED_TRACE(text);
    const auto quick = readTreeQuickly(loader, test::gameRegistry(), text, "edge.json");
    EXPECT_EQ(quick.has_value(), c.quick);
    // Stays empty when the full check accepts the text, which the checks below rely on.
    std::string fullError;
    try {
      const ObjectTree full = loader.checkTree(text, "edge.json");
      // When the quick reading declined and the full check accepts, there is nothing to compare.
      if (quick) expectSameTree(*quick, full);
    } catch (const ContentError& e) {
      fullError = e.what();
    }
    // Whatever the full check refuses, the quick reading leaves to it.
    if (quick) {
      EXPECT_EQ(fullError, "");
    }
    if (!fullError.empty()) {
      try {
        // parseTree must end in the very message checkTree gave, so a declined quick reading never
        // changes what the user is told.
        loader.parseTree(text, "edge.json");
        ADD_FAILURE() << "accepted";
      } catch (const ContentError& e) {
        EXPECT_EQ(e.what(), fullError);
      }
    }
  }
}

// Files the two readers once read differently: a tree deeper than the full check takes (read
// quickly unless it held an escape), and an integer rounded twice on the way to a float.
TEST(QuickReading, TheReadersAgreeOnFilesTheyOnceReadDifferently) {
  test::TestGame game;
  ContentLoader& loader = game.runtime().content();
  for (const char* name : {"diff-depth-55-objects.json", "diff-depth-55-objects-escaped.json"}) {
    SCOPED_TRACE(name);
    const std::string text = test::fixtureBytes(std::string("reliability/") + name);
    EXPECT_FALSE(readTreeQuickly(loader, test::gameRegistry(), text, "menu.json"));
    EXPECT_THROW(
        {
          try {
            loader.parseTree(text, "menu.json");
          } catch (const ContentError& e) {
            EXPECT_STREQ(e.what(), "menu.json: arrays and objects nest deeper than 100 levels");
            throw;
          }
        },
        ContentError);
  }
  const std::string text = test::fixtureBytes("reliability/diff-int-double-rounding.json");
  const auto quick = readTreeQuickly(loader, test::gameRegistry(), text, "menu.json");
  ASSERT_TRUE(quick);
  const ObjectTree full = loader.checkTree(text, "menu.json");
  expectSameTree(*quick, full);
  // 2^54 + 2^30 + 1 is nearest to the float 2^54 + 2^31; through the double 2^54 + 2^30 it
  // would end, a tie rounded to even, at 2^54.
  EXPECT_EQ(full.objects.at(1).position.x, 18014400656965632.0f);
}

}  // namespace
}  // namespace pa
