#include "services/admanager.h"

#include <memory>

#include "platform/runtime/runtime.h"
#include "services/build_settings.h"
#include "services/house_ad_service.h"

namespace pa::services {

namespace {

// What the service holds: a reference to the kept Admanager, so that a listener whose object
// has gone is absent instead of dangling.
class ListenerRef final : public AdvertisingListener {
 public:
  ListenerRef(World& world, Ref<Admanager> target) : world_(world), target_(target) {}
  void OnAdReady(const std::string& p) override {
    if (auto* a = world_.resolve(target_)) a->OnAdReady(p);
  }
  void OnAdDidError(const std::string& m) override {
    if (auto* a = world_.resolve(target_)) a->OnAdDidError(m);
  }
  void OnAdDidStart(const std::string& p) override {
    if (auto* a = world_.resolve(target_)) a->OnAdDidStart(p);
  }
  void OnAdDidFinish(const std::string& p, ShowResult r) override {
    if (auto* a = world_.resolve(target_)) a->OnAdDidFinish(p, r);
  }

 private:
  World& world_;
  Ref<Admanager> target_;
};

}  // namespace

AdvertisingService& Admanager::service(Runtime& runtime) {
  if (!runtime.advertising()) runtime.setAdvertising(std::make_unique<HouseAdService>(runtime));
  return *runtime.advertising();
}

Admanager* Admanager::instance(Runtime& runtime) {
  return runtime.world().resolve(runtime.classState<ClassState>().instance);
}

void Admanager::onCreate() {
  if (instance(runtime())) {
    runtime().world().destroy(objectRef());
    return;
  }
  runtime().classState<ClassState>().instance = refAs<Admanager>();
  runtime().world().keepAcrossLoads(objectRef());
  AdvertisingService& ads = service(runtime());
  ads.addListener(std::make_shared<ListenerRef>(runtime().world(), refAs<Admanager>()));
  // Without the build's game identifier the service is left uninitialised (the fault is logged).
  if (const BuildSettings* settings = buildSettings(runtime()))
    ads.initialize(settings->storeID, settings->testMode);
}

void Admanager::ShowStandardAd(Runtime& runtime) {
  AdvertisingService& ads = service(runtime);
  if (ads.isReady(std::string(videoID))) ads.show(std::string(videoID));
}

void Admanager::ShowRewardedAd(Runtime& runtime, Callback success, Callback skipped,
                               Callback failed) {
  Admanager* kept = instance(runtime);
  if (!kept) return;  // no kept instance to hold the callbacks or hear the outcome
  kept->adSuccess = std::move(success);
  kept->adSkipped = std::move(skipped);
  kept->adFailed = std::move(failed);
  AdvertisingService& ads = service(runtime);
  if (ads.isReady(std::string(rewardedID))) ads.show(std::string(rewardedID));
}

void Admanager::ShowBanner(Runtime& runtime) {
  // The routine belongs to the kept instance, so that it goes on across scene loads.
  if (Admanager* kept = instance(runtime)) kept->startRoutine(ShowBannerWhenReady(runtime));
}

Routine Admanager::ShowBannerWhenReady(Runtime& runtime) {
  while (!service(runtime).isReady(std::string(bannerID))) co_await waitSeconds(0.5f);
  AdvertisingService& ads = service(runtime);
  ads.setBannerPosition(BannerPosition::BottomCenter);
  ads.showBanner(std::string(bannerID));
}

void Admanager::HideBanner(Runtime& runtime) {
  service(runtime).hideBanner(false);
}

void Admanager::OnAdReady(const std::string&) {}
void Admanager::OnAdDidError(const std::string&) {}
void Admanager::OnAdDidStart(const std::string&) {}

void Admanager::OnAdDidFinish(const std::string& placementId, ShowResult showResult) {
  if (placementId != rewardedID) return;
  const Callback* chosen = nullptr;
  switch (showResult) {
    case ShowResult::Failed:
      chosen = &adFailed;
      break;
    case ShowResult::Skipped:
      chosen = &adSkipped;
      break;
    case ShowResult::Finished:
      chosen = &adSuccess;
      break;
  }
  // A copy: the callback may store new callbacks while it runs.
  if (!chosen || !*chosen) return;
  const Callback call = *chosen;
  call();
}

}  // namespace pa::services
