// The level select's badges in the shipped "Levels" scene: a lock on every locked country, a
// mark on countries whose two boards are done, and a shake with a sound on a tap on a locked
// one (not on a swipe that starts there), with a note naming the country to finish first; and
// the count of countries done and each country's stars.
#include "progress/level_badge.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/register_game.h"
#include "platform/media/audio.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "progress/country_stars.h"

namespace pa::progress {
namespace {

class ShippedLevels : public ::testing::Test {
 protected:
  ShippedLevels() {
    registerGame(registry_);
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    rt_ = std::make_unique<Runtime>(registry_, o);
  }
  void open(int cleared, const std::vector<std::string>& done) {
    rt_->settings().setInt("LevelClearedCount", cleared);
    for (const auto& key : done) rt_->settings().setInt(key, 1);
    ASSERT_TRUE(rt_->loadSceneNow("Levels"));
    for (int i = 0; i < 3; ++i) rt_->frame();
  }
  GameObject* level(int n) {
    return rt_->world().findByPath("Levels View/Content/Levels/Level " + std::to_string(n));
  }
  bool find(int n, const char* badge) {
    for (std::size_t i = 0; i < level(n)->children().size(); ++i)
      if (level(n)->child(i)->name() == badge) return level(n)->child(i)->activeSelf();
    return false;
  }
  Vec2 centre(int n) {
    const ScreenRect r = level(n)->getComponent<Button>()->screenRect();
    return (r.min + r.max) * 0.5f;
  }
  int lockedSounds() {
    int count = 0;
    for (const auto& e : rt_->audio().recording()->events())
      count += e.clip == "audio/ui/locked.wav";
    return count;
  }

  Registry registry_;
  std::unique_ptr<Runtime> rt_;
};

TEST_F(ShippedLevels, LocksAndDoneMarksFollowTheProgress) {
  open(2, {"Mexico done", "Colombia done"});
  for (int n : {1, 2}) {
    EXPECT_TRUE(find(n, "Done")) << n;
    EXPECT_FALSE(find(n, "Lock")) << n;
  }
  EXPECT_FALSE(find(3, "Done"));  // open, but its boards are not done
  EXPECT_FALSE(find(3, "Lock"));
  for (int n : {4, 10, 50}) {
    EXPECT_TRUE(find(n, "Lock")) << n;
    EXPECT_FALSE(find(n, "Done")) << n;
  }
}

TEST_F(ShippedLevels, ATapOnALockedCountryShakesItWithASoundAndASwipeDoesNot) {
  open(0, {});
  const Vec2 at = centre(2);
  const float x = level(2)->getComponent<Button>()->offset.x;
  rt_->input().pointerDown(at);
  rt_->frame();
  rt_->input().pointerUp();
  rt_->frame();
  EXPECT_EQ(lockedSounds(), 1);
  EXPECT_TRUE(level(2)->getComponent<LevelBadge>()->shaking());
  rt_->frame();
  EXPECT_NE(level(2)->getComponent<Button>()->offset.x, x);
  for (int i = 0; i < 40; ++i) rt_->frame();
  EXPECT_FALSE(level(2)->getComponent<LevelBadge>()->shaking());
  EXPECT_EQ(level(2)->getComponent<Button>()->offset.x, x);  // back where it was
  EXPECT_EQ(rt_->activeSceneName(), "Levels");

  // A swipe that starts on a locked country moves the carousel, with neither shake nor sound.
  const Vec2 from = centre(3);
  rt_->input().pointerDown(from);
  rt_->frame();
  for (int i = 1; i <= 5; ++i) {
    rt_->input().pointerMove(from - Vec2{30.0f * i, 0});
    rt_->frame();
  }
  rt_->input().pointerUp();
  rt_->frame();
  EXPECT_EQ(lockedSounds(), 1);
  EXPECT_FALSE(level(3)->getComponent<LevelBadge>()->shaking());
}

// The note says which country opens the tapped one, for a moment; a tap on another locked
// country replaces the note.
TEST_F(ShippedLevels, ATapOnALockedCountrySaysWhichCountryToFinishFirst) {
  open(3, {});
  GameObject* plate = rt_->world().findByPath("Locked note/Plate");
  auto noteText = [&] {
    return rt_->world().findByPath("Locked note/Plate/Text")->getComponent<Text>()->text;
  };
  ASSERT_NE(plate, nullptr);
  EXPECT_FALSE(plate->activeSelf());
  auto tap = [&](int n) {
    rt_->input().pointerDown(centre(n));
    rt_->frame();
    rt_->input().pointerUp();
    rt_->frame();
  };
  tap(5);
  EXPECT_TRUE(plate->activeSelf());
  EXPECT_EQ(noteText(), "Finish Paraguay first");
  tap(6);
  EXPECT_EQ(noteText(), "Finish Brazil first");
  for (int i = 0; i < 60 * 3; ++i) rt_->frame();
  EXPECT_FALSE(plate->activeSelf());
}

// The count under the title is of countries with both boards done, not of unlocked ones.
TEST_F(ShippedLevels, TheTitleSaysHowManyOfTheFiftyCountriesAreDone) {
  open(3, {"Mexico done", "Colombia done"});
  EXPECT_EQ(rt_->world().findByPath("Countries done")->getComponent<Text>()->text,
            "2 / 50 countries");
}

// A country's stars are the fewer of its two boards' best; with a board missing or damaged
// no row shows.
TEST_F(ShippedLevels, EachCountryShowsTheFewerStarsOfItsTwoBoards) {
  struct Case {
    int country;
    std::optional<int> first, second;
    int shown;  // 0: no row
  };
  const Case cases[] = {
      {1, 3, 2, 2}, {2, 3, std::nullopt, 0}, {3, 7, 3, 0}, {4, 1, 1, 1}, {5, 3, 3, 3}};
  const char* names[] = {"", "Mexico", "Colombia", "Argentina", "Paraguay", "Brazil"};
  for (const Case& c : cases) {
    const std::string board = std::string(names[c.country]) + " board ";
    if (c.first) rt_->settings().setInt(board + "1 stars", *c.first);
    if (c.second) rt_->settings().setInt(board + "2 stars", *c.second);
  }
  open(5, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(names[c.country]);
    GameObject* row = nullptr;
    for (std::size_t i = 0; i < level(c.country)->children().size(); ++i)
      if (level(c.country)->child(i)->name() == "Stars") row = level(c.country)->child(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->activeSelf(), c.shown > 0);
    EXPECT_EQ(level(c.country)->getComponent<CountryStars>()->stars(), c.shown);
    if (c.shown == 0) continue;
    int gold = 0;
    for (std::size_t i = 0; i < row->children().size(); ++i)
      gold += row->child(i)->getComponent<Image>()->color.b < 0.5f;
    EXPECT_EQ(gold, c.shown);
  }
}

}  // namespace
}  // namespace pa::progress
