#include "play_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design.h"

namespace boardtool {

using nlohmann::ordered_json;

namespace {

constexpr double kSampleStep = 0.06;  // world units between the points tested

using Rect = UiRect;

bool inTriangle(Point p, Point a, Point b, Point c) {
  auto side = [&](Point u, Point v) {
    return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
  };
  const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

ordered_json uiImage(std::array<double, 2> anchor, std::array<double, 2> offset,
                     std::array<double, 2> size, design::Rgba colour) {
  return {{"type", "Image"},
          {"anchor", anchor},
          {"offset", offset},
          {"size", size},
          {"color", design::color(colour)}};
}

ordered_json uiText(const std::string& text, double fontSize, std::array<double, 2> size,
                    std::array<double, 2> offset = {0, 0}) {
  return {{"type", "Text"}, {"offset", offset},     {"size", size},
          {"text", text},   {"fontSize", fontSize}, {"color", design::color(design::kWhite)}};
}

// A dark plate for text over the board, in the design's ink.
design::Rgba inkPlate(double alpha) {
  return {design::kInk.r, design::kInk.g, design::kInk.b, alpha};
}

}  // namespace

OverlayCorner chooseOverlayCorner(const BoardLayout& l,
                                  const std::vector<std::vector<Point>>& land) {
  const Box scatterArea = l.scatter.expanded(kScatterMargin);
  auto onMap = [&](Point p) {
    if (!l.area.expanded(0.05).contains(p)) return false;
    for (const auto& run : land)
      for (std::size_t i = 0; i + 2 < run.size(); i += 3)
        if (inTriangle(p, run[i], run[i + 1], run[i + 2])) return true;
    return false;
  };
  OverlayCorner corner;
  const Box c = controlsCornerInView(l.view);
  for (double y = c.minY; y <= c.maxY; y += kSampleStep)
    for (double x = c.minX; x <= c.maxX; x += kSampleStep)
      if (scatterArea.contains(Point{x, y}) || onMap({x, y})) ++corner.covered;
  return corner;
}

std::vector<ordered_json> overlayObjects(const OverlayCorner&, const std::string& countryName,
                                         bool tutorial) {
  // The whole group is anchored to the corner, so that a wider screen moves it further from
  // the map and every panel in it keeps its place beside the others.
  const std::array<Rect, 3> r = controlsPanels();
  const std::array<double, 2> anchor{0.0, 0.0};
  auto offset = [&](const Rect& q) {
    return std::array<double, 2>{(q.minX + q.maxX) / 2, (q.minY + q.maxY) / 2};
  };
  const Rect& button = r[0];
  const Rect& header = r[1];
  const std::array<double, 2> buttonSize{kButtonWidth, kButtonHeight};
  const std::array<double, 2> headerSize{kHeaderWidth, kHeaderHeight};

  // The way back, in the design's back style: a coral plate with the back icon and its label.
  const design::ButtonStyle look = design::buttonStyle(design::Kind::Back);
  const double side = std::round(std::min(kButtonHeight * 0.56, 40.0));
  const std::array<double, 2> labelSize{kButtonWidth - side - 3 * design::kGap, kButtonHeight};
  const std::array<double, 2> labelOffset{(side + design::kGap) / 2, 0};
  ordered_json levels = {
      {"name", "Levels"},
      {"components",
       {uiImage(anchor, offset(button), buttonSize, look.fill),
        {{"type", "Button"},
         {"anchor", anchor},
         {"offset", offset(button)},
         {"size", buttonSize},
         {"onClick",
          {{{"target", "Levels"}, {"component", "Play1"}, {"method", "backTomainMenu"}}}}},
        {{"type", "Play1"}},
        design::plateStyle(),
        // Escape and the browser's back press this button.
        {{"type", "BackKey"}, {"button", "Levels"}}}},
      {"children",
       {{{"name", "Label"},
         {"components", {uiText("Levels", look.fontSize, labelSize, labelOffset)}}},
        {{"name", "Icon"},
         {"components",
          {{{"type", "Image"},
            {"sprite", "sprites/icons/back.png"},
            {"offset", {-kButtonWidth / 2 + design::kGap + side / 2, 0.0}},
            {"size", {side, side}},
            {"color", design::color(look.label)}}}}}}}};

  // A hint: the home of the piece held, or of a loose piece, glows for a moment. A square in
  // the secondary style, its bulb over its label.
  const Rect& hintRect = r[2];
  const design::ButtonStyle hintLook = design::buttonStyle(design::Kind::Secondary);
  const std::array<double, 2> hintSize{hintRect.width(), hintRect.height()};
  ordered_json hint = {
      {"name", "Hint"},
      {"components",
       {uiImage(anchor, offset(hintRect), hintSize, hintLook.fill),
        {{"type", "Button"},
         {"anchor", anchor},
         {"offset", offset(hintRect)},
         {"size", hintSize},
         {"onClick", {{{"target", "Hint"}, {"component", "BoardHint"}, {"method", "hint"}}}}},
        design::plateStyle(),
        {{"type", "BoardHint"}}}},
      {"children",
       {{{"name", "Label"},
         {"components", {uiText("Hint", design::kSmall, {hintSize[0], 24.0}, {0.0, -22.0})}}},
        {{"name", "Icon"},
         {"components",
          {{{"type", "Image"},
            {"sprite", "sprites/icons/bulb.png"},
            {"offset", {0.0, 12.0}},
            {"size", {side, side}},
            {"color", design::color(hintLook.label)}}}}}}}};

  ordered_json headerObject = {
      {"name", "Header"},
      {"components",
       {uiImage(anchor, offset(header), headerSize, inkPlate(0.78)),
        design::plateStyle(kHeaderHeight / 2),
        {{"type", "BoardHeader"}, {"label", "Header/Text"}, {"country", countryName}}}},
      {"children",
       {{{"name", "Text"},
         {"components", {uiText(countryName, design::kSmall + 2, headerSize)}}}}}};

  // The held piece's name: placed and filled while a piece is held; presses go through it.
  ordered_json label = {
      {"name", "Piece label"},
      {"active", false},
      {"components",
       {{{"type", "Image"},
         {"anchor", {0.0, 0.0}},
         {"size", {200, 44}},
         {"color", design::color(inkPlate(0.85))},
         {"blocksPointer", false}},
        design::plateStyle(22, -2, 6)}},
      {"children", {{{"name", "Text"}, {"components", {uiText("", 24, {200, 44})}}}}}};

  // Snap and completion feedback, and the held piece's label, beside the board's own objects.
  ordered_json feedback = {
      {"name", "Feedback"},
      {"components",
       {{{"type", "AudioSource"}},
        {{"type", "SnapFeedback"}, {"source", "Feedback"}, {"snapSound", "audio/effects/snap.ogg"}},
        {{"type", "CompletionFanfare"},
         {"complete", "Complete"},
         {"source", "Feedback"},
         {"fanfare", "audio/effects/fanfare.ogg"}},
        {{"type", "PieceNameLabel"}, {"label", "Piece label"}},
        {{"type", "PieceLooks"}}}}};
  // The player's zoom and pan of the board.
  ordered_json view = {{"name", "View"}, {"components", {{{"type", "BoardView"}}}}};
  std::vector<ordered_json> objects{feedback, view, headerObject, levels, hint, label};
  if (tutorial) {
    // A hand that drags a piece home until the player touches one; presses go through it.
    objects.push_back({{"name", "Tutorial hand"},
                       {"active", false},
                       {"components",
                        {{{"type", "Image"},
                          {"sprite", "sprites/icons/hand.png"},
                          {"anchor", {0.0, 0.0}},
                          {"size", {104, 104}},
                          {"color", design::color(design::kInk)},
                          {"blocksPointer", false}}}}});
    objects.push_back(
        {{"name", "Tutorial"},
         {"components", {{{"type", "FirstBoardTutorial"}, {"hand", "Tutorial hand"}}}}});
  }
  return objects;
}

}  // namespace boardtool
