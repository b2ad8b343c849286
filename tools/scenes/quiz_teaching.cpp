// What the quiz scene gets beside its hand-made layout so that it teaches: the line under the
// question that tells the right answer after a wrong one, the capitals question's country
// outline beside its text (an image of its own, outside the media holder), and on the
// game-over card "Time's up!", the list of the questions missed and a "Try again" button
// beside the retry. The card grows to hold them. Running it twice changes nothing more; the
// looks come from restyleQuizScene afterwards.
#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "boards/catalogue.h"
#include "generated_scenes.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

Json& named(Json& list, const std::string& name) {
  for (Json& o : list)
    if (o.value("name", "") == name) return o;
  throw std::runtime_error("the quiz scene has no " + name);
}

// Replaces the child called like `made`, or adds it after `after` (at the end when "").
void putChild(Json& parent, Json made, const std::string& after = "") {
  Json& list = parent["children"];
  for (Json& c : list)
    if (c.value("name", "") == made["name"]) {
      c = std::move(made);
      return;
    }
  auto at = list.end();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (!after.empty() && it->value("name", "") == after) at = it + 1;
  list.insert(at, std::move(made));
}

void putComponent(Json& o, Json made) {
  for (Json& c : o["components"])
    if (c.value("type", "") == made["type"]) {
      c = std::move(made);
      return;
    }
  o["components"].push_back(std::move(made));
}

// Moves every element component of `o` (its Image and Button alike) to `p`.
void place(Json& o, const Place& p) {
  for (Json& c : o["components"])
    if (c.contains("anchor")) {
      c["anchor"] = {p.ax, p.ay};
      c["offset"] = {p.x, p.y};
      c["size"] = {p.w, p.h};
    }
}

// The capitals category's outlines, in its question order: "What is the capital of the
// United Kingdom?" names the country whose scene is "UK".
Json capitalOutlines(const fs::path& content, const std::string& categoryFile) {
  std::ifstream in(content / categoryFile);
  if (!in) throw std::runtime_error("no " + categoryFile);
  const Json category = Json::parse(in);
  const std::map<std::string, std::string> sceneOf = {{"United Kingdom", "UK"},
                                                      {"United States", "USA"}};
  const std::string lead = "What is the capital of ";
  Json outlines = Json::array();
  for (const Json& q : category["questions"]) {
    std::string name = q["questionInfo"];
    if (name.rfind(lead, 0) != 0 || name.back() != '?')
      throw std::runtime_error(categoryFile + ": not a capitals question: " + name);
    name = name.substr(lead.size(), name.size() - lead.size() - 1);
    if (name.rfind("the ", 0) == 0) name = name.substr(4);
    if (auto it = sceneOf.find(name); it != sceneOf.end()) name = it->second;
    const auto& rows = pa::boards::kCatalogue;
    if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.scene == name; }))
      throw std::runtime_error(categoryFile + ": no country of the chain is called " + name);
    std::string file;
    for (char c : name)
      file += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string outline = "sprites/outlines/" + file + ".png";
    if (!fs::exists(content / outline))
      throw std::runtime_error("no " + outline + ": run the boards tool first");
    outlines.push_back(outline);
  }
  return outlines;
}

}  // namespace

Json addQuizTeaching(Json scene, const fs::path& content) {
  const std::string capitals = "quiz/categories/capitals.json";
  Json& quiz = named(scene["objects"], "Quiz");
  putComponent(quiz, {{"type", "QuizCoach"},
                      {"quizManager", "Quiz"},
                      {"quizGameUI", "Quiz"},
                      {"answerText", "Canvas/Game/Answer"},
                      {"timeUp", "Canvas/Over/Time Up"},
                      {"missedText", "Canvas/Over/Missed"}});
  putComponent(quiz,
               {{"type", "TryAgain"}, {"quizManager", "Quiz"}, {"categoryHolder", "#holder"}});
  putComponent(quiz, {{"type", "QuestionOutline"},
                      {"quizGameUI", "Quiz"},
                      {"category", capitals},
                      {"outlines", capitalOutlines(content, capitals)},
                      {"image", "Canvas/Game/Outline"}});

  Json& canvas = named(scene["objects"], "Canvas");
  Json& game = named(canvas["children"], "Game");
  // Under the question, above the picture of a media question.
  putChild(
      game,
      object("Answer",
             Json::array({text("", design::kLabel, design::kInk, {0.5, 1, 0, -212, 700, 40})})),
      "Info");
  // Where a media question's picture would be: a capitals question has none.
  putChild(
      game,
      object("Outline",
             Json::array({placed(
                 {{"type", "Image"}, {"color", color(design::kWhite)}, {"blocksPointer", false}},
                 {0.5, 0.5, 0, 40, 150, 150})})),
      "Media");
  for (const char* media : {"Image", "Video"}) {
    Json& o = named(named(game["children"], "Media")["children"], media);
    for (Json& c : o["components"])
      if (c.contains("offset")) c["offset"] = {0.0, 40.0};
  }

  // The card: "Time's up!", the message, the result, the missed list, then the two buttons.
  Json& over = named(canvas["children"], "Over");
  place(named(over["children"], "Card"), {0.5, 0.5, 0, 0, 640, 600});
  putChild(
      over,
      object("Time Up",
             Json::array({text("Time's up!", 32, design::kOcean, {0.5, 0.5, 0, 262, 600, 44})})),
      "Card");
  named(over["children"], "Time Up")["active"] = false;
  place(named(over["children"], "Message"), {0.5, 0.5, 0, 204, 600, 70});
  place(named(over["children"], "Result"), {0.5, 0.5, 0, 145, 600, 40});
  putChild(
      over,
      object("Missed", Json::array({text("", 24, design::kInk, {0.5, 0.5, 0, -10, 600, 250})})),
      "Result");
  place(named(over["children"], "Retry"), {0.5, 0.5, -150, -225, 280, 90});
  putChild(over, button("Try again", "Try again", {0.5, 0.5, 150, -225, 280, 90},
                        {design::Kind::Primary, "sprites/icons/play.png"},
                        Json::array({call("Quiz", "TryAgain", "tryAgain")})));
  return scene;
}

}  // namespace scenes
