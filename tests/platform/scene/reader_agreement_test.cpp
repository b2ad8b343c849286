// The two scene readers over every file we hold that looks like a scene: the shipped content,
// the fuzz corpora of the scene targets and the reproducers of past faults. Whatever the quick
// reading takes, the full check takes too, into the same tree to the bit; a file the quick
// reading leaves alone is the full check's to judge, and it may take it or refuse it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/content_loader.h"
#include "platform/scene/fast_tree_reader.h"
#include "platform/scene/registry.h"
#include "test_support.h"
#include "tree_difference.h"

namespace pa {
namespace reader_agreement {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The files below `folder` (all of them, or those ending in `suffix`), sorted.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& suffix = "") {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What is wrong with the two readings of `text`, or "" when they agree.
std::string disagreement(ContentLoader& loader, const std::string& text, const std::string& file) {
  const std::optional<ObjectTree> quick = readTreeQuickly(loader, test::gameRegistry(), text, file);
  if (!quick) return "";
  try {
    return test::treeDifference(*quick, loader.checkTree(text, file));
  } catch (const ContentError& e) {
    return std::string("the quick reading took what the full check refuses: ") + e.what();
  }
}

TEST(ReaderAgreement, EveryContentFileCorpusEntryAndReproducerReadsAlike) {
  const fs::path source(PA_SOURCE_DIR);
  std::vector<fs::path> files = filesBelow(source / "content", ".json");
  const std::size_t contentFiles = files.size();
  for (const char* target : {"scene_readers", "scene_check", "scene_play"})
    for (const fs::path& p : filesBelow(source / "tests/fuzz/corpus" / target)) files.push_back(p);
  for (const fs::path& p : filesBelow(source / "tests/platform/fixtures/reliability", ".json"))
    files.push_back(p);

  ContentLoader loader(test::gameRegistry(), source / "content");
  std::size_t readQuickly = 0;
  for (const fs::path& p : files) {
    const std::string text = bytesOf(p);
    readQuickly += readTreeQuickly(loader, test::gameRegistry(), text, "scene.json").has_value();
    EXPECT_EQ(disagreement(loader, text, "scene.json"), "") << p.string();
  }
  // The sweep covers what it means to: the shipped scenes and the corpora, most read quickly.
  EXPECT_GT(contentFiles, 100u);
  EXPECT_GT(files.size(), contentFiles + 1000);
  EXPECT_GT(readQuickly, contentFiles);
}

}  // namespace
}  // namespace reader_agreement
}  // namespace pa
