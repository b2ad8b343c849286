/*
 * Finds places for the shown panels so that they avoid the placed pieces, the objects they name
 * and one another. The panels register with one placer kept as class state in the runtime, and
 * both their creation and their frame call lead to its layout, which does nothing while its key is
 * unchanged. Otherwise it puts the camera back where it first was and tries the panels there. If
 * one finds no room, the camera moves and the whole set is placed again, this time accepting the
 * least covering spot.
 */
#include "boards/clear_of_map.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "boards/piece_land.h"
#include "boards/room_for_panels.h"
#include "boards/screen_occupancy.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::boards {
namespace {

ScreenRect centredAt(Vec2 c, Vec2 size) {
  return {c - size * 0.5f, c + size * 0.5f};
}

ScreenRect grown(const ScreenRect& r, float by) {
  return {r.min - Vec2{by, by}, r.max + Vec2{by, by}};
}

// Each side is clamped at 0, or two negative gaps would multiply to a positive area; touching
// edges give 0 as well. (0,0)-(10,10) and (6,8)-(20,20) share 4 by 2, so 8 square pixels.
float overlap(const ScreenRect& a, const ScreenRect& b) {
  const float w = std::max(0.0f, std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x));
  const float h = std::max(0.0f, std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y));
  return w * h;
}

}  // namespace

// The board's panels, laid out together: the earlier ones choose first.
class PanelPlacer {
 public:
  std::vector<ClearOfMap*> panels;  // in creation order

  void layOut(Runtime& rt) {
    Camera* camera = rt.mainCamera();
    if (!camera) return;
    std::vector<ClearOfMap*> shown;
    for (ClearOfMap* p : panels)
      if (p->object().activeInHierarchy() && p->object().getComponent<UiElement>())
        shown.push_back(p);
    const auto placed = placedPieceLand(rt.world());
    // Pieces and panels enter by count and the camera by identity, not position, so the camera
    // move made below does not set off another layout.
    const Key key{rt.screenSize(), shown.size(), placed.size(), camera->object().ref()};
    if (key == last_ || shown.empty()) return;
    // A new layout starts from the camera's first place, or repeated resizes would add shift upon
    // shift. A different main camera has its own place recorded instead.
    if (original_ && originalCamera_ == key.camera) {
      setCamera(*camera, *original_);
    } else {
      original_ = CameraPlace{camera->object().position().xy(), camera->orthographicSize};
      originalCamera_ = key.camera;
    }
    last_ = key;
    if (placeAll(rt, shown, placed, false)) return;
    // The strip leaves a cell of the land's cover to spare, so that a panel placed in it with
    // its margin is found free.
    PanelRoomRequest request{rt.screenSize(),
                             boundsOf(placed),
                             {},
                             *original_,
                             ClearOfMap::kMargin + ScreenOccupancy::kCell};
    for (ClearOfMap* p : shown) {
      auto* e = p->object().getComponent<UiElement>();
      request.panels.push_back(e->size * e->uiScale());
    }
    const PanelRoom room = roomForPanels(request);
    setCamera(*camera, room.camera);
    // The slots follow the order of shown, and the land is projected afresh through the camera
    // just moved.
    placeAll(rt, shown, placed, true, room.slots);
  }

 private:
  struct Key {
    Vec2 screen;
    std::size_t shown = 0, placed = 0;
    ObjectRef camera;
    bool operator==(const Key&) const = default;
  };

  static void setCamera(Camera& camera, const CameraPlace& at) {
    const Vec3 p = camera.object().position();
    camera.object().setPosition({at.position.x, at.position.y, p.z});
    camera.orthographicSize = at.orthographicSize;
  }

  // Places every shown panel; false when one found no free place (it then covers least).
  // `slots`, when given, are where the panels are wanted instead of where the scene put them.
  static bool placeAll(Runtime& rt, const std::vector<ClearOfMap*>& shown,
                       const std::vector<PieceLand>& placed, bool lastTry,
                       const std::vector<Vec2>& slots = {}) {
    const Vec2 screen = rt.screenSize();
    const Camera& camera = *rt.mainCamera();
    const ScreenOccupancy land(placed, screen, [&](Vec2 w) {
      return camera.worldToScreen({w.x, w.y, 0}, screen);
    });
    std::vector<ScreenRect> taken;
    bool allFree = true;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ClearOfMap* p = shown[i];
      // These rectangles join just before the panel's own turn and stay in the way of the panels
      // after it.
      for (ObjectRef r : p->keepClearOf) {
        const GameObject* o = rt.world().resolve(r);
        if (o && o->activeInHierarchy())
          if (auto* e = o->getComponent<UiElement>()) taken.push_back(e->screenRect());
      }
      auto* e = p->object().getComponent<UiElement>();
      const float k = e->uiScale();
      const Vec2 size = e->size * k;
      // The anchor is a share of the screen and the offset is in interface units: on a 1000 by 800
      // screen at scale 2, anchor (0.5, 0) with offset (0, 100) wants (500, 200).
      const Vec2 wanted = i < slots.size()
                              ? slots[i]
                              : Vec2{p->designAnchor_.x * screen.x + p->designOffset_.x * k,
                                     p->designAnchor_.y * screen.y + p->designOffset_.y * k};
      const std::optional<Vec2> at = freePlace(land, taken, size, wanted, screen);
      if (!at) allFree = false;
      // Stopping here leaves earlier panels already moved, which does no harm because the second
      // pass sets each shown panel again.
      if (!at && !lastTry) return false;
      const Vec2 c = at ? *at : leastCovering(land, taken, size, wanted, screen);
      // With the anchor at the origin, the offset alone holds the centre in interface units. This
      // overwrites the scene's values, hence the saved design fields.
      e->anchor = {0, 0};
      e->offset = c * (1.0f / k);
      taken.push_back(centredAt(c, size));
    }
    return allFree;
  }

  // The centres a panel of `size` may take, whole on the screen, on a grid of the land's cells.
  static std::vector<Vec2> centres(Vec2 size, Vec2 screen) {
    std::vector<Vec2> out;
    const float m = ClearOfMap::kMargin;
    const Vec2 lo = size * 0.5f + Vec2{m, m}, hi = screen - size * 0.5f - Vec2{m, m};
    // A panel too large for the screen and its margins gets the screen's centre as its one
    // candidate, so the list is never empty.
    if (hi.x < lo.x || hi.y < lo.y) return {screen * 0.5f};
    const float step = ScreenOccupancy::kCell;
    // The last step is cut short to land on the far limit: from 20 to 45 by 10 gives 20, 30, 40,
    // 45. The exit test follows the push so that the limit itself is included.
    for (float y = lo.y;; y = std::min(hi.y, y + step)) {
      for (float x = lo.x;; x = std::min(hi.x, x + step)) {
        out.push_back({x, y});
        if (x >= hi.x) break;
      }
      if (y >= hi.y) break;
    }
    return out;
  }

  static float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

  // The free centre nearest `wanted`, with room to spare where there is any.
  static std::optional<Vec2> freePlace(const ScreenOccupancy& land,
                                       const std::vector<ScreenRect>& taken, Vec2 size, Vec2 wanted,
                                       Vec2 screen) {
    const std::vector<Vec2> all = centres(size, screen);
    // The margin outranks the distance: a place free at the roomy margin is taken even if a
    // tighter one lies nearer to the wanted centre.
    for (float margin : {ClearOfMap::kRoomyMargin, ClearOfMap::kMargin}) {
      std::optional<Vec2> best;
      for (Vec2 c : all) {
        const ScreenRect r = grown(centredAt(c, size), margin);
        if (land.covers(r)) continue;
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const ScreenRect& t) { return overlap(r, t) > 0; }))
          continue;
        if (!best || distance(c, wanted) < distance(*best, wanted)) best = c;
      }
      if (best) return best;
    }
    return std::nullopt;
  }

  // Where no place is free: the one that covers least of what is in its way, the panels and
  // objects before the land.
  static Vec2 leastCovering(const ScreenOccupancy& land, const std::vector<ScreenRect>& taken,
                            Vec2 size, Vec2 wanted, Vec2 screen) {
    // The negative start makes the first candidate win. Area shared with panels and objects
    // decides, and the share on land only breaks exact ties, so 0 in the way with much land beats
    // 5 in the way with none.
    Vec2 best = wanted;
    float bestInWay = -1, bestLand = 0;
    for (Vec2 c : centres(size, screen)) {
      const ScreenRect r = centredAt(c, size);
      float inWay = 0;
      for (const ScreenRect& t : taken) inWay += overlap(r, t);
      const float onLand = land.coveredShare(r);
      if (bestInWay < 0 || inWay < bestInWay || (inWay == bestInWay && onLand < bestLand)) {
        best = c;
        bestInWay = inWay;
        bestLand = onLand;
      }
    }
    return best;
  }

  std::optional<Key> last_;
  std::optional<CameraPlace> original_;
  ObjectRef originalCamera_;
};

void ClearOfMap::onCreate() {
  // The design place must be read before the layout below, which replaces the element's anchor and
  // offset.
  if (auto* e = object().getComponent<UiElement>()) {
    designAnchor_ = e->anchor;
    designOffset_ = e->offset;
  }
  auto& placer = runtime().classState<PanelPlacer>();
  placer.panels.push_back(this);
  placer.layOut(runtime());
}

void ClearOfMap::onDestroy() {
  auto& placer = runtime().classState<PanelPlacer>();
  auto& list = placer.panels;
  // The placer holds plain pointers, so a panel has to leave the list before it is gone.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (list.empty()) placer = PanelPlacer{};  // the next board starts afresh
}

// Every panel asks each frame; after a change the first one does the work for all, and the rest
// find the key already up to date.
void ClearOfMap::onFrame() {
  runtime().classState<PanelPlacer>().layOut(runtime());
}

}  // namespace pa::boards
