/*
 * Walks the scene tree depth first, each object before its children, and fills two lists: shapes
 * and sprites with a sort number, and UI parts in plain walk order. Only the first list is sorted
 * afterwards. The lists hold bare component pointers, so they are good only while those components
 * live.
 */
#include "platform/backend/draw_list.h"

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
  // Returning here drops the whole subtree, not just this object.
  if (!o.activeSelf()) return;
  std::int32_t order = inheritedOrder;
  // A nested group replaces the inherited number, it does not add to it: a group of 2 inside a
  // group of 5 gives its subtree 2.
  if (auto* group = o.getComponent<DrawGroup>(); group && group->enabled())
    order = group->drawOrder;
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

}  // namespace

DrawLists collectDrawLists(const World& world) {
  DrawLists out;
  for (ObjectRef r : world.roots())
    if (const GameObject* root = world.resolve(r)) visit(world, *root, 0, out);
  // Stable, so that items with equal numbers keep the order of the walk.
  std::stable_sort(
      out.world.begin(), out.world.end(),
      [](const WorldDrawItem& a, const WorldDrawItem& b) { return a.drawOrder < b.drawOrder; });
  return out;
}

}  // namespace pa
