// Scene and template files, parsed and checked against the game's registry (assets named by a
// scene are read from the game's content folder).
#include "fuzz_support.h"
#include "platform/scene/content_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pa::ContentLoader loader(pa::fuzz::registry(), pa::fuzz::contentRoot());
  try {
    loader.parseTree(pa::fuzz::bytes(data, size), "fuzz/scene.json");
  } catch (const pa::ContentError&) {
  }
  return 0;
}
