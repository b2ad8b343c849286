// Scene objects: references with generations, destruction, transforms, activation, kept
// objects and the frame order switch.
#include <gtest/gtest.h>

#include "platform/runtime/builtin_registration.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

// Records its entry points into a shared journal.
struct Journal {
  // Oldest first. Tests clear it to drop the entries of their setup before the calls they look at.
  std::vector<std::string> entries;
};
// Recorder's entry points use this without a null check, so it must point at a live Journal before
// any of them runs. WorldTest sets it for each test, and the FrameOrder test sets it by hand.
Journal* journal = nullptr;

class Recorder : public Component {
 public:
  std::string label = "?";
  void onCreate() override { journal->entries.push_back("create " + label); }
  void onStart() override { journal->entries.push_back("start " + label); }
  void onFrame() override { journal->entries.push_back("frame " + label); }
  void onDestroy() override { journal->entries.push_back("destroy " + label); }
};

class SelfDestroyer : public Component {
 public:
  void onFrame() override {
    runtime().world().destroy(objectRef());
    // Runs after destroy on purpose: the object's memory must stay valid until the frame is over,
    // even though the object already counts as destroyed.
    object().setName("still safe to touch until the frame ends");
  }
};

const Registry& testRegistry() {
  // Built once on first use and never deleted, so the registry outlives every game that was given
  // a pointer to it.
  static const Registry* r = [] {
    auto* reg = new Registry;
    registerBuiltinComponents(*reg);
    reg->add<Recorder>("Recorder").field("label", &Recorder::label);
    reg->add<SelfDestroyer>("SelfDestroyer");
    return reg;
  }();
  return *r;
}

class WorldTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the game already exists when journal is set.
  WorldTest() : game_({}, &testRegistry()) { journal = &journal_; }
  ~WorldTest() override { journal = nullptr; }
  Runtime& rt() { return game_.runtime(); }
  World& world() { return rt().world(); }
  // The label is set after the component is added but before the test calls createPending, which
  // is why the "create" entries already carry it.
  Recorder& recorder(GameObject& o, std::string label) {
    auto& c = world().addComponent(o, std::make_unique<Recorder>(), "Recorder");
    static_cast<Recorder&>(c).label = std::move(label);
    return static_cast<Recorder&>(c);
  }

  Journal journal_;
  test::TestGame game_;
};

TEST_F(WorldTest, ReferenceToDestroyedObjectIsAbsentEvenAfterItsSlotIsReused) {
  ObjectRef null;
  ASSERT_FALSE(null);
  ASSERT_EQ(world().resolve(null), nullptr);

  const ObjectRef a = world().createObject("a").ref();
  world().destroy(a);
  EXPECT_FALSE(world().alive(a));
  // Frees the destroyed object's slot, so that the next createObject can take it. Index equality
  // below proves the reuse; only the generation then tells the two references apart.
  world().collectGarbage();
  const ObjectRef b = world().createObject("b").ref();
  EXPECT_EQ(b.index, a.index);     // the slot came back ...
  EXPECT_FALSE(world().alive(a));  // ... but not the old reference
  EXPECT_TRUE(world().alive(b));
  world().destroy(a);  // destroying a dead reference is harmless
  EXPECT_TRUE(world().alive(b));
}

TEST_F(WorldTest, DestroyTakesChildrenAndTellsTheirComponents) {
  GameObject& parent = world().createObject("parent");
  GameObject& child = world().createObject("child", parent.ref());
  recorder(parent, "p");
  recorder(child, "c");
  // Called on the parent alone, yet it creates the child's components too. Creation goes from
  // parent to child, destruction from child to parent.
  world().createPending(parent);
  const ObjectRef childRef = child.ref();
  world().destroy(parent.ref());
  EXPECT_FALSE(world().alive(childRef));
  EXPECT_EQ(journal_.entries,
            (std::vector<std::string>{"create p", "create c", "destroy c", "destroy p"}));
  // A typed reference is the object's reference plus a component slot, so it dies with the object.
  const Ref<Recorder> typed{childRef, 0};
  EXPECT_EQ(world().resolve(typed), nullptr);
}

TEST_F(WorldTest, ComponentMayDestroyItsOwnObjectInItsFrame) {
  GameObject& o = world().createObject("doomed");
  world().addComponent(o, std::make_unique<SelfDestroyer>(), "SelfDestroyer");
  const ObjectRef ref = o.ref();
  world().createPending(o);
  rt().frame();
  // The first frame runs the destroying onFrame; this one shows that the frame loop carries on
  // without the object.
  rt().frame();
  EXPECT_FALSE(world().alive(ref));
}

TEST_F(WorldTest, WorldTransformComposesTheParentChain) {
  GameObject& parent = world().createObject("parent");
  parent.setLocalPosition({1, 2, 0});
  parent.setLocalRotation(Quat::fromEulerDegrees({0, 0, 90}));
  parent.setLocalScale({2, 2, 1});
  GameObject& child = world().createObject("child", parent.ref());
  child.setLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0) is doubled to (2, 0), turned 90 degrees to (0, 2)
  // and moved by (1, 2) to (1, 4).
  const Vec3 p = child.position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // Sets a world position, so the parent's transform has to be undone. The offset (-4, 3) turns
  // back to (3, 4) and halves to a local position of (1.5, 2).
  child.setPosition({-3, 5, 0});
  EXPECT_NEAR(child.position().x, -3, 1e-5);
  EXPECT_NEAR(child.position().y, 5, 1e-5);
  EXPECT_NEAR(child.rotation().zAngleRadians(), 3.14159265f / 2, 1e-5);
  // Re-parenting keeps the world position.
  world().setParent(child, {});
  EXPECT_NEAR(child.position().x, -3, 1e-5);
  // Without a parent, local and world position are the same, so the local value had to change from
  // 2 to 5.
  EXPECT_NEAR(child.localPosition().y, 5, 1e-5);
}

TEST_F(WorldTest, HiddenObjectCreatesItsComponentsWhenFirstShownAndStartsBeforeItsFrame) {
  GameObject& panel = world().createObject("panel");
  panel.setActive(false);
  GameObject& button = world().createObject("button", panel.ref());
  recorder(button, "b");
  // The panel is hidden, so this creates nothing: the journal is still empty after a whole frame.
  world().createPending(panel);
  rt().frame();
  EXPECT_TRUE(journal_.entries.empty());
  EXPECT_FALSE(button.activeInHierarchy());
  // onCreate runs inside this call, while onStart waits for the next frame.
  panel.setActive(true);
  EXPECT_EQ(journal_.entries, (std::vector<std::string>{"create b"}));
  panel.setActive(true);  // showing a shown object changes nothing
  rt().frame();
  EXPECT_EQ(journal_.entries, (std::vector<std::string>{"create b", "start b", "frame b"}));
}

TEST_F(WorldTest, KeptObjectSurvivesSceneLoadsAndTheRestGoes) {
  game_.addSceneText("one", R"({"objects": [{"name": "a"}, {"name": "b"}]})");
  game_.addSceneText("two", R"({"objects": [{"name": "c"}]})");
  ASSERT_TRUE(rt().loadSceneNow("one"));
  GameObject* a = world().findByPath("a");
  // References are held across the load rather than pointers, because a reference can still be
  // asked about once its object is gone.
  const ObjectRef aRef = a->ref(), bRef = world().findByPath("b")->ref();
  world().keepAcrossLoads(aRef);
  rt().loadScene("two");
  rt().frame();
  EXPECT_TRUE(world().alive(aRef));
  EXPECT_FALSE(world().alive(bRef));
  EXPECT_NE(world().findByPath("c"), nullptr);
  EXPECT_EQ(rt().activeSceneName(), "two");
  // Scene "two" was added second, and build indices count from 0.
  EXPECT_EQ(rt().activeSceneBuildIndex(), 1);
}

TEST_F(WorldTest, ComponentIsFoundOnTheObjectOrAmongItsDescendants) {
  GameObject& root = world().createObject("root");
  GameObject& mid = world().createObject("mid", root.ref());
  GameObject& leaf = world().createObject("leaf", mid.ref());
  world().addComponent(leaf, std::make_unique<DrawGroup>(), "DrawGroup");
  // getComponent looks at the object alone; getComponentInChildren goes down, here through two
  // levels.
  EXPECT_EQ(root.getComponent<DrawGroup>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<DrawGroup>(), leaf.getComponent<DrawGroup>());
  EXPECT_EQ(world().findByPath("root/mid/leaf"), &leaf);
  EXPECT_EQ(leaf.path(), "root/mid/leaf");
}

// Which components a frame runs follows every change of state: enabling, hiding an
// ancestor, moving under a hidden or a shown parent, destroying; one enabled only later starts
// then, before its first frame.
TEST_F(WorldTest, FrameRunsTheLiveComponentsAsTheirStateChanges) {
  GameObject& shown = world().createObject("shown");
  GameObject& hidden = world().createObject("hidden");
  hidden.setActive(false);
  GameObject& a = world().createObject("a", shown.ref());
  GameObject& b = world().createObject("b");
  Recorder& ra = recorder(a, "a");
  Recorder& rb = recorder(b, "b");
  // Disabled before its first frame, so its start is still owed when it is enabled below.
  rb.setEnabled(false);
  world().createPending(shown);
  world().createPending(b);
  // Takes care of a's start, so the next frame holds only "frame a".
  rt().frame();
  // Clearing first drops whatever was recorded between frames, such as the "destroy b" entry
  // below, and leaves only what the frame itself ran.
  auto frame = [&] {
    journal_.entries.clear();
    rt().frame();
    return journal_.entries;
  };
  using Entries = std::vector<std::string>;
  EXPECT_EQ(frame(), Entries{"frame a"});
  rb.setEnabled(true);
  // All due starts come before the first onFrame, so "start b" precedes "frame a" although a was
  // added earlier.
  EXPECT_EQ(frame(), (Entries{"start b", "frame a", "frame b"}));
  ra.setEnabled(false);
  EXPECT_EQ(frame(), Entries{"frame b"});
  ra.setEnabled(true);
  // Now a is enabled itself but has a hidden parent, and both conditions must hold for it to run.
  shown.setActive(false);
  EXPECT_FALSE(a.activeInHierarchy());
  EXPECT_EQ(frame(), Entries{"frame b"});
  world().setParent(a, hidden.ref());
  // Showing the old parent must not bring a back, because it now hangs under "hidden".
  shown.setActive(true);
  EXPECT_FALSE(a.activeInHierarchy());
  EXPECT_EQ(frame(), Entries{"frame b"});
  world().setParent(a, shown.ref());
  EXPECT_TRUE(a.activeInHierarchy());
  // Back in the frame, a keeps its place ahead of b, which was added later, and is not started a
  // second time.
  EXPECT_EQ(frame(), (Entries{"frame a", "frame b"}));
  world().destroy(b.ref());
  EXPECT_EQ(frame(), Entries{"frame a"});
  // Disabled and enabled again within one frame's gap: it runs once, not twice.
  ra.setEnabled(false);
  ra.setEnabled(true);
  EXPECT_EQ(frame(), Entries{"frame a"});
}

// Components start in creation order, whatever order they were created in.
TEST_F(WorldTest, ComponentsStartInTheOrderTheyWereAdded) {
  GameObject& first = world().createObject("first");
  GameObject& second = world().createObject("second");
  recorder(first, "1");
  recorder(second, "2");
  // Created in reverse on purpose; the starts must still follow the order of the recorder calls.
  world().createPending(second);
  world().createPending(first);
  journal_.entries.clear();
  rt().frame();
  EXPECT_EQ(journal_.entries,
            (std::vector<std::string>{"start 1", "start 2", "frame 1", "frame 2"}));
}

// World values are kept between moves; moving any ancestor, or a new parent, renews them.
TEST_F(WorldTest, WorldTransformFollowsEveryAncestorMove) {
  GameObject& root = world().createObject("root");
  GameObject& mid = world().createObject("mid", root.ref());
  GameObject& leaf = world().createObject("leaf", mid.ref());
  leaf.setLocalPosition({1, 0, 0});
  // Reading the position before each move gives the world a kept value, which would show up as a
  // stale result if the move failed to renew it.
  EXPECT_NEAR(leaf.position().x, 1, 1e-6);
  root.setLocalPosition({0, 5, 0});
  EXPECT_NEAR(leaf.position().y, 5, 1e-6);
  mid.setLocalScale({3, 3, 1});
  EXPECT_NEAR(leaf.position().x, 3, 1e-6);
  EXPECT_NEAR(leaf.lossyScale().x, 3, 1e-6);
  root.setLocalRotation(Quat::fromEulerDegrees({0, 0, 90}));
  EXPECT_NEAR(leaf.position().x, 0, 1e-5);
  // The leaf's offset of 3 along x turns to 3 along y, on top of the root's 5.
  EXPECT_NEAR(leaf.position().y, 8, 1e-5);
  EXPECT_NEAR(leaf.rotation().zAngleRadians(), 3.14159265f / 2, 1e-5);
  GameObject& other = world().createObject("other");
  other.setLocalPosition({10, 0, 0});
  // Keeps mid at its world position (0, 5), which makes it (-10, 5) relative to "other". Moving
  // "other" by 10 then carries the leaf from (0, 8) to (10, 8).
  world().setParent(mid, other.ref());
  other.setLocalPosition({20, 0, 0});
  EXPECT_NEAR(leaf.position().x, 10, 1e-5);
  EXPECT_NEAR(leaf.position().y, 8, 1e-5);
}

TEST(FrameOrder, ComponentsRunForwardsBackwardsOrShuffled) {
  Journal j;
  journal = &j;
  auto framesOf = [&](FrameOrder order) {
    RuntimeOptions o;
    o.frameOrder = order;
    // A fixed seed makes the shuffle repeatable, which the comparison with "abcdef" below depends
    // on: a random order could by chance be the forward one.
    o.frameOrderSeed = 11;
    test::TestGame game(o, &testRegistry());
    World& w = game.runtime().world();
    for (const char* label : {"a", "b", "c", "d", "e", "f"}) {
      GameObject& obj = w.createObject(label);
      auto& c = w.addComponent(obj, std::make_unique<Recorder>(), "Recorder");
      static_cast<Recorder&>(c).label = label;
      w.createPending(obj);
    }
    // The first frame also holds the starts, so its entries are cleared and the order is read from
    // the second.
    game.runtime().frame();
    j.entries.clear();
    game.runtime().frame();
    std::string seq;
    // Labels are one letter long, so the last character of "frame a" is enough to identify the
    // component.
    for (const auto& e : j.entries) seq += e.back();
    return seq;
  };
  EXPECT_EQ(framesOf(FrameOrder::Forward), "abcdef");
  EXPECT_EQ(framesOf(FrameOrder::Backward), "fedcba");
  std::string shuffled = framesOf(FrameOrder::Shuffled);
  EXPECT_NE(shuffled, "abcdef");
  // Sorting gives back the six letters only if the shuffle ran each component exactly once.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, "abcdef");
  // The journal is a local here, so the pointer must not outlive this test.
  journal = nullptr;
}

}  // namespace
}  // namespace pa
