// The house advertising service: the game's own advertisements, drawn with the UI toolkit,
// used whenever no advertising network is installed in the runtime.
//
// It prepares its three placements by itself a short load after initialisation. "video" and
// "rewardedVideo" are full-screen cards about the game's own quiz and levels; "Ban" is a strip
// at the banner position. A card counts down while it is shown: closing it before the end
// reports skipped, closing it after the end finished (the rewarded card's button reads "Skip"
// until then), and a card that cannot be drawn (a screen smaller than a card) reports failed.
// After a card closes its placement loads again.
//
// Everything lives under one kept root object, "House ads", whose host component runs the
// service once a frame; listeners are called from there, on the main thread, never from inside
// the call that caused the report.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/device/advertising.h"

namespace pa {
class GameObject;
class Runtime;
}  // namespace pa

namespace pa::services {

struct HouseAdTimes {
  float loadSeconds = 1;       // from initialisation, or a card's close, until ready
  float videoSeconds = 5;      // an interstitial shown this long has been watched
  float rewardedSeconds = 10;  // the rewarded card's countdown
};

class HouseAdService final : public AdvertisingService {
 public:
  static constexpr const char* kHostName = "House ads";
  static constexpr const char* kCardName = "Card";
  static constexpr const char* kBannerName = "Banner";

  explicit HouseAdService(Runtime& runtime, HouseAdTimes times = {});

  void addListener(std::shared_ptr<AdvertisingListener> listener) override;
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placementId) override;
  void show(const std::string& placementId) override;
  void setBannerPosition(BannerPosition position) override;
  void showBanner(const std::string& placementId) override;
  void hideBanner(bool destroy) override;

  // Once a frame, from the host object: placements finish loading, the card counts down, and
  // queued reports reach the listeners.
  void update();

  // The card's close button was clicked.
  void closeCard();

 private:
  struct Placement {
    bool fullScreen = true;
    float readyAt = 0;
    bool announced = false;
  };
  using Report = std::function<void(AdvertisingListener&)>;

  GameObject& host();
  void buildCard(const std::string& placementId);
  void updateCard();
  float cardSeconds(const std::string& placementId) const;
  void placeBanner();
  void fail(const std::string& placementId, const std::string& message);
  // Queues a report for the host's next turn (making the host if there is none yet).
  void report(Report r);

  Runtime& rt_;
  HouseAdTimes times_;
  // The host and the card's button hold this weakly: once the service goes, they do nothing.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::vector<std::shared_ptr<AdvertisingListener>> listeners_;
  std::vector<Report> reports_;
  std::map<std::string, Placement> placements_;
  bool initialized_ = false;
  bool testMode_ = false;
  ObjectRef host_, card_, banner_;
  ObjectRef countdown_, buttonLabel_;  // the card's texts that change as it counts down
  std::string showing_;                // the placement whose card is on screen
  float shownAt_ = 0;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

}  // namespace pa::services
