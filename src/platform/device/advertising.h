// The advertising service: placements that the service prepares by itself, shown on request,
// with the outcome reported to registered listeners on the main thread.
//
// The game asks only what this interface offers: register a listener, initialise with the
// game identifier and the test-mode flag, test a placement for readiness, show a full-screen
// placement, place, show and hide the banner. ScriptedAdvertisingService is the fake for
// tests: the test sets readiness and reports outcomes, and every call is journaled.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pa {

// How a full-screen advertisement ended.
enum class ShowResult { Failed, Skipped, Finished };
const char* showResultName(ShowResult result);

enum class BannerPosition { TopCenter, BottomCenter };
const char* bannerPositionName(BannerPosition position);

// What the service reports. All four are called on the main thread, between or within frames,
// never from inside the service call that caused them.
class AdvertisingListener {
 public:
  virtual ~AdvertisingListener() = default;
  virtual void OnAdReady(const std::string& placementId) = 0;
  virtual void OnAdDidError(const std::string& message) = 0;
  virtual void OnAdDidStart(const std::string& placementId) = 0;
  virtual void OnAdDidFinish(const std::string& placementId, ShowResult showResult) = 0;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;
  // The service keeps the listener for as long as it lives.
  virtual void addListener(std::shared_ptr<AdvertisingListener> listener) = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  // True when an advertisement of the placement can be shown now.
  virtual bool isReady(const std::string& placementId) = 0;
  // Shows a full-screen placement; its outcome arrives later through OnAdDidFinish.
  virtual void show(const std::string& placementId) = 0;
  virtual void setBannerPosition(BannerPosition position) = 0;
  virtual void showBanner(const std::string& placementId) = 0;
  // Takes the banner off the screen; with `destroy` false it is kept for the next show.
  virtual void hideBanner(bool destroy) = 0;
};

// The fake for tests. Nothing is ready until the test says so; outcomes are reported only when
// the test calls the report operations.
class ScriptedAdvertisingService final : public AdvertisingService {
 public:
  void addListener(std::shared_ptr<AdvertisingListener> listener) override;
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placementId) override;
  void show(const std::string& placementId) override;
  void setBannerPosition(BannerPosition position) override;
  void showBanner(const std::string& placementId) override;
  void hideBanner(bool destroy) override;

  void setReady(const std::string& placementId, bool ready) { ready_[placementId] = ready; }
  // Report to every listener, as a network would.
  void reportReady(const std::string& placementId);
  void reportError(const std::string& message);
  void reportStart(const std::string& placementId);
  void reportFinish(const std::string& placementId, ShowResult result);

  // Every call in order: "addListener", "initialize 1234567 false", "isReady Ban",
  // "show video", "setBannerPosition bottom-center", "showBanner Ban", "hideBanner keep".
  const std::vector<std::string>& calls() const { return calls_; }
  // How many calls begin with `prefix`.
  int count(const std::string& prefix) const;
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::shared_ptr<AdvertisingListener>> listeners_;
  std::map<std::string, bool> ready_;
  std::vector<std::string> calls_;
};

}  // namespace pa
