/*
 * Each click becomes one openUrl call on the runtime's app services, with the address read from
 * the build settings at that moment; if buildSettings returns null, the click does nothing.
 */
#include "services/link.h"

#include "platform/runtime/runtime.h"
#include "services/build_settings.h"

namespace pa::services {

void Link::openAppPage(std::size_t app) {
  if (const BuildSettings* s = buildSettings(runtime()))
    runtime().appServices().openUrl(s->appPage(app));
}

void Link::facebook() {
  openAppPage(0);
}

void Link::twitter() {
  openAppPage(1);
}

void Link::instagram() {
  openAppPage(2);
}

void Link::youtube() {
  if (const BuildSettings* s = buildSettings(runtime()))
    runtime().appServices().openUrl(s->developerPage());
}

}  // namespace pa::services
