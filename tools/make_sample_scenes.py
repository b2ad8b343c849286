#!/usr/bin/env python3
"""Writes the small sample board scenes in content/ that the headless driver and the tests use.

They are listed in content/scenes/samples.json, which the scenes tool appends to the build list.

Each sample is one board with square pieces laid out in a grid at their home positions, a drag
controller, a completion monitor and hidden completion objects. Run from the repository root:
    python3 tools/make_sample_scenes.py
"""
import json
import math
import os

CONTENT = os.path.join(os.path.dirname(__file__), "..", "content")

# (scene name, file, country prefix, board suffix, pieces, shape, has Complete1)
SAMPLES = [
    ("Poland board 2", "scenes/poland_board_2.json", "Poland", "1", 22, "box", True),
    ("Nepal board 1", "scenes/nepal_board_1.json", "Nepal", "", 4, "box", True),
    ("Algeria board 1", "scenes/algeria_board_1.json", "Algeria", "", 6, "polygon", False),
]

def piece(prefix, suffix, index, home, shape):
    collider = (
        {"type": "BoxCollider2D", "size": [1.0, 1.0]}
        if shape == "box"
        else {
            "type": "PolygonCollider2D",
            # A hexagon mainland and a small island beside it.
            "paths": [
                [[round(0.55 * math.cos(a * math.pi / 3), 4), round(0.55 * math.sin(a * math.pi / 3), 4)]
                 for a in range(6)],
                [[0.6, -0.5], [0.8, -0.5], [0.8, -0.3], [0.6, -0.3]],
            ],
        }
    )
    script = {"type": f"{prefix}piecesScript{suffix}"}
    if suffix == "1":
        script["edgeParticles"] = "templates/edge_effect.json"
    return {
        "name": f"Piece {index}",
        "tag": "Puzzle",
        "layer": 0,
        "position": [home[0], home[1], 0.0],
        "components": [collider, {"type": "DrawGroup", "drawOrder": 1}, script],
    }


def board_scene(prefix, suffix, count, shape, complete1):
    cols = math.ceil(math.sqrt(count))
    pieces = []
    for i in range(count):
        row, col = divmod(i, cols)
        # Homes fill a grid left of the scatter ranges, inside the 10-unit-high view.
        home = (round(-7.0 + col * 1.25, 3), round(3.5 - row * 1.25, 3))
        pieces.append(piece(prefix, suffix, i + 1, home, shape))
    monitor = {"type": f"{prefix}GM{suffix}", "Complete": "Complete"}
    if complete1:
        monitor["Complete1"] = "Complete1"
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0.0, 0.0, -10.0],
         "components": [{"type": "Camera", "orthographicSize": 5.0}]},
        {"name": "Board", "components": [{"type": f"{prefix}DragAndDrop{suffix}"}, monitor]},
        {"name": "Pieces", "children": pieces},
        {"name": "Complete", "active": False, "position": [0.0, -4.0, 0.0]},
    ]
    if complete1:
        objects.append({"name": "Complete1", "active": False, "position": [0.0, 4.0, 0.0]})
    return {"objects": objects}


def write(rel, doc):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def main():
    for _, file, prefix, suffix, count, shape, complete1 in SAMPLES:
        write(file, board_scene(prefix, suffix, count, shape, complete1))
    write("templates/edge_effect.json",
          {"objects": [{"name": "Edge effect", "components": [{"type": "Lifetime", "seconds": 0.5}]}]})
    # The game's build list (written by tools/scenes) ends with these samples.
    write("scenes/samples.json", {"scenes": [{"name": n, "file": f} for n, f, *_ in SAMPLES]})


if __name__ == "__main__":
    main()
