// The house advertising service: placements ready after a short load, full-screen cards whose
// close reports skipped or finished by the countdown, failed for a card that cannot be drawn,
// and the banner strip at the bottom centre that hiding keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ui/ui.h"
#include "services/admanager.h"
#include "services/house_ad_service.h"
#include "services_fixture.h"

namespace pa::services {
namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the house advertising service on the game's clock, from initialising through loading and
// showing to closing, and compares what a listener heard. Journal turns the callbacks into text
// lines in the order they arrive. The fixture gives the service to the runtime and keeps a plain
// pointer to call it by. Reports come on a later turn than the call that caused them, so the tests
// step frames before they read the journal.
class Journal final : public AdvertisingListener {
 public:
  void OnAdReady(const std::string& p) override { events.push_back("ready " + p); }
  void OnAdDidError(const std::string& m) override { events.push_back("error " + m); }
  void OnAdDidStart(const std::string& p) override { events.push_back("start " + p); }
  void OnAdDidFinish(const std::string& p, ShowResult r) override {
    events.push_back("finish " + p + " " + showResultName(r));
  }
  // Returns the lines and leaves the list empty, so each check sees only what happened since the
  // one before.
  std::vector<std::string> take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

class HouseAdServiceTest : public ::testing::Test {
 protected:
  HouseAdServiceTest() {
    game_.addScene("Menu", {{"objects", json::array()}});
    game_.addScene("Level", {{"objects", json::array()}});
    game_.addScene("Ads",
                   {{"objects", {{{"name", "Ads"}, {"components", {{{"type", "Admanager"}}}}}}}});
    // ASSERT macros cannot be used in a constructor, because they return from the function, hence
    // EXPECT here.
    EXPECT_TRUE(rt().loadSceneNow("Menu"));
    // The 1 is the load time in seconds, which the tests pass with 1.1, and the 10 is the
    // countdown of a rewarded card.
    auto service = std::make_unique<HouseAdService>(rt(), HouseAdTimes{1, 5, 10});
    ads_ = service.get();
    rt().setAdvertising(std::move(service));
    ads_->addListener(journal_);
  }
  Runtime& rt() { return game_.runtime(); }
  void initialiseAndLoad() {
    ads_->initialize("1234567", false);
    game_.runSeconds(1.1f);
    // Drops the "ready" lines, so that a test which goes on to show something compares only the
    // events of that show.
    journal_->take();
  }
  GameObject* card() { return game_.find("House ads/Card"); }
  std::string text(const std::string& path) {
    GameObject* o = game_.find("House ads/Card/" + path);
    // A missing object gives "(none)" instead of a null dereference, so the test fails with a
    // readable mismatch.
    return o ? o->getComponent<Text>()->text : "(none)";
  }
  void clickClose() {
    // The click names the button itself and not a point on the screen, so it needs a card to be
    // open. tapCentre() below goes through the pointer instead, which is what shows whether a card
    // covers the scene.
    rt().queueClick(game_.find("House ads/Card/Close")->ref());
    rt().frame();
    rt().frame();  // the report is delivered by the service's next turn
  }

  // A scene button in the middle of the screen, under any card.
  void addSceneButton() {
    GameObject& o = rt().world().createObject("Play");
    auto& b =
        static_cast<Button&>(rt().world().addComponent(o, std::make_unique<Button>(), "Button"));
    b.addListener([this] { ++sceneClicks_; });
    rt().world().createPending(o);
  }
  void tapCentre() {
    // The middle of the 1280 by 720 screen.
    rt().input().pointerDown({640, 360});
    rt().input().pointerUp();
    rt().frame();
  }

  test::ServicesGame game_;
  int sceneClicks_ = 0;
  HouseAdService* ads_ = nullptr;
  std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

TEST_F(HouseAdServiceTest, PlacementsBecomeReadyAfterTheLoadAndAreAnnouncedOnce) {
  EXPECT_FALSE(ads_->isReady("video"));
  ads_->initialize("1234567", false);
  EXPECT_FALSE(ads_->isReady("video"));
  // 0.9 s is short of the 1 s load, and the 0.2 s that follow bring the total to 1.1 s.
  game_.runSeconds(0.9f);
  EXPECT_FALSE(ads_->isReady("rewardedVideo"));
  game_.runSeconds(0.2f);
  for (const char* p : {"video", "rewardedVideo", "Ban"}) EXPECT_TRUE(ads_->isReady(p)) << p;
  EXPECT_FALSE(ads_->isReady("unknown"));
  game_.runSeconds(1);
  // ElementsAre allows no extra lines, so a placement announced again during the additional second
  // would fail here. The order is by name, with the capital B first.
  EXPECT_THAT(journal_->take(), ElementsAre("ready Ban", "ready rewardedVideo", "ready video"));
}

TEST_F(HouseAdServiceTest, RewardedCardReportsSkippedWhenClosedEarlyAndFinishedWhenWatched) {
  struct Case {
    float watch;
    const char* countdown;
    const char* button;
    const char* outcome;
  };
  // After 2.5 s of 10 there are 7.5 s left, shown rounded up as 8. 10.1 s is just past the end,
  // where the button changes from Skip to Close and the outcome from skipped to finished.
  for (const Case& c : {Case{2.5f, "Reward in 8 s", "Skip", "finish rewardedVideo skipped"},
                        Case{10.1f, "Reward earned", "Close", "finish rewardedVideo finished"}}) {
    SCOPED_TRACE(c.outcome);
    // Runs in the second pass too, because the placement closed in the first is still loading
    // again. The journal is emptied there as well, which removes the new "ready" line that would
    // otherwise come before "start".
    if (!ads_->isReady("rewardedVideo")) initialiseAndLoad();
    if (!game_.find("Play")) {
      addSceneButton();
      // Tapped once with no card open to prove that the button reacts. Only then does a count of 0
      // under the card mean that the card took the tap.
      tapCentre();
      ASSERT_EQ(sceneClicks_, 1);
      sceneClicks_ = 0;
    }
    game_.runSeconds(1);  // a closed card's placement loads again first
    ASSERT_TRUE(ads_->isReady("rewardedVideo"));
    ads_->show("rewardedVideo");
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(text("Countdown"), "Reward in 10 s");
    EXPECT_FALSE(ads_->isReady("rewardedVideo"));  // one card at a time
    EXPECT_FALSE(ads_->isReady("video"));

    tapCentre();  // the scene's button under the card does not take it
    EXPECT_EQ(sceneClicks_, 0);
    game_.runSeconds(c.watch);
    EXPECT_EQ(text("Countdown"), c.countdown);
    EXPECT_EQ(text("Close/Label"), c.button);
    clickClose();
    EXPECT_EQ(card(), nullptr);
    EXPECT_THAT(journal_->take(), ElementsAre("start rewardedVideo", c.outcome));
    EXPECT_FALSE(ads_->isReady("rewardedVideo"));
  }
}

TEST_F(HouseAdServiceTest, CardThatCannotBeDrawnOrIsNotReadyFails) {
  ads_->show("video");  // before initialisation
  rt().frame();
  EXPECT_THAT(journal_->take(), ElementsAre(HasSubstr("is not ready"), "finish video failed"));

  initialiseAndLoad();
  rt().setScreenSize({300, 200});
  ads_->show("rewardedVideo");
  EXPECT_EQ(card(), nullptr);
  EXPECT_THAT(journal_->events, IsEmpty());  // reported later, never inside the call
  rt().frame();
  EXPECT_THAT(journal_->take(), ElementsAre(HasSubstr("too small"), "finish rewardedVideo failed"));

  // Back to a size that fits a card, so that the next failure can only come from the kind of
  // placement.
  rt().setScreenSize({1280, 720});
  ads_->show("Ban");  // a banner is no full-screen placement
  rt().frame();
  EXPECT_THAT(journal_->take(), Contains("finish Ban failed"));
}

TEST_F(HouseAdServiceTest, CardStaysOverASceneLoadAndTheGameHearsTheOutcome) {
  rt().loadScene("Ads");
  rt().frame();  // the manager registers and initialises the house service
  game_.runSeconds(1.1f);
  int success = 0, skipped = 0;
  // The callbacks stand for success, skipped and failed, in that order. The counters are locals
  // captured by reference and outlive the card, which is closed within this test.
  Admanager::ShowRewardedAd(
      rt(), [&] { ++success; }, [&] { ++skipped; }, [] {});
  ASSERT_NE(card(), nullptr);
  // Replaces the scene that held the manager while the card is open. The card must survive this,
  // and its outcome must still reach the callbacks passed above.
  rt().loadScene("Level");
  game_.runSeconds(10.1f);
  ASSERT_NE(card(), nullptr);
  clickClose();
  EXPECT_EQ(success, 1);
  EXPECT_EQ(skipped, 0);
}

TEST_F(HouseAdServiceTest, BannerSitsAtTheBottomCentreAndHidingKeepsIt) {
  ads_->showBanner("Ban");
  EXPECT_EQ(game_.find("House ads/Banner"), nullptr);  // not ready yet
  initialiseAndLoad();
  ads_->setBannerPosition(BannerPosition::BottomCenter);
  ads_->showBanner("Ban");
  GameObject* banner = game_.find("House ads/Banner");
  ASSERT_NE(banner, nullptr);
  const ScreenRect r = banner->getComponent<Image>()->screenRect();
  EXPECT_FLOAT_EQ((r.min.x + r.max.x) / 2, 640);
  // Screen y grows upwards, so a lower edge of 0 is the bottom of the screen. The centre is 1280 /
  // 2 = 640.
  EXPECT_FLOAT_EQ(r.min.y, 0);

  ads_->hideBanner(false);
  EXPECT_FALSE(banner->activeSelf());
  ads_->showBanner("Ban");
  // The same pointer as before: hiding with false only deactivates the banner, and showing it
  // again reuses the object.
  EXPECT_EQ(game_.find("House ads/Banner"), banner);
  EXPECT_TRUE(banner->activeSelf());
  // With true the object is removed, so banner must not be used after this and the check looks it
  // up by path.
  ads_->hideBanner(true);
  EXPECT_EQ(game_.find("House ads/Banner"), nullptr);
}

}  // namespace
}  // namespace pa::services
