/*
 * Finds a camera and panel positions that let a map and its panels share the screen. roomForPanels
 * tries every assignment of panels to edges, keeps the one that leaves the map the largest scale,
 * then lays out the slots and derives the camera from that choice. Scales are in pixels per world
 * unit throughout, and pixelsPerUnit converts to and from camera sizes.
 */
#include "boards/room_for_panels.h"

#include <algorithm>

#include "platform/scene/builtin_components.h"
#include "platform/ui/ui.h"

namespace pa::boards {

float pixelsPerUnit(float orthographicSize, Vec2 screen) {
  Camera c;
  c.orthographicSize = orthographicSize;
  return screen.y / c.viewHeight(screen);
}

PanelRoom roomForPanels(const PanelRoomRequest& r) {
  const float m = r.margin;
  const Vec2 mapSize = r.map.max - r.map.min;
  const float now = pixelsPerUnit(r.camera.orthographicSize, r.screen);
  const std::size_t n = r.panels.size();
  float bestScale = -1;
  ScreenRect bestRoom{};
  std::size_t bestWay = 0;
  // Every way of putting each panel along one of the four edges (0 left, 1 right, 2 bottom,
  // 3 top); panels along one edge stand in a line along it.
  std::size_t ways = 1;
  for (std::size_t i = 0; i < n; ++i) ways *= 4;
  // Reads way as a base-4 number whose digit i is panel i's edge: with two panels, way 6 is 2 + 1
  // * 4, so panel 0 goes to the bottom and panel 1 to the right.
  auto edgeOf = [](std::size_t way, std::size_t i) {
    for (; i > 0; --i) way /= 4;
    return static_cast<int>(way % 4);
  };
  for (std::size_t way = 0; way < ways; ++way) {
    float depth[4] = {0, 0, 0, 0}, along[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
      const int edge = edgeOf(way, i);
      const Vec2 p = r.panels[i];
      const bool side = edge < 2;
      depth[edge] = std::max(depth[edge], (side ? p.x : p.y) + m);
      along[edge] += (side ? p.y : p.x) + m;
    }
    const ScreenRect room{{m + depth[0], m + depth[2]},
                          {r.screen.x - m - depth[1], r.screen.y - m - depth[3]}};
    const Vec2 roomSize = room.max - room.min;
    if (roomSize.x <= 0 || roomSize.y <= 0) continue;
    // Side panels may use the full screen height, while bottom and top ones must fit the room's
    // width, which keeps them out of the side strips.
    if (along[0] + m > r.screen.y || along[1] + m > r.screen.y) continue;
    if (along[2] > roomSize.x || along[3] > roomSize.x) continue;
    const float scale = std::min(
        {now, roomSize.x / std::max(mapSize.x, 1e-3f), roomSize.y / std::max(mapSize.y, 1e-3f)});
    // Strictly greater, so among equal scales the first way tried wins.
    if (scale > bestScale) {
      bestScale = scale;
      bestRoom = room;
      bestWay = way;
    }
  }
  if (bestScale <= 0) return {r.camera, {}};  // no room anywhere: leave the map as it is

  // Each panel's slot: against its edge, the panels of one edge in a line centred on the room.
  PanelRoom out;
  const Vec2 roomCentre = (bestRoom.min + bestRoom.max) * 0.5f;
  float along[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const int e = edgeOf(bestWay, i);
    along[e] += (e < 2 ? r.panels[i].y : r.panels[i].x) + (along[e] > 0 ? m : 0);
  }
  // Screen y grows upwards: side lines start at their top end and run down, bottom and top lines
  // start at their left end.
  float at[4] = {r.screen.y * 0.5f + along[0] * 0.5f, r.screen.y * 0.5f + along[1] * 0.5f,
                 roomCentre.x - along[2] * 0.5f, roomCentre.x - along[3] * 0.5f};
  for (std::size_t i = 0; i < n; ++i) {
    const int e = edgeOf(bestWay, i);
    const Vec2 p = r.panels[i];
    if (e < 2) {
      const float x = e == 0 ? m + p.x * 0.5f : r.screen.x - m - p.x * 0.5f;
      out.slots.push_back({x, at[e] - p.y * 0.5f});
      at[e] -= p.y + m;
    } else {
      const float y = e == 2 ? m + p.y * 0.5f : r.screen.y - m - p.y * 0.5f;
      out.slots.push_back({at[e] + p.x * 0.5f, y});
      at[e] += p.x + m;
    }
  }
  // The camera shifts opposite to the room: a room centred 100 pixels right of the screen's
  // middle, at 50 pixels per unit, puts the camera 2 units left of the map's centre.
  const Vec2 mapCentre = (r.map.min + r.map.max) * 0.5f;
  out.camera = {mapCentre - (roomCentre - r.screen * 0.5f) * (1.0f / bestScale),
                pixelsPerUnit(1, r.screen) / bestScale};
  return out;
}

}  // namespace pa::boards
