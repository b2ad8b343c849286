// The quiz ("GameScene") is laid out by hand in scenes/game_scene.json; this pass gives it the
// design's looks in place: colours, type sizes, rounded plates, hearts for the lives, icons on
// the retry and menu buttons, and the quiz's answer colours from the palette. Texts, names,
// references and the layout stay as the file has them, and running it twice changes nothing
// more.
#include <stdexcept>
#include <string>

#include "generated_scenes.h"

namespace scenes {
namespace {

Json* child(Json& o, const std::string& name) {
  if (!o.contains("children")) return nullptr;
  for (Json& c : o["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

Json& at(Json& scene, const std::string& path) {
  Json* o = nullptr;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t slash = path.find('/', from);
    const std::string name = path.substr(from, slash == std::string::npos ? slash : slash - from);
    Json* next = nullptr;
    if (!o) {
      for (Json& r : scene["objects"])
        if (r.value("name", "") == name) next = &r;
    } else {
      next = child(*o, name);
    }
    if (!next) throw std::runtime_error("the quiz scene has no " + path);
    o = next;
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return *o;
}

Json* component(Json& o, const std::string& type) {
  if (!o.contains("components")) return nullptr;
  for (Json& c : o["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Sets the object's look component of `type` (replacing one from an earlier pass).
void setLook(Json& o, Json look) {
  if (Json* old = component(o, look["type"])) {
    *old = std::move(look);
  } else {
    o["components"].push_back(std::move(look));
  }
}

void setChild(Json& o, Json made) {
  if (Json* old = child(o, made["name"])) {
    *old = std::move(made);
  } else {
    o["children"].push_back(std::move(made));
  }
}

void styleText(Json& o, double size, Rgba c) {
  Json& t = *component(o, "Text");
  t["fontSize"] = size;
  t["color"] = color(c);
}

// A button of the hand-made file in the design's style of `kind`, with an optional icon.
void styleButton(Json& o, design::Kind kind, const std::string& iconSprite = "") {
  const design::ButtonStyle style = design::buttonStyle(kind);
  Json& img = *component(o, "Image");
  img["color"] = color(style.fill);
  const double h = img["size"][1], w = img["size"][0];
  setLook(o, design::plateStyle(std::min(design::kButtonRadius, h / 2)));
  Json& label = *child(o, "Label");
  styleText(label, std::min(h * 0.45, style.fontSize), style.label);
  if (iconSprite.empty()) return;
  const double side = std::round(std::min(h * 0.56, 40.0));
  Json& t = *component(label, "Text");
  t["offset"] = {(side + design::kGap) / 2, 0.0};
  t["size"] = {w - side - 3 * design::kGap, h};
  setChild(
      o, object("Icon",
                Json::array({icon(iconSprite, style.label,
                                  {0.5, 0.5, -w / 2 + design::kGap + side / 2, 0, side, side})})));
}

}  // namespace

Json restyleQuizScene(Json scene) {
  Json& cam = *component(at(scene, "Main Camera"), "Camera");
  cam["background"] = color(design::kPaper);

  Json& ui = *component(at(scene, "Quiz"), "QuizGameUI");
  ui["correctCol"] = color(design::kRight);
  ui["wrongCol"] = color(design::kWrong);
  ui["normalCol"] = color(design::kOption);

  styleText(at(scene, "Canvas/Menu/Title"), design::kTitle, design::kInk);
  styleText(at(scene, "Canvas/Game/Info"), design::kHeading, design::kInk);
  // The score and the timer sit on white pills, laid just before them.
  Json& game = at(scene, "Canvas/Game");
  for (const char* name : {"Score", "Timer"}) {
    Json& label = at(scene, std::string("Canvas/Game/") + name);
    styleText(label, design::kLabel, design::kInk);
    const Json& t = *component(label, "Text");
    const double w = t["size"][0];
    const Place p{t["anchor"][0], t["anchor"][1], t["offset"][0], t["offset"][1], w + 20, 52};
    Json plate = object(std::string(name) + " Plate", panel(design::kPanel, p));
    plate["components"][1]["cornerRadius"] = 26;
    if (Json* old = child(game, plate["name"])) {
      *old = std::move(plate);
      continue;
    }
    auto& list = game["children"];
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->value("name", "") == name) {
        list.insert(it, std::move(plate));
        break;
      }
  }
  setLook(at(scene, "Canvas/Game/Media/Image"), design::plateStyle(12, -3, 10));
  // A spoken question: the speaker icon, and the button that plays the clip again.
  Json& speaker = *component(at(scene, "Canvas/Game/Media/Audio/Speaker"), "Image");
  speaker["sprite"] = "sprites/icons/speaker.png";
  speaker["color"] = color(design::kOcean);
  styleButton(at(scene, "Canvas/Game/Media/Audio/Replay"), design::Kind::Secondary);

  for (int i = 0; i < 4; ++i) {
    Json& option = at(scene, "Canvas/Game/Options/Option" + std::to_string(i));
    (*component(option, "Image"))["color"] = color(design::kOption);
    setLook(option, design::plateStyle());
    styleText(*child(option, "Label"), design::kLabel, design::kInk);
  }

  // A life is a round white badge with a heart; a lost one turns red, heart and all.
  for (int i = 0; i < 3; ++i) {
    Json& life = at(scene, "Canvas/Game/Lives/Life" + std::to_string(i));
    Json& img = *component(life, "Image");
    img["color"] = color(design::kWhite);
    img["size"] = {52.0, 52.0};
    setLook(life, design::plateStyle(26, -3, 8));
    setChild(life, object("Heart", Json::array({icon("sprites/icons/heart.png", design::kHeart,
                                                     {0.5, 0.5, 0, 0, 34, 34})})));
  }

  // Game over: a card on a shade, the message and the result in ink on it, and the retry button.
  Json& over = at(scene, "Canvas/Over");
  // The shade stretches over the whole screen, however wide the window.
  Json& shade = *component(at(scene, "Canvas/Over/Shade"), "Image");
  shade["color"] = color(design::kShade);
  if (!shade.contains("stretch")) shade = filling(std::move(shade));
  // The card holds the message, the game's result and the retry button.
  Json card = object("Card", panel(design::kPanel, {0.5, 0.5, 0, 50, 640, 320}));
  if (!child(over, "Card")) over["children"].insert(over["children"].begin() + 1, card);
  styleText(at(scene, "Canvas/Over/Message"), design::kTitle + 8, design::kInk);
  styleText(at(scene, "Canvas/Over/Result"), design::kLabel, design::kInkSoft);
  styleButton(at(scene, "Canvas/Over/Retry"), design::Kind::Back, "sprites/icons/replay.png");

  styleButton(at(scene, "Back"), design::Kind::Back, "sprites/icons/back.png");
  return scene;
}

// The category button template: a secondary button with a rounded plate.
Json restyleCategoryButton(Json tmpl) {
  Json& b = tmpl["objects"][0];
  (*component(b, "Image"))["color"] = color(design::kOcean);
  setLook(b, design::plateStyle());
  styleText(*child(b, "Title"), design::kLabel, design::kWhite);
  styleText(*child(b, "Score"), design::kLabel, design::kWhite);
  return tmpl;
}

}  // namespace scenes
