// The outward services in one small scene played through the headless driver: the sound
// button across a scene load, the kept music, the house advertisements, the no-internet
// notice, a store link and the on-demand asset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/driver_script.h"
#include "app/headless_driver.h"
#include "platform/media/audio.h"
#include "services/admanager.h"
#include "services_fixture.h"

namespace pa::services {
namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;

// Music, the advertising manager and the sound button: in both scenes.
constexpr const char* kKeptAndSound = R"(
  {"name": "Music", "components": [
    {"type": "BGSoundScript"},
    {"type": "AudioSource", "clip": "sounds/music.ogg", "loop": true, "playOnAwake": true}]},
  {"name": "Ads", "components": [{"type": "Admanager"}]},
  {"name": "Canvas", "children": [
    {"name": "Sound", "components": [
      {"type": "Image"},
      {"type": "Button", "offset": [-500, 300], "onClick": [
        {"target": "Canvas/Sound", "component": "MuteManager", "method": "SoundControl"}]},
      {"type": "MuteManager", "soundControlButton": "Canvas/Sound",
       "audioOffSprite": "sprites/off.png", "audioOnSprite": "sprites/on.png"}]})";

// The rest of the demo scene: its other buttons, the notice, the links and the spawner.
constexpr const char* kDemoRest = R"(,
    {"name": "Store", "components": [{"type": "Button", "offset": [0, 0], "onClick": [
      {"target": "Links", "component": "Link", "method": "facebook"}]}]},
    {"name": "Show ad", "components": [{"type": "Button", "offset": [0, -100], "onClick": [
      {"target": "Ads", "component": "Admanager", "method": "ShowStandardAd"}]}]},
    {"name": "Show banner", "components": [{"type": "Button", "offset": [0, -200], "onClick": [
      {"target": "Ads", "component": "Admanager", "method": "ShowBanner"}]}]}]},
  {"name": "Notice", "active": false,
   "children": [{"name": "Message", "components": [{"type": "Text"}]}]},
  {"name": "Check", "components": [
    {"type": "VerifyInternet", "alertText": "Notice/Message", "alert": "Notice"}]},
  {"name": "Links", "components": [{"type": "Link"}]},
  {"name": "Spawner", "components": [
    {"type": "Example", "assetReference": "templates/globe.json"}]})";

class ServicesDriverTest : public ::testing::Test {
 protected:
  ServicesDriverTest() {
    game_.writeFile("templates/globe.json",
                    R"({"objects": [{"name": "Globe", "position": [1, 2, 0]}]})");
    game_.addSceneText("Demo", std::string(R"({"objects": [)") + kKeptAndSound + kDemoRest + "]}");
    game_.addSceneText("Next", std::string(R"({"objects": [)") + kKeptAndSound + "]}]}");
    auto fake = std::make_unique<FakeReachability>();
    fake->set(InternetReachability::NotReachable);
    rt().setReachability(std::move(fake));
  }
  Runtime& rt() { return game_.runtime(); }

  // Runs a script through the driver; returns the answers to its queries, in order.
  std::vector<json> play(const std::string& script) {
    const auto parsed = driver::parseScript(script);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    std::ostringstream out;
    {
      driver::HeadlessDriver d(rt(), out);
      d.run(parsed.commands);
    }
    std::vector<json> answers;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      const json l = json::parse(line);
      EXPECT_FALSE(l.contains("error")) << l.dump();
      if (l.contains("query")) answers.push_back(l);
    }
    return answers;
  }

  test::ServicesGame game_;
};

TEST_F(ServicesDriverTest, EveryServiceWorksInASmallScene) {
  ASSERT_TRUE(rt().loadSceneNow("Demo"));
  auto a = play(R"(frames 1
query object Notice
query object Notice/Message
query object Canvas/Sound
query object Globe
frames 1
query object Globe
click Canvas/Sound
query audio
query object Canvas/Sound
click Canvas/Store
seconds 1.1
click "Canvas/Show ad"
query object "House ads/Card"
click "House ads/Card/Close"
frames 1
query object "House ads/Card"
click "Canvas/Show banner"
query object "House ads/Banner"
query log
)");
  ASSERT_EQ(a.size(), 11u);
  EXPECT_TRUE(a[0]["active"]);
  EXPECT_EQ(a[1]["text"], "Sorry, you do not have connection, Please chech your Internet.");
  EXPECT_EQ(a[2]["sprite"], "sprites/on.png");
  EXPECT_FALSE(a[3]["found"]);  // the on-demand asset comes a frame after start
  EXPECT_TRUE(a[4]["found"]);
  EXPECT_EQ(a[4]["position"], json::array({1, 2, 0}));
  EXPECT_TRUE(a[5]["paused"]);
  EXPECT_EQ(a[6]["sprite"], "sprites/off.png");
  EXPECT_TRUE(a[7]["found"]);
  EXPECT_FALSE(a[8]["found"]);
  EXPECT_TRUE(a[9]["found"]);
  EXPECT_TRUE(a[9]["active"]);
  EXPECT_THAT(a[10]["lines"], ElementsAre("No Internet"));
  EXPECT_THAT(dynamic_cast<RecordingAppServices&>(rt().appServices()).openedUrls(),
              ElementsAre("https://store.example/store/apps/details?id=com.maker.flags"));

  // A rewarded advertisement watched to its end, over a scene load, grants the reward.
  Admanager::ShowRewardedAd(
      rt(), [&] { rt().log().info("reward granted"); }, [] {}, [] {});
  const ObjectRef music = game_.find("Music")->ref();
  rt().loadScene("Next");
  a = play(R"(frames 1
query object Canvas/Sound
query audio
seconds 10.1
click "House ads/Card/Close"
frames 1
query log
)");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0]["sprite"], "sprites/off.png");  // still paused in the next scene
  EXPECT_TRUE(a[1]["paused"]);
  EXPECT_THAT(a[2]["lines"], Contains("reward granted"));
  EXPECT_EQ(game_.rootsNamed("Music"), 1);
  EXPECT_EQ(game_.find("Music")->ref(), music);
  EXPECT_TRUE(game_.find("Music")->getComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(game_.rootsNamed("Ads"), 1);
}

}  // namespace
}  // namespace pa::services
