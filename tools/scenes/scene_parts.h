// Building blocks of generated scenes: objects, the camera, interface elements and simple
// vector shapes, as the JSON that the game's scene loader reads. Buttons and panels take
// their looks from the design table (design.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "design.h"

namespace scenes {

using Json = nlohmann::ordered_json;
using design::color;
using design::Rgba;

Json object(const std::string& name, Json components = Json::array(),
            Json children = Json::array());
Json camera(Rgba background);
// The object whose CanvasScaler fits the scene's interface, laid out for 1280x720, to the screen.
Json canvasScaler();

// Interface elements: centre at `anchor` of the parent plus `offset` units, `size` units.
struct Place {
  double ax = 0.5, ay = 0.5, x = 0, y = 0, w = 160, h = 48;
};
// Buttons are at least this tall: 44 CSS pixels on a phone, whose shorter side of about 390
// CSS pixels is 720 units.
inline constexpr double kButtonHeight = 84;
Json placed(Json component, const Place& p);
// The same, spanning its parent's whole rectangle (a shade).
Json filling(Json component);
Json image(Rgba c, const Place& p);
Json text(const std::string& s, double fontSize, Rgba c, const Place& p);
// One designer-bound call; `argument` < 0 means none.
Json call(const std::string& target, const std::string& component, const std::string& method,
          int argument = -1);
// A button object in the design's style of `kind`: a rounded plate with its shadow, the button
// with its calls, and a label child; with an `icon` (a sprite), the icon sits before the label.
struct ButtonLook {
  ButtonLook(design::Kind k = design::Kind::Primary, std::string iconSprite = "", double size = 0)
      : kind(k), icon(std::move(iconSprite)), fontSize(size) {}
  design::Kind kind;
  std::string icon;  // "" for none
  double fontSize;   // 0: the kind's own
};
Json button(const std::string& name, const std::string& label, const Place& p,
            const ButtonLook& look, Json calls, Json extraComponents = Json::array());
// A rounded panel in the design's style (a plain plate when `shadow` is false).
Json panel(Rgba fill, const Place& p, bool shadow = true);
// An icon (a white sprite tinted `tint`) as an element.
Json icon(const std::string& sprite, Rgba tint, const Place& p);

// A filled ellipse as triangles (a fan), with its outline, in local coordinates.
Json ellipseShape(double rx, double ry, Rgba fill, Rgba outline, int segments = 24);
// Convex polygons (each as a fan of triangles from its first point), one colour, with outlines.
using Polygon = std::vector<std::array<double, 2>>;
Json polygonsShape(const std::vector<Polygon>& polygons, Rgba fill, Rgba outline,
                   double outlineWidth = 0.02);
// An axis-aligned rectangle centred at (x, y), as a polygon.
Polygon box(double x, double y, double w, double h);
// Filled discs (centre x, y and radius each) as one shape without outlines: a cloud's puffs.
struct Disc {
  double x, y, r;
};
Json discsShape(const std::vector<Disc>& discs, Rgba fill, int segments = 16);
// A hill centred `x` along: the top half of an ellipse on a block that reaches `depth` below
// its foot.
Json hillShape(double x, double rx, double ry, double depth, Rgba fill, int segments = 20);

}  // namespace scenes
