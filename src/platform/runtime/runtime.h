// The runtime: the world of scene objects with its services and the frame loop.
//
// One Runtime is one program run: class-level state (the board counters, the kept single
// instances) lives as long as it does. Backends (headless driver, window) feed it input and
// call frame(); everything the game does happens inside frame(), on one thread.
//
// One frame, in order:
//   1. apply a pending scene load (the old scene's objects go, the new scene's are created),
//      then build the asset-reference copies requested before this frame;
//   2. start the components that have not started yet;
//   3. deliver button clicks: queued ones, and a press and release on the same button;
//   4. run every active component's per-frame entry point, in the configured order;
//   5. resume routines and make delayed calls whose time has come, then raise the objects
//      whose draw group's draw order was set (see GameObject::raisedAt);
//   6. step physics (bodies move by their velocity), then deliver the trigger entries found;
//   7. free the objects destroyed during the frame;
//   8. let the audio backend retire voices that have ended;
//   9. clear the pointer's went-down and went-up edges and the back request.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/device/advertising.h"
#include "platform/device/app_services.h"
#include "platform/device/reachability.h"
#include "platform/device/speech.h"
#include "platform/media/audio.h"
#include "platform/media/media_context.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_bodies.h"
#include "platform/physics/physics_context.h"
#include "platform/scene/asset_reference.h"
#include "platform/scene/build_list.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button_hit_test.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_context.h"

namespace pa {

class Camera;
class Registry;

struct RuntimeOptions {
  std::filesystem::path contentRoot;    // scenes, templates and build_list.json live here
  float fixedDeltaTime = 1.0f / 60.0f;  // seconds per frame when frame() is given none
  Vec2 screenSize{1280, 720};           // pixels
  FrameOrder frameOrder = FrameOrder::Forward;
  std::uint64_t frameOrderSeed = 1;         // for FrameOrder::Shuffled
  std::optional<std::uint64_t> randomSeed;  // the shared generator's; unset: unpredictable
  // Scene loads by frame() read and check their files on a worker thread, and the current scene
  // runs on until the new one is ready (the window sets this; headless runs stay in step).
  bool loadScenesInBackground = false;
  // Asked before a scene load is carried out: false keeps the current scene running and asks
  // again next frame (the browser fetches a scene's files before they can be read).
  std::function<bool(const BuildEntry&)> sceneContentReady;
};

// The runtime serves its parts through their contexts (scene, physics, media, ui); the game
// above it sees all of it.
class Runtime final : public SceneContext,
                      public PhysicsContext,
                      public MediaContext,
                      public UiContext {
 public:
  Runtime(const Registry& registry, RuntimeOptions options,
          std::unique_ptr<SettingsStore> settings = nullptr,
          std::unique_ptr<Clock> clock = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Runtime& runtime() override { return *this; }
  World& world() override { return world_; }
  const Registry& registry() const override { return registry_; }
  Log& log() override { return log_; }
  SettingsStore& settings() { return *settings_; }
  SharedRandom& random() { return random_; }
  const Clock& clock() const { return *clock_; }
  Input& input() override { return input_; }
  Physics2D& physics() override { return physics_; }
  PhysicsStepper& physicsStepper() override { return stepper_; }
  ContentLoader& content() override { return content_; }
  AudioSystem& audio() override { return audio_; }

  // Time: the delta of the current frame, the game time at its start plus that delta, and the
  // number of frames run so far. A frame whose game asked none of them cannot have changed
  // with the time that passed (see clockReadInFrame()).
  float deltaTime() const override { return clockRead_ = true, deltaTime_; }
  float time() const override { return clockRead_ = true, time_; }
  std::uint64_t frameCount() const override { return clockRead_ = true, frameCount_; }
  // Whether anything in the last frame (a component, a routine, a delayed call) asked the time:
  // something that follows the clock (a countdown, a drift, a playing clip) and so needs the
  // next frame too.
  bool clockReadInFrame() const { return clockReadInFrame_; }
  // Whether the last frame saw something happen that the next frame's components may answer:
  // a touch or a back, a click, a routine resumed or a delayed call made, a trigger entered, a
  // body moved, an object made ready to start or destroyed, a scene built.
  bool frameWasEventful() const { return eventful_; }
  // Time that passed while nothing could change (a page that slept between frames): the game
  // time moves on as it would have over the frames that were not run, so that timers fall due
  // when they would have.
  void passIdleTime(float seconds) {
    if (seconds > 0) time_ += seconds;
  }

  Vec2 screenSize() const override { return options_.screenSize; }
  void setScreenSize(Vec2 size) { options_.screenSize = size; }
  Camera* mainCamera();
  // The main camera's conversion of a screen point; without a camera, the point itself.
  Vec3 screenToWorld(Vec2 screen);
  Vec2 worldToScreen(Vec3 world);

  // Scenes. A load is carried out at the start of the next frame; an unknown name, an index
  // outside the build list or a malformed file is logged and the current scene stays.
  const BuildList& buildList() const { return buildList_; }
  void setBuildList(BuildList list) { buildList_ = std::move(list); }
  void loadScene(std::string_view name) override;
  void loadScene(int buildIndex);
  ButtonHitTest& buttonHitTest() override { return buttons_; }
  // Loads at once (for start-up); false, with the reason logged, if it failed.
  bool loadSceneNow(std::string_view name);
  int activeSceneBuildIndex() const { return activeIndex_; }
  std::string activeSceneName() const;
  bool sceneLoadPending() const { return pendingIndex_.has_value(); }
  // How many scenes have been built so far (a reload of the same scene counts too).
  std::uint64_t sceneLoadCount() const { return sceneLoads_; }

  // Copies of templates: at a world position and rotation as a root object, or under a parent
  // with the template's own local values.
  ObjectRef instantiate(const TemplateRef& t, Vec3 position, Quat rotation) override;
  ObjectRef instantiate(const TemplateRef& t, ObjectRef parent) override;
  // Builds a checked tree; returns its roots.
  std::vector<ObjectRef> build(const ObjectTree& tree, ObjectRef parent = {});

  // Class-level state that outlives scene loads for this program run.
  template <class T>
  T& classState() {
    return pa::classState<T>(*this);
  }
  std::shared_ptr<void>& classStateSlot(std::type_index type) override { return classState_[type]; }

  RoutineScheduler& routines() override { return routines_; }

  // Queues a click on the button of `object` for the next frame's click delivery.
  void queueClick(ObjectRef object) { queuedClicks_.push_back(object); }

  // Application services.
  void quit(int exitCode) { quitCode_ = exitCode; }
  std::optional<int> quitRequested() const { return quitCode_; }
  // For a host that cannot end the program (a web page): the request is taken as handled.
  void clearQuitRequest() { quitCode_.reset(); }

  // Outward services, replaceable by a backend or a test. Headless defaults: app services that
  // record the addresses opened, a fake reachability (a local network until set otherwise) and
  // no advertising service until one is installed.
  AppServices& appServices() { return *appServices_; }
  void setAppServices(std::unique_ptr<AppServices> services) {
    if (services) appServices_ = std::move(services);
  }
  Reachability& reachability() { return *reachability_; }
  void setReachability(std::unique_ptr<Reachability> reachability) {
    if (reachability) reachability_ = std::move(reachability);
  }
  // Speech: silent until a backend installs a voice; it keeps what it was asked to say.
  Speech& speech() { return *speech_; }
  void setSpeech(std::unique_ptr<Speech> speech) {
    if (speech) speech_ = std::move(speech);
  }
  AdvertisingService* advertising() { return advertising_.get(); }
  void setAdvertising(std::unique_ptr<AdvertisingService> service) {
    advertising_ = std::move(service);
  }
  // Asset references instantiated on demand (see asset_reference.h).
  AssetReferenceLoader& assetReferences() { return assetReferences_; }

  // Runs one frame of `delta` seconds (the fixed time step when none is given).
  void frame(std::optional<float> delta = std::nullopt);

  // Called by the world as an object goes.
  void objectDestroyed(GameObject& object) override;

 private:
  void applyPendingLoad(bool inBackground = false);
  bool deliverClicks();  // true when a button was clicked
  void deliverTriggers(const std::vector<PhysicsStepper::Entry>& entries);

  const Registry& registry_;
  RuntimeOptions options_;
  Log log_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Clock> clock_;
  SharedRandom random_;
  Input input_;
  ButtonHitTest buttons_;
  AudioSystem audio_;
  ContentLoader content_;
  BuildList buildList_;
  // Outward services, declared before the world so that objects never outlive them.
  std::unique_ptr<AppServices> appServices_ = std::make_unique<RecordingAppServices>();
  std::unique_ptr<Reachability> reachability_ = std::make_unique<FakeReachability>();
  std::unique_ptr<Speech> speech_ = std::make_unique<Speech>();
  std::unique_ptr<AdvertisingService> advertising_;
  AssetReferenceLoader assetReferences_;
  // Declared before the world, so that they outlive the objects that refer to them.
  Physics2D physics_;
  PhysicsStepper stepper_;
  RoutineScheduler routines_;
  World world_;
  std::vector<ObjectRef> queuedClicks_;
  ObjectRef pressedButton_;  // the button under the pointer when it went down
  std::unordered_map<std::type_index, std::shared_ptr<void>> classState_;
  std::optional<int> pendingIndex_;
  int activeIndex_ = -1;
  std::uint64_t sceneLoads_ = 0;
  float deltaTime_ = 0;
  float time_ = 0;
  mutable bool clockRead_ = false;
  bool clockReadInFrame_ = false;
  bool eventful_ = true;
  std::uint64_t frameCount_ = 0;
  std::optional<int> quitCode_;
  // A scene being read on a worker (loadScenesInBackground), and its build index.
  std::future<std::shared_ptr<const ObjectTree>> backgroundLoad_;
  int backgroundIndex_ = -1;
};

}  // namespace pa
