// What a frame draws, in the order it is drawn: the world's shapes and sprites sorted by draw
// order, then the user interface in hierarchy order.
//
// A world renderer's draw order is that of the nearest DrawGroup on its object or an ancestor
// (0 when there is none); lower is drawn first. Among equal draw orders the renderer whose
// object came to the top last (GameObject::raisedAt: created, shown or moved most recently) is
// drawn last, which is also the one the pointer query picks; objects never moved since they
// were built keep hierarchy order (roots in scene order, each object before its children,
// components in the order they were added). The
// user interface is drawn after the world, each element over the ones before it in the same
// hierarchy order. Inactive objects and disabled components draw nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace pa {

class Component;
class GameObject;
class ShapeRenderer;
class World;

struct WorldDrawItem {
  const Component* renderer;  // a ShapeRenderer or a SpriteRenderer
  std::int32_t drawOrder;
};

struct DrawLists {
  std::vector<WorldDrawItem> world;  // sorted, lowest draw order first
  // UI elements, and video players whose object carries a UI element (the video's surface).
  std::vector<const Component*> ui;
};

DrawLists collectDrawLists(const World& world);

// The shape drawn on top at a world point: the last ShapeRenderer in the draw list whose
// triangles cover it, among those for which `accept` holds; null when there is none.
const ShapeRenderer* topShapeAt(const World& world, Vec2 worldPoint,
                                const std::function<bool(const ShapeRenderer&)>& accept);

}  // namespace pa
