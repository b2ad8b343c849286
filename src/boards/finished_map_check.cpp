/*
 * Compares the finished board as it stands now with the land of its placed pieces and returns the
 * faults as text. Interface rectangles are converted from the screen to the world first, since the
 * land is measured there. It only reads the scene, so panels and labels must have been laid out
 * beforehand for the result to mean anything.
 */
#include "boards/finished_map_check.h"

#include <cstdio>

#include "boards/completion_monitor.h"
#include "boards/finished_map_labels.h"
#include "boards/piece_land.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {
namespace {

constexpr float kSlackPixels = 1;  // a square pixel of rounding is no cover

std::string describe(const ScreenRect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f)-(%.0f,%.0f)", r.min.x, r.min.y, r.max.x, r.max.y);
  return buf;
}

WorldBox inWorld(Runtime& rt, const ScreenRect& r) {
  const Vec3 lo = rt.screenToWorld(r.min), hi = rt.screenToWorld(r.max);
  return {{lo.x, lo.y}, {hi.x, hi.y}};
}

}  // namespace

std::vector<std::string> finishedMapProblems(Runtime& rt) {
  std::vector<std::string> out;
  World& world = rt.world();
  const std::vector<PieceLand> placed = placedPieceLand(world);
  const Vec3 a = rt.screenToWorld({0, 0}), b = rt.screenToWorld({1, 1});
  const float unitsPerPixel = b.x - a.x;
  // The allowance is an area, so the scale is squared: at 0.01 world units a pixel, one square
  // pixel is 0.0001 square units.
  const float slack = kSlackPixels * unitsPerPixel * unitsPerPixel;

  for (CompletionMonitor* m : world.activeOfType<CompletionMonitor>())
    for (ObjectRef ref : {m->Complete, m->Complete1}) {
      const GameObject* panel = world.resolve(ref);
      if (!panel || !panel->activeInHierarchy()) continue;
      const auto* e = panel->getComponent<UiElement>();
      if (!e) continue;
      const ScreenRect r = e->screenRect();
      const WorldBox box = inWorld(rt, r);
      // Each pair of panel and piece gives its own line, so one panel over three pieces is
      // reported three times.
      for (const PieceLand& land : placed)
        if (coveredArea(land, box) > slack)
          out.push_back("completion object \"" + panel->path() + "\" " + describe(r) +
                        " covers the placed piece \"" + land.piece->path() + "\"");
    }

  for (FinishedMapLabels* labels : world.activeOfType<FinishedMapLabels>())
    for (const FinishedMapLabels::Label& l : labels->labels()) {
      const GameObject* label = world.resolve(l.label);
      const GameObject* piece = world.resolve(l.piece);
      // A name that found no room is inactive and counts as no fault.
      if (!label || !label->activeInHierarchy() || !piece) continue;
      const auto* text = label->getComponent<Text>();
      if (!text) continue;
      const ScreenRect r = text->screenRect();
      if (!liesInside(pieceLand(*piece), inWorld(rt, r)))
        out.push_back("map label \"" + label->path() + "\" " + describe(r) +
                      " is not inside its piece \"" + piece->path() + "\"");
    }
  return out;
}

}  // namespace pa::boards
