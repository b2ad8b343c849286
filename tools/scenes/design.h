// The game's visual design as one table: the palette, the type scale, the button kinds,
// spacing, corners and shadows that every generated scene takes its looks from (the scenes
// tool's menus and level select, the boards tool's completion panels, the restyled quiz).
// docs/design.md shows it; tools/design/contrast.py reads the palette from this file and
// checks that every text colour stands out from what it is drawn on.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace design {

struct Rgba {
  double r, g, b, a = 1;
};

// Palette. Text colours are named for what they are drawn on.
inline constexpr Rgba kPaper{0.98, 0.96, 0.91};           // warm white: screens, the scene cover
inline constexpr Rgba kSky{0.74, 0.88, 0.96};             // the level select's sky
inline constexpr Rgba kSea{0.80, 0.90, 0.95};             // the menu map's sea
inline constexpr Rgba kInk{0.122, 0.176, 0.239};          // text on paper, panels and white
inline constexpr Rgba kInkSoft{0.29, 0.353, 0.416};       // quieter text on paper and white
inline constexpr Rgba kWhite{1, 1, 1};                    // text on the coloured buttons
inline constexpr Rgba kLeaf{0.149, 0.482, 0.294};         // primary buttons: go on, play
inline constexpr Rgba kOcean{0.165, 0.388, 0.663};        // secondary buttons: other ways
inline constexpr Rgba kCoral{0.706, 0.267, 0.125};        // back, menu, retry
inline constexpr Rgba kPlum{0.486, 0.29, 0.604};          // the outward buttons (other games)
inline constexpr Rgba kPanel{1, 1, 1, 0.96};              // panels and notices on any screen
inline constexpr Rgba kQuiet{1, 1, 1, 0.88};              // quiet buttons (links) on paper
inline constexpr Rgba kRight{0.45, 0.8, 0.5};             // a right answer's option
inline constexpr Rgba kWrong{0.97, 0.55, 0.5};            // a wrong answer's option
inline constexpr Rgba kOption{0.93, 0.95, 0.98};          // a quiz option waiting for an answer
inline constexpr Rgba kShade{0.122, 0.176, 0.239, 0.72};  // behind the game-over panel
inline constexpr Rgba kShadow{0.122, 0.176, 0.239, 0.24};
inline constexpr Rgba kHeart{0.925, 0.318, 0.408};  // the lives' hearts
inline constexpr Rgba kCloud{1, 1, 1, 0.96};
inline constexpr Rgba kHillNear{0.42, 0.72, 0.42};
inline constexpr Rgba kHillFar{0.6, 0.8, 0.55};
inline constexpr Rgba kOutline{1, 1, 1, 0.92};  // around text that lies on the map

// The boards' piece fills: soft map colours, light enough for kInk names on them, each at least
// 22 apart from every other by CIEDE2000, so that neighbours of different colours always
// differ clearly (the boards tool checks 20 between neighbours).
inline constexpr Rgba kPieceRose{0.85, 0.5, 0.7};
inline constexpr Rgba kPieceJade{0, 0.7, 0.55};
inline constexpr Rgba kPieceOchre{0.85, 0.65, 0.35};
inline constexpr Rgba kPieceAzure{0, 0.65, 0.9};
inline constexpr Rgba kPieceLime{0.8, 0.9, 0.6};
inline constexpr Rgba kPieceLavender{0.65, 0.65, 0.9};
inline constexpr Rgba kPieceAqua{0.25, 0.95, 1};
inline constexpr Rgba kPieceBlush{0.9, 0.8, 0.8};
inline constexpr Rgba kPieceFills[] = {kPieceRose, kPieceJade,     kPieceOchre, kPieceAzure,
                                       kPieceLime, kPieceLavender, kPieceAqua,  kPieceBlush};

// Type scale, pixels (Quicksand Bold).
inline constexpr double kDisplay = 80;  // the game's name
inline constexpr double kTitle = 48;    // a screen's title
inline constexpr double kHeading = 36;  // a question, a panel's heading
inline constexpr double kLabel = 28;    // button labels
inline constexpr double kSmall = 22;    // links, notes, small buttons

// Spacing (an 8-pixel grid), corners and shadows.
inline constexpr double kGap = 16, kGapLarge = 32;
inline constexpr double kButtonRadius = 18, kPanelRadius = 26;
inline constexpr double kButtonShadowY = -4, kButtonShadowBlur = 10;
inline constexpr double kPanelShadowY = -6, kPanelShadowBlur = 20;

enum class Kind { Primary, Secondary, Back, Outward, Quiet };
struct ButtonStyle {
  Rgba fill, label;
  double fontSize;
};
inline constexpr ButtonStyle buttonStyle(Kind k) {
  switch (k) {
    case Kind::Primary:
      return {kLeaf, kWhite, kLabel};
    case Kind::Secondary:
      return {kOcean, kWhite, kLabel};
    case Kind::Back:
      return {kCoral, kWhite, kSmall + 2};
    case Kind::Outward:
      return {kPlum, kWhite, kSmall};
    case Kind::Quiet:
      return {kQuiet, kOcean, kSmall};
  }
  return {kLeaf, kWhite, kLabel};
}

using Json = nlohmann::ordered_json;

inline Json color(Rgba c) {
  return Json::array({c.r, c.g, c.b, c.a});
}

// The rounded corners and shadow of a button's or a panel's plate, beside its Image.
inline Json plateStyle(double radius = kButtonRadius, double shadowY = kButtonShadowY,
                       double blur = kButtonShadowBlur) {
  return {{"type", "PanelStyle"},
          {"cornerRadius", radius},
          {"shadowColor", color(kShadow)},
          {"shadowOffset", {0.0, shadowY}},
          {"shadowBlur", blur}};
}
inline Json panelStyle() {
  return plateStyle(kPanelRadius, kPanelShadowY, kPanelShadowBlur);
}

// A light outline that keeps text readable where it lies over the map or the scenery.
inline Json textOutline(double width = 2.5) {
  return {{"type", "TextOutline"}, {"color", color(kOutline)}, {"width", width}};
}

// A burst of confetti over a panel when it shows.
inline Json confetti(double width, double height) {
  return {{"type", "Confetti"},      {"anchor", {0.5, 0.5}}, {"offset", {0.0, 0.0}},
          {"size", {width, height}}, {"count", 90},          {"seconds", 2.4}};
}

}  // namespace design
