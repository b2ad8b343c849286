// The order in which a frame draws: world renderers by draw order (inherited from the nearest
// draw group), ties by what came to the top last, then the user interface in hierarchy order.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

using nlohmann::json;

json shape() {
  return {{"type", "ShapeRenderer"}};
}
json object(const std::string& name, std::initializer_list<json> components,
            std::initializer_list<json> children = {}) {
  json o{{"name", name}, {"components", json::array()}, {"children", json::array()}};
  for (const json& c : components) o["components"].push_back(c);
  for (const json& c : children) o["children"].push_back(c);
  return o;
}

TEST(DrawList, WorldByDrawOrderThenHierarchyAndUiInHierarchyOrder) {
  test::TestGame game;
  json hidden = object("Hidden", {shape()});
  hidden["active"] = false;
  game.addScene("s", {{"objects",
                       {object("High", {{{"type", "DrawGroup"}, {"drawOrder", 2}}, shape()}),
                        object("Plain", {shape()}),
                        object("Low", {{{"type", "DrawGroup"}, {"drawOrder", -1}}},
                               {object("Inherits", {shape()}), hidden}),
                        object("Plain too", {shape()}),
                        object("Panel", {{{"type", "Image"}}, {{"type", "VideoPlayer"}}},
                               {object("Label", {{{"type", "Text"}}})}),
                        object("Lone player", {{{"type", "VideoPlayer"}}}),
                        object("Bar", {{{"type", "Scrollbar"}}})}}});
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  const DrawLists lists = collectDrawLists(rt.world());
  std::vector<std::string> world, ui;
  for (const auto& item : lists.world)
    world.push_back(item.renderer->object().name() + "@" + std::to_string(item.drawOrder));
  for (const Component* c : lists.ui) ui.push_back(c->object().name() + ":" + c->className());
  EXPECT_EQ(world, (std::vector<std::string>{"Inherits@-1", "Plain@0", "Plain too@0", "High@2"}));
  // A video player shows on its object's UI element; one without any draws nothing.
  EXPECT_EQ(ui, (std::vector<std::string>{"Panel:Image", "Panel:VideoPlayer", "Label:Text",
                                          "Bar:Scrollbar"}));

  // A disabled renderer and a raised draw group take effect at once.
  rt.world().findByPath("Plain")->getComponent<Component>()->setEnabled(false);
  rt.world().findByPath("Low")->getComponent<DrawGroup>()->setDrawOrder(5);
  world.clear();
  for (const auto& item : collectDrawLists(rt.world()).world)
    world.push_back(item.renderer->object().name());
  EXPECT_EQ(world, (std::vector<std::string>{"Plain too", "High", "Inherits"}));
}

TEST(DrawList, AmongEqualOrdersWhatCameToTheTopLastIsDrawnLast) {
  test::TestGame game;
  game.addScene("s", {{"objects",
                       {object("A", {{{"type", "DrawGroup"}, {"drawOrder", 1}}, shape()}),
                        object("B", {{{"type", "DrawGroup"}, {"drawOrder", 1}}, shape()},
                               {object("B child", {shape()})}),
                        object("C", {{{"type", "DrawGroup"}, {"drawOrder", 1}}, shape()})}}});
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& item : collectDrawLists(rt.world()).world)
      out.push_back(item.renderer->object().name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "B child", "C"}));
  rt.world().findByPath("B")->setPosition({1, 0, 0});  // moved: with its children, on top
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "B", "B child"}));
  // A draw group whose draw order is set raises its object, even when set back.
  rt.world().findByPath("A")->getComponent<DrawGroup>()->setDrawOrder(2);
  rt.world().findByPath("A")->getComponent<DrawGroup>()->setDrawOrder(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"C", "B", "B child", "A"}));
}

}  // namespace
}  // namespace pa
