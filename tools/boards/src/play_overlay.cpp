#include "play_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design.h"

namespace boardtool {

using nlohmann::ordered_json;

namespace {

// The corner's three panels (UI units): the button at the very corner, the header beside the
// screen's edge just inward of it, and the hint button next to the Levels button on the side
// the header leaves free. The buttons are touch-sized: 84 units are 44 CSS pixels on a phone,
// whose shorter side of about 390 CSS pixels is 720 units.
constexpr double kEdgeMargin = 12, kGap = 8;
constexpr double kButtonWidth = 170, kButtonHeight = 84;
constexpr double kHeaderWidth = 380, kHeaderHeight = 52;
constexpr double kHintWidth = 124;
constexpr double kSampleStep = 0.06;  // world units between the points tested

struct Rect {
  double minX, minY, maxX, maxY;  // UI units, origin bottom left
};

// The button's, the header's and the hint button's rectangles on the reference screen.
std::array<Rect, 3> panels(bool left, bool top, bool beside) {
  const double bx = left ? kEdgeMargin : kScreenWidth - kEdgeMargin - kButtonWidth;
  const double by = top ? kScreenHeight - kEdgeMargin - kButtonHeight : kEdgeMargin;
  double hx = left ? kEdgeMargin : kScreenWidth - kEdgeMargin - kHeaderWidth;
  double hy = top ? by - kGap - kHeaderHeight : by + kButtonHeight + kGap;
  if (beside) {
    hx = left ? bx + kButtonWidth + kGap : bx - kGap - kHeaderWidth;
    hy = by + (kButtonHeight - kHeaderHeight) / 2;
  }
  // The hint beside the button along the edge when the header is stacked inward of it, else
  // stacked inward of the button.
  double ix = left ? bx + kButtonWidth + kGap : bx - kGap - kHintWidth;
  double iy = by;
  if (beside) {
    ix = left ? bx : bx + kButtonWidth - kHintWidth;
    iy = top ? by - kGap - kButtonHeight : by + kButtonHeight + kGap;
  }
  return {Rect{bx, by, bx + kButtonWidth, by + kButtonHeight},
          Rect{hx, hy, hx + kHeaderWidth, hy + kHeaderHeight},
          Rect{ix, iy, ix + kHintWidth, iy + kButtonHeight}};
}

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

// A touch-sized button in the corner: a plate in `look` with an icon at its left and a label.
ordered_json iconButton(const std::string& name, const std::string& label, const std::string& icon,
                        const design::ButtonStyle& look, std::array<double, 2> anchor,
                        std::array<double, 2> offset, std::array<double, 2> size,
                        const ordered_json& onClick) {
  const double side = std::round(std::min(size[1] * 0.56, 40.0));
  const std::array<double, 2> labelSize{size[0] - side - 3 * design::kGap, size[1]};
  const std::array<double, 2> labelOffset{(side + design::kGap) / 2, 0};
  return {
      {"name", name},
      {"components",
       {uiImage(anchor, offset, size, look.fill),
        {{"type", "Button"},
         {"anchor", anchor},
         {"offset", offset},
         {"size", size},
         {"onClick", ordered_json::array({onClick})}},
        design::plateStyle()}},
      {"children",
       {{{"name", "Label"}, {"components", {uiText(label, look.fontSize, labelSize, labelOffset)}}},
        {{"name", "Icon"},
         {"components",
          {{{"type", "Image"},
            {"sprite", icon},
            {"offset", {-size[0] / 2 + design::kGap + side / 2, 0.0}},
            {"size", {side, side}},
            {"color", design::color(look.label)}}}}}}}};
}

}  // namespace

OverlayCorner chooseOverlayCorner(const BoardLayout& l,
                                  const std::vector<std::vector<Point>>& land) {
  const double unitsPerPixel = 2 * l.orthographicSize / kScreenHeight;
  auto toWorld = [&](double x, double y) {
    return Point{l.cameraCentre.x + (x - kScreenWidth / 2) * unitsPerPixel,
                 l.cameraCentre.y + (y - kScreenHeight / 2) * unitsPerPixel};
  };
  const Box scatterArea = l.scatter.expanded(kScatterMargin);
  auto onMap = [&](Point p) {
    if (!l.area.expanded(0.05).contains(p)) return false;
    for (const auto& run : land)
      for (std::size_t i = 0; i + 2 < run.size(); i += 3)
        if (inTriangle(p, run[i], run[i + 1], run[i + 2])) return true;
    return false;
  };
  OverlayCorner best;
  best.covered = -1;
  for (int layout = 0; layout < 8; ++layout) {
    const bool left = layout % 2 == 0, top = layout % 4 < 2, beside = layout >= 4;
    int covered = 0;
    for (const Rect& r : panels(left, top, beside)) {
      const Point low = toWorld(r.minX, r.minY), high = toWorld(r.maxX, r.maxY);
      for (double y = low.y; y <= high.y; y += kSampleStep)
        for (double x = low.x; x <= high.x; x += kSampleStep)
          if (scatterArea.contains(Point{x, y}) || onMap({x, y})) ++covered;
    }
    if (best.covered < 0 || covered < best.covered) best = {left, top, beside, covered};
    if (covered == 0) break;
  }
  return best;
}

std::vector<ordered_json> overlayObjects(const OverlayCorner& c, const std::string& countryName,
                                         bool tutorial) {
  const std::array<Rect, 3> r = panels(c.left, c.top, c.beside);
  // Anchored to the corner, so that a wider screen moves them further from the map.
  const std::array<double, 2> anchor{c.left ? 0.0 : 1.0, c.top ? 1.0 : 0.0};
  const double ax = anchor[0] * kScreenWidth, ay = anchor[1] * kScreenHeight;
  auto offset = [&](const Rect& q) {
    return std::array<double, 2>{(q.minX + q.maxX) / 2 - ax, (q.minY + q.maxY) / 2 - ay};
  };
  const Rect& button = r[0];
  const Rect& header = r[1];
  const std::array<double, 2> buttonSize{kButtonWidth, kButtonHeight};
  const std::array<double, 2> headerSize{kHeaderWidth, kHeaderHeight};

  // The way back, in the design's back style: a coral plate with the back icon and its label.
  ordered_json levels =
      iconButton("Levels", "Levels", "sprites/icons/back.png",
                 design::buttonStyle(design::Kind::Back), anchor, offset(button), buttonSize,
                 {{"target", "Levels"}, {"component", "Play1"}, {"method", "backTomainMenu"}});
  levels["components"].push_back({{"type", "Play1"}});
  // Escape and the browser's back press this button.
  levels["components"].push_back({{"type", "BackKey"}, {"button", "Levels"}});

  // A hint: the home of the piece held, or of a loose piece, glows for a moment.
  const Rect& hintRect = r[2];
  ordered_json hint = iconButton(
      "Hint", "Hint", "sprites/icons/bulb.png", design::buttonStyle(design::Kind::Secondary),
      anchor, offset(hintRect), {kHintWidth, kButtonHeight},
      {{"target", "Hint"}, {"component", "BoardHint"}, {"method", "hint"}});
  hint["components"].push_back({{"type", "BoardHint"}});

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
  std::vector<ordered_json> objects{feedback, headerObject, levels, hint, label};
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
