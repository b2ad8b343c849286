#!/usr/bin/env python3
"""Draws the main menu's background, content/sprites/menu_map.png: the world from Natural
Earth's map (tools/boards/fetch_data.sh caches it), the 50 countries of the game's chain in the
design's soft accents and every other land in a pale sand, on the design's sea, with white
borders. Equirectangular, cut to 58 S .. 84 N, centred in a 16:9 picture, so the map fills the
width of the game area and the sea runs on above and below.

Usage: tools/design/make_menu_map.py GPKG [OUT]
"""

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


def main():
    gpkg = Path(sys.argv[1])
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "content/sprites/menu_map.png"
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

    cx.set_line_join(cairo.LINE_JOIN_ROUND)
    for name, polygons in world.items():
        if name == "Antarctica":
            continue
        i = chain.get(name)
        fill = LAND if i is None else soft(ACCENTS[i % len(ACCENTS)])
        for polygon in polygons:
            for ring in polygon.rings:
                for k, (lon, lat) in enumerate(ring):
                    x, y = to_px(lon, lat)
                    (cx.move_to if k == 0 else cx.line_to)(x, y)
                cx.close_path()
            cx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
            cx.set_source_rgb(*fill)
            cx.fill_preserve()
            cx.set_source_rgb(*BORDER)
            cx.set_line_width(0.9)
            cx.stroke()
    out.parent.mkdir(parents=True, exist_ok=True)
    surface.write_to_png(str(out))
    print(f"make_menu_map: {out} ({out.stat().st_size} bytes)")


if __name__ == "__main__":
    main()
