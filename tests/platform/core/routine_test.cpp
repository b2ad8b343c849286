// Resumable routines and delayed calls by name: when they run, and that they end with their
// owner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa {
namespace {

// Points at the running fixture's trace_ and is null between tests, so the component methods that
// write to it may run only while a RoutineTest is alive.
std::vector<std::string>* trace = nullptr;

class Blinker : public Component {
 public:
  void blink() { startRoutine(blinkRoutine()); }
  void selfDestructing() { startRoutine(destroyOwnObject()); }
  void failing() { startRoutine(throwing()); }
  // The frame count in each entry lets the tests check when a step ran as well as its order.
  void ping() { trace->push_back("ping@" + std::to_string(runtime().frameCount())); }
  void pingWith(int) {}

  Routine blinkRoutine() {
    trace->push_back("step1@" + std::to_string(runtime().frameCount()));
    co_await waitSeconds(0.1f);
    trace->push_back("step2@" + std::to_string(runtime().frameCount()));
    co_await nextFrame();
    trace->push_back("step3@" + std::to_string(runtime().frameCount()));
  }
  // The first wait lets the start return before the object goes; the second is the suspension at
  // which the routine must end with its owner.
  Routine destroyOwnObject() {
    co_await nextFrame();
    runtime().world().destroy(objectRef());
    co_await nextFrame();
    trace->push_back("after destroy");  // never reached
  }
  Routine throwing() {
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
};

// Built on first use and never deleted, so it outlives every game that holds its address. Only
// methods registered here can be found by name in a delayed call.
const Registry& registry() {
  static const Registry* r = [] {
    auto* reg = new Registry;
    reg->add<Blinker>("Blinker")
        .method("ping", &Blinker::ping)
        .method("pingWith", &Blinker::pingWith);
    return reg;
  }();
  return *r;
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : game_(options(), &registry()) { trace = &trace_; }
  // This body runs before the members are destroyed, so trace is already null while game_ is torn
  // down.
  ~RoutineTest() override { trace = nullptr; }
  static RuntimeOptions options() {
    RuntimeOptions o;
    o.fixedDeltaTime = 0.05f;  // 20 frames a second
    return o;
  }
  // The world takes ownership of the component, so the returned reference is good only until its
  // object is destroyed.
  Blinker& make() {
    GameObject& o = game_.runtime().world().createObject("owner");
    auto& c = game_.runtime().world().addComponent(o, std::make_unique<Blinker>(), "Blinker");
    game_.runtime().world().createPending(o);
    return static_cast<Blinker&>(c);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_.runtime().frame();
  }
  std::vector<std::string> trace_;
  test::TestGame game_;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartThenWaitsGameTime) {
  Blinker& b = make();
  frames(1);
  // One frame has passed, so step 1 is tagged 1. The 0.1 s wait takes two frames of 0.05 s and
  // ends in frame 3; nextFrame() then moves step 3 to frame 4.
  b.blink();
  EXPECT_EQ(trace_, (std::vector<std::string>{"step1@1"}));
  frames(1);  // 0.05 s of the 0.1 s wait
  EXPECT_EQ(trace_.size(), 1u);
  frames(1);
  EXPECT_EQ(trace_, (std::vector<std::string>{"step1@1", "step2@3"}));
  frames(1);
  EXPECT_EQ(trace_, (std::vector<std::string>{"step1@1", "step2@3", "step3@4"}));
  EXPECT_EQ(game_.runtime().routines().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesAndDelayedCallsEndWhenTheOwnerIsDestroyed) {
  Blinker& b = make();
  b.blink();
  b.invokeLater("ping", 0.2f);
  game_.runtime().world().destroy(b.objectRef());
  // Ten frames are 0.5 s, well past both the 0.1 s wait and the 0.2 s call, so neither is merely
  // still pending.
  frames(10);
  EXPECT_EQ(trace_, (std::vector<std::string>{"step1@0"}));
  EXPECT_EQ(game_.runtime().routines().routineCount(), 0u);
  EXPECT_EQ(game_.runtime().routines().pendingCallCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  Blinker& b = make();
  // Taken beforehand because b dangles once the routine has destroyed its object; the reference
  // can still be asked whether the object lives.
  const ObjectRef owner = b.objectRef();
  b.selfDestructing();
  frames(3);
  EXPECT_FALSE(game_.runtime().world().alive(owner));
  EXPECT_TRUE(trace_.empty());
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndStopped) {
  // The exception comes after the first wait, so it is thrown inside a frame and not out of
  // failing(); frames() must return normally.
  make().failing();
  frames(2);
  ASSERT_FALSE(game_.runtime().log().lines().empty());
  EXPECT_THAT(game_.runtime().log().lines().back().text, ::testing::HasSubstr("boom"));
  EXPECT_EQ(game_.runtime().routines().routineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallByNameRunsOnceWhenDue) {
  Blinker& b = make();
  b.invokeLater("ping", 0.1f);  // due at 0.1 s: the end of frame 2
  frames(1);
  EXPECT_TRUE(trace_.empty());
  // Three more frames would show a second ping if the call repeated.
  frames(3);
  EXPECT_EQ(trace_, (std::vector<std::string>{"ping@2"}));
}

TEST_F(RoutineTest, DelayedCallOfAnUnknownMethodIsAnErrorNotACrash) {
  Blinker& b = make();
  b.invokeLater("SelectQuestion", 0.1f);
  b.invokeLater("pingWith", 0.1f);  // needs an argument that a delayed call cannot give
  frames(4);
  // Each bad call leaves exactly one line, although four frames run to twice the delay, so neither
  // is tried again.
  ASSERT_EQ(game_.runtime().log().lines().size(), 2u);
  EXPECT_THAT(game_.runtime().log().lines()[0].text,
              ::testing::HasSubstr("has no method \"SelectQuestion\""));
  EXPECT_TRUE(trace_.empty());
}

}  // namespace
}  // namespace pa
