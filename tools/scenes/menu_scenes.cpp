// The main menu ("Menu") and "MexicoCity1", a short ride through Mexico City to the quiz.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generated_scenes.h"

namespace scenes {
namespace {

using design::Kind;

// A button whose own scene-changing component handles its click.
Json sceneButton(const std::string& name, const std::string& label, const std::string& cls,
                 const Place& p, const ButtonLook& look) {
  return button(name, label, p, look, Json::array({call(name, cls, "backTomainMenu")}),
                Json::array({{{"type", cls}}}));
}

Json backgroundMusic() {
  return object("Background Music", Json::array({{{"type", "AudioSource"},
                                                  {"clip", "audio/music/background_loop.ogg"},
                                                  {"playOnAwake", true},
                                                  {"loop", true},
                                                  {"volume", 0.5}},
                                                 {{"type", "BGSoundScript"}}}));
}

// The notice shown when the network cannot be reached; hidden until then. It sits low at the
// left, clear of the menu's buttons beside them and under them on a phone held upright, since
// it only ever opens. One check as the menu opens, one when
// the player asks for the other games.
Json connectivityNotice() {
  Json notice = object(
      "Notice",
      panel({design::kInk.r, design::kInk.g, design::kInk.b, 0.94}, {0, 0, 200, 250, 340, 220}),
      Json::array({object("Message", Json::array({text("", design::kSmall, design::kWhite,
                                                       {0.5, 0.5, 0, 0, 310, 190})}))}));
  notice["active"] = false;
  return object("Connectivity",
                Json::array({{{"type", "VerifyInternet"},
                              {"alertText", "Connectivity/Notice/Message"},
                              {"alert", "Connectivity/Notice"}},
                             {{"type", "VerifyInternet1"},
                              {"alertText", "Connectivity/Notice/Message"},
                              {"alert", "Connectivity/Notice"}}}),
                Json::array({std::move(notice)}));
}

// A country's fill over the world map, shown once both of its boards are done; laid where the
// map has the country, in the map's own scale (its height is 10 world units).
Json mapFills(const std::filesystem::path& content) {
  Json fills = Json::array();
  std::ifstream in(content / "sprites/menu_fills/placement.json");
  if (!in) return fills;
  const Json placement = Json::parse(in);
  const double mapW = placement["map"][0], mapH = placement["map"][1];
  const double unit = 10.0 / mapH;  // world units per map pixel
  for (const Json& f : placement["fills"]) {
    const std::string country = f["country"];
    const double x = f["x"], y = f["y"], w = f["width"], h = f["height"];
    Json o = object("Fill " + country,
                    Json::array({{{"type", "SpriteRenderer"},
                                  {"sprite", f["sprite"]},
                                  {"color", color({1, 1, 1})},
                                  {"size", {w * unit, h * unit}}},
                                 {{"type", "CountryFill"}, {"doneKey", country + " done"}}}));
    o["position"] = {(x + w / 2 - mapW / 2) * unit, (mapH / 2 - y - h / 2) * unit, 0.0};
    fills.push_back(std::move(o));
  }
  return fills;
}

}  // namespace

// The menu is laid out for the shortest screens (1280x720 units and wider) and for phones held
// upright (720 units wide): a row of corner buttons, the title under it, the column of buttons
// in the middle and the links along the bottom.
Json menuScene(const std::filesystem::path& content) {
  Json objects = Json::array();
  objects.push_back(camera(design::kSea));
  objects.push_back(canvasScaler());
  objects.push_back(backgroundMusic());
  objects.push_back(object("Ads", Json::array({{{"type", "Admanager"}}})));
  // The world behind everything, under the globe: the chain's countries softly coloured
  // (tools/design), as wide as a 16:9 view; wider windows show more of its sea colour.
  objects.push_back(object("World Map",
                           Json::array({{{"type", "DrawGroup"}, {"drawOrder", -10}},
                                        {{"type", "SpriteRenderer"},
                                         {"sprite", "sprites/menu_map.png"},
                                         {"color", color({1, 1, 1})},
                                         {"size", {160.0 / 9, 10.0}}}}),
                           mapFills(content)));
  Json title = object(
      "Title",
      Json::array({text("Puzzle Atlas", design::kDisplay, design::kInk, {0.5, 1, 0, -150, 700, 80}),
                   design::textOutline(4)}));
  objects.push_back(std::move(title));
  // The column of four buttons on its plate, between the title and the links.
  const double h = kButtonHeight, step = h + 14, top = 100;
  objects.push_back(object("Buttons Panel", panel(design::kPanel, {0.5, 0.5, 0, top - 1.5 * step,
                                                                   388, 3 * step + h + 32})));
  objects.push_back(sceneButton("Play", "Play", "Play1", {0.5, 0.5, 0, top, 340, h},
                                {Kind::Primary, "sprites/icons/play.png", design::kHeading}));
  // The ride's button keeps its name and says under it what it is.
  Json city = sceneButton("Mexico City", "Mexico City", "Play2", {0.5, 0.5, 0, top - step, 340, h},
                          {Kind::Secondary});
  const design::ButtonStyle cityStyle = design::buttonStyle(Kind::Secondary);
  for (Json& child : city["children"])
    if (child["name"] == "Label")
      child["components"][0] =
          text("Mexico City", cityStyle.fontSize, cityStyle.label, {0.5, 0.5, 0, 13, 320, 40});
  city["children"].push_back(
      object("Line", Json::array({text("A bus ride to the quiz", 20, cityStyle.label,
                                       {0.5, 0.5, 0, -20, 320, 26})})));
  objects.push_back(std::move(city));
  objects.push_back(sceneButton("Quiz", "Quiz", "Quiz", {0.5, 0.5, 0, top - 2 * step, 340, h},
                                {Kind::Secondary}));
  objects.push_back(button("Quit", "Quit", {0.5, 0.5, 0, top - 3 * step, 340, h}, {Kind::Back},
                           Json::array({call("Quit", "Quit", "quit")}),
                           Json::array({{{"type", "Quit"}}})));

  // The sound button: a round plate whose icon shows whether sound plays.
  const Place soundPlace{1, 1, -64, -60, 96, 96};
  Json sound = object(
      "Sound",
      Json::array(
          {image(design::kPanel, soundPlace),
           placed({{"type", "Button"},
                   {"onClick", Json::array({call("Sound", "MuteManager", "SoundControl")})}},
                  soundPlace),
           design::plateStyle(soundPlace.h / 2),
           {{"type", "MuteManager"},
            {"soundControlButton", "Sound/Icon"},
            {"audioOffSprite", "sprites/icons/sound_off.png"},
            {"audioOnSprite", "sprites/icons/sound_on.png"}}}),
      Json::array({object("Icon", Json::array({icon("sprites/icons/sound_on.png", design::kOcean,
                                                    {0.5, 0.5, 0, 0, 52, 52})}))}));
  objects.push_back(std::move(sound));

  // Links to the game's pages, along the bottom.
  Json links = object("Links", Json::array({{{"type", "Link"}}}));
  const char* handlers[] = {"facebook", "twitter", "instagram", "youtube"};
  const char* labels[] = {"Our page", "News", "Photos", "Videos"};
  for (int i = 0; i < 4; ++i)
    links["children"].push_back(button(labels[i], labels[i], {0.5, 0, -255.0 + 170 * i, 62, 160, h},
                                       {Kind::Quiet},
                                       Json::array({call("Links", "Link", handlers[i])})));
  objects.push_back(std::move(links));
  objects.push_back(connectivityNotice());
  // The maker's page, where the other games are, and the connectivity check.
  objects.push_back(button("Other games", "Other games", {0, 1, 125, -60, 220, h}, {Kind::Outward},
                           Json::array({call("Links", "Link", "youtube"),
                                        call("Connectivity", "VerifyInternet1", "Connection")})));
  // The globe beside the title comes as an asset reference, a frame or two after the menu.
  objects.push_back(object(
      "Globe Spawner",
      Json::array({{{"type", "Example"}, {"assetReference", "templates/menu_globe.json"}}})));
  return {{"objects", objects}};
}

namespace {

// The city behind the road: blocks of towers, each with rows of lit windows, and a cathedral's
// two bell towers with their pointed roofs.
Json skyline() {
  std::vector<Polygon> towers, windows, roofs;
  const double ground = -1.1;
  const double heights[] = {1.6, 2.3, 1.3, 2.8, 1.9, 3.3, 1.7, 2.2, 1.5, 2.6, 1.8};
  double x = -10.5;
  for (std::size_t i = 0; i < std::size(heights); ++i) {
    const double w = 1.3 + 0.25 * static_cast<double>(i % 3), top = ground + heights[i];
    towers.push_back(box(x + w / 2, (ground + top) / 2, w, top - ground));
    for (double wy = ground + 0.5; wy < top - 0.35; wy += 0.55)
      for (double wx = x + 0.3; wx < x + w - 0.25; wx += 0.4)
        windows.push_back(box(wx, wy, 0.2, 0.25));
    x += w + 0.45;
  }
  // The cathedral, in front of the towers.
  std::vector<Polygon> cathedral = {box(0, ground + 0.8, 1.6, 1.6)};
  for (double bx : {-0.8, 0.8}) {
    cathedral.push_back(box(bx, ground + 1.2, 0.6, 2.4));
    roofs.push_back({{bx - 0.38, ground + 2.4}, {bx + 0.38, ground + 2.4}, {bx, ground + 3.1}});
  }
  return object(
      "Skyline", Json::array({{{"type", "DrawGroup"}, {"drawOrder", -2}}}),
      Json::array(
          {object("Towers",
                  Json::array({polygonsShape(towers, {0.62, 0.55, 0.62}, {0.45, 0.4, 0.48})})),
           object("Windows",
                  Json::array({polygonsShape(windows, {1, 0.92, 0.6}, {1, 0.92, 0.6}, 0)})),
           object("Cathedral",
                  Json::array({polygonsShape(cathedral, {0.85, 0.72, 0.55}, {0.6, 0.48, 0.35})})),
           object("Roofs",
                  Json::array({polygonsShape(roofs, {0.7, 0.35, 0.25}, {0.5, 0.25, 0.2})}))}));
}

// The road: asphalt, a kerb along its far side and the dashed line down its middle.
Json road() {
  std::vector<Polygon> dashes;
  for (double x = -11; x < 11; x += 1.6) dashes.push_back(box(x, 0, 0.8, 0.09));
  Json o = object(
      "Road",
      Json::array({{{"type", "DrawGroup"}, {"drawOrder", -1}},
                   polygonsShape({box(0, 0, 24, 1.4)}, {0.32, 0.32, 0.35}, {0.25, 0.25, 0.28})}),
      Json::array(
          {object("Kerb", Json::array({polygonsShape({box(0, 0.78, 24, 0.16)}, {0.8, 0.78, 0.72},
                                                     {0.6, 0.58, 0.55})})),
           object("Line", Json::array({polygonsShape(dashes, {1, 1, 1}, {1, 1, 1}, 0)}))}));
  o["position"] = {0.0, -1.6, 0.0};
  return o;
}

// The bus: a yellow body with a stripe, windows, a door and two wheels, all in its own units
// (2.4 by 1.2, like its collider), so that they move with it.
Json bus() {
  const Polygon body{{-1.2, -0.4}, {1.2, -0.4}, {1.2, 0.35}, {1.05, 0.6}, {-1.2, 0.6}};
  std::vector<Polygon> windows;
  for (double x = -0.82; x < 0.2; x += 0.45) windows.push_back(box(x, 0.3, 0.34, 0.32));
  windows.push_back({{0.75, 0.14}, {1.12, 0.14}, {1.12, 0.33}, {1.0, 0.5}, {0.75, 0.5}});
  Json children = Json::array(
      {object("Stripe", Json::array({polygonsShape({box(0, -0.02, 2.4, 0.12)}, {0.85, 0.3, 0.15},
                                                   {0.85, 0.3, 0.15}, 0)})),
       object("Windows",
              Json::array({polygonsShape(windows, {0.7, 0.88, 0.98}, {0.3, 0.3, 0.35})})),
       object("Door", Json::array({polygonsShape({box(0.55, 0.05, 0.24, 0.74)}, {0.55, 0.75, 0.85},
                                                 {0.3, 0.3, 0.35})}))});
  for (double x : {-0.7, 0.7}) {
    Json wheel =
        object(x < 0 ? "Back wheel" : "Front wheel",
               Json::array({ellipseShape(0.24, 0.24, {0.15, 0.15, 0.17}, {0.5, 0.5, 0.5}, 16)}));
    wheel["position"] = {x, -0.42, 0.0};
    children.push_back(std::move(wheel));
  }
  Json o = object("Bus",
                  Json::array({polygonsShape({body}, {0.97, 0.78, 0.12}, {0.5, 0.35, 0}),
                               {{"type", "Rigidbody2D"}, {"velocity", {1.6, 0.0}}},
                               {{"type", "BoxCollider3D"}, {"size", {2.4, 1.2, 1.0}}}}),
                  std::move(children));
  o["tag"] = "Player";
  o["position"] = {-7.0, -0.8, 0.0};
  return o;
}

}  // namespace

Json menuGlobeTemplate() {
  Json globe = object("Globe", Json::array({{{"type", "DrawGroup"}, {"drawOrder", -1}},
                                            {{"type", "SpriteRenderer"},
                                             {"sprite", "sprites/menu_globe.png"},
                                             {"color", color({1, 1, 1})},
                                             {"size", {2.5, 2.5}}}}));
  globe["position"] = {6.2, 2.4, 0.0};
  return {{"objects", Json::array({std::move(globe)})}};
}

Json mexicoCityScene() {
  Json objects = Json::array();
  objects.push_back(camera({0.98, 0.8, 0.55}));
  objects.push_back(canvasScaler());
  objects.push_back(
      object("Title", Json::array({text("Mexico City: ride the bus to the quiz!", design::kHeading,
                                        design::kInk, {0.5, 1, 0, -150, 700, 60}),
                                   design::textOutline(3)})));
  objects.push_back(skyline());
  objects.push_back(road());
  objects.push_back(bus());
  // The stop: a pole with its sign; the bus's 3D collider enters its trigger.
  Json stop = object(
      "Quiz Stop",
      Json::array({polygonsShape({box(0, 0.48, 0.1, 1.8)}, {0.45, 0.45, 0.5}, {0.3, 0.3, 0.35}),
                   {{"type", "BoxCollider3D"}, {"size", {0.8, 2.8, 1.0}}, {"isTrigger", true}},
                   {{"type", "MoveToNextLevel"}}}),
      Json::array(
          {object("Sign", Json::array({polygonsShape({box(0, 1.2, 0.8, 0.55)}, {0.2, 0.5, 0.8},
                                                     {0.1, 0.25, 0.4})}))}));
  stop["position"] = {6.5, -0.4, 0.0};
  objects.push_back(std::move(stop));
  objects.push_back(button("Menu", "Menu", {0, 1, 95, -60, 150, kButtonHeight},
                           {Kind::Back, "sprites/icons/back.png"},
                           Json::array({call("Menu", "SceneLoader", "load")}),
                           Json::array({{{"type", "SceneLoader"}, {"scene", "Menu"}}})));
  // Escape and the browser's back press the menu button.
  objects.push_back(object("Back key", Json::array({{{"type", "BackKey"}, {"button", "Menu"}}})));
  return {{"objects", objects}};
}

// "Goodbye": what the browser shows after Quit, since a page cannot close its own tab.
Json goodbyeScene() {
  Json objects = Json::array();
  objects.push_back(camera(design::kPaper));
  objects.push_back(canvasScaler());
  objects.push_back(
      object("Title", Json::array({text("Thanks for playing!", design::kTitle + 8, design::kInk,
                                        {0.5, 0.5, 0, 120, 700, 80})})));
  objects.push_back(
      object("Message", Json::array({text("You can close this tab, or play again.", design::kLabel,
                                          design::kInkSoft, {0.5, 0.5, 0, 40, 700, 50})})));
  objects.push_back(button("Play again", "Play again", {0.5, 0.5, 0, -80, 340, kButtonHeight},
                           {Kind::Primary, "sprites/icons/replay.png"},
                           Json::array({call("Play again", "SceneLoader", "load")}),
                           Json::array({{{"type", "SceneLoader"}, {"scene", "Menu"}}})));
  return {{"objects", objects}};
}

}  // namespace scenes
