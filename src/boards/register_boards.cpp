#include "boards/register_boards.h"

#include "boards/catalogue.h"
#include "boards/clear_of_map.h"
#include "boards/completion_monitor.h"
#include "boards/drag_controller.h"
#include "boards/piece_name.h"
#include "boards/puzzle_piece.h"
#include "platform/registry.h"

namespace pa::boards {

namespace {

void registerPiece(Registry& registry, std::string name, PieceRole role) {
  auto builder = registry.add<PuzzlePiece>(std::move(name),
                                           [role] { return std::make_unique<PuzzlePiece>(role); });
  if (role.edgeEffect) builder.field("edgeParticles", &PuzzlePiece::edgeParticles);
}

void registerBoard(Registry& registry, BoardId id) {
  registerPiece(registry, pieceClassName(id), {boardSpec(id), id, id.board == 1});

  const std::string pieceClass = pieceClassName(id);
  registry
      .add<DragController>(dragControllerClassName(id),
                           [pieceClass] { return std::make_unique<DragController>(pieceClass); })
      .field("SelectedPiece", &DragController::SelectedPiece);

  auto monitor = registry.add<CompletionMonitor>(
      monitorClassName(id), [id] { return std::make_unique<CompletionMonitor>(id); });
  monitor.field("Complete", &CompletionMonitor::Complete);
  if (hasSecondCompletionObject(id)) monitor.field("Complete1", &CompletionMonitor::Complete1);
}

}  // namespace

void registerBoards(Registry& registry) {
  registerPiece(registry, "piecesScript", {kGenericPieceRange, std::nullopt, false});
  registry.add<PieceName>("PieceName").field("text", &PieceName::text);
  registry.add<ClearOfMap>("ClearOfMap")
      .field("mapMin", &ClearOfMap::mapMin)
      .field("mapMax", &ClearOfMap::mapMax);
  for (int c = 0; c < kCountryCount; ++c)
    for (int b = 0; b < 2; ++b) registerBoard(registry, {c, b});
}

}  // namespace pa::boards
