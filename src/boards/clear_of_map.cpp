#include "boards/clear_of_map.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {
namespace {

struct PlacedPanels {
  std::vector<const ClearOfMap*> list;  // in creation order: earlier ones choose first
};

ScreenRect centredAt(Vec2 c, Vec2 size) {
  return {c - size * 0.5f, c + size * 0.5f};
}

}  // namespace

void ClearOfMap::onCreate() {
  runtime().classState<PlacedPanels>().list.push_back(this);
  place();
}

void ClearOfMap::onDestroy() {
  auto& list = runtime().classState<PlacedPanels>().list;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void ClearOfMap::place() {
  auto* panel = object().getComponent<UiElement>();
  Runtime& rt = runtime();
  if (!panel || !rt.mainCamera()) return;
  const Vec2 screen = rt.screenSize();
  const float k = panel->uiScale();
  const Vec2 size = panel->size * k;
  const Vec2 a = rt.worldToScreen({mapMin.x, mapMin.y, 0});
  const Vec2 b = rt.worldToScreen({mapMax.x, mapMax.y, 0});
  const Vec2 lo{std::min(a.x, b.x) - kMargin, std::min(a.y, b.y) - kMargin};
  const Vec2 hi{std::max(a.x, b.x) + kMargin, std::max(a.y, b.y) + kMargin};

  // The objects it keeps clear of, and the panels that chose before this one, stand in its way.
  std::vector<ScreenRect> taken;
  for (ObjectRef r : keepClearOf) {
    const GameObject* o = rt.world().resolve(r);
    if (!o || !o->activeInHierarchy()) continue;
    if (auto* e = o->getComponent<UiElement>()) taken.push_back(e->screenRect());
  }
  for (const ClearOfMap* other : rt.classState<PlacedPanels>().list) {
    if (other == this) break;
    if (!other->object().activeInHierarchy()) continue;
    if (auto* e = other->object().getComponent<UiElement>()) taken.push_back(e->screenRect());
  }

  struct Strip {
    ScreenRect rect;
    bool vertical;  // beside the map, so the panel slides up and down in it
  };
  const float m = kMargin;
  std::vector<Strip> strips = {
      {{{m, m}, {std::max(m, lo.x), screen.y - m}}, true},
      {{{std::min(screen.x - m, hi.x), m}, {screen.x - m, screen.y - m}}, true},
      {{{m, m}, {screen.x - m, std::max(m, lo.y)}}, false},
      {{{m, std::min(screen.y - m, hi.y)}, {screen.x - m, screen.y - m}}, false},
  };
  auto room = [&](const Strip& s) {
    const Vec2 r = s.rect.max - s.rect.min;
    return std::min(r.x / size.x, r.y / size.y);
  };
  std::stable_sort(strips.begin(), strips.end(),
                   [&](const Strip& x, const Strip& y) { return room(x) > room(y); });

  // Where it may go: sliding along each strip, and the screen's corners; always whole on the
  // screen.
  const Vec2 half = size * 0.5f;
  auto inside = [&](Vec2 c) {
    return Vec2{std::clamp(c.x, m + half.x, std::max(m + half.x, screen.x - m - half.x)),
                std::clamp(c.y, m + half.y, std::max(m + half.y, screen.y - m - half.y))};
  };
  std::vector<Vec2> places;
  for (const Strip& s : strips) {
    const Vec2 c = (s.rect.min + s.rect.max) * 0.5f;
    places.push_back(inside(c));
    places.push_back(inside(s.vertical ? Vec2{c.x, screen.y} : Vec2{0, c.y}));
    places.push_back(inside(s.vertical ? Vec2{c.x, 0} : Vec2{screen.x, c.y}));
  }
  for (Vec2 corner : {Vec2{screen.x, screen.y}, Vec2{0, screen.y}, Vec2{screen.x, 0}, Vec2{0, 0}})
    places.push_back(inside(corner));
  // The first place free of the panels and objects in its way and of the map wins; else the
  // one that covers least of them, the objects in its way counting before the map.
  const ScreenRect map{lo, hi};
  auto covered = [&](const ScreenRect& r, const ScreenRect& o) {
    const float w = std::max(0.0f, std::min(r.max.x, o.max.x) - std::max(r.min.x, o.min.x));
    const float h = std::max(0.0f, std::min(r.max.y, o.max.y) - std::max(r.min.y, o.min.y));
    return w * h;
  };
  std::optional<Vec2> chosen;
  float leastInWay = 0, leastOfMap = 0;
  for (Vec2 p : places) {
    const ScreenRect r = centredAt(p, size);
    float inWay = 0;
    for (const ScreenRect& o : taken) inWay += covered(r, o);
    const float ofMap = covered(r, map);
    if (!chosen || inWay < leastInWay || (inWay == leastInWay && ofMap < leastOfMap)) {
      chosen = p;
      leastInWay = inWay;
      leastOfMap = ofMap;
    }
  }
  panel->anchor = {0, 0};
  panel->offset = *chosen * (1.0f / k);
}

}  // namespace pa::boards
