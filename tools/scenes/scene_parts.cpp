/*
 * Builds scene objects, interface elements and vector shapes as JSON values, and touches no files
 * or shared state. Small helpers make one component each, and placed() gives interface components
 * their anchor, offset and size. The object-level builders gather such components and hand them to
 * object(), which fixes the shape of a scene node. The shape builders turn outlines into flat runs
 * of points, three to a triangle, rounded through one helper. Arguments are taken by value and
 * returned, so a caller must use the result.
 */
#include "scene_parts.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
// Keeps three decimals, so 0.70711 becomes 0.707. Points shared by neighbouring triangles go
// through the same rounding and still meet.
double rounded(double v) {
  return std::round(v * 1000) / 1000;
}
}  // namespace

// Empty lists leave their key out altogether, so code that reads a node must check for
// "components" or "children" before indexing.
Json object(const std::string& name, Json components, Json children) {
  Json o = {{"name", name}};
  if (!components.empty()) o["components"] = std::move(components);
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

Json camera(Rgba background) {
  Json o = object(
      "Main Camera",
      Json::array(
          {{{"type", "Camera"}, {"orthographicSize", 5.0}, {"background", color(background)}}}));
  o["tag"] = "MainCamera";
  o["position"] = {0.0, 0.0, -10.0};
  return o;
}

Json canvasScaler() {
  return object(
      "Canvas Scaler",
      Json::array({{{"type", "CanvasScaler"}, {"referenceResolution", {1280.0, 720.0}}}}));
}

// Replaces any size the component had with zero, but leaves its anchor and offset as they were.
Json filling(Json component) {
  component["stretch"] = {1.0, 1.0};
  component["size"] = {0.0, 0.0};
  return component;
}

Json placed(Json component, const Place& p) {
  component["anchor"] = {p.ax, p.ay};
  component["offset"] = {p.x, p.y};
  component["size"] = {p.w, p.h};
  return component;
}

Json image(Rgba c, const Place& p) {
  return placed({{"type", "Image"}, {"color", color(c)}}, p);
}

Json text(const std::string& s, double fontSize, Rgba c, const Place& p) {
  return placed({{"type", "Text"}, {"text", s}, {"fontSize", fontSize}, {"color", color(c)}}, p);
}

Json call(const std::string& target, const std::string& component, const std::string& method,
          int argument) {
  Json c = {{"target", target}, {"component", component}, {"method", method}};
  // Zero is a real argument and is written; only negative values drop the key.
  if (argument >= 0) c["argument"] = argument;
  return c;
}

Json button(const std::string& name, const std::string& label, const Place& p,
            const ButtonLook& look, Json calls, Json extraComponents) {
  const design::ButtonStyle style = design::buttonStyle(look.kind);
  // The radius is capped at half the height, so a low button ends in half circles at most. Extra
  // components follow these three, leaving their positions unchanged.
  Json components = Json::array({image(style.fill, p),
                                 placed({{"type", "Button"}, {"onClick", std::move(calls)}}, p),
                                 design::plateStyle(std::min(design::kButtonRadius, p.h / 2))});
  for (auto& c : extraComponents) components.push_back(std::move(c));
  // A size given in the look replaces the style's own, but either is capped by the height: at 48
  // units high the text is at most 21.6.
  const double fontSize = std::min(p.h * 0.45, look.fontSize > 0 ? look.fontSize : style.fontSize);
  Json children = Json::array();
  Place inside{0.5, 0.5, 0, 0, p.w - design::kGap, p.h};
  const double side = std::round(std::min(p.h * 0.56, 40.0));
  // From the left the row is gap, icon, gap, label, gap, hence three gaps off the width. The
  // label's centre moves right by half of the icon plus one gap.
  if (!look.icon.empty() && !label.empty()) {
    inside.x = (side + design::kGap) / 2;
    inside.w = p.w - side - 3 * design::kGap;
  }
  // Only a button with an icon and no text goes without a Label child; with neither, it still gets
  // one with empty text.
  if (!label.empty() || look.icon.empty())
    children.push_back(object("Label", Json::array({text(label, fontSize, style.label, inside)})));
  if (!look.icon.empty()) {
    // Without a label the icon sits in the middle of the button.
    const double iconX = label.empty() ? 0 : -p.w / 2 + design::kGap + side / 2;
    children.push_back(object(
        "Icon",
        Json::array({scenes::icon(look.icon, style.label, {0.5, 0.5, iconX, 0, side, side})})));
  }
  return object(name, std::move(components), std::move(children));
}

// The image comes first and the style second; restyleQuizScene relies on this when it sets
// cornerRadius on components[1].
Json panel(Rgba fill, const Place& p, bool shadow) {
  Json style = design::panelStyle();
  if (!shadow) style["shadowColor"] = color({0, 0, 0, 0});
  return Json::array({image(fill, p), std::move(style)});
}

Json icon(const std::string& sprite, Rgba tint, const Place& p) {
  return placed({{"type", "Image"}, {"sprite", sprite}, {"color", color(tint)}}, p);
}

Json ellipseShape(double rx, double ry, Rgba fill, Rgba outline, int segments) {
  Json triangles = Json::array(), ring = Json::array();
  const double kPi = 3.14159265358979323846;
  auto point = [&](int i) {
    const double a = 2 * kPi * i / segments;
    return Json::array({rounded(rx * std::cos(a)), rounded(ry * std::sin(a))});
  };
  Json run = Json::array();
  // Each step adds a triangle from the centre to two neighbouring rim points, so 24 segments give
  // 72 points. The last step reaches a full turn and closes the fan, while the ring holds each rim
  // point once.
  for (int i = 0; i < segments; ++i) {
    run.push_back({0.0, 0.0});
    run.push_back(point(i));
    run.push_back(point(i + 1));
    ring.push_back(point(i));
  }
  triangles.push_back(std::move(run));
  return {{"type", "ShapeRenderer"},
          {"triangles", std::move(triangles)},
          {"outlines", Json::array({std::move(ring)})},
          {"fillColor", color(fill)},
          {"outlineColor", color(outline)},
          {"outlineWidth", 0.02}};
}

Json discsShape(const std::vector<Disc>& discs, Rgba fill, int segments) {
  const double kPi = 3.14159265358979323846;
  Json run = Json::array();
  // All discs share one run, 48 points each at 16 segments; where discs overlap, their triangles
  // do too.
  for (const Disc& d : discs) {
    auto point = [&](int i) {
      const double a = 2 * kPi * i / segments;
      return Json::array({rounded(d.x + d.r * std::cos(a)), rounded(d.y + d.r * std::sin(a))});
    };
    for (int i = 0; i < segments; ++i) {
      run.push_back({rounded(d.x), rounded(d.y)});
      run.push_back(point(i));
      run.push_back(point(i + 1));
    }
  }
  return {{"type", "ShapeRenderer"},
          {"triangles", Json::array({std::move(run)})},
          {"outlines", Json::array()},
          {"fillColor", color(fill)},
          {"outlineWidth", 0.0}};
}

Json hillShape(double x, double rx, double ry, double depth, Rgba fill, int segments) {
  const double kPi = 3.14159265358979323846;
  Json run = Json::array();
  auto point = [&](int i) {
    // Half a turn only: the rim runs from x + rx over the top to x - rx, the same width as the
    // block below.
    const double a = kPi * i / segments;
    return Json::array({rounded(x + rx * std::cos(a)), rounded(ry * std::sin(a))});
  };
  for (int i = 0; i < segments; ++i) {
    run.push_back({x, 0.0});
    run.push_back(point(i));
    run.push_back(point(i + 1));
  }
  // The block under the dome, down to `depth` below the foot.
  const Json a = {x - rx, 0.0}, b = {x + rx, 0.0}, c = {x + rx, -depth}, d = {x - rx, -depth};
  // Two triangles sharing the diagonal a to c. With x = 0, rx = 4 and depth = 2 they cover -4 to 4
  // across and 0 down to -2.
  for (const Json& p : {a, b, c, a, c, d}) run.push_back(p);
  return {{"type", "ShapeRenderer"},
          {"triangles", Json::array({std::move(run)})},
          {"outlines", Json::array()},
          {"fillColor", color(fill)},
          {"outlineWidth", 0.0}};
}

}  // namespace scenes

namespace scenes {

Json polygonsShape(const std::vector<Polygon>& polygons, Rgba fill, Rgba outline,
                   double outlineWidth) {
  Json triangles = Json::array(), outlines = Json::array();
  auto point = [](const std::array<double, 2>& p) {
    return Json::array({rounded(p[0]), rounded(p[1])});
  };
  for (const Polygon& poly : polygons) {
    Json run = Json::array(), ring = Json::array();
    // A polygon of n points gives n - 2 triangles, so a box gives two. Writing the test as i + 1 <
    // size avoids unsigned wraparound on an empty polygon; with fewer than three points the run
    // stays empty, though its ring is still added.
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
      run.push_back(point(poly[0]));
      run.push_back(point(poly[i]));
      run.push_back(point(poly[i + 1]));
    }
    for (const auto& p : poly) ring.push_back(point(p));
    triangles.push_back(std::move(run));
    outlines.push_back(std::move(ring));
  }
  return {{"type", "ShapeRenderer"},         {"triangles", std::move(triangles)},
          {"outlines", std::move(outlines)}, {"fillColor", color(fill)},
          {"outlineColor", color(outline)},  {"outlineWidth", outlineWidth}};
}

// Corners go round the edge in order, as the fan and the outline in polygonsShape need.
Polygon box(double x, double y, double w, double h) {
  return {{x - w / 2, y - h / 2},
          {x + w / 2, y - h / 2},
          {x + w / 2, y + h / 2},
          {x - w / 2, y + h / 2}};
}

}  // namespace scenes
