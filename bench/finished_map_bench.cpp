// The cost of laying out a finished map: on the shipped board with the most pieces (USA's
// second, 52), every name fitted inside its piece, the capital marked and the completion panels
// placed off the map, as happens once when the board is finished and again whenever the
// screen's size changes. Each iteration changes the size and runs the frame that lays it out.
#include <benchmark/benchmark.h>

#include <memory>

#include "boards/puzzle_piece.h"
#include "largest_board.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa {
namespace {

void finishedMapLayout(benchmark::State& state) {
  RuntimeOptions options;
  options.contentRoot = PA_SOURCE_DIR "/content";
  options.randomSeed = 1;
  Runtime rt(bench::gameRegistry(), options);
  if (!rt.loadSceneNow("MCITY 50")) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  rt.frame();
  for (boards::PuzzlePiece* p : boards::activePieces(rt.world()))
    p->object().setPosition(p->homePosition());
  for (int i = 0; i < 3; ++i) rt.frame();  // snapped, completed, laid out
  GameObject* labels = rt.world().findByPath("Map labels");
  if (!labels || labels->children().empty()) {
    state.SkipWithError("the finished map shows no names");
    return;
  }
  const Vec2 sizes[2] = {{1280, 720}, {844, 390}};
  std::size_t i = 0;
  for (auto _ : state) {
    rt.setScreenSize(sizes[++i & 1]);
    rt.frame();
  }
  state.counters["names"] = double(labels->children().size());
}
BENCHMARK(finishedMapLayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pa
