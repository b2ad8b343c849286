// The sound button and the background-music keeper: the pause flag and its icon across scene
// loads, and one kept music object however often its scene is loaded.
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "services/bg_sound_script.h"
#include "services/mute_manager.h"
#include "services_fixture.h"

namespace pa::services {
namespace {

using nlohmann::json;

// The click handler's target is the button's own object by its root path "Sound", so the same JSON
// works in any scene that places it at the root.
json soundButton() {
  return {{"name", "Sound"},
          {"components",
           {{{"type", "Image"}},
            {{"type", "Button"},
             {"onClick",
              {{{"target", "Sound"}, {"component", "MuteManager"}, {"method", "SoundControl"}}}}},
            {{"type", "MuteManager"},
             {"soundControlButton", "Sound"},
             {"audioOffSprite", "sprites/off.png"},
             {"audioOnSprite", "sprites/on.png"}}}}};
}

// The array order is the order the scene lists the components in. With the source first, a
// playOnAwake copy may already have started its music when its keeper runs, so the tests try both
// orders.
json music(bool keeperFirst) {
  json keeper = {{"type", "BGSoundScript"}};
  json source = {
      {"type", "AudioSource"}, {"clip", "sounds/music.ogg"}, {"loop", true}, {"playOnAwake", true}};
  return {
      {"name", "Music"},
      {"components", keeperFirst ? json::array({keeper, source}) : json::array({source, keeper})}};
}

class SoundTest : public ::testing::Test {
 protected:
  // Both scenes must be added before the first rt() call, since the runtime takes its build list
  // when it is created. Level has the button but no music.
  SoundTest() {
    game_.addScene("Menu", {{"objects", {music(true), soundButton()}}});
    game_.addScene("Level", {{"objects", {soundButton()}}});
  }
  Runtime& rt() { return game_.runtime(); }
  // Looks the object up afresh on each call, because a scene load replaces the button. A missing
  // sprite reads as "none", so the comparison fails with a message instead of a crash.
  std::string iconOnButton() {
    auto* image = game_.find("Sound")->getComponent<Image>();
    return image->sprite ? image->sprite->name() : "none";
  }
  // The click is only queued; the frame delivers it, so flag and icon can be checked as soon as
  // this returns.
  void clickSound() {
    rt().queueClick(game_.find("Sound")->ref());
    rt().frame();
  }

  test::ServicesGame game_;
};

TEST_F(SoundTest, TwoClicksPauseAllAudioThenRestoreFlagAndIcon) {
  ASSERT_TRUE(rt().loadSceneNow("Menu"));
  rt().frame();
  EXPECT_FALSE(rt().audio().paused());  // clear when the program starts
  EXPECT_EQ(iconOnButton(), "sprites/on.png");

  clickSound();
  EXPECT_TRUE(rt().audio().paused());
  EXPECT_TRUE(rt().audio().recording()->paused());  // the backend pauses every voice
  EXPECT_EQ(iconOnButton(), "sprites/off.png");

  clickSound();
  EXPECT_FALSE(rt().audio().paused());
  EXPECT_FALSE(rt().audio().recording()->paused());
  EXPECT_EQ(iconOnButton(), "sprites/on.png");
}

TEST_F(SoundTest, SceneStartedWhilePausedShowsOffIconWithoutAClickAndRestartClearsIt) {
  ASSERT_TRUE(rt().loadSceneNow("Menu"));
  rt().frame();
  clickSound();
  rt().loadScene("Level");
  rt().frame();  // the new scene's MuteManager starts in this frame
  EXPECT_TRUE(rt().audio().paused());
  EXPECT_EQ(iconOnButton(), "sprites/off.png");

  // Drops the runtime but keeps the content folder and scene list, so the next rt() builds a new
  // runtime over the same scenes.
  game_.restart();  // a new program run: the flag was never stored
  ASSERT_TRUE(rt().loadSceneNow("Level"));
  rt().frame();
  EXPECT_FALSE(rt().audio().paused());
  EXPECT_EQ(iconOnButton(), "sprites/on.png");
}

// The voices that were played and never stopped.
std::set<AudioBackend::VoiceId> voicesPlaying(const RecordingAudioBackend& backend) {
  // Replays the events in order: play 1, play 2, stop 2 leaves {1}. A copy that sounded briefly
  // and was stopped therefore does not count.
  std::set<AudioBackend::VoiceId> on;
  for (const auto& e : backend.events()) {
    if (e.kind == RecordingAudioBackend::Event::Kind::Play) on.insert(e.voice);
    if (e.kind == RecordingAudioBackend::Event::Kind::Stop) on.erase(e.voice);
  }
  return on;
}

TEST(BGSoundScriptTest, ReloadingTheMusicSceneKeepsTheFirstObjectAndItsMusicPlaying) {
  // Whichever component of the copy is created first, the copy goes and the music plays on.
  for (bool keeperFirst : {true, false}) {
    SCOPED_TRACE(keeperFirst ? "keeper before source" : "source before keeper");
    test::ServicesGame game;
    game.addScene("Menu", {{"objects", {music(keeperFirst)}}});
    game.addScene("Level", {{"objects", json::array()}});
    Runtime& rt = game.runtime();
    ASSERT_TRUE(rt.loadSceneNow("Menu"));
    const ObjectRef first = game.find("Music")->ref();
    auto* source = game.find("Music")->getComponent<AudioSource>();
    ASSERT_TRUE(source->isPlaying());
    const auto firstVoice = *voicesPlaying(*rt.audio().recording()).begin();

    // Level shows that the music outlives a scene without it, the first Menu brings a copy in from
    // another scene, and the second reloads the scene already open.
    for (const char* scene : {"Level", "Menu", "Menu"}) {
      rt.loadScene(scene);
      rt.frame();
    }
    EXPECT_EQ(game.rootsNamed("Music"), 1);
    EXPECT_EQ(game.find("Music")->ref(), first);
    EXPECT_EQ(BGSoundScript::Instance(rt), game.find("Music")->getComponent<BGSoundScript>());
    // This pointer dates from before the three loads; it still holds only because the first object
    // was kept.
    EXPECT_TRUE(source->isPlaying());
    // Comparing whole sets catches both failures: a stopped first voice and an extra one left
    // playing by a copy.
    EXPECT_EQ(voicesPlaying(*rt.audio().recording()), std::set<AudioBackend::VoiceId>{firstVoice});
  }
}

TEST(BGSoundScriptTest, AfterTheKeptObjectIsDestroyedTheNextOneIsKept) {
  test::ServicesGame game;
  game.addScene("Menu", {{"objects", {music(true)}}});
  game.addScene("Level", {{"objects", json::array()}});
  Runtime& rt = game.runtime();
  ASSERT_TRUE(rt.loadSceneNow("Menu"));
  // No frame runs between this and the next check, so Instance must be null straight after the
  // destroy.
  rt.world().destroy(game.find("Music")->ref());
  EXPECT_EQ(BGSoundScript::Instance(rt), nullptr);

  rt.loadScene("Menu");
  rt.frame();
  GameObject* second = game.find("Music");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(BGSoundScript::Instance(rt), second->getComponent<BGSoundScript>());
  // A ref, unlike the pointer, can still be asked about after its object is gone.
  const ObjectRef kept = second->ref();
  // Level has no music of its own, so the object can only be alive afterwards by having been kept.
  rt.loadScene("Level");
  rt.frame();
  EXPECT_TRUE(rt.world().alive(kept));
  EXPECT_TRUE(rt.world().isKept(kept));
}

}  // namespace
}  // namespace pa::services
