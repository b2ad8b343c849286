// A board's stars and best time on the shipped Mexico board: the stars follow the par of the
// board's piece count, a better time replaces the stored best and says "New best!", a slower
// one keeps it, and a damaged record reads as none.
#include "boards/board_stars.h"

#include <gtest/gtest.h>

#include <memory>

#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "test_support.h"

namespace pa::boards {
namespace {

TEST(BoardStarsRule, StarsFollowTheParOfThePieceCount) {
  struct Case {
    float seconds;
    int pieces, hints, stars;
  };
  // Four pieces: par 17 s. A hint costs half a star, the first one free, never below one.
  for (Case c : {Case{1, 4, 0, 3}, Case{17, 4, 0, 3}, Case{17.1f, 4, 0, 2}, Case{34, 4, 0, 2},
                 Case{34.1f, 4, 0, 1}, Case{1000, 4, 0, 1}, Case{100, 52, 0, 3}, Case{1, 4, 1, 3},
                 Case{1, 4, 2, 2}, Case{1, 4, 3, 2}, Case{1, 4, 4, 1}, Case{1, 4, 99, 1},
                 Case{20, 4, 2, 1}, Case{1000, 4, 6, 1}, Case{1, 4, -3, 3}}) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s, " << c.hints << " hints");
    EXPECT_EQ(starsFor(c.seconds, c.pieces, c.hints), c.stars);
  }
  EXPECT_LT(parSeconds(4), parSeconds(52));
}

class ShippedBoardStars : public ::testing::Test {
 protected:
  ShippedBoardStars() {
    RuntimeOptions o;
    o.contentRoot = PA_SOURCE_DIR "/content";
    o.randomSeed = 1;
    rt_ = std::make_unique<Runtime>(test::gameRegistry(), o);
  }
  // Plays Mexico's first board (four pieces), finishing after about `seconds`.
  void finishIn(float seconds, int hints = 0) {
    ASSERT_TRUE(rt_->loadSceneNow("Mexico"));
    rt_->frame();
    for (int i = 0; i < hints; ++i) rt_->queueClick(find("Hint")->ref());
    for (int i = 0; i < static_cast<int>(seconds * 60) - 2; ++i) rt_->frame();
    for (PuzzlePiece* p : activePieces(rt_->world())) p->object().setPosition(p->homePosition());
    for (int i = 0; i < 3; ++i) rt_->frame();
    ASSERT_TRUE(find("Complete")->activeSelf());
  }
  GameObject* find(const std::string& path) { return rt_->world().findByPath(path); }
  int goldStars() {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
      n += find("Complete/Stars/Star " + std::to_string(i))->getComponent<Image>()->color.r > 0.9f;
    return n;
  }
  int stored(const char* key) { return rt_->settings().getInt(key, -1); }

  std::unique_ptr<Runtime> rt_;
};

TEST_F(ShippedBoardStars, ABetterTimeIsKeptAndSaysNewBestASlowerOneIsNot) {
  finishIn(30);  // par 17 s: two stars, and nothing to beat
  EXPECT_EQ(goldStars(), 2);
  EXPECT_FALSE(find("Complete/New best")->activeSelf());
  EXPECT_EQ(stored("Mexico board 1 stars"), 2);
  EXPECT_NEAR(stored("Mexico board 1 best time"), 300, 2);

  finishIn(5);
  EXPECT_EQ(goldStars(), 3);
  EXPECT_TRUE(find("Complete/New best")->activeSelf());
  EXPECT_EQ(stored("Mexico board 1 stars"), 3);
  EXPECT_NEAR(stored("Mexico board 1 best time"), 50, 2);

  finishIn(40);  // slower: its own stars on the panel, the best kept
  EXPECT_EQ(goldStars(), 1);
  EXPECT_FALSE(find("Complete/New best")->activeSelf());
  EXPECT_EQ(stored("Mexico board 1 stars"), 3);
  EXPECT_NEAR(stored("Mexico board 1 best time"), 50, 2);
}

TEST_F(ShippedBoardStars, HintsCostStarsAndAResultWithMoreStarsIsBetterThanAQuickerOne) {
  finishIn(5, 3);  // three stars by time, less one for three hints
  EXPECT_EQ(goldStars(), 2);
  EXPECT_EQ(stored("Mexico board 1 stars"), 2);
  EXPECT_EQ(stored("Mexico board 1 best hints"), 3);
  EXPECT_EQ(stored(kBoardsFinishedKey), 1);

  finishIn(10);  // slower, but no hints: more stars, a new best
  EXPECT_EQ(goldStars(), 3);
  EXPECT_TRUE(find("Complete/New best")->activeSelf());
  EXPECT_EQ(stored("Mexico board 1 stars"), 3);
  EXPECT_EQ(stored("Mexico board 1 best hints"), 0);
  EXPECT_NEAR(stored("Mexico board 1 best time"), 100, 2);

  finishIn(3, 2);  // quicker, but fewer stars: the best is kept
  EXPECT_EQ(goldStars(), 2);
  EXPECT_FALSE(find("Complete/New best")->activeSelf());
  EXPECT_NEAR(stored("Mexico board 1 best time"), 100, 2);
  EXPECT_EQ(stored(kBoardsFinishedKey), 3);
}

TEST_F(ShippedBoardStars, ADamagedBestTimeReadsAsNoRecord) {
  for (int damaged : {0, -5}) {
    SCOPED_TRACE(damaged);
    rt_->settings().setInt("Mexico board 1 best time", damaged);
    finishIn(30);
    EXPECT_FALSE(find("Complete/New best")->activeSelf());
    EXPECT_NEAR(stored("Mexico board 1 best time"), 300, 2);
    EXPECT_EQ(stored("Mexico board 1 stars"), 2);
  }
}

}  // namespace
}  // namespace pa::boards
