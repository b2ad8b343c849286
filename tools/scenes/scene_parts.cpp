#include "scene_parts.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
double rounded(double v) {
  return std::round(v * 1000) / 1000;
}
}  // namespace

Json color(Rgba c) {
  return Json::array({c.r, c.g, c.b, c.a});
}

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
  if (argument >= 0) c["argument"] = argument;
  return c;
}

Json button(const std::string& name, const std::string& label, const Place& p, Rgba fill,
            Json calls, Json extraComponents) {
  Json components =
      Json::array({image(fill, p), placed({{"type", "Button"}, {"onClick", std::move(calls)}}, p)});
  for (auto& c : extraComponents) components.push_back(std::move(c));
  const Place inside{0.5, 0.5, 0, 0, p.w, p.h};
  Json label_ =
      object("Label", Json::array({text(label, std::min(p.h * 0.4, 32.0), {1, 1, 1}, inside)}));
  return object(name, std::move(components), Json::array({std::move(label_)}));
}

Json ellipseShape(double rx, double ry, Rgba fill, Rgba outline, int segments) {
  Json triangles = Json::array(), ring = Json::array();
  const double kPi = 3.14159265358979323846;
  auto point = [&](int i) {
    const double a = 2 * kPi * i / segments;
    return Json::array({rounded(rx * std::cos(a)), rounded(ry * std::sin(a))});
  };
  Json run = Json::array();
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

Polygon box(double x, double y, double w, double h) {
  return {{x - w / 2, y - h / 2},
          {x + w / 2, y - h / 2},
          {x + w / 2, y + h / 2},
          {x - w / 2, y + h / 2}};
}

}  // namespace scenes
