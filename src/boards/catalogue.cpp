/*
 * Builds class, button and scene names by joining a catalogue row's prefix, scene or chain number
 * to fixed text, with exceptions matched on the prefix's exact spelling.
 */
#include "boards/catalogue.h"

namespace pa::boards {

namespace {
std::string prefixOf(BoardId id) {
  return std::string(country(id).prefix);
}
std::string boardSuffix(BoardId id) {
  // The first board's names get no ending: Mexico has MexicopiecesScript, then
  // MexicopiecesScript1.
  return id.board == 0 ? "" : "1";
}
}  // namespace

std::string pieceClassName(BoardId id) {
  return prefixOf(id) + "piecesScript" + boardSuffix(id);
}
std::string dragControllerClassName(BoardId id) {
  return prefixOf(id) + "DragAndDrop" + boardSuffix(id);
}
std::string monitorClassName(BoardId id) {
  return prefixOf(id) + "GM" + boardSuffix(id);
}

bool hasSecondCompletionObject(BoardId id) {
  const std::string_view p = country(id).prefix;
  return !(id.board == 0 && (p == "Algeria" || p == "Mexico"));
}

// Paraguay's and Papua New Guinea's buttons were named before their prefixes settled; scenes
// refer to these names, so they stay.
std::string nextCountryButtonName(int c) {
  const std::string_view p = kCatalogue[c].prefix;
  if (p == "Praguay") return "Paraguayplay";
  if (p == "PapuanewGuinea") return "PapuanewGuineaplay";
  return std::string(p) + "Play";
}

std::string mcityButtonName(int c) {
  const std::string_view p = kCatalogue[c].prefix;
  // Praguay is no exception here, unlike in nextCountryButtonName: it gives PraguayPlay1.
  if (p == "PapuanewGuinea") return "PapuanewGuineaplay1";
  return std::string(p) + "Play1";
}

std::string nextCountryScene(int c) {
  // For the last index, 49, the test 50 < 50 fails, so no row past the end is read.
  return c + 1 < kCountryCount ? std::string(kCatalogue[c + 1].scene) : std::string("Levels");
}

std::string mcityScene(int c) {
  return "MCITY " + std::to_string(kCatalogue[c].chain);
}

std::optional<int> countryByPrefix(std::string_view prefix) {
  // Compares prefixes, not scene names: "Praguay" gives 3, "Paraguay" gives nullopt.
  for (int i = 0; i < kCountryCount; ++i)
    if (kCatalogue[i].prefix == prefix) return i;
  return std::nullopt;
}

}  // namespace pa::boards
