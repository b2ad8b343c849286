#include "progress/swip_level.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::progress {

namespace {
float lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
// Moves the x and y scale toward 1 by `rate` of the remaining distance; the z scale becomes 0.
void approachFullSize(GameObject* page, float rate) {
  if (!page) return;
  const Vec3 s = page->localScale();
  page->setLocalScale({lerp(s.x, 1, rate), lerp(s.y, 1, rate), 0});
}
}  // namespace

void Swip_Level::onFrame() {
  const std::size_t n = object().children().size();
  pos.assign(n, 0.0f);
  // One page makes the gap infinite and its position 0 * inf, not a number: no page is ever
  // centred then, which leaves a lone page alone.
  const float gap = 1.0f / (static_cast<float>(n) - 1.0f);
  for (std::size_t i = 0; i < n; ++i) pos[i] = gap * static_cast<float>(i);
  const float half = gap * 0.5f;
  auto centred = [&](std::size_t i) {
    return pos[i] - half < scroll_pos && scroll_pos < pos[i] + half;
  };

  auto* bar = [&]() -> Scrollbar* {
    GameObject* o = runtime().world().resolve(scrollbar);
    return o ? o->getComponent<Scrollbar>() : nullptr;
  }();
  if (runtime().input().pointer().held) {
    if (bar) scroll_pos = bar->value;
  } else if (bar) {
    for (std::size_t i = 0; i < n; ++i)
      if (centred(i)) {
        bar->setValue(lerp(bar->value, pos[i], kSnapRate));
        break;
      }
  }

  for (std::size_t i = 0; i < n; ++i) {
    if (!centred(i)) continue;
    approachFullSize(object().child(i), kCentredPageRate);
    for (std::size_t j = 0; j < n; ++j)
      if (j != i) approachFullSize(object().child(j), kOtherPageRate);
  }
}

}  // namespace pa::progress
