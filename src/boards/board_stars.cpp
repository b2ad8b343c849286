#include "boards/board_stars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "boards/completion_monitor.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {

namespace {
// About what a careful first go takes: a few seconds to look, then a few per piece.
constexpr float kParBase = 5, kParPerPiece = 3;
constexpr Color kEarned{0.96f, 0.71f, 0.12f, 1};
constexpr Color kMissed{0.8f, 0.82f, 0.85f, 1};
}  // namespace

float parSeconds(int pieces) {
  return kParBase + kParPerPiece * static_cast<float>(pieces);
}

int starsFor(float seconds, int pieces) {
  const float par = parSeconds(pieces);
  if (seconds <= par) return 3;
  if (seconds <= 2 * par) return 2;
  return 1;
}

void BoardStars::onStart() {
  startedAt_ = runtime().time();
}

void BoardStars::record() {
  const auto* monitor = object().getComponent<CompletionMonitor>();
  if (recorded_ || !monitor || bestKey.empty() || starsKey.empty()) return;
  recorded_ = true;
  const int pieces = boardSpec(monitor->board()).pieces;
  const float seconds = runtime().time() - startedAt_;
  const int earned = starsFor(seconds, pieces);
  // Tenths of a second, at least one, so that a stored 0 or less is never a time.
  const double tenths = std::clamp(std::round(static_cast<double>(seconds) * 10), 1.0,
                                   double{std::numeric_limits<std::int32_t>::max()});
  const auto time = static_cast<std::int32_t>(tenths);

  SettingsStore& s = runtime().settings();
  const std::int32_t best = s.getInt(bestKey, 0);
  const bool hadBest = best > 0;
  const bool better = !hadBest || time < best;
  if (better) s.setInts({{bestKey, time}, {starsKey, earned}});

  World& world = runtime().world();
  if (GameObject* row = world.resolve(stars))
    for (std::size_t i = 0; i < row->children().size() && i < kMaxStars; ++i)
      if (auto* image = row->child(i)->getComponent<Image>())
        image->color = static_cast<int>(i) < earned ? kEarned : kMissed;
  if (GameObject* o = world.resolve(newBest)) o->setActive(hadBest && better);
}

}  // namespace pa::boards
