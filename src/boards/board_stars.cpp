#include "boards/board_stars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "boards/board_hints.h"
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

int starsFor(float seconds, int pieces, int hints) {
  const float par = parSeconds(pieces);
  const int byTime = seconds <= par ? 3 : seconds <= 2 * par ? 2 : 1;
  return std::max(1, byTime - std::max(hints, 0) / 2);
}

void BoardStars::onStart() {
  startedAt_ = runtime().time();
}

void BoardStars::record() {
  const auto* monitor = object().getComponent<CompletionMonitor>();
  if (recorded_ || !monitor || bestKey.empty() || starsKey.empty() || hintsKey.empty()) return;
  recorded_ = true;
  const int pieces = boardSpec(monitor->board()).pieces;
  const float seconds = runtime().time() - startedAt_;
  const int hints = hintsUsed(runtime(), monitor->board());
  const int earned = starsFor(seconds, pieces, hints);
  // Tenths of a second, at least one, so that a stored 0 or less is never a time.
  const double tenths = std::clamp(std::round(static_cast<double>(seconds) * 10), 1.0,
                                   double{std::numeric_limits<std::int32_t>::max()});
  const auto time = static_cast<std::int32_t>(tenths);

  SettingsStore& s = runtime().settings();
  const std::int32_t best = s.getInt(bestKey, 0);
  const bool hadBest = best > 0;
  // The stars of the best result kept; a value out of range is taken as the nearest.
  const std::int32_t bestStars = std::clamp(s.getInt(starsKey, 0), 1, kMaxStars);
  const bool better = !hadBest || earned > bestStars || (earned == bestStars && time < best);
  // Counted once a board is finished, whatever its result; never past the largest value.
  const std::int32_t finished =
      std::clamp(s.getInt(kBoardsFinishedKey, 0), 0, std::numeric_limits<std::int32_t>::max() - 1) +
      1;
  if (better)
    s.setInts(
        {{kBoardsFinishedKey, finished}, {bestKey, time}, {starsKey, earned}, {hintsKey, hints}});
  else
    s.setInt(kBoardsFinishedKey, finished);

  World& world = runtime().world();
  if (GameObject* row = world.resolve(stars))
    for (std::size_t i = 0; i < row->children().size() && i < kMaxStars; ++i)
      if (auto* image = row->child(i)->getComponent<Image>())
        image->color = static_cast<int>(i) < earned ? kEarned : kMissed;
  if (GameObject* o = world.resolve(newBest)) o->setActive(hadBest && better);
}

}  // namespace pa::boards
