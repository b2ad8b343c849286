// A finished map's layout pieces: names broken into lines and fitted inside a piece, the cover
// of the placed pieces on the screen, and where the camera goes to make room for the panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/label_fit.h"
#include "boards/piece_land.h"
#include "boards/room_for_panels.h"
#include "boards/screen_occupancy.h"

namespace pa::boards {
namespace {

// A square of land from `lo` to `hi` in two triangles.
PieceLand squareLand(Vec2 lo, Vec2 hi) {
  PieceLand land;
  land.triangles = {{lo, {hi.x, lo.y}, hi}, {lo, hi, {lo.x, hi.y}}};
  land.bounds = {lo, hi};
  return land;
}

TEST(FinishedMapLabels, NamesBreakBetweenWordsIntoTheMostEvenLines) {
  struct Case {
    std::string name;
    int lines;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Chihuahua", 1, {"Chihuahua"}},
      {"Chihuahua", 3, {"Chihuahua"}},  // one word: one line
      {"Oaxaca and Veracruz", 2, {"Oaxaca and", "Veracruz"}},
      {"Durango, Sinaloa and Nayarit", 2, {"Durango, Sinaloa", "and Nayarit"}},
      {"Sonora, Baja California and Baja California Sur",
       3,
       {"Sonora, Baja", "California and", "Baja California Sur"}},
      {"Baja California Sur", 2, {"Baja", "California Sur"}},
      {"Île-de-France", 1, {"Île-de-France"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(breakIntoLines(c.name, c.lines), c.expected) << c.name << " in " << c.lines;
}

TEST(FinishedMapLabels, ANameIsWrittenAsLargeAsFitsAndNotAtAllWhereNothingFits) {
  // A wide room takes the name on one line at the largest size.
  auto within = [](ScreenRect room) {
    return [room](const ScreenRect& r) {
      return r.min.x >= room.min.x && r.min.y >= room.min.y && r.max.x <= room.max.x &&
             r.max.y <= room.max.y;
    };
  };
  const auto wide = fitLabel("Oaxaca and Veracruz", {{500, 300}}, within({{0, 0}, {1000, 600}}));
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->fontSize, kLargestLabel);
  EXPECT_EQ(wide->text, "Oaxaca and Veracruz");

  // A narrow, tall one breaks it.
  const auto narrow = fitLabel("Oaxaca and Veracruz", {{65, 300}}, within({{0, 0}, {130, 600}}));
  ASSERT_TRUE(narrow);
  EXPECT_EQ(narrow->text, "Oaxaca and\nVeracruz");
  EXPECT_TRUE(within({{0, 0}, {130, 600}})(narrow->rect));

  // Beside the spot where the spot itself has no room; nowhere in a speck.
  const auto beside = fitLabel("Colima", {{5, 5}, {300, 300}}, within({{200, 200}, {400, 400}}));
  ASSERT_TRUE(beside);
  EXPECT_GT(beside->rect.min.x, 200);
  EXPECT_FALSE(fitLabel("Colima", {{5, 5}}, within({{0, 0}, {20, 10}})));
}

TEST(FinishedMapLabels, ABoxLiesInsideLandOnlyWhenWhollyOnIt) {
  const PieceLand land = squareLand({0, 0}, {2, 1});
  EXPECT_TRUE(liesInside(land, {{0.5f, 0.2f}, {1.5f, 0.8f}}));
  EXPECT_FALSE(liesInside(land, {{1.5f, 0.2f}, {2.5f, 0.8f}}));  // half off
  EXPECT_NEAR(coveredArea(land, {{1.5f, 0.0f}, {2.5f, 1.0f}}), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(coveredArea(land, {{3, 3}, {4, 4}}), 0.0f);

  // An L of land: the box across its notch touches land at all four corners but is not on it.
  PieceLand ell = squareLand({0, 0}, {3, 1});
  const PieceLand upright = squareLand({0, 1}, {1, 3});
  ell.triangles.insert(ell.triangles.end(), upright.triangles.begin(), upright.triangles.end());
  ell.bounds = {{0, 0}, {3, 3}};
  EXPECT_FALSE(liesInside(ell, {{0.5f, 0.5f}, {2.5f, 2.5f}}));
  EXPECT_TRUE(liesInside(ell, {{0.2f, 0.2f}, {0.8f, 2.8f}}));
}

TEST(FinishedMapPanels, TheScreenCoverOfLandFindsEveryRectangleThatTouchesIt) {
  // One world unit is 100 pixels; land from (100, 100) to (300, 200).
  const ScreenOccupancy cover({squareLand({1, 1}, {3, 2})}, {640, 360},
                              [](Vec2 w) { return w * 100.0f; });
  EXPECT_TRUE(cover.covers({{250, 150}, {400, 300}}));
  EXPECT_TRUE(cover.covers({{295, 195}, {296, 196}}));
  EXPECT_FALSE(cover.covers({{320, 100}, {600, 300}}));
  EXPECT_FALSE(cover.covers({{0, 220}, {640, 360}}));
  EXPECT_NEAR(cover.coveredShare({{100, 100}, {300, 200}}), 1.0f, 1e-6f);
}

TEST(FinishedMapPanels, TheMapMovesAsideAndShrinksOnlyAsFarAsThePanelsNeed) {
  const Vec2 screen{1280, 720};
  // A map filling the 16:9 view (72 pixels a unit); a panel 300 wide beside it.
  PanelRoomRequest filling{screen, {{-8.8f, -4.9f}, {8.8f, 4.9f}}, {{300, 260}}, {{0, 0}, 5}, 8};
  const CameraPlace moved = roomForPanels(filling).camera;
  const float ppu = pixelsPerUnit(moved.orthographicSize, screen);
  EXPECT_LT(ppu, 72.0f);
  // The map's box lies on the screen beside a strip of 300 pixels and more.
  auto toScreen = [&](Vec2 w) { return (w - moved.position) * ppu + screen * 0.5f; };
  const Vec2 lo = toScreen(filling.map.min), hi = toScreen(filling.map.max);
  EXPECT_GE(lo.x, 0);
  EXPECT_LE(hi.x, screen.x);
  EXPECT_GE(std::max(lo.x, screen.x - hi.x), 300.0f);

  // A small map is moved aside, never drawn larger.
  PanelRoomRequest small{screen, {{-3, -3}, {3, 3}}, {{300, 260}, {640, 104}}, {{0, 0}, 5}, 8};
  const CameraPlace aside = roomForPanels(small).camera;
  EXPECT_FLOAT_EQ(pixelsPerUnit(aside.orthographicSize, screen), 72.0f);

  // On a phone held upright the panels go under or over the map.
  const Vec2 phone{390, 844};
  PanelRoomRequest upright{phone, {{-4, -2}, {4, 2}}, {{162, 140}, {346, 56}}, {{0, 0}, 5}, 8};
  const PanelRoom room = roomForPanels(upright);
  const CameraPlace up = room.camera;
  const float k = pixelsPerUnit(up.orthographicSize, phone);
  EXPECT_LE(8 * k, phone.x);
  ASSERT_EQ(room.slots.size(), 2u);
  for (Vec2 slot : room.slots) {  // each slot under or over the map, on the screen
    const float mapEdge = (slot.y < phone.y * 0.5f ? -2 - up.position.y : 2 - up.position.y);
    const float y = mapEdge * k + phone.y * 0.5f;
    EXPECT_TRUE(slot.y < phone.y * 0.5f ? slot.y + 28 <= y : slot.y - 28 >= y) << slot.y;
  }
}

}  // namespace
}  // namespace pa::boards
