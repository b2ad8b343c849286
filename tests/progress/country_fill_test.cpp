// The menu's world map fills in: in the shipped menu, every country of the chain has a fill
// over the map, shown exactly when both of its boards are done.
#include "progress/country_fill.h"

#include <gtest/gtest.h>

#include <string>

#include "boards/catalogue.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "test_support.h"

namespace pa::progress {
namespace {

TEST(ShippedMenuMap, EachCountrysFillShowsOnceItsBoardsAreDone) {
  RuntimeOptions o;
  o.contentRoot = PA_SOURCE_DIR "/content";
  Runtime rt(test::gameRegistry(), o);
  for (const char* done : {"Mexico done", "Colombia done", "USA done"})
    rt.settings().setInt(done, 1);
  rt.settings().setInt("Brazil done", 0);
  ASSERT_TRUE(rt.loadSceneNow("Menu"));
  rt.frame();
  for (const auto& row : boards::kCatalogue) {
    const std::string scene(row.scene);
    SCOPED_TRACE(scene);
    GameObject* fill = rt.world().findByPath("World Map/Fill " + scene);
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(fill->getComponent<CountryFill>(), nullptr);
    EXPECT_EQ(fill->getComponent<CountryFill>()->doneKey, scene + " done");
    EXPECT_EQ(fill->activeSelf(), scene == "Mexico" || scene == "Colombia" || scene == "USA");
  }
}

}  // namespace
}  // namespace pa::progress
