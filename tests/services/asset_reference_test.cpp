// The on-demand asset: Example starts the instantiation of its asset reference, and the copy
// appears at the start of a later frame, placed as the template stores it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/asset_reference.h"
#include "services_fixture.h"

namespace pa::services {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Follows a template from the request for a copy to the placed object. The fixture writes one
// template and three scenes into its game. Two tests load a scene whose Example component makes
// the request itself, while the last calls instantiateAsync directly and reads the returned
// handles. A request is settled by a later frame, so the tests step rt().frame() between asking
// and looking.
class AssetReferenceTest : public ::testing::Test {
 protected:
  AssetReferenceTest() {
    game_.writeFile("templates/globe.json",
                    json{{"objects",
                          {{{"name", "Globe"},
                            {"position", {2, 3, 0}},
                            {"rotation", {0, 0, 90}},
                            {"components", {{{"type", "Lifetime"}, {"seconds", 100}}}},
                            {"children", {{{"name", "Label"}, {"position", {0, 1, 0}}}}}}}}}
                        .dump());
    auto example = [](const char* key) {
      return json{{"name", "Spawner"},
                  {"position", {5, 5, 0}},
                  {"components", {{{"type", "Example"}, {"assetReference", key}}}}};
    };
    game_.addScene("Globe", {{"objects", {example("templates/globe.json")}}});
    game_.addScene("Missing", {{"objects", {example("templates/missing.json")}}});
    game_.addScene("Parent", {{"objects", {{{"name", "Parent"}, {"position", {10, 0, 0}}}}}});
  }
  Runtime& rt() { return game_.runtime(); }

  test::ServicesGame game_;
};

TEST_F(AssetReferenceTest, ExampleCopyAppearsOnALaterFrameAtTheRootAsTheTemplateStoresIt) {
  ASSERT_TRUE(rt().loadSceneNow("Globe"));
  rt().frame();  // Example starts and asks
  EXPECT_EQ(game_.find("Globe"), nullptr);
  rt().frame();
  GameObject* globe = game_.find("Globe");
  ASSERT_NE(globe, nullptr);
  EXPECT_EQ(globe->parent(), ObjectRef{});
  // The spawner stands at (5, 5, 0), so this also shows that its position is not added to the
  // copy's.
  EXPECT_EQ(globe->position(), (Vec3{2, 3, 0}));
  // Label's stored offset (0, 1, 0) becomes (-1, 0, 0) under Globe's quarter turn, so its world x
  // is 2 - 1 = 1. Had the rotation been lost it would be 2.
  EXPECT_NEAR(game_.find("Globe/Label")->position().x, 1, 1e-5);  // turned by 90 degrees
  EXPECT_TRUE(globe->components().front()->created());
  game_.runSeconds(1);
  // Many frames have passed by now, so a request repeated on each frame would have left more than
  // one root.
  EXPECT_EQ(game_.rootsNamed("Globe"), 1);  // asked once, when it started
  EXPECT_TRUE(globe->components().front()->started());
}

TEST_F(AssetReferenceTest, AMissingTemplateIsLoggedWithItsFileAndTheGameRunsOn) {
  ASSERT_TRUE(rt().loadSceneNow("Missing"));
  rt().frame();
  rt().frame();
  // An ASSERT, because back() on an empty log would be undefined.
  ASSERT_FALSE(rt().log().lines().empty());
  EXPECT_EQ(rt().log().lines().back().level, LogLine::Level::Error);
  EXPECT_THAT(rt().log().lines().back().text, HasSubstr("templates/missing.json"));
  rt().frame();
  EXPECT_NE(game_.find("Spawner"), nullptr);
}

TEST_F(AssetReferenceTest, ParentAndWorldSpaceFlagPlaceTheCopy) {
  ASSERT_TRUE(rt().loadSceneNow("Parent"));
  const ObjectRef parent = game_.find("Parent")->ref();
  auto& loads = rt().assetReferences();
  const auto root = loads.instantiateAsync("templates/globe.json", {}, true);
  const auto local = loads.instantiateAsync("templates/globe.json", parent, false);
  const auto world = loads.instantiateAsync("templates/globe.json", parent, true);
  const auto unset = loads.instantiateAsync("", {}, false);
  // Nothing is settled inside the call, even though the template file exists.
  EXPECT_FALSE(local.isDone());
  rt().frame();
  // ASSERT macros need a function returning void, so this lambda, which returns the object, uses
  // EXPECT and prints the handle's own error.
  auto placed = [&](const InstantiationHandle& h) {
    EXPECT_EQ(h.status(), AsyncStatus::Succeeded) << h.error();
    return rt().world().resolve(h.result());
  };
  EXPECT_EQ(placed(root)->position(), (Vec3{2, 3, 0}));
  // With the flag false the stored position counts from the parent: (10, 0, 0) + (2, 3, 0). With
  // it true, as for world below, (2, 3, 0) stays the world position although the parent is set.
  EXPECT_EQ(placed(local)->position(), (Vec3{12, 3, 0}));
  EXPECT_EQ(placed(local)->parent(), parent);
  EXPECT_EQ(placed(world)->position(), (Vec3{2, 3, 0}));
  EXPECT_EQ(placed(world)->parent(), parent);
  EXPECT_EQ(unset.status(), AsyncStatus::Failed);

  // The parent still exists when the request is made and is gone before the frame that would place
  // the copy, so the failure has to be found at placing time.
  const auto orphan = loads.instantiateAsync("templates/globe.json", parent, false);
  rt().world().destroy(parent);
  rt().frame();
  EXPECT_EQ(orphan.status(), AsyncStatus::Failed);
  EXPECT_THAT(orphan.error(), HasSubstr("parent has been destroyed"));
}

}  // namespace
}  // namespace pa::services
