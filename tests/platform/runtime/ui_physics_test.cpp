// Buttons with designer-bound and code-added handlers, pointer clicks, moving bodies and
// trigger entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_bodies.h"
#include "platform/runtime/builtin_registration.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa {
namespace {

// Runs small scenes in a test runtime and checks what reaches game code from clicks, calls by name
// and trigger entries, and how bodies move. Target is the probe: its methods append text to the
// vector behind calls, which the fixture points at its own calls_ for the length of a test. Tests
// load scene text, queue input or change state, run frames, then compare calls_, so the order and
// the number of calls both count.
std::vector<std::string>* calls = nullptr;

class Target : public Component {
 public:
  void hit() { calls->push_back("hit"); }
  void hitWith(int n) { calls->push_back("hit " + std::to_string(n)); }
  void onTriggerEnter(GameObject& other) override { calls->push_back("enter " + other.tag()); }
};

const Registry& registry() {
  // Built on first use and not deleted, so the reference stays valid for each game that holds it.
  // The names passed to method() are what onClick data and callMethod look up; onTriggerEnter
  // needs no entry, being a virtual override.
  static const Registry* r = [] {
    auto* reg = new Registry;
    registerBuiltinComponents(*reg);
    reg->add<Target>("Target").method("hit", &Target::hit).method("hitWith", &Target::hitWith);
    return reg;
  }();
  return *r;
}

class UiPhysics : public ::testing::Test {
 protected:
  UiPhysics() : game_({}, &registry()) { calls = &calls_; }
  ~UiPhysics() override { calls = nullptr; }
  Runtime& rt() { return game_.runtime(); }
  // The path must exist, as the result is dereferenced directly. Inactive objects are found too,
  // so a test can switch one back on.
  GameObject& obj(const std::string& path) { return *rt().world().findByPath(path); }
  std::vector<std::string> calls_;
  test::TestGame game_;
};

const char* kMenu = R"({"objects": [
  {"name": "Logic", "components": [{"type": "Target"}]},
  {"name": "Canvas", "components": [{"type": "Image", "size": [1280, 720]}], "children": [
    {"name": "Play", "components": [{"type": "Button", "offset": [0, 100], "size": [200, 60],
      "onClick": [{"target": "Logic", "component": "Target", "method": "hitWith", "argument": 4},
                  {"target": "Logic", "component": "Target", "method": "hit"}]}]},
    {"name": "Off", "components": [{"type": "Button", "interactable": false, "offset": [0, -100],
      "onClick": [{"target": "Logic", "component": "Target", "method": "hit"}]}]}
  ]}
]})";

TEST_F(UiPhysics, ClickCallsBoundMethodsThenCodeHandlersAndDisabledButtonsIgnoreIt) {
  game_.addSceneText("menu", kMenu);
  ASSERT_TRUE(rt().loadSceneNow("menu"));
  auto* play = obj("Canvas/Play").getComponent<Button>();
  play->addListener([] { calls->push_back("closure"); });
  rt().queueClick(play->objectRef());
  // Off is bound to hit, so if the disabled button took the click, a second "hit" would show up in
  // calls_.
  rt().queueClick(obj("Canvas/Off").ref());
  rt().frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"hit 4", "hit", "closure"}));
  // Play's own state is unchanged; an inactive parent is enough to make click() return false.
  obj("Canvas").setActive(false);
  EXPECT_FALSE(play->click());
}

TEST_F(UiPhysics, PressAndReleaseOnTheSameButtonIsAClick) {
  game_.addSceneText("menu", kMenu);
  ASSERT_TRUE(rt().loadSceneNow("menu"));
  const ScreenRect r = obj("Canvas/Play").getComponent<Button>()->screenRect();
  // Without an offset the centre would be (640, 360) on the 1280 by 720 canvas. The offset makes
  // it (640, 460), and taking off half of 200 by 60 gives (540, 430).
  EXPECT_EQ(r.min, (Vec2{540, 430}));
  // Pressed on the button, released beside it: nothing.
  rt().input().pointerDown({640, 460});
  // The press gets its own frame while the pointer is still on the button.
  rt().frame();
  rt().input().pointerMove({100, 100});
  rt().input().pointerUp();
  rt().frame();
  EXPECT_TRUE(calls_.empty());
  rt().input().pointerDown({640, 460});
  rt().frame();
  rt().input().pointerUp();
  rt().frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"hit 4", "hit"}));
}

// Two buttons over the same spot: the later one is on top while it is live; hiding,
// disabling or destroying it lets the press through to the one below, and a button made by a
// template copy takes part like one from the scene.
TEST_F(UiPhysics, PressGoesToTheTopmostLiveButton) {
  game_.addSceneText("stack", R"({"objects": [
    {"name": "Logic", "components": [{"type": "Target"}]},
    {"name": "Low", "components": [{"type": "Button",
      "onClick": [{"target": "Logic", "component": "Target", "method": "hitWith", "argument": 1}]}]},
    {"name": "High", "components": [{"type": "Button",
      "onClick": [{"target": "Logic", "component": "Target", "method": "hitWith", "argument": 2}]}]}
  ]})");
  ASSERT_TRUE(rt().loadSceneNow("stack"));
  auto clickCentre = [&] {
    // Cleared first and returned as a copy, so a result holds the calls of one click.
    calls_.clear();
    rt().input().pointerDown({640, 360});
    rt().frame();
    rt().input().pointerUp();
    rt().frame();
    return calls_;
  };
  using Calls = std::vector<std::string>;
  // Low passes 1 and High passes 2, so the number shows which button took the press.
  EXPECT_EQ(clickCentre(), Calls{"hit 2"});
  obj("High").setActive(false);
  EXPECT_EQ(clickCentre(), Calls{"hit 1"});
  obj("High").setActive(true);
  obj("High").getComponent<Button>()->setEnabled(false);
  EXPECT_EQ(clickCentre(), Calls{"hit 1"});
  obj("High").getComponent<Button>()->setEnabled(true);
  EXPECT_EQ(clickCentre(), Calls{"hit 2"});
  rt().world().destroy(obj("High").ref());
  EXPECT_EQ(clickCentre(), Calls{"hit 1"});
  // Not interactable: looked through, not swallowing the press.
  GameObject& top = rt().world().createObject("Top");
  auto& b =
      static_cast<Button&>(rt().world().addComponent(top, std::make_unique<Button>(), "Button"));
  // Top is the newest button and has no bound calls. If it took the press, the list would come
  // back empty instead of holding "hit 1".
  b.interactable = false;
  rt().world().createPending(top);
  EXPECT_EQ(clickCentre(), Calls{"hit 1"});
}

TEST_F(UiPhysics, BoundCallsAreCheckedWhenTheSceneLoads) {
  struct Case {
    const char* call;
    const char* error;
  };
  // Logic has a Target but no Button, so the fourth case names a component that the object lacks.
  for (Case c :
       {Case{R"({"target": "Logic", "component": "Target", "method": "Reposition"})",
             "Target has no method \"Reposition\""},
        Case{R"({"target": "Logic", "component": "Target", "method": "hitWith"})",
             "needs an integer \"argument\""},
        Case{R"({"target": "Logic", "component": "Target", "method": "hit", "argument": 1})",
             "takes no argument"},
        Case{R"({"target": "Logic", "component": "Button", "method": "hit"})",
             "has no component Button"},
        Case{R"({"target": "Nowhere", "component": "Target", "method": "hit"})",
             "dangling reference"}}) {
    SCOPED_TRACE(c.call);
    // A new game per case, so the last log line comes from this load.
    test::TestGame game({}, &registry());
    game.addSceneText("bad", std::string(R"({"objects": [
      {"name": "Logic", "components": [{"type": "Target"}]},
      {"name": "B", "components": [{"type": "Button", "onClick": [)") +
                                 c.call + "]}]}]}");
    EXPECT_FALSE(game.runtime().loadSceneNow("bad"));
    EXPECT_THAT(
        game.runtime().log().lines().back().text,
        ::testing::AllOf(::testing::HasSubstr("object \"B\""),
                         ::testing::HasSubstr("field \"onClick\""), ::testing::HasSubstr(c.error)));
  }
}

TEST_F(UiPhysics, MethodsCanBeCalledByNameFromData) {
  game_.addSceneText("s",
                     R"({"objects": [{"name": "Logic", "components": [{"type": "Target"}]}]})");
  ASSERT_TRUE(rt().loadSceneNow("s"));
  auto* t = obj("Logic").getComponent<Target>();
  EXPECT_TRUE(t->callMethod("hit"));
  // An unknown name gives false and a log line, and adds nothing to calls_.
  EXPECT_FALSE(t->callMethod("nothing"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"hit"}));
  EXPECT_THAT(rt().log().lines().back().text, ::testing::HasSubstr("no method \"nothing\""));
}

TEST_F(UiPhysics, BodiesMoveByTheirVelocityEachStep) {
  game_.addSceneText("s", R"({"objects": [{"name": "Strip", "position": [1, 2, 3],
    "components": [{"type": "Rigidbody2D", "velocity": [-0.3, 0.6]}]}]})");
  ASSERT_TRUE(rt().loadSceneNow("s"));
  for (int i = 0; i < 60; ++i) rt().frame();  // one second
  const Vec3 p = obj("Strip").position();
  // One second at (-0.3, 0.6) takes (1, 2) to (0.7, 2.6); the tolerance allows for rounding over
  // 60 steps.
  EXPECT_NEAR(p.x, 0.7f, 1e-4);
  EXPECT_NEAR(p.y, 2.6f, 1e-4);
  EXPECT_EQ(p.z, 3);
}

TEST_F(UiPhysics, TriggerDeliversOneEntryPerEntryWithTheEnteringTag) {
  game_.addSceneText("s", R"({"objects": [
    {"name": "Goal", "components": [{"type": "BoxCollider3D", "isTrigger": true, "size": [2, 2, 2]},
                                    {"type": "Target"}]},
    {"name": "Hero", "tag": "Player", "position": [-5, 0, 0],
     "components": [{"type": "BoxCollider3D"}, {"type": "Rigidbody2D", "velocity": [60, 0]}]}
  ]})");
  ASSERT_TRUE(rt().loadSceneNow("s"));
  // 1 unit per frame: the hero overlaps the goal for a few frames, then leaves.
  for (int i = 0; i < 12; ++i) rt().frame();
  // Goal spans -1 to 1 on x and Hero goes from -5 to about 7, so the overlap lasts several frames
  // yet gives one call. The Target on Goal records the tag of the object that came in.
  EXPECT_EQ(calls_, (std::vector<std::string>{"enter Player"}));
  auto* body = obj("Hero").getComponent<Rigidbody2D>();
  // Sends Hero back through the goal. It had left, so this counts as a new entry and adds a second
  // call.
  body->velocity = {-60, 0};
  for (int i = 0; i < 12; ++i) rt().frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"enter Player", "enter Player"}));
}

}  // namespace
}  // namespace pa
