// Scene files that pass their check are built and run for three frames, with a pointer press
// in the middle of the screen on the second.
#include "fuzz_support.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/build_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto root = pa::fuzz::contentRoot();
  pa::fuzz::writeFile(root / "fuzz/scene.json", pa::fuzz::bytes(data, size));
  pa::RuntimeOptions options;
  options.contentRoot = root;
  options.randomSeed = 1;
  pa::Runtime runtime(pa::fuzz::registry(), options);
  runtime.setBuildList(pa::BuildList({{"Fuzz", "fuzz/scene.json"}, {"Menu", "scenes/menu.json"}}));
  if (!runtime.loadSceneNow("Fuzz")) return 0;
  runtime.frame();
  runtime.input().pointerDown({640, 360});
  runtime.frame();
  runtime.input().pointerUp();
  runtime.frame();
  return 0;
}
