#include "platform/designer_helpers.h"

#include "platform/registry.h"
#include "platform/runtime.h"

namespace pa {

void RepeatingCall::onStart() {
  next_ = runtime().time() + interval;
}

void RepeatingCall::onFrame() {
  if (interval <= 0) return;
  // At most one call a frame: a long frame does not make the scenery jump several steps.
  if (runtime().time() < next_) return;
  next_ += interval;
  if (next_ <= runtime().time()) next_ = runtime().time() + interval;
  invoke(onTime, runtime());
}

void SceneLoader::load() {
  runtime().loadScene(scene);
}

void registerDesignerHelpers(Registry& registry) {
  registry.add<RepeatingCall>("RepeatingCall")
      .field("interval", &RepeatingCall::interval)
      .field("onTime", &RepeatingCall::onTime);
  registry.add<SceneLoader>("SceneLoader")
      .field("scene", &SceneLoader::scene)
      .method("load", &SceneLoader::load);
}

}  // namespace pa
