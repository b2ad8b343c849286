// The two scene readers over the same bytes: whatever the quick reading takes, the full check
// takes too, into the same tree to the bit. Files the quick reading leaves alone go to the full
// check alone and are scene_check's matter.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "../platform/scene/tree_difference.h"
#include "fuzz_support.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/fast_tree_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/scene.json";
  const std::string text = pa::fuzz::bytes(data, size);
  // One loader for both: a template or asset either reader names is the same cached one.
  pa::ContentLoader loader(pa::fuzz::registry(), pa::fuzz::contentRoot());
  const std::optional<pa::ObjectTree> quick =
      pa::readTreeQuickly(loader, pa::fuzz::registry(), text, file);
  if (!quick) return 0;
  try {
    const pa::ObjectTree full = loader.checkTree(text, file);
    const std::string difference = pa::test::treeDifference(*quick, full);
    if (difference.empty()) return 0;
    std::fprintf(stderr, "the readers differ: %s\n", difference.c_str());
  } catch (const pa::ContentError& e) {
    std::fprintf(stderr, "the quick reading took what the full check refuses: %s\n", e.what());
  }
  std::abort();
}
