#include "platform/web/browser_services.h"

#include <emscripten/emscripten.h>

namespace pa {
namespace {

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
// "noopener" keeps the new tab from reaching back into the game's page.
EM_JS(int, pa_open_tab, (const char* url), {
  const opened = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  // With noopener the browser returns null even when the tab opened.
  return opened === undefined ? 0 : 1;
});

EM_JS(void, pa_vibrate, (int ms), {
  if (typeof navigator.vibrate === "function") navigator.vibrate(ms);
});

EM_JS(int, pa_browser_online, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

}  // namespace

bool BrowserAppServices::launch(const std::string& url) {
  return pa_open_tab(url.c_str()) != 0;
}

void BrowserAppServices::vibrate(int milliseconds) {
  pa_vibrate(milliseconds);
}

InternetReachability BrowserReachability::internetReachability() const {
  return pa_browser_online() ? InternetReachability::LocalNetwork
                             : InternetReachability::NotReachable;
}

}  // namespace pa
