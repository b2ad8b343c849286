// "Levels": the level select. Fifty country buttons on five pages of a swiped carousel; a
// country's button is enabled once the country before it is cleared. Clouds and hills drift
// behind it in strips that step back by one tile at a time, so they seem to go on for ever.
#include <cctype>
#include <filesystem>
#include <string>

#include "boards/catalogue.h"
#include "generated_scenes.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

constexpr int kPerPage = 10;
constexpr int kPages = pa::boards::kCountryCount / kPerPage;
constexpr double kPageWidth = 1000, kViewHeight = 460;

// A strip of shapes every `step` world units; its box collider's height is that step, which
// is how far the strip moves back each time it has drifted one step to the left.
Json strip(const std::string& name, double y, double step, Json shapes, int tiles) {
  Json children = Json::array();
  for (int i = 0; i < tiles; ++i) {
    Json tile = object("Tile " + std::to_string(i + 1), shapes);
    tile["position"] = {-12 + i * step, y, 0.0};
    children.push_back(std::move(tile));
  }
  const double drift = 0.3;  // the strip's own speed, world units per second
  Json o = object(name,
                  Json::array({{{"type", "DrawGroup"}, {"drawOrder", -2}},
                               {{"type", "BoxCollider2D"}, {"size", {step * 2, step}}},
                               {{"type", "Rigidbody2D"}},
                               {{"type", "Repeated"}},
                               {{"type", "RepeatingCall"},
                                {"interval", step / drift},
                                {"onTime", Json::array({call(name, "Repeated", "Reposition")})}}}),
                  std::move(children));
  o["layer"] = 2;  // scenery: never under the pointer
  return o;
}

// A corner picture of a level button, hidden until its badge shows it.
Json badgePicture(const std::string& name, const std::string& sprite) {
  Json o = object(
      name,
      Json::array({placed({{"type", "Image"}, {"sprite", sprite}, {"color", color({1, 1, 1})}},
                          {0.5, 0.5, 62, 36, 40, 40})}));
  o["active"] = false;
  return o;
}

// A level button: the country's outline (when the boards tool has drawn it), its number and
// name, and a badge that shows a lock or a done mark.
Json levelButton(int country, const fs::path& content) {
  const auto& row = pa::boards::kCatalogue[country];
  const int page = country / kPerPage, slot = country % kPerPage;
  const double x = -kPageWidth * (kPages - 1) / 2 + kPageWidth * page + (slot % 5 - 2) * 185.0;
  const double y = slot < 5 ? 85 : -85;
  const std::string label = std::to_string(row.chain) + ". " + std::string(row.scene);
  const std::string path = "Levels View/Content/Levels/Level " + std::to_string(row.chain);
  Json badge = {{"type", "LevelBadge"},
                {"doneKey", std::string(row.scene) + " done"},
                {"doneMark", path + "/Done"},
                {"lock", path + "/Lock"},
                {"lockedSound", "audio/ui/locked.wav"}};
  // A tap on a locked country says which one opens it.
  if (country > 0) {
    badge["lockedNote"] = "Locked note";
    badge["lockedText"] =
        "Finish " + std::string(pa::boards::kCatalogue[country - 1].scene) + " first";
  }
  Json b = button("Level " + std::to_string(row.chain), label, {0.5, 0.5, x, y, 172, 150},
                  {design::Kind::Secondary, "", design::kSmall},
                  Json::array({call("Levels View/Content/Levels", "LevelEnable", "playerLevel",
                                    countrySceneIndex(country))}),
                  Json::array({{{"type", "Buttonreset"}},
                               {{"type", "AudioSource"}},
                               badge,
                               {{"type", "CountryStars"},
                                {"firstBoardKey", std::string(row.scene) + " board 1 stars"},
                                {"secondBoardKey", std::string(row.scene) + " board 2 stars"},
                                {"row", path + "/Stars"}}}));
  // The name along the bottom, small enough for the longest ("Papua New Guinea").
  Json& name = b["children"][0]["components"][0];
  name["offset"] = {0.0, -48.0};
  name["size"] = {164.0, 44.0};
  name["fontSize"] = 18.0;
  std::string file;
  for (char c : std::string(row.scene))
    file += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string outline = "sprites/outlines/" + file + ".png";
  if (fs::exists(content / outline))
    b["children"].push_back(object(
        "Outline",
        Json::array({placed({{"type", "Image"}, {"sprite", outline}, {"color", color({1, 1, 1})}},
                            {0.5, 0.5, 0, 18, 84, 84})})));
  // The country's stars under its outline, shown once both boards have a best time.
  Json stars = Json::array();
  for (int i = 0; i < 3; ++i)
    stars.push_back(object("Star " + std::to_string(i + 1),
                           Json::array({icon("sprites/icons/star.png", {1, 1, 1, 0.45},
                                             {0.5, 0.5, -24.0 + 24 * i, 0, 22, 22})})));
  Json starRow =
      object("Stars", Json::array({image({1, 1, 1, 0}, {0.5, 0.5, 0, -20, 72, 22})}), stars);
  starRow["active"] = false;
  b["children"].push_back(std::move(starRow));
  b["children"].push_back(badgePicture("Lock", "sprites/icons/lock.png"));
  b["children"].push_back(badgePicture("Done", "sprites/icons/tick.png"));
  return b;
}

}  // namespace

Json levelsScene(const fs::path& contentDir) {
  Json objects = Json::array();
  objects.push_back(camera(design::kSky));
  objects.push_back(canvasScaler());
  // A cloud: a heap of round puffs; a hill: a dome on the ground, a nearer one before it.
  const std::vector<Disc> puffs = {{-0.75, 0, 0.4},
                                   {-0.2, 0.22, 0.56},
                                   {0.42, 0.12, 0.48},
                                   {0.9, -0.04, 0.32},
                                   {0.1, -0.1, 0.4}};
  objects.push_back(strip("Clouds", 3.3, 3.0, {discsShape(puffs, design::kCloud)}, 10));
  objects.push_back(
      strip("Far Hills", -4.1, 4.0, {hillShape(0, 2.6, 1.1, 2, design::kHillFar)}, 9));
  objects.push_back(strip("Hills", -4.5, 4.0, {hillShape(2, 2.3, 0.75, 2, design::kHillNear)}, 9));

  const double contentWidth = kPageWidth * kPages;
  Json pages = Json::array(), levels = Json::array();
  for (int p = 0; p < kPages; ++p) {
    const double x = -kPageWidth * (kPages - 1) / 2 + kPageWidth * p;
    Json page = object("Page " + std::to_string(p + 1),
                       panel({1, 1, 1, 0.5}, {0.5, 0.5, x, 0, 960, kViewHeight}, false));
    page["scale"] = {0.8, 0.8, 1.0};
    pages.push_back(std::move(page));
  }
  for (int c = 0; c < pa::boards::kCountryCount; ++c) levels.push_back(levelButton(c, contentDir));

  const Place whole{0.5, 0.5, 0, 0, contentWidth, kViewHeight};
  Json content = object(
      "Content", Json::array({image({1, 1, 1, 0}, whole)}),
      Json::array(
          {object("Pages",
                  Json::array({image({1, 1, 1, 0}, whole),
                               {{"type", "Swip_Level"}, {"scrollbar", "Scrollbar"}}}),
                  std::move(pages)),
           object("Levels", Json::array({image({1, 1, 1, 0}, whole), {{"type", "LevelEnable"}}}),
                  std::move(levels))}));
  objects.push_back(object("Levels View",
                           Json::array({placed({{"type", "ScrollView"},
                                                {"content", "Levels View/Content"},
                                                {"scrollbar", "Scrollbar"}},
                                               {0.5, 0.5, 0, -10, kPageWidth, kViewHeight}),
                                        {{"type", "FitToScreen"}}}),
                           Json::array({std::move(content)})));
  objects.push_back(object(
      "Scrollbar",
      Json::array({image({1, 1, 1, 0.7}, {0.5, 0, 0, 50, kPageWidth, 14}),
                   placed({{"type", "Scrollbar"}, {"value", 0}}, {0.5, 0, 0, 50, kPageWidth, 14}),
                   design::plateStyle(7, -2, 4),
                   {{"type", "FitToScreen"}}})));
  objects.push_back(object("Title", Json::array({text("Choose a country", design::kHeading,
                                                      design::kInk, {0.5, 1, 0, -60, 340, 60}),
                                                 design::textOutline(3)})));
  objects.push_back(button(
      "Menu", "Menu", {0, 1, 95, -60, 150, kButtonHeight},
      {design::Kind::Back, "sprites/icons/back.png"},
      Json::array({call("Levels View/Content/Levels", "LevelEnable", "playerLevel", kMenuIndex)})));
  // How many countries are done, under the title.
  objects.push_back(object(
      "Countries done",
      Json::array(
          {text("0 / 50 countries", design::kSmall, design::kInk, {0.5, 1, 0, -110, 300, 36}),
           design::textOutline(3),
           {{"type", "CountriesDoneCount"}, {"label", "Countries done"}}})));
  // Why a tapped country is locked, for a moment, between the carousel and its scroll bar.
  Json plate =
      object("Plate", panel(design::kPanel, {0.5, 0, 0, 90, 420, 52}),
             Json::array({object("Text", Json::array({text("", design::kSmall, design::kInk,
                                                           {0.5, 0.5, 0, 0, 400, 44})}))}));
  plate["active"] = false;
  objects.push_back(object("Locked note",
                           Json::array({{{"type", "TimedNote"},
                                         {"plate", "Locked note/Plate"},
                                         {"label", "Locked note/Plate/Text"}}}),
                           Json::array({std::move(plate)})));
  // Escape and the browser's back press the menu button.
  objects.push_back(object("Back key", Json::array({{{"type", "BackKey"}, {"button", "Menu"}}})));
  return {{"objects", objects}};
}

}  // namespace scenes
