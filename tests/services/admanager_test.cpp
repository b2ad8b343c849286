// The advertising manager against the scriptable service: one set-up per program run, the
// rewarded callbacks chosen by outcome, and the banner routine that asks every half second.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/device/advertising.h"
#include "platform/ui/ui.h"
#include "services/admanager.h"
#include "services_fixture.h"

namespace pa::services {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Both scenes carry their own Admanager, so every load brings another copy to compete with the one
// kept. Tests set up the service first and then call start(), which loads the menu and runs one
// frame.
class AdmanagerTest : public ::testing::Test {
 protected:
  AdmanagerTest() {
    const json manager = {{"name", "Ads"}, {"components", {{{"type", "Admanager"}}}}};
    game_.addScene("Menu", {{"objects", {manager}}});
    game_.addScene("Level", {{"objects", {manager, {{"name", "Board"}}}}});
    auto service = std::make_unique<ScriptedAdvertisingService>();
    // The runtime takes ownership of the service in the move below, so the raw pointer must be
    // taken before it. It stays usable only while the runtime keeps this service.
    ads_ = service.get();
    rt().setAdvertising(std::move(service));
  }
  Runtime& rt() { return game_.runtime(); }
  void start() {
    ASSERT_TRUE(rt().loadSceneNow("Menu"));
    rt().frame();
  }
  // Counts every active manager in the world, not just the kept one, so a surplus copy that failed
  // to remove itself would show up here.
  int managers() {
    int n = 0;
    for (Component* c : rt().world().activeComponents())
      if (dynamic_cast<Admanager*>(c)) ++n;
    return n;
  }

  test::ServicesGame game_;
  ScriptedAdvertisingService* ads_ = nullptr;
};

TEST_F(AdmanagerTest, OnlyTheFirstCopyRegistersAndInitialisesAndItOutlivesSceneLoads) {
  start();
  Admanager* first = Admanager::instance(rt());
  ASSERT_NE(first, nullptr);
  for (const char* scene : {"Level", "Menu", "Level"}) {
    rt().loadScene(scene);
    rt().frame();
  }
  // ElementsAre compares the whole log in order: the three later loads may not add a second
  // listener or a second initialisation.
  EXPECT_THAT(ads_->calls(), ElementsAre("addListener", "initialize 1234567 false"));
  EXPECT_EQ(Admanager::instance(rt()), first);
  EXPECT_EQ(managers(), 1);
  EXPECT_EQ(game_.rootsNamed("Ads"), 1);  // the later copies took their objects with them
  // Board exists only in the Level scene, so finding it shows that the last load really took place
  // and the single manager is not just the result of a load that failed.
  EXPECT_NE(game_.find("Board"), nullptr);
}

TEST_F(AdmanagerTest, WithoutBuildSettingsTheServiceIsNotInitialisedAndTheFileIsNamed) {
  // The file has to go before start(), as the manager sets itself up when the scene is loaded and
  // run.
  std::filesystem::remove(game_.contentDir() / kBuildSettingsFile);
  start();
  EXPECT_NE(Admanager::instance(rt()), nullptr);
  EXPECT_THAT(ads_->calls(), ElementsAre("addListener"));
  ASSERT_FALSE(rt().log().lines().empty());
  EXPECT_THAT(rt().log().lines().back().text, HasSubstr("settings/build_settings.json"));
}

struct Tally {
  int success = 0, skipped = 0, failed = 0;
  bool operator==(const Tally&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Tally. It makes a failed comparison print the three counts by name.
void PrintTo(const Tally& t, std::ostream* os) {
  *os << "{success " << t.success << ", skipped " << t.skipped << ", failed " << t.failed << "}";
}

TEST_F(AdmanagerTest, ARewardedOutcomeCallsItsOwnCallbackOnlyAndOtherPlacementsCallNone) {
  start();
  // The placement must be ready for the show call expected below. The outcomes are then reported
  // by hand, one for each case.
  ads_->setReady("rewardedVideo", true);
  Tally t;
  Admanager::ShowRewardedAd(
      rt(), [&] { ++t.success; }, [&] { ++t.skipped; }, [&] { ++t.failed; });
  EXPECT_EQ(ads_->count("show rewardedVideo"), 1);

  struct Case {
    const char* placement;
    ShowResult result;
    Tally after;  // running totals
  };
  const Case cases[] = {
      {"rewardedVideo", ShowResult::Finished, {1, 0, 0}},
      {"rewardedVideo", ShowResult::Skipped, {1, 1, 0}},
      {"rewardedVideo", ShowResult::Failed, {1, 1, 1}},
      {"rewardedVideo", ShowResult::Finished, {2, 1, 1}},  // the callbacks stay stored
      {"video", ShowResult::Finished, {2, 1, 1}},
      {"video", ShowResult::Skipped, {2, 1, 1}},
      {"video", ShowResult::Failed, {2, 1, 1}},
      {"Ban", ShowResult::Finished, {2, 1, 1}},
      {"RewardedVideo", ShowResult::Finished, {2, 1, 1}},  // exact text only
  };
  // The cases build on each other, so their order matters. The first three raise one counter each
  // to {1, 1, 1}, the fourth adds a success for {2, 1, 1}, and the remaining five must leave that
  // unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " " + showResultName(c.result));
    ads_->reportFinish(c.placement, c.result);
    EXPECT_EQ(t, c.after);
  }
}

TEST_F(AdmanagerTest, RewardedAdNotReadyShowsNothingYetReplacesTheStoredCallbacks) {
  start();
  ads_->reportFinish("rewardedVideo", ShowResult::Finished);  // nothing stored yet: nothing runs
  int older = 0, newer = 0;
  ads_->setReady("rewardedVideo", true);
  Admanager::ShowRewardedAd(
      rt(), [&] { ++older; }, [&] { ++older; }, [&] { ++older; });
  ads_->setReady("rewardedVideo", false);
  // This call finds no ad ready, so the number of shows stays at 1 from the call before. Even so
  // its callbacks take the place of the older ones, and the next finish raises newer and leaves
  // older at 0.
  Admanager::ShowRewardedAd(
      rt(), [&] { ++newer; }, [] {}, [] {});
  EXPECT_EQ(ads_->count("show rewardedVideo"), 1);
  EXPECT_EQ(older + newer, 0);

  ads_->reportFinish("rewardedVideo", ShowResult::Finished);
  EXPECT_EQ(older, 0);
  EXPECT_EQ(newer, 1);
}

TEST_F(AdmanagerTest, StandardAdShowsWhenReadyAndOtherwiseGivesUpAtOnce) {
  start();
  Admanager::ShowStandardAd(rt());
  // Two seconds would hold about four of the banner routine's half-second waits; the count of one
  // ask shows that a standard ad is not retried.
  game_.runSeconds(2);
  EXPECT_EQ(ads_->count("isReady video"), 1);
  EXPECT_EQ(ads_->count("show"), 0);

  ads_->setReady("video", true);
  Admanager::ShowStandardAd(rt());
  EXPECT_EQ(ads_->count("show video"), 1);
}

// Each visit to the menu brings a new Admanager that destroys itself at once: a button bound to
// it loses its call, one calling the class's operation never does.
TEST(AdmanagerButtons, AButtonCallingTheClassShowsAnAdOnEveryVisitToTheMenu) {
  test::ServicesGame game;
  const json menu = json::parse(R"({"objects": [
    {"name": "Ads", "components": [{"type": "Admanager"}]},
    {"name": "Other games", "components": [{"type": "Button", "onClick": [
      {"class": "Admanager", "method": "ShowStandardAd"}]}]}]})");
  game.addScene("Menu", menu);
  // An empty scene to leave the menu for, so that each visit loads the menu afresh with a new
  // manager and a new button.
  game.addScene("Level", {{"objects", json::array()}});
  auto service = std::make_unique<ScriptedAdvertisingService>();
  ScriptedAdvertisingService& ads = *service;
  game.runtime().setAdvertising(std::move(service));
  ads.setReady("video", true);
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(game.runtime().loadSceneNow("Menu"));
    game.runtime().frame();
    ASSERT_TRUE(game.find("Other games")->getComponent<Button>()->click());
    // The count must grow by exactly one per visit: a lost click would leave it behind, and a
    // click handled twice would put it ahead.
    EXPECT_EQ(ads.count("show video"), visit);
    ASSERT_TRUE(game.runtime().loadSceneNow("Level"));
    game.runtime().frame();
  }
}

// Each call has one fault, and any of them makes the whole scene load fail with the reason in the
// last log line. A badly bound button is thus reported at loading and not at its first click.
TEST(AdmanagerButtons, ClassLevelCallsAreCheckedWhenTheSceneLoads) {
  struct Case {
    const char* call;
    const char* error;
  };
  for (const Case& c : {
           Case{R"({"class": "Nobody", "method": "ShowBanner"})", "unknown class \"Nobody\""},
           Case{R"({"class": "Admanager", "method": "Hide"})",
                "Admanager has no class-level operation \"Hide\""},
           Case{R"({"class": "Admanager", "method": "HideBanner", "argument": 2})",
                "takes no argument"},
           Case{R"({"class": "Admanager", "target": "Ads", "method": "HideBanner"})",
                "unknown key \"target\" in a class-level call"},
           Case{R"({"class": "Admanager"})", "a call needs \"method\""},
       }) {
    SCOPED_TRACE(c.call);
    test::ServicesGame game;
    // The call under test is spliced as JSON text into the button's onClick list, so it passes
    // through the same parsing as a scene file.
    game.addSceneText("Menu", std::string(R"({"objects": [{"name": "B", "components": [
      {"type": "Button", "onClick": [)") +
                                  c.call + "]}]}]}");
    EXPECT_FALSE(game.runtime().loadSceneNow("Menu"));
    EXPECT_THAT(game.runtime().log().lines().back().text, HasSubstr(c.error));
  }
}

TEST_F(AdmanagerTest, ReadyBannerIsPlacedBottomCentreAndShownWithinTheCall) {
  start();
  ads_->setReady("Ban", true);
  // start() has already logged the set-up calls, so the log's length is noted here and only what
  // ShowBanner adds is compared.
  const auto before = ads_->calls().size();
  Admanager::ShowBanner(rt());
  const std::vector<std::string> made(ads_->calls().begin() + before, ads_->calls().end());
  EXPECT_THAT(made,
              ElementsAre("isReady Ban", "setBannerPosition bottom-center", "showBanner Ban"));
  game_.runSeconds(2);
  EXPECT_EQ(ads_->count("isReady Ban"), 1);  // the routine ended with the show
}

TEST_F(AdmanagerTest, BannerNotReadyIsAskedForEveryHalfSecondAcrossLoadsAndHidesUntilShown) {
  start();
  // Two calls start two independent routines; the second neither replaces nor joins the first. The
  // test follows both to the end, where each shows the banner once.
  Admanager::ShowBanner(rt());
  Admanager::ShowBanner(rt());
  EXPECT_EQ(ads_->count("isReady Ban"), 2);  // each routine's first step ran within its call

  // The times at which the two routines asked, over a minute of waiting and two scene loads.
  std::vector<float> asked;
  // Starts at 2, which leaves the asks made within the ShowBanner calls out of the recorded times.
  int seen = ads_->count("isReady Ban");
  while (rt().time() < 60) {
    if (rt().frameCount() == 100) rt().loadScene("Level");
    if (rt().frameCount() == 2000) rt().loadScene("Menu");
    rt().frame();
    // One entry is added for each new ask, so two asks in the same frame give two equal times next
    // to each other.
    for (int n = ads_->count("isReady Ban"); seen < n; ++seen) asked.push_back(rt().time());
  }
  ASSERT_EQ(asked.size() % 2, 0u);
  EXPECT_GT(asked.back(), 59.0f);  // without limit: still asking after a minute
  // Entries come in pairs, one from each routine: asked[2] equals asked[3] and lies half a second
  // after asked[0]. A wait can only end on a frame, so the gap may be off by one frame of 1/60 s,
  // plus a little for float rounding.
  for (std::size_t i = 2; i < asked.size(); i += 2) {
    EXPECT_NEAR(asked[i] - asked[i - 2], 0.5f, 1.0f / 60 + 1e-3f) << "ask " << i;
    EXPECT_FLOAT_EQ(asked[i], asked[i + 1]);
  }

  // Hiding does not stop the waiting routines: once the placement is ready, both still go on to
  // show the banner.
  Admanager::HideBanner(rt());
  EXPECT_EQ(ads_->count("hideBanner keep"), 1);
  EXPECT_EQ(ads_->count("showBanner"), 0);
  ads_->setReady("Ban", true);
  // 0.6 s is longer than the half-second wait, so each routine asks at least once more and finds
  // the placement ready.
  game_.runSeconds(0.6f);
  EXPECT_EQ(ads_->count("showBanner Ban"), 2);  // one show per ShowBanner call
  EXPECT_EQ(ads_->count("setBannerPosition bottom-center"), 2);
}

// start() is left out on purpose, so no scene has created a manager. Both placements are made
// ready, which leaves the lack of an instance as the only reason that nothing is shown.
TEST_F(AdmanagerTest, WithoutAKeptInstanceRewardedAndBannerDoNothing) {
  int calls = 0;
  ads_->setReady("rewardedVideo", true);
  ads_->setReady("Ban", true);
  Admanager::ShowRewardedAd(
      rt(), [&] { ++calls; }, [&] { ++calls; }, [&] { ++calls; });
  Admanager::ShowBanner(rt());
  ads_->reportFinish("rewardedVideo", ShowResult::Finished);
  EXPECT_EQ(ads_->count("show"), 0);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace pa::services
