// Every scene the players see follows the design table (tools/scenes/design.h): each button
// with a plate is rounded and shadowed, every label is in one of the palette's text colours,
// and every completion panel bursts into confetti. Read from the content folder as the tools
// wrote it, so a scene edited by hand past the tools shows up here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "design.h"

namespace {

using nlohmann::json;
const std::filesystem::path kContent = PA_SOURCE_DIR "/content";

json read(const std::filesystem::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  return json::parse(in);
}

bool sameColour(const json& c, design::Rgba want) {
  auto near = [](double a, double b) { return std::abs(a - b) < 1e-3; };
  return c.size() >= 3 && near(c[0], want.r) && near(c[1], want.g) && near(c[2], want.b);
}

const json* component(const json& o, const std::string& type) {
  if (!o.contains("components")) return nullptr;
  for (const json& c : o["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

struct Findings {
  std::vector<std::string> flatButtons, offPaletteText;
  int buttons = 0, labels = 0, panels = 0, burstingPanels = 0;
};

void visit(const json& o, const std::string& where, Findings& f) {
  const std::string path = where + "/" + o.value("name", "?");
  if (component(o, "Button") && component(o, "Image")) {
    ++f.buttons;
    if (!component(o, "PanelStyle")) f.flatButtons.push_back(path);
  }
  if (const json* t = component(o, "Text")) {
    ++f.labels;
    const json& c = (*t)["color"];
    bool ok = false;
    for (design::Rgba p : {design::kInk, design::kInkSoft, design::kWhite, design::kOcean})
      ok |= sameColour(c, p);
    if (!ok) f.offPaletteText.push_back(path + " " + c.dump());
  }
  const std::string name = o.value("name", "");
  if ((name == "Complete" || name == "Complete1") && component(o, "Image")) {
    ++f.panels;
    for (const json& c : o.value("children", json::array()))
      if (component(c, "Confetti")) ++f.burstingPanels;
  }
  for (const json& c : o.value("children", json::array())) visit(c, path, f);
}

TEST(SceneDesign, EveryPlayersSceneFollowsTheDesignTable) {
  std::set<std::string> samples;
  const json sampleList = read(kContent / "scenes/samples.json");
  for (const json& s : sampleList["scenes"]) samples.insert(s["file"]);
  Findings f;
  int scenes = 0;
  const json buildList = read(kContent / "build_list.json");
  for (const json& entry : buildList["scenes"]) {
    if (samples.count(entry["file"])) continue;  // the driver's and the tests' own scenes
    ++scenes;
    const json scene = read(kContent / entry["file"].get<std::string>());
    for (const json& o : scene["objects"]) visit(o, entry["name"], f);
  }
  for (const char* file : {"quiz/templates/category_button.json", "templates/menu_globe.json"}) {
    const json tmpl = read(kContent / file);
    for (const json& o : tmpl["objects"]) visit(o, file, f);
  }

  EXPECT_EQ(scenes, 105);
  EXPECT_GT(f.buttons, 250);
  EXPECT_GT(f.labels, 300);
  EXPECT_TRUE(f.flatButtons.empty())
      << f.flatButtons.size() << " flat buttons, the first " << f.flatButtons.front();
  EXPECT_TRUE(f.offPaletteText.empty()) << f.offPaletteText.size() << " labels off the palette, "
                                        << "the first " << f.offPaletteText.front();
  EXPECT_EQ(f.burstingPanels, f.panels) << "every completion panel throws confetti";
  EXPECT_GT(f.panels, 100);
}

}  // namespace
