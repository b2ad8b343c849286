/*
 * Plays the advertising service inside the game, drawing cards and a banner as ordinary scene
 * objects. Listeners are not called directly from show or closeCard: each outcome is queued by
 * report and delivered by update, which a host component runs once a frame. A placement becomes
 * ready some time after initialize, and a full-screen one has to load again after its card has
 * gone. The card's state lies in card_, showing_ and shownAt_, which buildCard sets together and
 * which closeCard and updateCard use to tell a finished, skipped or removed card apart.
 */
#include "services/house_ad_service.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::services {

namespace {

// What each placement shows. The cards advertise the game's own quiz and levels.
struct CardText {
  const char* placement;
  const char* title;
  const char* body;
  const char* counting;  // the countdown line while the card runs, with %d for the seconds
  const char* done;      // the countdown line once it has run out
  const char* earlyButton;
  const char* lateButton;
};
// Also the list of full-screen placements: the constructor registers each row and show accepts
// only these. A new row runs for the video time unless cardSeconds is told otherwise.
constexpr CardText kCards[] = {
    {"video", "Geography Quiz",
     "Flags, capitals, sounds and videos: how well do you know the world?", "Ad ends in %d s", "",
     "Close", "Close"},
    {"rewardedVideo", "50 Countries to Piece Together",
     "From Mexico to the USA: finish every map and unlock the whole atlas.", "Reward in %d s",
     "Reward earned", "Skip", "Close"},
};
constexpr const char* kBannerText = "Puzzle Atlas: play the geography quiz!";
constexpr const char* kBannerPlacement = "Ban";

// Smaller screens cannot hold a card or a banner.
constexpr Vec2 kMinCardScreen{320, 240};
constexpr Vec2 kBannerSize{728, 90};
constexpr float kMinBannerWidth = 320;

// Null means no full-screen placement. show tests for it; buildCard and updateCard dereference the
// result, so they need an id that show has accepted.
const CardText* cardFor(const std::string& placement) {
  for (const CardText& c : kCards)
    if (placement == c.placement) return &c;
  return nullptr;
}

// Replaces the first "%d" only and returns a pattern without one unchanged; "Ad ends in %d s" with
// 5 gives "Ad ends in 5 s".
std::string formatSeconds(const char* pattern, int seconds) {
  std::string out = pattern;
  if (auto at = out.find("%d"); at != std::string::npos)
    out.replace(at, 2, std::to_string(seconds));
  return out;
}

// Runs the service once a frame while the service lives.
class HouseAdHost final : public Component {
 public:
  HouseAdHost(HouseAdService& service, std::weak_ptr<int> life)
      : service_(service), life_(std::move(life)) {}
  void onFrame() override {
    // The host object is kept across loads and holds a plain reference, so the weak pointer tells
    // whether the service is still there.
    if (!life_.expired()) service_.update();
  }

 private:
  HouseAdService& service_;
  std::weak_ptr<int> life_;
};

template <class T>
T& add(GameObject& o, const char* className) {
  auto& c = o.world().addComponent(o, std::make_unique<T>(), className);
  return static_cast<T&>(c);
}

Text& addText(GameObject& parent, const char* name, std::string text, float size, Vec2 offset) {
  GameObject& o = parent.world().createObject(name, parent.ref());
  auto& t = add<Text>(o, "Text");
  t.text = std::move(text);
  t.fontSize = size;
  t.offset = offset;
  t.size = {600, size * 2};
  t.color = {1, 1, 1, 1};
  return t;
}

}  // namespace

HouseAdService::HouseAdService(Runtime& runtime, HouseAdTimes times) : rt_(runtime), times_(times) {
  for (const CardText& c : kCards) placements_[c.placement] = {true, 0, false};
  placements_[kBannerPlacement] = {false, 0, false};
}

void HouseAdService::addListener(std::shared_ptr<AdvertisingListener> listener) {
  // Null is dropped here because update calls each listener without a test.
  if (listener) listeners_.push_back(std::move(listener));
}

void HouseAdService::initialize(const std::string&, bool testMode) {
  // A repeated call must not push the ready times back or change the test mode.
  if (initialized_) return;
  initialized_ = true;
  testMode_ = testMode;
  for (auto& [id, p] : placements_) p.readyAt = rt_.time() + times_.loadSeconds;
  host();
}

// Makes a new host when the old one has been destroyed, since without one nothing would run
// update.
GameObject& HouseAdService::host() {
  if (GameObject* h = rt_.world().resolve(host_)) return *h;
  GameObject& h = rt_.world().createObject(kHostName);
  rt_.world().addComponent(h, std::make_unique<HouseAdHost>(*this, life_), "HouseAdHost");
  rt_.world().keepAcrossLoads(h.ref());
  rt_.world().createPending(h);
  host_ = h.ref();
  return h;
}

float HouseAdService::cardSeconds(const std::string& placementId) const {
  return placementId == "rewardedVideo" ? times_.rewardedSeconds : times_.videoSeconds;
}

bool HouseAdService::isReady(const std::string& placementId) {
  auto it = placements_.find(placementId);
  if (!initialized_ || it == placements_.end()) return false;
  // An open card blocks the full-screen placements, but not the banner.
  if (it->second.fullScreen && rt_.world().alive(card_)) return false;
  return rt_.time() >= it->second.readyAt;
}

void HouseAdService::report(Report r) {
  // Ensures there is a host to deliver the report, even when initialize has not been called.
  host();
  reports_.push_back(std::move(r));
}

// Sends the error first and then a Failed finish, so a caller waiting for an outcome still gets
// one.
void HouseAdService::fail(const std::string& placementId, const std::string& message) {
  report([message](AdvertisingListener& l) { l.OnAdDidError(message); });
  report(
      [placementId](AdvertisingListener& l) { l.OnAdDidFinish(placementId, ShowResult::Failed); });
}

void HouseAdService::show(const std::string& placementId) {
  if (!cardFor(placementId)) {
    fail(placementId, "house ads: \"" + placementId + "\" is not a full-screen placement");
    return;
  }
  if (!isReady(placementId)) {
    fail(placementId, "house ads: \"" + placementId + "\" is not ready");
    return;
  }
  const Vec2 screen = rt_.screenSize();
  if (screen.x < kMinCardScreen.x || screen.y < kMinCardScreen.y) {
    fail(placementId,
         "house ads: the screen is too small to draw the \"" + placementId + "\" card");
    return;
  }
  buildCard(placementId);
  report([placementId](AdvertisingListener& l) { l.OnAdDidStart(placementId); });
}

void HouseAdService::buildCard(const std::string& placementId) {
  const CardText& text = *cardFor(placementId);
  const Vec2 screen = rt_.screenSize();
  World& world = rt_.world();
  GameObject& card = world.createObject(kCardName, host().ref());
  // The card and its catch-all button cover the screen whatever the interface's scale.
  auto& panel = add<Image>(card, "Image");
  panel.stretch = {1, 1};
  panel.size = {0, 0};
  panel.color = {0.08f, 0.2f, 0.36f, 1};
  // A button without handlers over the whole card takes the presses meant for what lies under
  // it (the topmost button wins), so the scene cannot be played through the advertisement.
  auto& catchAll = add<Button>(card, "Button");
  catchAll.stretch = {1, 1};
  catchAll.size = {0, 0};
  const std::string title = (testMode_ ? "Test ad: " : "") + std::string(text.title);
  // Offsets grow upwards: on a screen 720 high the title sits at 144 and the countdown at -144.
  addText(card, "Title", title, 48, {0, screen.y * 0.2f});
  addText(card, "Body", text.body, 28, {0, 0});
  const float seconds = cardSeconds(placementId);
  countdown_ =
      addText(card, "Countdown", formatSeconds(text.counting, static_cast<int>(std::ceil(seconds))),
              28, {0, -screen.y * 0.2f})
          .objectRef();

  GameObject& close = world.createObject("Close", card.ref());
  auto& look = add<Image>(close, "Image");
  look.color = {1, 1, 1, 0.9f};
  auto& button = add<Button>(close, "Button");
  // Image and button get the same box, so the pressable area matches the visible one. The offset
  // is to the centre: 100 less half of 160, and 52 less half of 64, both leave a margin of 20 from
  // the top right corner.
  for (UiElement* e : {static_cast<UiElement*>(&look), static_cast<UiElement*>(&button)}) {
    e->anchor = {1, 1};
    e->size = {160, 64};
    e->offset = {-100, -52};
  }
  // The weak pointer makes a press do nothing once the service is gone.
  button.addListener([this, life = std::weak_ptr<int>(life_)] {
    if (!life.expired()) closeCard();
  });
  Text& label = addText(close, "Label", text.earlyButton, 28, {0, 0});
  label.color = {0, 0, 0, 1};
  buttonLabel_ = label.objectRef();

  world.createPending(card);
  card_ = card.ref();
  showing_ = placementId;
  shownAt_ = rt_.time();
}

void HouseAdService::closeCard() {
  // A further press after the card has gone reports nothing.
  if (!rt_.world().alive(card_)) return;
  const float seconds = cardSeconds(showing_);
  // The small tolerance absorbs float rounding: on a five-second card, 4.99995 seconds still count
  // as Finished.
  const ShowResult result =
      rt_.time() - shownAt_ >= seconds - 1e-4f ? ShowResult::Finished : ShowResult::Skipped;
  rt_.world().destroy(card_);
  card_ = {};
  // The placement loads again, and clearing the flag lets update announce it once more.
  placements_[showing_].readyAt = rt_.time() + times_.loadSeconds;
  placements_[showing_].announced = false;
  report([id = showing_, result](AdvertisingListener& l) { l.OnAdDidFinish(id, result); });
  // Cleared last, since the lines above need the id. Left set, it would make updateCard take the
  // closed card for one removed by others.
  showing_.clear();
}

void HouseAdService::updateCard() {
  if (showing_.empty()) return;
  GameObject* card = rt_.world().resolve(card_);
  if (!card) {
    // Someone else took the card away: it can no longer be seen through.
    const std::string id = std::exchange(showing_, {});
    placements_[id].readyAt = rt_.time() + times_.loadSeconds;
    placements_[id].announced = false;
    fail(id, "house ads: the \"" + id + "\" card was removed before it was closed");
    return;
  }
  const CardText& text = *cardFor(showing_);
  const float seconds = cardSeconds(showing_);
  const float left = seconds - (rt_.time() - shownAt_);
  auto textOf = [&](ObjectRef r) {
    GameObject* o = rt_.world().resolve(r);
    return o ? o->getComponent<Text>() : nullptr;
  };
  // Rounds up, so 2.3 seconds left show as 3 and the line changes to the done text only when the
  // time is up.
  if (Text* t = textOf(countdown_))
    t->text =
        left > 0 ? formatSeconds(text.counting, static_cast<int>(std::ceil(left))) : text.done;
  if (Text* t = textOf(buttonLabel_)) t->text = left > 0 ? text.earlyButton : text.lateButton;
}

void HouseAdService::setBannerPosition(BannerPosition position) {
  bannerPosition_ = position;
  // Does nothing while no banner exists; showBanner places it later from the stored position.
  placeBanner();
}

void HouseAdService::placeBanner() {
  GameObject* banner = rt_.world().resolve(banner_);
  if (!banner) return;
  auto* strip = banner->getComponent<Image>();
  // At most 728 wide: a screen of 1080 gives 728, one of 400 gives 400.
  const float width = std::min(kBannerSize.x, rt_.screenSize().x);
  strip->size = {width, kBannerSize.y};
  const bool top = bannerPosition_ == BannerPosition::TopCenter;
  strip->anchor = {0.5f, top ? 1.0f : 0.0f};
  // Half the height, 45, moves the centre inwards so that the strip's edge lies on the screen's
  // edge.
  strip->offset = {0, (top ? -0.5f : 0.5f) * kBannerSize.y};
}

void HouseAdService::showBanner(const std::string& placementId) {
  auto it = placements_.find(placementId);
  // Refusals here send only an error, without the Failed finish that show adds.
  if (it == placements_.end() || it->second.fullScreen) {
    report([placementId](AdvertisingListener& l) {
      l.OnAdDidError("house ads: \"" + placementId + "\" is not a banner placement");
    });
    return;
  }
  if (!isReady(placementId)) {
    report([placementId](AdvertisingListener& l) {
      l.OnAdDidError("house ads: banner \"" + placementId + "\" is not ready");
    });
    return;
  }
  if (rt_.screenSize().x < kMinBannerWidth) {
    report([](AdvertisingListener& l) {
      l.OnAdDidError("house ads: the screen is too narrow to draw the banner");
    });
    return;
  }
  // A banner hidden without being destroyed is switched on again instead of being built twice.
  if (GameObject* banner = rt_.world().resolve(banner_)) {
    banner->setActive(true);
  } else {
    GameObject& b = rt_.world().createObject(kBannerName, host().ref());
    add<Image>(b, "Image").color = {0.95f, 0.75f, 0.2f, 1};
    addText(b, "Text", kBannerText, 28, {0, 0}).color = {0, 0, 0, 1};
    rt_.world().createPending(b);
    banner_ = b.ref();
  }
  placeBanner();
}

void HouseAdService::hideBanner(bool destroy) {
  GameObject* banner = rt_.world().resolve(banner_);
  if (!banner) return;
  if (destroy) {
    rt_.world().destroy(banner_);
    banner_ = {};
  } else {
    banner->setActive(false);
  }
}

void HouseAdService::update() {
  for (auto& [id, p] : placements_) {
    // Each load is announced once; while a card is open, the full-screen placements wait.
    if (p.announced || !isReady(id)) continue;
    p.announced = true;
    report([id = id](AdvertisingListener& l) { l.OnAdReady(id); });
  }
  updateCard();
  // Reports made while these are delivered wait for the next frame.
  std::vector<Report> due;
  due.swap(reports_);
  // A copy, so a listener added during delivery cannot upset the loop; it hears reports from the
  // next frame on.
  const auto listeners = listeners_;
  for (const Report& r : due)
    for (const auto& l : listeners) r(*l);
}

}  // namespace pa::services
