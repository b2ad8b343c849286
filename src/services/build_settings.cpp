/*
 * Turns the build settings text into a checked BuildSettings, builds store page addresses from it
 * and keeps the result for the run. Parsing stops at the first fault by throwing ContentError;
 * buildSettings catches that, logs it and hands out null from then on. The page functions rely on
 * what parsing has ensured, such as an address without trailing slash or query.
 */
#include "services/build_settings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "platform/device/app_services.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/content_json.h"
#include "platform/scene/content_loader.h"

namespace pa::services {

namespace {

using nlohmann::json;

// A query value with everything outside the unreserved characters percent-encoded.
std::string queryValue(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 valid for isalnum and for the table index. A space,
  // 0x20, has the halves 2 and 0 and becomes "%20".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Holds references to the document and the file name, so it must not outlive either.
class Reader {
 public:
  Reader(const json& doc, const std::string& file) : doc_(doc), file_(file) {}

  [[noreturn]] void fail(const std::string& what) const { throw ContentError(file_ + ": " + what); }
  const json& at(const char* key) const {
    // Checked first so that a missing key is reported with the file's name, not as the JSON
    // library's own exception.
    if (!doc_.contains(key)) fail(std::string("\"") + key + "\" is missing");
    return doc_.at(key);
  }
  std::string text(const char* key) const {
    const json& v = at(key);
    if (!v.is_string()) fail(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
  }

 private:
  const json& doc_;
  const std::string& file_;
};

// The whole string must match, with at least two dotted parts that each start with a letter:
// "com.maker.app" passes, "app" and "com.2maker" do not.
bool isPackageIdentifier(const std::string& s) {
  static const std::regex pattern(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)");
  return std::regex_match(s, pattern);
}

}  // namespace

BuildSettings BuildSettings::parse(const std::string& text, const std::string& file) {
  const json doc = parseContentJson(text, file);
  if (!doc.is_object()) throw ContentError(file + ": must hold a JSON object");
  const Reader r(doc, file);
  static const char* known[] = {"storeID", "testMode", "storeAddress", "otherAppPackages",
                                "developerName"};
  // Runs before any value is read, so a misspelt key is reported as unknown and not as a missing
  // setting.
  for (const auto& item : doc.items()) {
    const std::string& key = item.key();
    if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return key == k; }) ==
        std::end(known))
      r.fail("unknown setting \"" + key + "\"");
  }

  BuildSettings s;
  s.storeID = r.text("storeID");
  if (s.storeID.size() != 7 ||
      !std::all_of(s.storeID.begin(), s.storeID.end(), [](char c) { return c >= '0' && c <= '9'; }))
    r.fail("\"storeID\" must be seven decimal digits, not \"" + s.storeID + "\"");

  const json& testMode = r.at("testMode");
  if (!testMode.is_boolean()) r.fail("\"testMode\" must be true or false");
  s.testMode = testMode.get<bool>();

  s.storeAddress = r.text("storeAddress");
  while (!s.storeAddress.empty() && s.storeAddress.back() == '/') s.storeAddress.pop_back();
  // A "?" or "#" here would turn the appended path into part of a query or fragment.
  if (!isWebAddress(s.storeAddress) || s.storeAddress.find_first_of("?#") != std::string::npos)
    r.fail("\"storeAddress\" must be an http or https address without query, not \"" +
           s.storeAddress + "\"");

  const json& apps = r.at("otherAppPackages");
  // Equal sizes also keep the index below within the fixed array.
  if (!apps.is_array() || apps.size() != s.otherAppPackages.size())
    r.fail("\"otherAppPackages\" must list three package identifiers");
  for (std::size_t i = 0; i < apps.size(); ++i) {
    if (!apps[i].is_string() || !isPackageIdentifier(apps[i].get<std::string>()))
      r.fail("\"otherAppPackages\" entry " + std::to_string(i + 1) +
             " is not a package identifier such as \"com.maker.app\"");
    s.otherAppPackages[i] = apps[i].get<std::string>();
  }

  s.developerName = r.text("developerName");
  if (s.developerName.empty()) r.fail("\"developerName\" must not be empty");
  return s;
}

// An index past the last package makes at() throw std::out_of_range.
std::string BuildSettings::appPage(std::size_t app) const {
  return storeAddress + "/store/apps/details?id=" + queryValue(otherAppPackages.at(app));
}

std::string BuildSettings::developerPage() const {
  return storeAddress + "/store/apps/developer?id=" + queryValue(developerName);
}

namespace {
struct BuildSettingsCache {
  bool read = false;
  std::optional<BuildSettings> settings;
};
}  // namespace

const BuildSettings* buildSettings(Runtime& runtime) {
  auto& cache = runtime.classState<BuildSettingsCache>();
  if (!cache.read) {
    // Set before the attempt, so a failed read is neither repeated nor logged again.
    cache.read = true;
    try {
      cache.settings = BuildSettings::parse(
          runtime.content().readText(kBuildSettingsFile, kBuildSettingsFile), kBuildSettingsFile);
    } catch (const std::exception& e) {
      runtime.log().error(std::string("build settings unavailable: ") + e.what());
    }
  }
  // Points into the cache; the caller does not own it.
  return cache.settings ? &*cache.settings : nullptr;
}

}  // namespace pa::services
