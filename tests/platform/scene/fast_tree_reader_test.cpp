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

namespace pa {
namespace {

// The full check of a scene file is the reference here, and the quick reading is compared with it
// on shipped content and on small edge cases. Both readings go through the same ContentLoader, so
// templates and assets can be compared as cached pointers, while references and events are
// compared part by part. The quick reading may decline a text by returning nothing, but a tree it
// does return must equal the full one, and it may not accept what the full check refuses.
bool sameValue(const DescValue& a, const DescValue& b) {
  // Must come first: std::get below throws if b holds another alternative than a.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        const X& y = std::get<X>(b);
        auto sameRef = [](const DescRef& p, const DescRef& q) {
          return p.object == q.object && p.slot == q.slot;
        };
        if constexpr (std::is_same_v<X, DescRef>) {
          return sameRef(x, y);
        } else if constexpr (std::is_same_v<X, std::vector<DescRef>>) {
          // Given both ends, std::equal also returns false for lists of different length.
          return std::equal(x.begin(), x.end(), y.begin(), y.end(), sameRef);
        } else if constexpr (std::is_same_v<X, DescEvent>) {
          return std::equal(x.begin(), x.end(), y.begin(), y.end(), [&](auto& p, auto& q) {
            return sameRef(p.target, q.target) && p.method == q.method && p.argument == q.argument;
          });
        } else {
          return x == y;  // templates and assets come from the loader's caches: one pointer
        }
      },
      a);
}

// The ASSERT lines guard the indexing after them: on a size mismatch they leave this function,
// though the calling test goes on. Order counts for objects, children, components and fields
// alike.
void expectSameTree(const ObjectTree& quick, const ObjectTree& full) {
  EXPECT_EQ(quick.file, full.file);
  EXPECT_EQ(quick.roots, full.roots);
  ASSERT_EQ(quick.objects.size(), full.objects.size());
  for (std::size_t i = 0; i < full.objects.size(); ++i) {
    const ObjectDesc& q = quick.objects[i];
    const ObjectDesc& f = full.objects[i];
    SCOPED_TRACE(full.file + ": object " + f.name);
    EXPECT_EQ(q.name, f.name);
    EXPECT_EQ(q.tag, f.tag);
    EXPECT_EQ(q.layer, f.layer);
    EXPECT_EQ(q.active, f.active);
    EXPECT_EQ(q.position, f.position);
    EXPECT_EQ(q.rotation, f.rotation);
    EXPECT_EQ(q.scale, f.scale);
    EXPECT_EQ(q.children, f.children);
    ASSERT_EQ(q.components.size(), f.components.size());
    for (std::size_t c = 0; c < f.components.size(); ++c) {
      EXPECT_EQ(q.components[c].cls, f.components[c].cls);
      const auto& qf = q.components[c].fields;
      const auto& ff = f.components[c].fields;
      ASSERT_EQ(qf.size(), ff.size());
      for (std::size_t k = 0; k < ff.size(); ++k) {
        // Both sides point at the registered field, so equal pointers mean the same declaration
        // and not just the same name.
        EXPECT_EQ(qf[k].first, ff[k].first);
        EXPECT_TRUE(sameValue(qf[k].second, ff[k].second)) << "field " << ff[k].first->name;
      }
    }
  }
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

}  // namespace
}  // namespace pa
