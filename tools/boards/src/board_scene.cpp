#include "board_scene.h"

#include <cctype>
#include <cmath>
#include <iostream>

#include "play_overlay.h"

#include "design.h"

namespace boardtool {

using nlohmann::ordered_json;
using pa::boards::BoardId;

namespace {
double round4(double v) {
  const double r = std::round(v * 1e4) / 1e4;
  return r == 0 ? 0.0 : r;  // no "-0.0" in the files
}

// Shapes are written to a thousandth of a unit: under a tenth of a pixel on any screen.
double round3(double v) {
  const double r = std::round(v * 1e3) / 1e3;
  return r == 0 ? 0.0 : r;
}

ordered_json points(const std::vector<Point>& ps) {
  ordered_json a = ordered_json::array();
  for (const Point& p : ps) a.push_back({round3(p.x), round3(p.y)});
  return a;
}

ordered_json paths(const std::vector<Ring>& rings) {
  ordered_json a = ordered_json::array();
  for (const Ring& r : rings) a.push_back(points(r));
  return a;
}

ordered_json colour(const Rgb& c) {
  return {round4(c[0]), round4(c[1]), round4(c[2]), 1.0};
}

ordered_json text(const std::string& name, const std::string& label, double fontSize,
                  std::array<double, 2> anchor, std::array<double, 2> size) {
  return {{"name", name},
          {"components",
           {{{"type", "Text"},
             {"anchor", anchor},
             {"size", size},
             {"text", label},
             {"fontSize", fontSize},
             {"color", design::color(design::kInk)}}}}};
}

// A button object: its background, the click event bound to the scene-changing component that
// it carries itself, and a label.
ordered_json button(const std::string& parentPath, const std::string& name,
                    const std::string& label, const std::string& buttonClass,
                    std::array<double, 2> anchor) {
  return {{"name", name},
          {"components",
           {{{"type", "Image"},
             {"anchor", anchor},
             {"size", {240, 84}},
             {"color", design::color(design::buttonStyle(design::Kind::Primary).fill)}},
            {{"type", "Button"},
             {"anchor", anchor},
             {"size", {240, 84}},
             {"onClick",
              {{{"target", parentPath + "/" + name},
                {"component", buttonClass},
                {"method", "backTomainMenu"}}}}},
            {{"type", buttonClass}},
            design::plateStyle()}},
          {"children",
           {{{"name", "Label"},
             {"components",
              {{{"type", "Text"},
                {"size", {240, 84}},
                {"text", label},
                {"fontSize", design::kLabel},
                {"color", design::color(design::kWhite)}}}}}}}};
}

// A completion panel in the design's style, hidden until the board is done; once shown, it
// moves off the map (ClearOfMap), and confetti bursts from it.
ordered_json panel(const std::string& name, std::array<double, 2> anchor,
                   std::array<double, 2> size) {
  return {
      {"name", name},
      {"active", false},
      {"components",
       {{{"type", "Image"},
         {"anchor", anchor},
         {"size", size},
         {"color", design::color(design::kPanel)}},
        design::panelStyle(),
        {{"type", "ClearOfMap"}, {"keepClearOf", overlayFixedPaths()}}}},
      {"children", {{{"name", "Confetti"}, {"components", {design::confetti(size[0], size[1])}}}}}};
}

ordered_json pieceName(const BoardScene& b, size_t i) {
  ordered_json name = {{"type", "PieceName"}, {"text", (*b.names)[i]}};
  if (b.details && i < b.details->size() && !(*b.details)[i].empty())
    name["regions"] = (*b.details)[i];
  return name;
}
}  // namespace

std::string boardSceneName(BoardId id) {
  return id.board == 0 ? std::string(pa::boards::country(id).scene)
                       : pa::boards::mcityScene(id.country);
}

std::string boardSceneFile(BoardId id) {
  std::string snake;
  for (char c : pa::boards::country(id).scene)
    snake += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "scenes/boards/" + snake + "_board_" + std::to_string(id.board + 1) + ".json";
}

ordered_json edgeEffectJson() {
  // A ring 0.45 to 0.6 units from the home, as a strip of triangles, over everything else.
  std::vector<Point> strip;
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
    const Point i0{0.45 * std::cos(a0), 0.45 * std::sin(a0)},
        i1{0.45 * std::cos(a1), 0.45 * std::sin(a1)};
    const Point o0{0.6 * std::cos(a0), 0.6 * std::sin(a0)},
        o1{0.6 * std::cos(a1), 0.6 * std::sin(a1)};
    strip.insert(strip.end(), {i0, o0, o1, i0, o1, i1});
  }
  return {{"objects",
           {{{"name", "Edge effect"},
             {"components",
              {{{"type", "DrawGroup"}, {"drawOrder", 100000}},
               {{"type", "ShapeRenderer"},
                {"triangles", {points(strip)}},
                {"outlines", ordered_json::array()},
                {"fillColor", {1.0, 0.84, 0.3, 0.85}},
                {"outlineWidth", 0.0}},
               {{"type", "Lifetime"}, {"seconds", 0.4}}}}}}}};
}

ordered_json boardSceneJson(const BoardScene& b) {
  const BoardLayout& l = *b.layout;
  const std::string countryName(pa::boards::country(b.id).scene);
  const bool second = b.id.board == 1;

  ordered_json monitor = {{"type", pa::boards::monitorClassName(b.id)}, {"Complete", "Complete"}};
  if (pa::boards::hasSecondCompletionObject(b.id)) monitor["Complete1"] = "Complete1";

  // The grey map under the pieces: the land's silhouette, with every piece's outline at home.
  ordered_json mapTriangles = ordered_json::array(), mapOutlines = ordered_json::array();
  for (const auto& t : *b.silhouette) mapTriangles.push_back(points(t));
  ordered_json pieces = ordered_json::array();
  for (size_t i = 0; i < b.shapes->size(); ++i) {
    const PieceShape& s = (*b.shapes)[i];
    ordered_json tris = ordered_json::array();
    for (const auto& t : s.triangles) tris.push_back(points(t));
    for (const Ring& r : s.outlines) {
      Ring world;
      for (const Point& p : r) world.push_back({p.x + s.home.x, p.y + s.home.y});
      mapOutlines.push_back(points(world));
    }
    ordered_json script = {{"type", pa::boards::pieceClassName(b.id)}};
    if (second) script["edgeParticles"] = kEdgeEffectFile;
    pieces.push_back({{"name", "Piece " + std::to_string(i + 1)},
                      {"tag", "Puzzle"},
                      {"layer", 0},
                      {"position", {round4(s.home.x), round4(s.home.y), 0.0}},
                      {"components",
                       {{{"type", "PolygonCollider2D"}, {"paths", paths(s.collider)}},
                        // Loose pieces start at 0, under the first piece picked up (at 1).
                        {{"type", "DrawGroup"}, {"drawOrder", 0}},
                        {{"type", "ShapeRenderer"},
                         {"triangles", tris},
                         {"outlines", paths(s.outlines)},
                         {"fillColor", colour(b.colours[i])},
                         {"outlineColor", {0.25, 0.25, 0.3, 1.0}},
                         {"outlineWidth", 0.03}},
                        script,
                        pieceName(b, i)}}});
    if (b.labelSpots)
      pieces.back()["components"].push_back(
          {{"type", "MapLabelSpot"},
           {"at", {round4((*b.labelSpots)[i].x), round4((*b.labelSpots)[i].y)}}});
  }

  ordered_json objects = ordered_json::array();
  objects.push_back({{"name", "Main Camera"},
                     {"tag", "MainCamera"},
                     {"position", {round4(l.cameraCentre.x), round4(l.cameraCentre.y), -10.0}},
                     {"components",
                      {{{"type", "Camera"},
                        {"orthographicSize", round4(l.orthographicSize)},
                        {"background", {0.70, 0.84, 0.94, 1.0}}}}}});
  // The interface is laid out for 1280x720 and scaled to the screen's shorter side.
  objects.push_back(
      {{"name", "Canvas Scaler"},
       {"components", {{{"type", "CanvasScaler"}, {"referenceResolution", {1280, 720}}}}}});
  // A dropped piece is kept whole in view; the drag itself is never limited.
  ordered_json board = {{"name", "Board"},
                        {"components",
                         {{{"type", pa::boards::dragControllerClassName(b.id)}},
                          monitor,
                          {{"type", "KeepPiecesInView"}}}}};
  // Completion, in the frame of the last snap: the board's best time and stars, and on the
  // second board the country's clear with its done mark for the level select, however the
  // player then leaves the board.
  const std::string boardKey = countryName + " board " + std::to_string(b.id.board + 1);
  ordered_json onComplete = ordered_json::array();
  if (second)
    onComplete.push_back(
        {{"target", "Board"}, {"component", "CountryCleared"}, {"method", "record"}});
  onComplete.push_back({{"target", "Board"}, {"component", "BoardStars"}, {"method", "record"}});
  board["components"].push_back({{"type", "BoardCompleted"}, {"onComplete", onComplete}});
  if (second)
    board["components"].push_back({{"type", "CountryCleared"}, {"doneKey", countryName + " done"}});
  board["components"].push_back({{"type", "BoardStars"},
                                 {"bestKey", boardKey + " best time"},
                                 {"starsKey", boardKey + " stars"},
                                 {"hintsKey", boardKey + " best hints"},
                                 {"stars", "Complete/Stars"},
                                 {"newBest", "Complete/New best"}});
  objects.push_back(board);
  objects.push_back({{"name", "Map"},
                     {"components",
                      {{{"type", "DrawGroup"}, {"drawOrder", -1}},
                       {{"type", "ShapeRenderer"},
                        {"triangles", mapTriangles},
                        {"outlines", mapOutlines},
                        {"fillColor", {0.88, 0.89, 0.86, 1.0}},
                        {"outlineColor", {0.62, 0.64, 0.66, 1.0}},
                        {"outlineWidth", 0.02}}}}});
  objects.push_back({{"name", "Pieces"}, {"children", pieces}});

  // Complete: the way on. The first board leads to the country's second board (its MCITY
  // scene), the second board to the next country (after the last one, the level select).
  // The panel sits on the side of the screen away from the map.
  const double side = l.area.centre().x > l.cameraCentre.x ? 0.2 : 0.8;
  // The finished map's names, drawn under the panels.
  ordered_json keepLabelsClear = overlayFixedPaths();
  keepLabelsClear.push_back("Complete");
  if (pa::boards::hasSecondCompletionObject(b.id)) keepLabelsClear.push_back("Complete1");
  ordered_json labels = {
      {"type", "FinishedMapLabels"}, {"complete", "Complete"}, {"keepClearOf", keepLabelsClear}};
  if (b.capital) {
    labels["capital"] = b.capital->name;
    labels["capitalAt"] = {round4(b.capital->at.x), round4(b.capital->at.y)};
  }
  objects.push_back({{"name", "Map labels"}, {"components", {labels}}});
  ordered_json complete = panel("Complete", {side, 0.5}, {300, 260});
  complete["children"].push_back(
      text("Title", second ? countryName + " done!" : "Well done!", 26, {0.5, 0.82}, {290, 64}));
  // The finish's stars (BoardStars colours them) and "New best!" when a best was beaten.
  ordered_json stars = ordered_json::array();
  for (int i = 0; i < 3; ++i)
    stars.push_back({{"name", "Star " + std::to_string(i + 1)},
                     {"components",
                      {{{"type", "Image"},
                        {"sprite", "sprites/icons/star.png"},
                        {"anchor", {0.5, 0.5}},
                        {"offset", {-50.0 + 50.0 * i, 0.0}},
                        {"size", {40.0, 40.0}},
                        {"color", {0.8, 0.82, 0.85, 1.0}}}}}});
  complete["children"].push_back({{"name", "Stars"},
                                  {"components",
                                   {{{"type", "Image"},
                                     {"anchor", {0.5, 0.58}},
                                     {"size", {150.0, 40.0}},
                                     {"color", {1.0, 1.0, 1.0, 0.0}}}}},
                                  {"children", stars}});
  ordered_json newBest = text("New best", "New best!", 20, {0.5, 0.42}, {290, 28});
  newBest["active"] = false;
  complete["children"].push_back(newBest);
  if (second) {
    const bool last = b.id.country == pa::boards::kCountryCount - 1;
    ordered_json next = button("Complete", "Next", last ? "Levels" : "Next country",
                               pa::boards::nextCountryButtonName(b.id.country), {0.5, 0.2});
    // Going on from a second board also runs the level's clear (already recorded by the
    // board's CountryCleared, so it adds nothing). Its load of the next build index asks for the
    // same scene as the button, which the build list puts right after this one.
    auto& components = next["components"];
    auto& calls = components[1]["onClick"];
    const ordered_json record = {
        {"target", "Complete/Next"}, {"component", "Levelcleared"}, {"method", "LevelCleared"}};
    calls.insert(calls.begin(), record);
    components.push_back({{"type", "Levelcleared"}});
    complete["children"].push_back(std::move(next));
  } else {
    complete["children"].push_back(button("Complete", "Next", "Next map",
                                          pa::boards::mcityButtonName(b.id.country), {0.5, 0.2}));
  }
  objects.push_back(complete);

  // Complete1: a banner with the country's name, and a way back to the level select (on
  // Mexico's second board, back to Mexico's first board instead).
  if (pa::boards::hasSecondCompletionObject(b.id)) {
    ordered_json banner = panel("Complete1", {0.5, 0.92}, {640, 104});
    banner["children"].push_back(text("Title",
                                      countryName + (second ? ": both maps" : ": map 1 of 2"), 28,
                                      {0.3, 0.5}, {360, 44}));
    const bool mexicoSecond = second && b.id.country == 0;
    banner["children"].push_back(button("Complete1", "Back", mexicoSecond ? "Play again" : "Levels",
                                        mexicoSecond ? "MexicoPlay11" : "Play1", {0.78, 0.5}));
    objects.push_back(banner);
  }

  // The way back, the header, the held piece's name and the snap feedback; the header and the
  // button sit in a corner clear of the map and the scatter area.
  const OverlayCorner corner = chooseOverlayCorner(l, *b.silhouette);
  if (corner.covered > 0)
    std::cerr << "note: " << countryName << " board " << b.id.board + 1
              << ": no corner is clear for the Levels button and header; the best covers "
              << corner.covered << " sample points of the map or the scatter area\n";
  const bool firstOfChain = b.id.country == 0 && b.id.board == 0;
  for (auto& o : overlayObjects(corner, countryName, firstOfChain)) objects.push_back(std::move(o));
  return {{"objects", objects}};
}

}  // namespace boardtool
