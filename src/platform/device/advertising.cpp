/*
 * Journals each service call as a line of text and passes scripted outcomes to the registered
 * listeners. The two directions are independent: show only writes to the journal, and listeners
 * hear something only when a report method is called. Readiness comes from a map that setReady
 * fills, and count searches the journal by prefix, so tests depend on the wording of the entries.
 */
#include "platform/device/advertising.h"

namespace pa {

const char* showResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "failed";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Finished:
      return "finished";
  }
  return "?";
}

const char* bannerPositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter:
      return "top-center";
    case BannerPosition::BottomCenter:
      return "bottom-center";
  }
  return "?";
}

void ScriptedAdvertisingService::addListener(std::shared_ptr<AdvertisingListener> listener) {
  calls_.push_back("addListener");
  // A null listener is journaled but not kept, so the report loops can call every entry unchecked.
  if (listener) listeners_.push_back(std::move(listener));
}

void ScriptedAdvertisingService::initialize(const std::string& gameId, bool testMode) {
  calls_.push_back("initialize " + gameId + (testMode ? " true" : " false"));
}

bool ScriptedAdvertisingService::isReady(const std::string& placementId) {
  calls_.push_back("isReady " + placementId);
  // Looks up without inserting, so asking about an unknown placement leaves the map as it was.
  auto it = ready_.find(placementId);
  return it != ready_.end() && it->second;
}

void ScriptedAdvertisingService::show(const std::string& placementId) {
  calls_.push_back("show " + placementId);
}

void ScriptedAdvertisingService::setBannerPosition(BannerPosition position) {
  calls_.push_back(std::string("setBannerPosition ") + bannerPositionName(position));
}

void ScriptedAdvertisingService::showBanner(const std::string& placementId) {
  calls_.push_back("showBanner " + placementId);
}

void ScriptedAdvertisingService::hideBanner(bool destroy) {
  calls_.push_back(destroy ? "hideBanner destroy" : "hideBanner keep");
}

// Listeners are called from a copy of the list: a listener may register another.
void ScriptedAdvertisingService::reportReady(const std::string& placementId) {
  for (const auto& l : std::vector(listeners_)) l->OnAdReady(placementId);
}

void ScriptedAdvertisingService::reportError(const std::string& message) {
  for (const auto& l : std::vector(listeners_)) l->OnAdDidError(message);
}

void ScriptedAdvertisingService::reportStart(const std::string& placementId) {
  for (const auto& l : std::vector(listeners_)) l->OnAdDidStart(placementId);
}

void ScriptedAdvertisingService::reportFinish(const std::string& placementId, ShowResult result) {
  for (const auto& l : std::vector(listeners_)) l->OnAdDidFinish(placementId, result);
}

// An empty prefix counts every entry. "show" also counts "showBanner Ban"; "show " with the space
// counts only full-screen requests.
int ScriptedAdvertisingService::count(const std::string& prefix) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

}  // namespace pa
