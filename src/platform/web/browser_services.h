// The outward services in a browser: web addresses open in a new tab that has no hold on the
// game's page, vibrations go to navigator.vibrate where the browser offers it, and
// reachability follows the browser's online flag.
#pragma once

#include "platform/device/app_services.h"
#include "platform/device/reachability.h"

namespace pa {

class BrowserAppServices final : public AppServices {
 public:
  void vibrate(int milliseconds) override;

 protected:
  bool launch(const std::string& url) override;
};

// Online counts as a local network: the browser does not tell a carrier's data apart.
class BrowserReachability final : public Reachability {
 public:
  InternetReachability internetReachability() const override;
};

}  // namespace pa
