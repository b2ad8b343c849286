// The cost of one frame on the largest board (USA's second, 52 pieces), idle and while a piece
// is being dragged.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "boards/catalogue.h"
#include "boards/drag_controller.h"
#include "largest_board.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/build_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace pa {
namespace {

using namespace bench;

// The board loaded and its first frame run, so every piece has started and scattered.
struct Board {
  TempContent content;
  std::unique_ptr<Runtime> runtime;

  Board() {
    writeLargestBoard(content);
    RuntimeOptions options;
    options.contentRoot = content.root();
    options.randomSeed = 1;
    runtime = std::make_unique<Runtime>(gameRegistry(), options);
    runtime->setBuildList(BuildList(std::vector<BuildEntry>{{kSceneName, kSceneFile}}));
  }
  bool load() {
    if (!runtime->loadSceneNow(kSceneName)) return false;
    runtime->frame();
    return true;
  }
  GameObject* pieces() { return runtime->world().findByPath("Pieces"); }
  boards::DragController* controller() {
    GameObject* board = runtime->world().findByPath("Board");
    return board ? board->getComponent<boards::DragController>() : nullptr;
  }
};

void boardFrameIdle(benchmark::State& state) {
  Board board;
  if (!board.load()) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  for (auto _ : state) board.runtime->frame();
  state.counters["pieces"] = double(board.pieces()->children().size());
}
BENCHMARK(boardFrameIdle);

// The pointer presses on a piece once, then moves between two points on the empty right half
// of the view every frame; the held piece follows it.
void boardFrameDragging(benchmark::State& state) {
  Board board;
  if (!board.load()) {
    state.SkipWithError("the board scene did not load");
    return;
  }
  Runtime& rt = *board.runtime;
  GameObject* target = rt.world().resolve(board.pieces()->children().front());
  rt.input().pointerDown(rt.worldToScreen(target->position()));
  rt.frame();
  boards::DragController* controller = board.controller();
  if (!controller || !rt.world().resolve(controller->SelectedPiece)) {
    state.SkipWithError("the press picked up no piece");
    return;
  }
  const Vec2 points[2] = {rt.worldToScreen({4.0f, 1.5f, 0}), rt.worldToScreen({5.0f, -1.5f, 0})};
  std::size_t i = 0;
  for (auto _ : state) {
    rt.input().pointerMove(points[i++ & 1]);
    rt.frame();
  }
  // The drag must still be on, or this measured the idle frame.
  if (!rt.world().resolve(controller->SelectedPiece)) state.SkipWithError("the drag ended");
}
BENCHMARK(boardFrameDragging);

}  // namespace
}  // namespace pa
