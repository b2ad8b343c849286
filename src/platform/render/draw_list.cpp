/*
 * Walks the object tree depth first, handing the draw order down from parent to child, and sorts
 * what it finds into a world list and an interface list. Only the world list is reordered
 * afterwards. The shape query builds the same lists afresh and reads the world one backwards, so
 * picking agrees with drawing.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/media/renderers.h"
#include "platform/media/video.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace pa {
namespace {

void visit(const World& world, const GameObject& o, std::int32_t inheritedOrder, DrawLists& out) {
  // Returning here leaves out the whole subtree, including children that are active themselves.
  if (!o.activeSelf()) return;
  std::int32_t order = inheritedOrder;
  // A group's order replaces the inherited one rather than adding to it; a disabled group lets the
  // inherited order through.
  if (auto* group = o.getComponent<DrawGroup>(); group && group->enabled())
    order = group->drawOrder;
  // Looked up before the loop, so a video player counts as interface wherever it stands among the
  // components.
  const bool hasSurface = o.getComponent<UiElement>() != nullptr;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    const Component* p = c.get();
    if (dynamic_cast<const ShapeRenderer*>(p) || dynamic_cast<const SpriteRenderer*>(p))
      out.world.push_back({p, order});
    else if (dynamic_cast<const UiElement*>(p) ||
             (hasSurface && dynamic_cast<const VideoPlayer*>(p)))
      out.ui.push_back(p);
  }
  for (ObjectRef child : o.children())
    if (const GameObject* c = world.resolve(child)) visit(world, *c, order, out);
}

bool insideTriangle(Vec2 p, Vec3 a, Vec3 b, Vec3 c) {
  auto side = [&](Vec3 u, Vec3 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
  const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  // Outside means the signs are mixed, so either winding works and a zero, on an edge, counts as
  // inside. For corners (0,0), (4,0), (0,4) and point (1,1) the sides are 4, 8 and 4: inside.
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool covers(const ShapeRenderer& shape, Vec2 p) {
  const GameObject& o = shape.object();
  for (const auto& run : shape.triangles)
    for (std::size_t i = 0; i + 2 < run.size(); i += 3)
      if (insideTriangle(p, o.localToWorld({run[i].x, run[i].y, 0}),
                         o.localToWorld({run[i + 1].x, run[i + 1].y, 0}),
                         o.localToWorld({run[i + 2].x, run[i + 2].y, 0})))
        return true;
  return false;
}

}  // namespace

const ShapeRenderer* topShapeAt(const World& world, Vec2 worldPoint,
                                const std::function<bool(const ShapeRenderer&)>& accept) {
  const DrawLists lists = collectDrawLists(world);
  for (auto it = lists.world.rbegin(); it != lists.world.rend(); ++it) {
    const auto* shape = dynamic_cast<const ShapeRenderer*>(it->renderer);
    // Sprites are passed over, so a shape beneath one can still be returned. `accept` runs first
    // and spares refused shapes the triangle test.
    if (shape && accept(*shape) && covers(*shape, worldPoint)) return shape;
  }
  return nullptr;
}

DrawLists collectDrawLists(const World& world) {
  DrawLists out;
  for (ObjectRef r : world.roots())
    if (const GameObject* root = world.resolve(r)) visit(world, *root, 0, out);
  // Among equal draw orders, what came to the top last is drawn last, as the pointer query
  // picks it; the hierarchy settles the rest.
  std::stable_sort(out.world.begin(), out.world.end(),
                   [](const WorldDrawItem& a, const WorldDrawItem& b) {
                     if (a.drawOrder != b.drawOrder) return a.drawOrder < b.drawOrder;
                     return a.renderer->object().raisedAt() < b.renderer->object().raisedAt();
                   });
  return out;
}

}  // namespace pa
