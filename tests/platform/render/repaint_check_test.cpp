// The check that lets a backend skip drawing a picture that is already on screen: the first
// frame and any frame that differs in a triangle, a texture, a colour, a projection, the
// framebuffer's size or the view counts as changed; a repeat of the last recorded one does not.
#include "platform/render/repaint_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace pa {
namespace {

// Built afresh on each call, so two equal frames share no storage and a repeat can only be
// recognised by comparing contents.
PaintedFrame boardFrame() {
  PaintedFrame f;
  f.background = {0.2f, 0.4f, 0.6f, 1};
  f.worldProjection = cameraProjection({0, 0}, 5, {1280, 720});
  f.screenProjection = screenProjection({1280, 720});
  f.world.rect(0, {-1, -1}, {1, 1}, {1, 0, 0, 1});
  f.world.rect(7, {2, 2}, {3, 3}, {1, 1, 1, 1});
  f.ui.rect(9, {10, 10}, {200, 60}, {1, 1, 1, 1});
  return f;
}

// A window of 1280 by 720 points over a framebuffer twice as dense; kSize repeats that framebuffer
// size because changed() takes it separately from the fit.
const ViewFit kFit = fitView({1280, 720}, {2560, 1440});
const Vec2 kSize{2560, 1440};

TEST(RepaintCheck, FirstFrameIsDrawnAndAnExactRepeatIsNot) {
  RepaintCheck check;
  EXPECT_TRUE(check.changed(boardFrame(), kFit, kSize));
  EXPECT_FALSE(check.changed(boardFrame(), kFit, kSize));
  EXPECT_FALSE(check.changed(boardFrame(), kFit, kSize));
  check.invalidate();
  EXPECT_TRUE(check.changed(boardFrame(), kFit, kSize)) << "after invalidate()";
  EXPECT_FALSE(check.changed(boardFrame(), kFit, kSize));
  // Both calls make the next frame count as changed, but only invalidate() adds to
  // invalidations(), so the count checked below is 1 and not 2.
  check.forget();
  EXPECT_TRUE(check.changed(boardFrame(), kFit, kSize)) << "after forget()";
  EXPECT_EQ(check.invalidations(), 1u) << "a screen that lost its picture replaced no pixels";
}

TEST(RepaintCheck, AnyDifferenceInThePictureOrWhereItGoesIsAChange) {
  struct Case {
    const char* what;
    std::function<void(PaintedFrame&, ViewFit&, Vec2&)> change;
  };
  // Each entry alters one input and leaves the others at the baseline, so a comparison that
  // skipped that input would fail under its own name.
  const Case cases[] = {
      {"a piece moved a little",
       [](PaintedFrame& f, ViewFit&, Vec2&) {
         // The mesh is cleared and rebuilt with the same number of rectangles, so only one
         // coordinate, 1 against 1.001, tells the two frames apart.
         f.world.clear();
         f.world.rect(0, {-1, -1}, {1.001f, 1}, {1, 0, 0, 1});
         f.world.rect(7, {2, 2}, {3, 3}, {1, 1, 1, 1});
       }},
      {"another texture",
       [](PaintedFrame& f, ViewFit&, Vec2&) {
         f.ui.clear();
         f.ui.rect(10, {10, 10}, {200, 60}, {1, 1, 1, 1});
       }},
      {"a button darkened",
       [](PaintedFrame& f, ViewFit&, Vec2&) {
         f.ui.clear();
         f.ui.rect(9, {10, 10}, {200, 60}, {0.8f, 0.8f, 0.8f, 1});
       }},
      {"one more triangle",
       [](PaintedFrame& f, ViewFit&, Vec2&) {
         f.ui.triangle(0, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 0, 0, 0, 1, 1, 1, 1},
                       {0, 1, 0, 0, 1, 1, 1, 1});
       }},
      {"nothing drawn in the world", [](PaintedFrame& f, ViewFit&, Vec2&) { f.world.clear(); }},
      {"the background", [](PaintedFrame& f, ViewFit&, Vec2&) { f.background.g = 0.5f; }},
      {"the camera moved",
       [](PaintedFrame& f, ViewFit&, Vec2&) {
         // The geometry stays as it was; only the projection shows that the picture lands
         // elsewhere.
         f.worldProjection = cameraProjection({0.5f, 0}, 5, {1280, 720});
       }},
      {"the screen's projection",
       [](PaintedFrame& f, ViewFit&, Vec2&) {
         f.screenProjection = screenProjection({1280, 800});
       }},
      {"the framebuffer was resized",
       [](PaintedFrame&, ViewFit&, Vec2& s) {
         // The fit is left at its old value on purpose, so the size alone has to be noticed.
         s = {2560, 1600};
       }},
      {"the view",
       [](PaintedFrame&, ViewFit& v, Vec2&) {
         // Here the size stays and only the fit differs.
         v = fitView({1280, 800}, {2560, 1440});
       }},
  };
  for (const Case& c : cases) {
    // A new check for each case, so the frame it compares with is the baseline and not what the
    // previous case left behind.
    RepaintCheck check;
    ASSERT_TRUE(check.changed(boardFrame(), kFit, kSize));
    PaintedFrame frame = boardFrame();
    ViewFit fit = kFit;
    Vec2 size = kSize;
    c.change(frame, fit, size);
    EXPECT_TRUE(check.changed(frame, fit, size)) << c.what;
    // A changed frame must also be recorded, or its repeat would be drawn again.
    EXPECT_FALSE(check.changed(frame, fit, size)) << c.what << ", repeated";
    // Only the last frame is remembered: the baseline was seen before, yet coming back to it is a
    // change.
    EXPECT_TRUE(check.changed(boardFrame(), kFit, kSize)) << c.what << ", undone";
  }
}

}  // namespace
}  // namespace pa
