/*
 * Shows a country's stars as the lower of its two boards' results, read once at start.
 */
#include "progress/country_stars.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::progress {

namespace {
constexpr int kMaxStars = 3;
constexpr Color kEarned{0.96f, 0.71f, 0.12f, 1};
constexpr Color kMissed{1, 1, 1, 0.45f};  // on the button's own colour
}  // namespace

void CountryStars::onStart() {
  auto read = [&](const std::string& key) {
    const std::int32_t v = key.empty() ? 0 : runtime().settings().getInt(key, 0);
    // A stored value outside 1 to 3, such as 4 or -1, counts as no stars.
    return v >= 1 && v <= kMaxStars ? v : 0;
  };
  // Results of 3 and 1 give 1; a board without a result gives 0, which hides the row.
  stars_ = std::min(read(firstBoardKey), read(secondBoardKey));
  GameObject* o = runtime().world().resolve(row);
  if (!o) return;
  o->setActive(stars_ > 0);
  for (std::size_t i = 0; i < o->children().size() && i < kMaxStars; ++i)
    if (auto* image = o->child(i)->getComponent<Image>())
      image->color = static_cast<int>(i) < stars_ ? kEarned : kMissed;
}

}  // namespace pa::progress
