// A finished country unlocks the next one whichever way its second board is left. The walk
// plays every country's second board of the shipped game in chain order over one store, leaves
// it by one way as soon as it completes (in the very frame of the last snap where the way is
// there all along), and checks after each country that it was counted once, with its done
// mark, and that the level select opens the next country; in every frame order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "boards/catalogue.h"
#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa {
namespace {

// A store that outlives the runtimes over it, as the device's does when the game is closed.
class LastingStore final : public SettingsStore {
 public:
  explicit LastingStore(MemorySettingsStore& store) : store_(store) {}
  bool hasKey(std::string_view key) const override { return store_.hasKey(key); }
  std::int32_t getInt(std::string_view key, std::int32_t d) const override {
    return store_.getInt(key, d);
  }
  void setInt(std::string_view key, std::int32_t value) override { store_.setInt(key, value); }

 private:
  MemorySettingsStore& store_;
};

enum class Way {
  NextCountry,   // the completion panel's "Next country"
  Banner,        // the banner's button: "Levels", on Mexico's board "Play again"
  LevelsButton,  // the board's own "Levels" button, clicked in the frame of the last snap
  BackKey,       // Escape or the browser's back, in the frame of the last snap
  Close,         // the game ends right after the frame of the last snap
};

const char* wayName(Way w) {
  switch (w) {
    case Way::NextCountry:
      return "NextCountry";
    case Way::Banner:
      return "Banner";
    case Way::LevelsButton:
      return "LevelsButton";
    case Way::BackKey:
      return "BackKey";
    case Way::Close:
      return "Close";
  }
  return "?";
}

class UnlockChain : public ::testing::TestWithParam<std::tuple<FrameOrder, Way>> {
 protected:
  Runtime& rt() {
    if (!rt_) {
      RuntimeOptions o;
      o.contentRoot = PA_SOURCE_DIR "/content";
      o.frameOrder = std::get<0>(GetParam());
      o.frameOrderSeed = 7;
      o.randomSeed = 1;
      rt_ = std::make_unique<Runtime>(test::gameRegistry(), o,
                                      std::make_unique<LastingStore>(store_));
    }
    return *rt_;
  }
  GameObject* find(const std::string& path) { return rt().world().findByPath(path); }
  int clearedLines() {
    int n = 0;
    for (const std::string& line : rt().log().infoTexts()) n += line.starts_with("level cleared");
    return n;
  }

  // Places every piece of the board on screen but one; the last one snaps in the next frame.
  boards::PuzzlePiece* placeAllButOne() {
    auto pieces = boards::activePieces(rt().world());
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
      pieces[i]->object().setPosition(pieces[i]->homePosition());
    rt().frame();
    rt().frame();
    return pieces.back();
  }

  // Clicks the button at `path` once it shows, then runs until the scene changes.
  void clickWhenShown(const std::string& path) {
    for (int i = 0; i < 5 && !(find(path) && find(path)->activeInHierarchy()); ++i) rt().frame();
    ASSERT_TRUE(find(path) && find(path)->activeInHierarchy()) << path;
    rt().queueClick(find(path)->ref());
    runUntilTheSceneChanges();
  }
  void runUntilTheSceneChanges() {
    const std::uint64_t loads = rt().sceneLoadCount();
    for (int i = 0; i < 5 && rt().sceneLoadCount() == loads; ++i) rt().frame();
  }

  // On the level select: a country with a done mark has its next country open, and the
  // country after the last one cleared is open.
  void expectLevelSelectFollows(int cleared) {
    for (int i = 0; i < 3; ++i) rt().frame();
    auto level = [&](int n) {
      return find("Levels View/Content/Levels/Level " + std::to_string(n));
    };
    auto done = [&](int n) {
      for (std::size_t i = 0; i < level(n)->children().size(); ++i)
        if (level(n)->child(i)->name() == "Done") return level(n)->child(i)->activeSelf();
      return false;
    };
    auto open = [&](int n) { return level(n)->getComponent<Button>()->interactable; };
    for (int n = 1; n < boards::kCountryCount; ++n) {
      if (done(n)) {
        EXPECT_TRUE(open(n + 1)) << "Level " << n << " is done, " << n + 1 << " locked";
      }
    }
    if (cleared < boards::kCountryCount) {
      EXPECT_TRUE(open(cleared + 1));
    }
  }

  MemorySettingsStore store_;
  std::unique_ptr<Runtime> rt_;
};

TEST_P(UnlockChain, EveryWayOutOfAFinishedSecondBoardUnlocksTheNextCountry) {
  const Way way = std::get<1>(GetParam());
  for (int c = 0; c < boards::kCountryCount; ++c) {
    const std::string name(boards::kCatalogue[c].scene);
    SCOPED_TRACE(name);
    ASSERT_TRUE(rt().loadSceneNow(boards::mcityScene(c)));
    const int linesBefore = clearedLines();
    rt().frame();
    boards::PuzzlePiece* last = placeAllButOne();
    ASSERT_EQ(store_.getInt("LevelClearedCount", 0), c);  // not yet

    last->object().setPosition(last->homePosition());
    if (way == Way::LevelsButton) rt().queueClick(find("Levels")->ref());
    if (way == Way::BackKey) rt().input().requestBack();
    rt().frame();
    // Recorded in the frame of the last snap, with the done mark, in one go.
    EXPECT_EQ(store_.getInt("LevelClearedCount", 0), c + 1);
    EXPECT_EQ(store_.getInt("LevelCleared", 0), 2 * (c + 1));
    EXPECT_EQ(store_.getInt(name + " done", 0), 1);

    std::string landsOn = "Levels";
    switch (way) {
      case Way::NextCountry:
        clickWhenShown("Complete/Next");
        landsOn = boards::nextCountryScene(c);
        break;
      case Way::Banner:
        clickWhenShown("Complete1/Back");
        if (c == 0) landsOn = "Mexico";
        break;
      case Way::LevelsButton:
      case Way::BackKey:
        runUntilTheSceneChanges();
        break;
      case Way::Close:
        rt_.reset();
        break;
    }
    if (way == Way::Close) continue;
    EXPECT_EQ(rt().activeSceneName(), landsOn);
    // Counted once: "Next country" finds the level recorded and adds nothing.
    EXPECT_EQ(clearedLines() - linesBefore, 1);
    EXPECT_EQ(store_.getInt("LevelClearedCount", 0), c + 1);
    if (landsOn == "Levels") expectLevelSelectFollows(c + 1);
    if (landsOn == "Mexico") {
      // "Play again": Mexico's first board plays as new, and its header agrees.
      for (int i = 0; i < 3; ++i) rt().frame();
      EXPECT_FALSE(find("Complete")->activeSelf());
      EXPECT_TRUE(find("Header/Text")->getComponent<Text>()->text.ends_with("0 / 4"))
          << find("Header/Text")->getComponent<Text>()->text;
    }
  }
  ASSERT_TRUE(rt().loadSceneNow("Levels"));
  expectLevelSelectFollows(boards::kCountryCount);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFrameOrderAndWay, UnlockChain,
    ::testing::Combine(::testing::Values(FrameOrder::Forward, FrameOrder::Backward,
                                         FrameOrder::Shuffled),
                       ::testing::Values(Way::NextCountry, Way::Banner, Way::LevelsButton,
                                         Way::BackKey, Way::Close)),
    [](const auto& info) {
      return std::string(test::frameOrderName(std::get<0>(info.param))) +
             wayName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace pa
