// The main menu ("Menu") and "MexicoCity1", a short ride through Mexico City to the quiz.
#include <string>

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

// The notice shown when the network cannot be reached; hidden until then. It sits at the side,
// clear of the menu's buttons, since it only ever opens. One check as the menu opens, one when
// the player asks for the other games.
Json connectivityNotice() {
  Json notice = object(
      "Notice",
      panel({design::kInk.r, design::kInk.g, design::kInk.b, 0.94}, {0, 0.5, 200, 0, 340, 220}),
      Json::array({object("Message", Json::array({text("", design::kSmall, design::kWhite,
                                                       {0.5, 0.5, 0, 0, 300, 190})}))}));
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

}  // namespace

Json menuScene() {
  Json objects = Json::array();
  objects.push_back(camera(design::kSea));
  objects.push_back(backgroundMusic());
  objects.push_back(object("Ads", Json::array({{{"type", "Admanager"}}})));
  // The world behind everything, under the globe: the chain's countries softly coloured
  // (tools/design), as wide as a 16:9 view; wider windows show more of its sea colour.
  objects.push_back(object("World Map", Json::array({{{"type", "DrawGroup"}, {"drawOrder", -10}},
                                                     {{"type", "SpriteRenderer"},
                                                      {"sprite", "sprites/menu_map.png"},
                                                      {"color", color({1, 1, 1})},
                                                      {"size", {160.0 / 9, 10.0}}}})));
  Json title = object(
      "Title",
      Json::array({text("Puzzle Atlas", design::kDisplay, design::kInk, {0.5, 1, 0, -96, 900, 110}),
                   design::textOutline(4)}));
  objects.push_back(std::move(title));
  objects.push_back(object("Buttons Panel", panel(design::kPanel, {0.5, 0.5, 0, -28, 380, 396})));
  objects.push_back(sceneButton("Play", "Play", "Play1", {0.5, 0.5, 0, 100, 320, 84},
                                {Kind::Primary, "sprites/icons/play.png", design::kHeading}));
  objects.push_back(sceneButton("Mexico City", "Mexico City", "Play2", {0.5, 0.5, 0, 4, 320, 68},
                                {Kind::Secondary}));
  objects.push_back(
      sceneButton("Quiz", "Quiz", "Quiz", {0.5, 0.5, 0, -80, 320, 68}, {Kind::Secondary}));
  objects.push_back(button("Quit", "Quit", {0.5, 0.5, 0, -164, 320, 68}, {Kind::Back},
                           Json::array({call("Quit", "Quit", "quit")}),
                           Json::array({{{"type", "Quit"}}})));

  // The sound button: a round plate whose icon shows whether sound plays.
  const Place soundPlace{1, 1, -70, -70, 88, 88};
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
    links["children"].push_back(button(labels[i], labels[i],
                                       {0.5, 0, -270.0 + 180 * i, 50, 160, 48}, {Kind::Quiet},
                                       Json::array({call("Links", "Link", handlers[i])})));
  objects.push_back(std::move(links));
  objects.push_back(connectivityNotice());
  objects.push_back(button("Other games", "Other games", {1, 0, -130, 50, 200, 48}, {Kind::Outward},
                           Json::array({call("Ads", "Admanager", "ShowStandardAd"),
                                        call("Connectivity", "VerifyInternet1", "Connection")})));
  // The globe beside the title comes as an asset reference, a frame or two after the menu.
  objects.push_back(object(
      "Globe Spawner",
      Json::array({{{"type", "Example"}, {"assetReference", "templates/menu_globe.json"}}})));
  return {{"objects", objects}};
}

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
  objects.push_back(
      object("Title", Json::array({text("Mexico City: ride the bus to the quiz!", design::kHeading,
                                        design::kInk, {0.5, 1, 0, -70, 1000, 60}),
                                   design::textOutline(3)})));
  // The road, and the bus: the player, whose 3D collider enters the stop's trigger.
  Json road =
      object("Road", Json::array({{{"type", "DrawGroup"}, {"drawOrder", -1}},
                                  ellipseShape(10, 0.6, {0.35, 0.35, 0.38}, {0.25, 0.25, 0.28})}));
  road["position"] = {0.0, -1.6, 0.0};
  objects.push_back(std::move(road));
  Json bus = object("Bus", Json::array({ellipseShape(1.2, 0.6, {0.95, 0.75, 0.1}, {0.5, 0.35, 0}),
                                        {{"type", "Rigidbody2D"}, {"velocity", {1.6, 0.0}}},
                                        {{"type", "BoxCollider3D"}, {"size", {2.4, 1.2, 1.0}}}}));
  bus["tag"] = "Player";
  bus["position"] = {-7.0, -0.8, 0.0};
  objects.push_back(std::move(bus));
  Json stop = object(
      "Quiz Stop",
      Json::array({ellipseShape(0.4, 1.4, {0.2, 0.5, 0.8}, {0.1, 0.25, 0.4}),
                   {{"type", "BoxCollider3D"}, {"size", {0.8, 2.8, 1.0}}, {"isTrigger", true}},
                   {{"type", "MoveToNextLevel"}}}));
  stop["position"] = {6.5, -0.4, 0.0};
  objects.push_back(std::move(stop));
  objects.push_back(button("Menu", "Menu", {0, 1, 100, -50, 150, 56},
                           {Kind::Back, "sprites/icons/back.png"},
                           Json::array({call("Menu", "SceneLoader", "load")}),
                           Json::array({{{"type", "SceneLoader"}, {"scene", "Menu"}}})));
  return {{"objects", objects}};
}

}  // namespace scenes
