// The country catalogue: everything that differs from one country's boards to another's.
//
// Fifty countries in chain order, from Mexico (1) to USA (50). Each has two boards with a piece
// count and the scatter bounds that its pieces draw their start from. Class names and scene
// names are derived here too, so that no other file spells out a country.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pa::boards {

struct BoardSpec {
  std::int32_t pieces;
  // Bounds in the order in which the draws take them (the first may be the larger).
  float xFirst, xSecond;
  float yFirst, ySecond;
};

struct CountryRow {
  int chain;                // 1 (Mexico) to 50 (USA)
  std::string_view prefix;  // begins every class name of the country ("Praguay")
  std::string_view scene;   // the country scene ("Paraguay")
  BoardSpec first;
  BoardSpec second;
};

inline constexpr int kCountryCount = 50;
inline constexpr int kBoardCount = 2 * kCountryCount;

// clang-format off
inline constexpr std::array<CountryRow, kCountryCount> kCatalogue = {{
    {1, "Mexico", "Mexico", {4, 0.0f, 5.7f, 2.8f, -1.15f}, {9, 7.0f, 7.0f, -0.4f, -0.4f}},
    {2, "Colombia", "Colombia", {3, 2.11f, 6.0f, 2.33f, -3.42f}, {13, 4.5f, 4.5f, 0.0f, 0.0f}},
    {3, "Argentina", "Argentina", {4, 4.7f, 10.0f, 3.0f, -3.2f}, {14, 4.5f, 4.5f, -0.4f, -0.4f}},
    {4, "Praguay", "Paraguay", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {16, 4.64f, 4.64f, -0.7f, -0.7f}},
    {5, "Brazil", "Brazil", {7, 6.67f, 12.0f, 3.0f, -3.51f}, {19, 1.3f, 1.3f, 3.0f, 3.0f}},
    {6, "Canada", "Canada", {6, 9.3f, 9.3f, 0.0f, 0.0f}, {23, 1.0f, 1.0f, 2.7f, 2.7f}},
    {7, "Iceland", "Iceland", {6, 8.46f, 11.39f, 2.5f, -3.0f}, {24, 1.0f, 1.0f, 2.7f, 2.7f}},
    {8, "UK", "UK", {6, 3.0f, 5.5f, 1.5f, -2.0f}, {26, 0.7f, 0.7f, 3.0f, 3.0f}},
    {9, "Sweden", "Sweden", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {20, 0.5f, 0.5f, 2.5f, 2.5f}},
    {10, "Finland", "Finland", {5, 1.3f, 6.0f, 2.33f, -3.42f}, {16, 5.8f, 5.8f, 0.0f, 0.0f}},
    {11, "Ukraine", "Ukraine", {7, -6.6f, -1.35f, -2.18f, -3.0f}, {25, 4.5f, 4.5f, -1.0f, -1.0f}},
    {12, "Romania", "Romania", {6, 4.0f, 5.5f, 1.5f, -2.0f}, {16, 1.0f, 1.0f, 2.5f, 2.5f}},
    {13, "Poland", "Poland", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {22, 5.0f, 5.0f, 0.0f, 0.0f}},
    {14, "Germany", "Germany", {3, 2.5f, 3.5f, 1.4f, -3.8f}, {28, 5.5f, 5.5f, -0.3f, -0.3f}},
    {15, "Italy", "Italy", {5, 3.8f, 6.2f, 2.55f, -2.5f}, {26, 0.0f, 0.0f, 1.7f, 1.7f}},
    {16, "France", "France", {4, 3.6f, 6.0f, 2.0f, -2.87f}, {29, 4.55f, 4.5f, -0.3f, -0.3f}},
    {17, "Spain", "Spain", {6, 4.8f, 5.7f, 1.5f, -2.0f}, {29, 5.8f, 5.8f, -0.3f, -0.3f}},
    {18, "Morocco", "Morocco", {3, 3.0f, 5.5f, 1.5f, -2.0f}, {39, 0.0f, 0.0f, 2.8f, 2.8f}},
    {19, "Algeria", "Algeria", {6, 2.22f, 6.0f, 3.0f, -3.0f}, {34, 0.0f, 0.0f, 2.6f, 2.6f}},
    {20, "Libya", "Libya", {5, 3.0f, 6.0f, 2.5f, -2.8f}, {32, 0.0f, 0.0f, 2.4f, 2.4f}},
    {21, "Chad", "Chad", {6, 3.7f, 7.56f, 2.6f, -2.72f}, {32, 5.3f, 5.3f, -0.4f, -0.4f}},
    {22, "Nigeria", "Nigeria", {3, 4.0f, 5.7f, 0.0f, -1.4f}, {34, 4.6f, 4.6f, -0.4f, -0.4f}},
    {23, "SouthAfrica", "South Africa", {7, 4.0f, 5.5f, -0.11f, -2.0f}, {38, 5.2f, 5.2f, -0.4f, -0.4f}},
    {24, "Kenya", "Kenya", {7, 2.9f, 6.0f, 2.5f, -2.8f}, {28, 5.4f, 5.4f, -0.3f, -0.3f}},
    {25, "Yemen", "Yemen", {6, 3.0f, 5.5f, 1.5f, -2.0f}, {39, 5.2f, 5.2f, -0.3f, -0.3f}},
    {26, "Oman", "Oman", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {36, 5.4f, 5.4f, -0.3f, -0.3f}},
    {27, "Turkey", "Turkey", {7, -5.0f, 5.5f, 2.3f, 1.8f}, {30, 0.0f, 0.0f, 2.8f, 2.8f}},
    {28, "Georgia", "Georgia", {4, 1.0f, 6.36f, 2.3f, 0.7f}, {36, 5.2f, 5.2f, -0.3f, -0.3f}},
    {29, "Turkamanistan", "Turkmenistan", {8, 2.7f, 6.0f, 2.3f, 0.5f}, {32, 5.8f, 5.8f, -0.3f, -0.3f}},
    {30, "Kazakhistan", "Kazakhstan", {8, 5.0f, 6.81f, 3.11f, -3.4f}, {40, 5.3f, 5.3f, -0.3f, -0.3f}},
    {31, "Mongolia", "Mongolia", {4, 3.5f, 6.0f, 2.45f, 0.0f}, {28, -7.0f, 6.2f, 2.3f, 2.3f}},
    {32, "China", "China", {5, 3.22f, 6.15f, 2.5f, -3.8f}, {30, 5.2f, 5.2f, 2.6f, -3.6f}},
    {33, "Tajakistan", "Tajikistan", {4, 4.0f, 5.8f, 2.0f, -0.11f}, {36, 5.6f, 5.6f, 2.6f, -3.6f}},
    {34, "Pakistan", "Pakistan", {5, 3.0f, 5.5f, 0.0f, -2.0f}, {40, 9.3f, 9.3f, 3.9f, -2.8f}},
    {35, "India", "India", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {44, 7.5f, 7.5f, 3.5f, -3.0f}},
    {36, "Nepal", "Nepal", {4, 4.0f, 4.0f, 2.0f, 2.0f}, {38, 6.37f, 6.37f, 3.1f, -3.0f}},
    {37, "Myanmar", "Myanmar", {3, 3.0f, 5.5f, 1.5f, -2.0f}, {37, -4.84f, 6.5f, 3.3f, 3.3f}},
    {38, "Thailand", "Thailand", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {40, -7.0f, 6.0f, 2.3f, 2.3f}},
    {39, "Malaysia", "Malaysia", {5, -5.0f, 1.8f, 2.8f, 0.0f}, {43, 5.3f, 5.3f, 2.5f, -3.0f}},
    {40, "Indonesia", "Indonesia", {4, -3.9f, 4.92f, 3.0f, 1.69f}, {44, 10.0f, 10.0f, 4.3f, -2.1f}},
    {41, "Australia", "Australia", {8, 9.0f, 11.65f, 3.0f, -4.0f}, {46, 5.3f, 5.3f, 2.5f, -3.8f}},
    {42, "Newzealand", "New Zealand", {3, 3.0f, 5.5f, 1.5f, -2.0f}, {39, 1.0f, 12.5f, 0.3f, 0.3f}},
    {43, "PapuanewGuinea", "Papua New Guinea", {8, 4.8f, 6.0f, 2.3f, 0.0f}, {28, -0.4f, 11.5f, 3.5f, 3.5f}},
    {44, "Philippines", "Philippines", {6, 3.0f, 5.5f, 1.5f, -2.0f}, {46, -6.0f, 5.3f, 6.8f, 6.8f}},
    {45, "Taiwan", "Taiwan", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {48, 3.2f, 3.2f, 4.0f, -2.5f}},
    {46, "Southkorea", "South Korea", {4, 3.0f, 5.5f, 1.5f, -2.0f}, {46, 5.1f, 5.1f, 6.1f, 0.3f}},
    {47, "Northkorea", "North Korea", {6, 3.0f, 5.5f, 1.5f, -2.0f}, {48, 3.5f, 3.5f, 4.0f, -2.5f}},
    {48, "Japan", "Japan", {3, 3.6f, 5.9f, 2.6f, -2.8f}, {46, -7.01f, 1.0f, 6.5f, 6.5f}},
    {49, "Russia", "Russia", {6, -4.0f, 3.0f, 2.8f, 2.0f}, {46, 10.0f, 10.0f, 2.6f, -2.8f}},
    {50, "USA", "USA", {5, -0.8f, 5.0f, 2.7f, 0.5f}, {52, -0.25f, -0.25f, 3.5f, -3.5f}},}};
// clang-format on

// The generic piece's scatter range; it belongs to no board and counts nothing down.
inline constexpr BoardSpec kGenericPieceRange{0, 3.0f, 5.5f, 1.5f, -2.0f};

// A board: country index 0..49 in chain order, and 0 for the first board, 1 for the second.
struct BoardId {
  int country;
  int board;
  constexpr int index() const { return country * 2 + board; }
  friend constexpr bool operator==(BoardId, BoardId) = default;
};

inline const CountryRow& country(BoardId id) {
  return kCatalogue[id.country];
}
inline const BoardSpec& boardSpec(BoardId id) {
  return id.board == 0 ? country(id).first : country(id).second;
}

// Class names of a board's roles: "MyanmarpiecesScript1", "MyanmarDragAndDrop1", "MyanmarGM1".
std::string pieceClassName(BoardId id);
std::string dragControllerClassName(BoardId id);
std::string monitorClassName(BoardId id);
// Whether the board's monitor has the second completion object (all but Algeria's and
// Mexico's first boards).
bool hasSecondCompletionObject(BoardId id);

// Scene-changing buttons of a country, by country index.
std::string nextCountryButtonName(int country);  // "MyanmarPlay", "Paraguayplay", ...
std::string mcityButtonName(int country);        // "MyanmarPlay1", "PraguayPlay1", ...
std::string nextCountryScene(int country);       // the next country's scene; "Levels" after USA
std::string mcityScene(int country);             // "MCITY 1" to "MCITY 50"

std::optional<int> countryByPrefix(std::string_view prefix);

}  // namespace pa::boards
