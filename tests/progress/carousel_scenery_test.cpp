// The level-select carousel (Swip_Level), the drifting scenery strip (Repeated) and the button
// that keeps its start position (Buttonreset).
#include <gtest/gtest.h>

#include "platform/physics/physics_bodies.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "progress/buttonreset.h"
#include "progress/swip_level.h"
#include "test_support.h"

namespace pa::progress {
namespace {

using nlohmann::json;

// A carousel of pages at the given x/y scales (z scale 1), driven by "Bar".
json carousel(const std::vector<float>& scales) {
  json pages = json::array();
  for (std::size_t i = 0; i < scales.size(); ++i)
    pages.push_back({{"name", "P" + std::to_string(i)}, {"scale", {scales[i], scales[i], 1}}});
  return {{"objects",
           {{{"name", "Bar"}, {"components", {{{"type", "Scrollbar"}}}}},
            {{"name", "Pages"},
             {"components", {{{"type", "Swip_Level"}, {"scrollbar", "Bar"}}}},
             {"children", pages}}}}};
}

class Carousel : public ::testing::Test {
 protected:
  void load(const std::vector<float>& scales) {
    game_.addScene("Levels", carousel(scales));
    ASSERT_TRUE(rt().loadSceneNow("Levels"));
  }
  Runtime& rt() { return game_.runtime(); }
  Scrollbar& bar() { return *rt().world().findByPath("Bar")->getComponent<Scrollbar>(); }
  std::vector<Vec3> scales() {
    std::vector<Vec3> out;
    for (ObjectRef c : rt().world().findByPath("Pages")->children())
      out.push_back(rt().world().resolve(c)->localScale());
    return out;
  }
  // One frame with the pointer held while the scroll bar stands at `value`.
  void holdAt(float value) {
    bar().setValue(value);
    rt().input().pointerDown({10, 10});
    rt().frame();
  }
  test::TestGame game_;
};

void expectScales(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(actual[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(actual[i].y, expected[i].y);
    EXPECT_FLOAT_EQ(actual[i].z, expected[i].z);
  }
}

TEST(CarouselScales, PagesMoveTowardFullSizeTheCentredOneMoreSlowly) {
  struct Case {
    const char* name;
    std::vector<float> start;
    std::optional<float> held;  // the scroll-bar value while held; none: never touched
    std::vector<Vec3> after;
  };
  const Case cases[] = {
      // Untouched, the recorded value is 0, which centres page 0.
      {"untouched",
       {0.5f, 0.5f, 0.5f},
       std::nullopt,
       {{0.55f, 0.55f, 0}, {0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}}},
      {"last page",
       {0.5f, 0.5f, 0.5f},
       1.0f,
       {{0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, {0.55f, 0.55f, 0}}},
      {"shrinking", {2, 2, 2}, 0.6f, {{1.8f, 1.8f, 0}, {1.9f, 1.9f, 0}, {1.8f, 1.8f, 0}}},
      // Half-way between two pages centres neither: nothing changes, not even z.
      {"two pages, half-way", {0.5f, 0.5f}, 0.5f, {{0.5f, 0.5f, 1}, {0.5f, 0.5f, 1}}},
      {"two pages", {0.5f, 0.5f}, 0.49f, {{0.55f, 0.55f, 0}, {0.6f, 0.6f, 0}}},
      // One page: the gap is 1 / 0 and the page position not a number, so it is never centred.
      {"one page", {0.5f}, 0.0f, {{0.5f, 0.5f, 1}}},
      {"no pages", {}, 0.3f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestGame game;
    game.addScene("Levels", carousel(c.start));
    Runtime& rt = game.runtime();
    ASSERT_TRUE(rt.loadSceneNow("Levels"));
    if (c.held) {
      rt.world().findByPath("Bar")->getComponent<Scrollbar>()->setValue(*c.held);
      rt.input().pointerDown({10, 10});
    }
    rt.frame();
    std::vector<Vec3> after;
    for (ObjectRef p : rt.world().findByPath("Pages")->children())
      after.push_back(rt.world().resolve(p)->localScale());
    expectScales(after, c.after);
  }
}

TEST_F(Carousel, AfterReleaseTheBarEasesToThePageCentredAtRelease) {
  load({1, 1, 1});
  holdAt(0.4f);  // page 1 (at 0.5) is centred
  rt().input().pointerUp();
  rt().frame();
  EXPECT_FLOAT_EQ(bar().value, 0.4f + (0.5f - 0.4f) * kSnapRate);
  // The bar moving under a released pointer does not change which page is centred.
  bar().setValue(0.95f);
  rt().frame();
  EXPECT_FLOAT_EQ(bar().value, 0.95f + (0.5f - 0.95f) * kSnapRate);
  for (int i = 0; i < 120; ++i) rt().frame();
  EXPECT_NEAR(bar().value, 0.5f, 1e-4f);
}

TEST_F(Carousel, PageCountIsReadAgainEveryFrame) {
  load({0.5f, 0.5f, 0.5f});
  holdAt(0.5f);  // three pages: page 1 centred
  expectScales(scales(), {{0.6f, 0.6f, 0}, {0.55f, 0.55f, 0}, {0.6f, 0.6f, 0}});
  rt().world().destroy(rt().world().findByPath("Pages/P2")->ref());
  holdAt(0.5f);  // two pages: 0.5 is half-way, nothing changes
  expectScales(scales(), {{0.6f, 0.6f, 0}, {0.55f, 0.55f, 0}});
}

// A strip whose collider is 4 wide and 2 high, at (1, 2, 3).
const char* kStrip = R"({"objects": [{"name": "Strip", "position": [1, 2, 3], "scale": [3, 3, 1],
  "components": [{"type": "BoxCollider2D", "size": [4, 2]}, {"type": "Rigidbody2D"},
                 {"type": "Repeated"}]}]})";

TEST(Scenery, StripDriftsLeftAndRepositionsByItsColliderHeight) {
  test::TestGame game;
  game.addSceneText("s", kStrip);
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  GameObject& strip = *rt.world().findByPath("Strip");
  for (int i = 0; i < 60; ++i) rt.frame();  // one second
  EXPECT_EQ(strip.getComponent<Rigidbody2D>()->velocity, (Vec2{-0.3f, 0}));
  const Vec3 p = strip.position();
  EXPECT_NEAR(p.x, 0.7f, 1e-4f);
  ASSERT_TRUE(strip.componentByClass("Repeated")->callMethod("Reposition"));
  // The step is the collider's stored height, 2, unscaled; y stays and z becomes 0.
  EXPECT_EQ(strip.position(), (Vec3{p.x + 2, p.y, 0}));
}

TEST(Scenery, StripWithoutColliderOrBodyStaysPut) {
  test::TestGame game;
  game.addSceneText("s", R"({"objects": [{"name": "Strip", "position": [1, 2, 3],
    "components": [{"type": "Repeated"}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  rt.frame();
  GameObject& strip = *rt.world().findByPath("Strip");
  ASSERT_TRUE(strip.componentByClass("Repeated")->callMethod("Reposition"));
  EXPECT_EQ(strip.position(), (Vec3{1, 2, 0}));
}

TEST(Scenery, ButtonresetKeepsTheWorldPositionAtCreation) {
  test::TestGame game;
  game.addSceneText("s", R"({"objects": [{"name": "Panel", "position": [10, 0, 0], "children": [
    {"name": "Button", "position": [1, 2, 0], "components": [{"type": "Buttonreset"}]},
    {"name": "Hidden", "active": false, "position": [0, 5, 0],
     "components": [{"type": "Buttonreset"}]}]}]})");
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("s"));
  GameObject& button = *rt.world().findByPath("Panel/Button");
  button.setPosition({0, 0, 0});
  rt.frame();
  EXPECT_EQ(button.getComponent<Buttonreset>()->startPosition, (Vec3{11, 2, 0}));
  // An object shown later is created then, where it is then.
  rt.world().findByPath("Panel")->setPosition({-10, 0, 0});
  GameObject& hidden = *rt.world().findByPath("Panel/Hidden");
  hidden.setActive(true);
  EXPECT_EQ(hidden.getComponent<Buttonreset>()->startPosition, (Vec3{-10, 5, 0}));
}

}  // namespace
}  // namespace pa::progress
