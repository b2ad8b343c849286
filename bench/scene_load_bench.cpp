// Loading the largest board scene (USA's second, 52 pieces) from its file: the parse and check
// alone, and the whole load into a runtime, with and without the loader's scene cache.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "boards/catalogue.h"
#include "largest_board.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/build_list.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/registry.h"

namespace pa {
namespace {

using namespace bench;

// The content folder with the board scene and the edge effect template it refers to.
struct Content {
  TempContent dir;

  Content() { writeLargestBoard(dir); }
  std::unique_ptr<Runtime> runtime() const {
    RuntimeOptions options;
    options.contentRoot = dir.root();
    options.randomSeed = 1;
    auto rt = std::make_unique<Runtime>(gameRegistry(), options);
    rt->setBuildList(BuildList(std::vector<BuildEntry>{{kSceneName, kSceneFile}}));
    return rt;
  }
};

// JSON text to checked object tree. The edge effect template that all 52 pieces name is read
// on the first reference and served from the loader's template cache afterwards, as in a real
// load; the scene text itself is parsed afresh every time.
void sceneParse(benchmark::State& state) {
  const Content content;
  ContentLoader loader(gameRegistry(), content.dir.root());
  const std::string text = loader.readText(kSceneFile, "benchmark");
  for (auto _ : state) {
    ObjectTree tree = loader.parseTree(text, kSceneFile);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
  state.counters["fileBytes"] = double(text.size());
}
BENCHMARK(sceneParse)->Unit(benchmark::kMicrosecond);

// The whole load as at start-up: read the file, parse and check it, build the objects and
// create their components. The loader caches every scene it has read by file and never lets
// go, so alternating between copies of the file would hide the parse after the first round;
// instead each iteration gets a fresh runtime (and with it a fresh loader), made and torn down
// outside the timed part.
void sceneLoadCold(benchmark::State& state) {
  const Content content;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Runtime> rt = content.runtime();
    state.ResumeTiming();
    const bool loaded = rt->loadSceneNow(kSceneName);
    state.PauseTiming();
    if (!loaded) state.SkipWithError("the board scene did not load");
    rt.reset();
    state.ResumeTiming();
    if (!loaded) break;
  }
}
BENCHMARK(sceneLoadCold)->Unit(benchmark::kMicrosecond);

// Loading the board again over itself from the cached tree: the old objects are destroyed and
// the new ones built, without reading or parsing. The frame that frees the old objects and
// starts the new ones is run outside the timed part.
void sceneLoadCached(benchmark::State& state) {
  const Content content;
  std::unique_ptr<Runtime> rt = content.runtime();
  if (!rt->loadSceneNow(kSceneName)) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  rt->frame();
  for (auto _ : state) {
    const bool loaded = rt->loadSceneNow(kSceneName);
    state.PauseTiming();
    rt->frame();
    if (!loaded) state.SkipWithError("the board scene did not load");
    state.ResumeTiming();
    if (!loaded) break;
  }
}
BENCHMARK(sceneLoadCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pa
