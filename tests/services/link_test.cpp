// The store links, the build settings they read, and the web-address check of opening a page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/device/app_services.h"
#include "platform/scene/content_loader.h"
#include "services/build_settings.h"
#include "services/link.h"
#include "services_fixture.h"
#include "wait_until.h"

namespace pa::services {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The constructor only writes files; the runtime is created by the first rt() call. A test can
// therefore still replace content files before it first calls rt(), link() or opened().
class LinkTest : public ::testing::Test {
 protected:
  LinkTest() {
    game_.addScene("Menu",
                   {{"objects", {{{"name", "Links"}, {"components", {{{"type", "Link"}}}}}}}});
  }
  Runtime& rt() { return game_.runtime(); }
  // Loads the scene on the first call and finds the object already present on later ones, so calls
  // within a test share one component and its state.
  Link& link() {
    if (!rt().world().findByPath("Links")) {
      EXPECT_TRUE(rt().loadSceneNow("Menu"));
    }
    return *game_.find("Links")->getComponent<Link>();
  }
  // The cast is to a reference, so it throws std::bad_cast if the runtime holds any other kind of
  // app services.
  const std::vector<std::string>& opened() {
    return dynamic_cast<RecordingAppServices&>(rt().appServices()).openedUrls();
  }

  test::ServicesGame game_;
};

// The first three pages follow the order of otherAppPackages in the fixture's settings; the last
// is built from developerName, whose space must come out as %20.
TEST_F(LinkTest, EachHandlerOpensItsStorePage) {
  struct Case {
    const char* handler;
    const char* page;
  };
  const Case cases[] = {
      {"facebook", "https://store.example/store/apps/details?id=com.maker.flags"},
      {"twitter", "https://store.example/store/apps/details?id=com.maker.capitals"},
      {"instagram", "https://store.example/store/apps/details?id=com.maker.rivers"},
      {"youtube", "https://store.example/store/apps/developer?id=Maker%20Games"},
  };
  for (const Case& c : cases) {
    // Must be fatal: if no handler ran, opened() could be empty and back() on it would be
    // undefined.
    ASSERT_TRUE(link().callMethod(c.handler));  // as a designer-bound click calls it
    EXPECT_EQ(opened().back(), c.page) << c.handler;
  }
  // back() alone would miss a handler that opens its page twice.
  EXPECT_EQ(opened().size(), 4u);
}

TEST_F(LinkTest, WithoutBuildSettingsNothingOpensAndTheFaultIsReportedOnce) {
  // Overwrites the fixture's good settings with JSON that breaks off after its first entry. This
  // has to come before link(), which starts the runtime.
  game_.writeFile(kBuildSettingsFile, "{\"storeID\": \"1234567\",");
  link().facebook();
  link().youtube();
  EXPECT_THAT(opened(), IsEmpty());
  int errors = 0;
  for (const auto& l : rt().log().lines())
    if (l.level == LogLine::Level::Error) {
      ++errors;
      EXPECT_THAT(l.text, HasSubstr("settings/build_settings.json"));
    }
  // Two handlers ran into the same bad file, so a count of 2 would mean the fault is reported per
  // click.
  EXPECT_EQ(errors, 1);
}

TEST(BuildSettingsTest, MalformedSettingsAreRefusedNamingTheFileAndTheSetting) {
  const json good = json::parse(test::kSettingsJson);
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;
  };
  // Entry numbers in the messages count from one: spoiling index 1 must name "entry 2". The last
  // case adds storeId beside the valid storeID, so keys are matched with regard to case.
  const Case cases[] = {
      {"storeID too short", [](json& j) { j["storeID"] = "123456"; }, "seven decimal digits"},
      {"storeID too long", [](json& j) { j["storeID"] = "12345678"; }, "seven decimal digits"},
      {"storeID not digits", [](json& j) { j["storeID"] = "12a4567"; }, "seven decimal digits"},
      {"storeID a number", [](json& j) { j["storeID"] = 1234567; }, "\"storeID\" must be a string"},
      {"testMode missing", [](json& j) { j.erase("testMode"); }, "\"testMode\" is missing"},
      {"testMode text", [](json& j) { j["testMode"] = "no"; }, "true or false"},
      {"store not web", [](json& j) { j["storeAddress"] = "file:///etc"; }, "http or https"},
      {"store with query", [](json& j) { j["storeAddress"] = "https://s.example/?a=1"; },
       "without query"},
      {"two apps", [](json& j) { j["otherAppPackages"].erase(2); }, "three package identifiers"},
      {"bad package", [](json& j) { j["otherAppPackages"][1] = "com..x"; }, "entry 2"},
      {"package with query", [](json& j) { j["otherAppPackages"][0] = "com.a&x=1"; }, "entry 1"},
      {"no developer", [](json& j) { j["developerName"] = ""; }, "must not be empty"},
      {"unknown key", [](json& j) { j["storeId"] = "1"; }, "unknown setting \"storeId\""},
  };
  for (const Case& c : cases) {
    // A fresh copy per case keeps one spoiled setting from hiding the next.
    json doc = good;
    c.spoil(doc);
    try {
      BuildSettings::parse(doc.dump(), "settings/build_settings.json");
      // Reached only when parse did not throw; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("settings/build_settings.json: ")) << c.what;
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.what;
    }
  }
  // Valid JSON of the wrong shape and text that is not JSON must both surface as ContentError, not
  // as the JSON library's own exception.
  EXPECT_THROW(BuildSettings::parse("[1, 2]", "f.json"), ContentError);
  EXPECT_THROW(BuildSettings::parse("not json", "f.json"), ContentError);

  json slash = good;
  // A trailing slash in the store address must not double the one before "store/apps".
  slash["storeAddress"] = "https://store.example/";
  EXPECT_EQ(BuildSettings::parse(slash.dump(), "f").appPage(0),
            "https://store.example/store/apps/details?id=com.maker.flags");
}

TEST(BuildSettingsTest, TheShippedFileIsValid) {
  std::ifstream in(std::filesystem::path(PA_SOURCE_DIR) / "content" / kBuildSettingsFile);
  std::stringstream text;
  text << in.rdbuf();
  const BuildSettings s = BuildSettings::parse(text.str(), kBuildSettingsFile);
  EXPECT_FALSE(s.testMode);
  EXPECT_TRUE(isWebAddress(s.developerPage()));
}

TEST(AppServicesTest, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme matches in any letter case and a host is required. Spaces, line breaks and
  // non-ASCII bytes are refused, as is text ahead of the scheme.
  const Case cases[] = {
      {"https://store.example/store/apps/details?id=com.a.b", true},
      {"http://store.example", true},
      {"HTTPS://Store.Example/x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://store.example", false},
      {"https://", false},
      {"https:///path", false},
      {"https://store.example/a b", false},
      {"https://store.example/\n--help", false},
      {"https://store.example/caf\xc3\xa9", false},
      {"--help https://store.example", false},
      {"", false},
  };
  RecordingAppServices recording;
  DesktopAppServices desktop;  // refuses before starting anything, so this starts nothing
  for (const Case& c : cases) {
    EXPECT_EQ(recording.openUrl(c.url), c.opens) << c.url;
    // The desktop services get only the refused addresses, since an accepted one would start a
    // real opener.
    if (!c.opens) {
      EXPECT_FALSE(desktop.openUrl(c.url)) << c.url;
    }
  }
  EXPECT_THAT(recording.openedUrls(),
              ElementsAre("https://store.example/store/apps/details?id=com.a.b",
                          "http://store.example", "HTTPS://Store.Example/x"));
}

TEST(AppServicesTest, DesktopHandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
  // A stand-in opener on the PATH writes down the arguments it was given.
  pa::test::TempDir dir;
  const auto seen = dir.path() / "seen.txt";
  {
    std::ofstream opener(dir.path() / "xdg-open");
    // printf repeats its format for each argument, giving the count and then every argument, each
    // closed by a bar. Writing to a .part file and renaming it means the awaited file is complete
    // once it exists.
    opener << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << seen.string() << ".part'\n"
           << "mv '" << seen.string() << ".part' '" << seen.string() << "'\n";
  }
  std::filesystem::permissions(dir.path() / "xdg-open", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);

  // Has no spaces, so it passes the address check, but a shell would split or expand it at the
  // semicolon, the dollar signs, the quotes, the ampersand and the backticks.
  const std::string url = "https://store.example/a;touch${IFS}x$(id)'q'&b=`c`";
  DesktopAppServices desktop;
  EXPECT_TRUE(desktop.openUrl(url));
  pa::test::waitUntil([&] { return std::filesystem::exists(seen); }, [] {});
  setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(seen);
  std::string got;
  std::getline(in, got);
  EXPECT_EQ(got, "1|" + url + "|");
}

}  // namespace
}  // namespace pa::services
