// The advertising manager: the game's one contact with the advertising service.
//
// A single-instance component: the first Admanager created is kept across scene loads,
// registers itself as the service's listener and initialises the service with the build's game
// identifier and test-mode flag; a later copy destroys its own object before doing anything
// else. Its class-level operations show an interstitial, show a banner once one is ready (a
// routine on the kept instance that asks every half second, without limit), hide the banner,
// and show a rewarded advertisement whose outcome picks one of three callbacks.
//
// The service is the runtime's; when none is installed the house service (house_ad_service.h)
// is put in place the first time it is needed. Class-level state belongs to the runtime, so the
// operations take it as their first argument.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/device/advertising.h"
#include "platform/scene/component.h"

namespace pa::services {

class Admanager : public Component, public AdvertisingListener {
 public:
  using Callback = std::function<void()>;

  void onCreate() override;

  // The kept instance, or null while there is none (or its object was destroyed).
  static Admanager* instance(Runtime& runtime);

  static void ShowStandardAd(Runtime& runtime);
  static void ShowBanner(Runtime& runtime);
  static void HideBanner(Runtime& runtime);
  static void ShowRewardedAd(Runtime& runtime, Callback success, Callback skipped, Callback failed);

  // Listener operations; only the outcome of the rewarded placement is acted on.
  void OnAdReady(const std::string& placementId) override;
  void OnAdDidError(const std::string& message) override;
  void OnAdDidStart(const std::string& placementId) override;
  void OnAdDidFinish(const std::string& placementId, ShowResult showResult) override;

  // The service that the game uses: the runtime's, or the house service put in place.
  static AdvertisingService& service(Runtime& runtime);

  // Button handlers for designers: the class-level operations on this runtime.
  void showStandardAd() { ShowStandardAd(runtime()); }
  void showBanner() { ShowBanner(runtime()); }
  void hideBanner() { HideBanner(runtime()); }

 private:
  static constexpr std::string_view videoID = "video";
  static constexpr std::string_view rewardedID = "rewardedVideo";
  static constexpr std::string_view bannerID = "Ban";

  struct ClassState {
    Ref<Admanager> instance;
  };

  // A new banner routine, not started.
  static Routine ShowBannerWhenReady(Runtime& runtime);

  Callback adSuccess;
  Callback adSkipped;
  Callback adFailed;
};

}  // namespace pa::services
