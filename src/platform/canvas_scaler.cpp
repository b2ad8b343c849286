/*
 * Finds the interface's scale from the newest scaler that is enabled and active, out of a list
 * kept per runtime, which scalers join on creation and leave on destruction.
 */
#include "platform/canvas_scaler.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/registry.h"
#include "platform/runtime.h"

namespace pa {
namespace {

struct ActiveScalers {
  std::vector<const CanvasScaler*> list;  // in creation order
};

}  // namespace

void CanvasScaler::onCreate() {
  runtime().classState<ActiveScalers>().list.push_back(this);
}

void CanvasScaler::onDestroy() {
  auto& list = runtime().classState<ActiveScalers>().list;
  // The list holds plain pointers, so one left behind would dangle.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Comparing the short sides makes the scale the same in portrait and landscape: 1280x720 as
// reference on a 390x844 screen gives 390 / 720, about 0.54.
float CanvasScaler::scaleFor(Vec2 screenSize) const {
  const float reference = std::min(referenceResolution.x, referenceResolution.y);
  const float screen = std::min(screenSize.x, screenSize.y);
  // Written as negations so that NaN also falls back to 1.
  if (!(reference > 0) || !(screen > 0)) return 1.0f;
  return screen / reference;
}

float interfaceScale(Runtime& runtime) {
  const auto& list = runtime.classState<ActiveScalers>().list;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->enabled() && (*it)->object().activeInHierarchy())
      return (*it)->scaleFor(runtime.screenSize());
  return 1.0f;
}

void registerCanvasScaler(Registry& registry) {
  registry.add<CanvasScaler>("CanvasScaler")
      .field("referenceResolution", &CanvasScaler::referenceResolution);
}

}  // namespace pa
