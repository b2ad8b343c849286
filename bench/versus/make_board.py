#!/usr/bin/env python3
"""Writes the generic comparison board and its bot as a content folder.

    bench/versus/make_board.py PIECES OUT_DIR

OUT_DIR gets build_list.json, scenes/versus.json (the scene "Versus") and bot.driver. The
board: PIECES pieces whose homes fill a grid over x -8..2, y -4.5..4.5, each a regular
40-gon of radius 0.35 units (collider and shape), scattered by the generic piece range
(x 3..5.5, y -2..1.5) when they start. The bot presses a loose piece, drags it home in 10
steps and lets go (12 frames a piece), for 20 000 frames at the fixed 1/60 s in all.
"""
import json
import math
import os
import sys

SIDES = 40
RADIUS = 0.35
FRAMES = 20000
FRAMES_PER_PIECE = 12  # press, 10 moves, release
# A first board whose pieces scatter over the generic range; without a completion monitor
# nothing ends the board when its own counter runs out.
PIECE_CLASS = "PolandpiecesScript"
CONTROLLER_CLASS = "PolandDragAndDrop"


def polygon():
    return [[round(RADIUS * math.cos(2 * math.pi * k / SIDES), 5),
             round(RADIUS * math.sin(2 * math.pi * k / SIDES), 5)] for k in range(SIDES)]


def fan(outline):
    tris = []
    for k in range(1, len(outline) - 1):
        tris += [outline[0], outline[k], outline[k + 1]]
    return tris


def homes(count):
    cols = max(1, math.ceil(math.sqrt(count * 10 / 9)))
    rows = max(1, math.ceil(count / cols))
    for i in range(count):
        c, r = i % cols, i // cols
        x = -8 + (10 * c / (cols - 1) if cols > 1 else 0)
        y = 4.5 - (9 * r / (rows - 1) if rows > 1 else 0)
        yield round(x, 4), round(y, 4)


def scene(count):
    outline = polygon()
    pieces = []
    for i, (x, y) in enumerate(homes(count)):
        pieces.append({
            "name": f"Piece {i + 1}",
            "tag": "Puzzle",
            "position": [x, y, 0],
            "components": [
                {"type": "PolygonCollider2D", "paths": [outline]},
                {"type": "ShapeRenderer", "triangles": [fan(outline)],
                 "fillColor": [0.35, 0.6, 0.85, 1], "outlines": [], "outlineWidth": 0},
                {"type": "DrawGroup", "drawOrder": 1},
                {"type": PIECE_CLASS},
            ],
        })
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Board", "components": [{"type": CONTROLLER_CLASS}]},
        {"name": "Pieces", "children": pieces},
    ]}


def bot(count):
    dragged = min(count, (FRAMES - 1) // FRAMES_PER_PIECE)
    lines = ["# Presses a loose piece, drags it home in 10 steps, lets go; then idles.", "frames 1"]
    lines += [f'drag "Pieces/Piece {i + 1}" to home in 10' for i in range(dragged)]
    lines.append(f"frames {FRAMES - 1 - dragged * FRAMES_PER_PIECE}")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: make_board.py PIECES OUT_DIR")
    count, out = int(sys.argv[1]), sys.argv[2]
    os.makedirs(os.path.join(out, "scenes"), exist_ok=True)
    with open(os.path.join(out, "scenes", "versus.json"), "w") as f:
        json.dump(scene(count), f, indent=1)
    with open(os.path.join(out, "build_list.json"), "w") as f:
        json.dump({"scenes": [{"name": "Versus", "file": "scenes/versus.json"}]}, f, indent=1)
    with open(os.path.join(out, "bot.driver"), "w") as f:
        f.write(bot(count))


if __name__ == "__main__":
    main()
