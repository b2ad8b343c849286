// The settings of the build that the outward services need: the advertising service's game
// identifier and test-mode flag, and the app-store pages that the link buttons open.
//
// They live in content/settings/build_settings.json, read once per program run. A missing or
// malformed file is reported once, naming the file and what is wrong; the services that need
// it then do nothing, and the rest of the game runs on.
#pragma once

#include <array>
#include <string>

namespace pa {
class Runtime;
}

namespace pa::services {

inline constexpr const char* kBuildSettingsFile = "settings/build_settings.json";

struct BuildSettings {
  std::string storeID;  // the advertising service's identifier of this game: seven digits
  bool testMode = false;
  std::string storeAddress;                     // "https://store.example", no trailing slash
  std::array<std::string, 3> otherAppPackages;  // package identifiers of the maker's other apps
  std::string developerName;

  // The details page of another app (0, 1 or 2) and the maker's developer page.
  std::string appPage(std::size_t app) const;
  std::string developerPage() const;

  // Reads the file's text; throws ContentError naming `file` and the fault.
  static BuildSettings parse(const std::string& text, const std::string& file);
};

// This run's build settings, or null when the file is missing or malformed (logged once).
const BuildSettings* buildSettings(Runtime& runtime);

}  // namespace pa::services
