#!/usr/bin/python3
"""Draws the main menu's pictures from Natural Earth's map (tools/boards/fetch_data.sh caches
it), every land in a pale sand with white borders, and the 50 countries of the game's chain in
the design's soft accents where they are filled in:
- content/sprites/menu_map.png, the background: equirectangular, cut to 58 S .. 84 N, centred
  in a 16:9 picture on the design's sea, so the map fills the width of the game area; every
  land in sand, the chain's countries too;
- content/sprites/menu_fills/<country>.png, each chain country in its accent on a clear ground,
  cut to its box on the map, and content/sprites/menu_fills/placement.json with each box in
  the map's pixels: the menu lays a country's fill over the map once both its boards are done;
- content/sprites/menu_globe.png, the globe beside the title: the same lands seen from above
  the Atlantic, on a deeper sea, with a soft light on it.

Usage: tools/design/make_menu_map.py GPKG   (Debian's Python, with python3-cairo)
"""

import json
import math
import sys
from pathlib import Path

import cairo

root = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(root / "tools/quiz"))
from game_countries import GAME_COUNTRIES  # noqa: E402
from world_map import load_world  # noqa: E402

WIDTH, HEIGHT = 1600, 900
SOUTH, NORTH = -58.0, 84.0
SEA = (0.80, 0.90, 0.95)
LAND = (0.93, 0.91, 0.86)
BORDER = (1, 1, 1)
# The design's accents (tools/scenes/design.h), softened toward white.
ACCENTS = [(1.0, 0.78, 0.24), (0.96, 0.45, 0.42), (0.29, 0.62, 0.92), (0.38, 0.76, 0.45),
           (0.62, 0.47, 0.86)]


def soft(c, amount=0.55):
    return tuple(v + (1 - v) * amount for v in c)


def fill_of(name, chain):
    i = chain.get(name)
    return LAND if i is None else soft(ACCENTS[i % len(ACCENTS)])


def globe(world, chain, out, size=384, centre=(-20.0, 25.0)):
    """The lands in orthographic projection around `centre` (lon, lat); points on the far side
    are laid on the rim, so that a land crossing it ends there."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cx = cairo.Context(surface)
    r = size / 2 - 6
    lon0, lat0 = (math.radians(v) for v in centre)

    def to_px(lon, lat):
        lam, phi = math.radians(lon), math.radians(lat)
        x = math.cos(phi) * math.sin(lam - lon0)
        y = math.cos(lat0) * math.sin(phi) - math.sin(lat0) * math.cos(phi) * math.cos(lam - lon0)
        front = math.sin(lat0) * math.sin(phi) + math.cos(lat0) * math.cos(phi) * math.cos(lam - lon0)
        if front < 0:
            n = math.hypot(x, y) or 1
            x, y = x / n, y / n
        return size / 2 + x * r, size / 2 - y * r

    cx.arc(size / 2, size / 2, r, 0, 2 * math.pi)
    cx.set_source_rgb(0.45, 0.7, 0.9)
    cx.fill_preserve()
    cx.clip()
    cx.set_line_join(cairo.LINE_JOIN_ROUND)
    for name, polygons in world.items():
        for polygon in polygons:
            for ring in polygon.rings:
                for k, (lon, lat) in enumerate(ring):
                    (cx.move_to if k == 0 else cx.line_to)(*to_px(lon, lat))
                cx.close_path()
            cx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
            cx.set_source_rgb(*fill_of(name, chain))
            cx.fill_preserve()
            cx.set_source_rgb(*BORDER)
            cx.set_line_width(0.8)
            cx.stroke()
    # Light from the top left, and a darker rim.
    light = cairo.RadialGradient(size * 0.35, size * 0.3, 0, size / 2, size / 2, r)
    light.add_color_stop_rgba(0, 1, 1, 1, 0.35)
    light.add_color_stop_rgba(0.6, 1, 1, 1, 0)
    light.add_color_stop_rgba(1, 0.12, 0.18, 0.24, 0.3)
    cx.set_source(light)
    cx.paint()
    cx.reset_clip()
    cx.arc(size / 2, size / 2, r, 0, 2 * math.pi)
    cx.set_source_rgba(1, 1, 1, 1)
    cx.set_line_width(6)
    cx.stroke()
    surface.write_to_png(str(out))
    print(f"make_menu_map: {out} ({out.stat().st_size} bytes)")


def main():
    gpkg = Path(sys.argv[1])
    out = root / "content/sprites/menu_map.png"
    world = load_world(gpkg)
    chain = {c.map_name: i for i, c in enumerate(GAME_COUNTRIES)}
    missing = [n for n in chain if n not in world]
    if missing:
        sys.exit(f"make_menu_map: the map has no {', '.join(missing)}")

    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    cx = cairo.Context(surface)
    cx.set_source_rgb(*SEA)
    cx.paint()
    scale = WIDTH / 360.0
    top = (HEIGHT - (NORTH - SOUTH) * scale) / 2

    def to_px(lon, lat):
        lat = min(max(lat, SOUTH), NORTH)
        return (lon + 180) * scale, top + (NORTH - lat) * scale

    def draw(cx, polygons, fill, dx=0.0, dy=0.0):
        cx.set_line_join(cairo.LINE_JOIN_ROUND)
        for polygon in polygons:
            for ring in polygon.rings:
                for k, (lon, lat) in enumerate(ring):
                    x, y = to_px(lon, lat)
                    (cx.move_to if k == 0 else cx.line_to)(x - dx, y - dy)
                cx.close_path()
            cx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
            cx.set_source_rgb(*fill)
            cx.fill_preserve()
            cx.set_source_rgb(*BORDER)
            cx.set_line_width(0.9)
            cx.stroke()

    for name, polygons in world.items():
        if name != "Antarctica":
            draw(cx, polygons, LAND)
    out.parent.mkdir(parents=True, exist_ok=True)
    surface.write_to_png(str(out))
    print(f"make_menu_map: {out} ({out.stat().st_size} bytes)")

    fills = root / "content/sprites/menu_fills"
    fills.mkdir(parents=True, exist_ok=True)
    # The country scenes, in chain order: the first boards of the boards tool's list.
    with open(root / "content/boards/board_scenes.json") as f:
        scenes = [e["name"] for e in json.load(f)["scenes"][::2]]
    placement = []
    for country, scene in zip(GAME_COUNTRIES, scenes):
        xs, ys = [], []
        for polygon in world[country.map_name]:
            for ring in polygon.rings:
                for lon, lat in ring:
                    x, y = to_px(lon, lat)
                    xs.append(x)
                    ys.append(y)
        # Whole pixels around the shape and its border.
        x0, y0 = math.floor(min(xs)) - 2, math.floor(min(ys)) - 2
        w, h = math.ceil(max(xs)) + 2 - x0, math.ceil(max(ys)) + 2 - y0
        piece = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        draw(cairo.Context(piece), world[country.map_name], fill_of(country.map_name, chain), x0, y0)
        file = scene.lower().replace(" ", "_") + ".png"
        piece.write_to_png(str(fills / file))
        placement.append({"country": scene, "sprite": f"sprites/menu_fills/{file}",
                          "x": x0, "y": y0, "width": w, "height": h})
    with open(fills / "placement.json", "w") as f:
        json.dump({"map": [WIDTH, HEIGHT], "fills": placement}, f, indent=1)
        f.write("\n")
    print(f"make_menu_map: {len(placement)} fills in {fills}")
    globe(world, chain, root / "content/sprites/menu_globe.png")


if __name__ == "__main__":
    main()
