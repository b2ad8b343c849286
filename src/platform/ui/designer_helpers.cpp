#include "platform/ui/designer_helpers.h"

#include "platform/scene/registry.h"
#include "platform/scene/scene_context.h"
#include "platform/ui/ui_context.h"

namespace pa {

void RepeatingCall::onStart() {
  next_ = context().time() + interval;
}

void RepeatingCall::onFrame() {
  if (interval <= 0) return;
  // At most one call a frame: a long frame does not make the scenery jump several steps.
  if (context().time() < next_) return;
  next_ += interval;
  if (next_ <= context().time()) next_ = context().time() + interval;
  invoke(onTime, context());
}

void SceneLoader::load() {
  uiContext(*this).loadScene(scene);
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
