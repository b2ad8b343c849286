/*
 * Makes the service components known to the registry under the type names that scene files use,
 * with the fields a scene may fill in and the methods a button's event may call. The strings are
 * the link to the scene data: a C++ member can be renamed freely while its string stays, but a
 * changed string no longer matches the scenes that use it.
 */
#include "services/register_services.h"

#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "services/admanager.h"
#include "services/bg_sound_script.h"
#include "services/example.h"
#include "services/link.h"
#include "services/mute_manager.h"
#include "services/verify_internet.h"

namespace pa::services {

void registerServices(Registry& registry) {
  registry.add<MuteManager>("MuteManager")
      .field("soundControlButton", &MuteManager::soundControlButton)
      .field("audioOffSprite", &MuteManager::audioOffSprite)
      .field("audioOnSprite", &MuteManager::audioOnSprite)
      .method("SoundControl", &MuteManager::SoundControl);
  // Registered by name alone, with no field or method exposed to scenes.
  registry.add<BGSoundScript>("BGSoundScript");

  // Buttons call the operations as the class's ({"class": "Admanager", ...}): the menu's own
  // Admanager is destroyed on every visit after the first, and its calls with it.
  registry.add<Admanager>("Admanager")
      .method("ShowStandardAd", &Admanager::showStandardAd)
      .method("ShowBanner", &Admanager::showBanner)
      .method("HideBanner", &Admanager::hideBanner)
      .operation("ShowStandardAd", &Admanager::ShowStandardAd)
      .operation("ShowBanner", &Admanager::ShowBanner)
      .operation("HideBanner", &Admanager::HideBanner);

  // Both fields live in the shared base class ConnectivityNotice, yet each derived class registers
  // them for itself. No method is listed because this class checks from onCreate.
  registry.add<VerifyInternet>("VerifyInternet")
      .field("alertText", &VerifyInternet::alertText)
      .field("alert", &VerifyInternet::alert);
  registry.add<VerifyInternet1>("VerifyInternet1")
      .field("alertText", &VerifyInternet1::alertText)
      .field("alert", &VerifyInternet1::alert)
      .method("Connection", &VerifyInternet1::Connection);
  registry.add<Link>("Link")
      .method("facebook", &Link::facebook)
      .method("twitter", &Link::twitter)
      .method("instagram", &Link::instagram)
      .method("youtube", &Link::youtube);
  registry.add<Example>("Example").field("assetReference", &Example::assetReference);
}

}  // namespace pa::services
