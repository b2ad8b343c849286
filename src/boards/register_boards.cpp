/*
 * Fills the registry with the factories, fields and methods of the board components.
 * registerBoards adds the generic piece and the shared components once, then calls registerBoard
 * for both boards of each country, which adds a piece, a drag controller and a completion monitor
 * under names computed from the BoardId. The same C++ class thus stands behind many names, and
 * what its factory lambda captured tells them apart. Registered strings are separate from the C++
 * identifiers, so renaming a member leaves its registered name as it was.
 */
#include "boards/register_boards.h"

#include "boards/board_completed.h"
#include "boards/board_header.h"
#include "boards/board_hint.h"
#include "boards/board_stars.h"
#include "boards/board_view.h"
#include "boards/catalogue.h"
#include "boards/clear_of_map.h"
#include "boards/completion_fanfare.h"
#include "boards/completion_monitor.h"
#include "boards/drag_controller.h"
#include "boards/finished_map_labels.h"
#include "boards/first_board_tutorial.h"
#include "boards/keep_in_view.h"
#include "boards/map_label_spot.h"
#include "boards/piece_looks.h"
#include "boards/piece_name.h"
#include "boards/piece_name_label.h"
#include "boards/puzzle_piece.h"
#include "boards/snap_feedback.h"
#include "platform/scene/registry.h"

namespace pa::boards {

namespace {

void registerPiece(Registry& registry, std::string name, PieceRole role) {
  // The factory keeps its own copy of role, so it outlives this call and gives the same parameters
  // to each piece it builds.
  auto builder = registry.add<PuzzlePiece>(std::move(name),
                                           [role] { return std::make_unique<PuzzlePiece>(role); });
  // Names whose role has no edge effect don't get the field at all; snap() tests edgeEffect before
  // it looks at edgeParticles.
  if (role.edgeEffect) builder.field("edgeParticles", &PuzzlePiece::edgeParticles);
}

void registerBoard(Registry& registry, BoardId id) {
  // Boards count from 0, so board 1 is the second one and the one whose pieces make an edge
  // effect.
  registerPiece(registry, pieceClassName(id), {boardSpec(id), id, id.board == 1});

  // The controller is handed the very name its board's pieces were registered under above; the two
  // must stay equal.
  const std::string pieceClass = pieceClassName(id);
  registry
      .add<DragController>(dragControllerClassName(id),
                           [pieceClass] { return std::make_unique<DragController>(pieceClass); })
      .field("SelectedPiece", &DragController::SelectedPiece);

  auto monitor = registry.add<CompletionMonitor>(
      monitorClassName(id), [id] { return std::make_unique<CompletionMonitor>(id); });
  monitor.field("Complete", &CompletionMonitor::Complete);
  // Complete1 is registered just for the boards that have a second completion object; for the
  // others the name is unknown to the registry.
  if (hasSecondCompletionObject(id)) monitor.field("Complete1", &CompletionMonitor::Complete1);
}

}  // namespace

void registerBoards(Registry& registry) {
  // With no board in its role, a generic piece snaps home without counting any board down.
  registerPiece(registry, "piecesScript", {kGenericPieceRange, std::nullopt, false});
  registry.add<PieceName>("PieceName")
      .field("text", &PieceName::text)
      .field("regions", &PieceName::regions);
  // What we add to a board's play: feedback, names, the header and dropped pieces kept in view.
  registry.add<SnapFeedback>("SnapFeedback")
      .field("source", &SnapFeedback::source)
      .field("snapSound", &SnapFeedback::snapSound)
      .field("flashColor", &SnapFeedback::flashColor)
      .field("flashWidth", &SnapFeedback::flashWidth);
  registry.add<CompletionFanfare>("CompletionFanfare")
      .field("complete", &CompletionFanfare::complete)
      .field("source", &CompletionFanfare::source)
      .field("fanfare", &CompletionFanfare::fanfare);
  registry.add<PieceNameLabel>("PieceNameLabel").field("label", &PieceNameLabel::label);
  registry.add<BoardHeader>("BoardHeader")
      .field("label", &BoardHeader::label)
      .field("country", &BoardHeader::country);
  registry.add<KeepPiecesInView>("KeepPiecesInView");
  registry.add<BoardView>("BoardView");
  registry.add<BoardCompleted>("BoardCompleted").field("onComplete", &BoardCompleted::onComplete);
  registry.add<BoardStars>("BoardStars")
      .field("bestKey", &BoardStars::bestKey)
      .field("starsKey", &BoardStars::starsKey)
      .field("hintsKey", &BoardStars::hintsKey)
      .field("stars", &BoardStars::stars)
      .field("newBest", &BoardStars::newBest)
      .method("record", &BoardStars::record);
  registry.add<PieceLooks>("PieceLooks")
      .field("placedOutline", &PieceLooks::placedOutline)
      .field("placedOutlineWidth", &PieceLooks::placedOutlineWidth);
  registry.add<BoardHint>("BoardHint")
      .field("glowColor", &BoardHint::glowColor)
      .field("glowWidth", &BoardHint::glowWidth)
      .method("hint", &BoardHint::hint);
  registry.add<FirstBoardTutorial>("FirstBoardTutorial")
      .field("hand", &FirstBoardTutorial::hand)
      .field("seenKey", &FirstBoardTutorial::seenKey);
  registry.add<ClearOfMap>("ClearOfMap").field("keepClearOf", &ClearOfMap::keepClearOf);
  // A finished map's names.
  registry.add<MapLabelSpot>("MapLabelSpot").field("at", &MapLabelSpot::at);
  registry.add<FinishedMapLabels>("FinishedMapLabels")
      .field("complete", &FinishedMapLabels::complete)
      .field("keepClearOf", &FinishedMapLabels::keepClearOf)
      .field("capital", &FinishedMapLabels::capital)
      .field("capitalAt", &FinishedMapLabels::capitalAt);
  // A larger kCountryCount registers more boards with no change here, as long as the catalogue
  // functions used in registerBoard accept the new index.
  for (int c = 0; c < kCountryCount; ++c)
    for (int b = 0; b < 2; ++b) registerBoard(registry, {c, b});
}

}  // namespace pa::boards
