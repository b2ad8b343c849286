/*
 * Keeps a list of scalers per scene context and derives the interface scale from the newest usable
 * one. Scalers join on creation and must leave on destruction, because the list holds plain
 * pointers that interfaceScale follows.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_context.h"
#include "platform/ui/ui_context.h"

namespace pa {
namespace {

struct ActiveScalers {
  std::vector<const CanvasScaler*> list;  // in creation order
};

}  // namespace

void CanvasScaler::onCreate() {
  classState<ActiveScalers>(context()).list.push_back(this);
}

void CanvasScaler::onDestroy() {
  auto& list = classState<ActiveScalers>(context()).list;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

float CanvasScaler::scaleFor(Vec2 screenSize) const {
  const float reference = std::min(referenceResolution.x, referenceResolution.y);
  const float screen = std::min(screenSize.x, screenSize.y);
  // Written as negated comparisons so that NaN, like zero or a negative side, also falls back to
  // 1.
  if (!(reference > 0) || !(screen > 0)) return 1.0f;
  return screen / reference;
}

float interfaceScale(SceneContext& context) {
  const auto& list = classState<ActiveScalers>(context).list;
  // A disabled or inactive scaler yields to the one created before it.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->enabled() && (*it)->object().activeInHierarchy())
      return (*it)->scaleFor(dynamic_cast<UiContext&>(context).screenSize());
  return 1.0f;
}

void registerCanvasScaler(Registry& registry) {
  registry.add<CanvasScaler>("CanvasScaler")
      .field("referenceResolution", &CanvasScaler::referenceResolution);
}

}  // namespace pa
