#!/usr/bin/env python3
"""Writes the land's share of the screen on every board as the boards were at one commit: the
table that the boards tool holds each board to (the land must never show smaller than this).

The share is the grey map's area (its triangles in the scene file) over the camera's whole
16:9 view, as the tool computes it.

Usage: tools/boards/land_share_baseline.py [COMMIT] > tools/boards/land_share_before.tsv
"""
import json
import subprocess
import sys


def share(scene_text):
    objects = {o["name"]: o for o in json.loads(scene_text)["objects"]}
    camera = next(c for c in objects["Main Camera"]["components"] if c["type"] == "Camera")
    height = 2 * camera.get("orthographicSize", 5)
    shape = next(c for c in objects["Map"]["components"] if c["type"] == "ShapeRenderer")
    land = 0.0
    for run in shape["triangles"]:
        for i in range(0, len(run) - 2, 3):
            (ax, ay), (bx, by), (cx, cy) = run[i], run[i + 1], run[i + 2]
            land += abs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2
    return land / (height * height * 16 / 9)


def main():
    commit = sys.argv[1] if len(sys.argv) > 1 else "f5c5bef"
    git = lambda *args: subprocess.run(["git", *args], capture_output=True, text=True, check=True).stdout
    listing = json.loads(git("show", f"{commit}:content/boards/board_scenes.json"))
    print(f"# the land's share of the screen per board at {commit} (tools/boards/land_share_baseline.py)")
    for entry in listing["scenes"]:
        print(f"{entry['file']}\t{share(git('show', commit + ':content/' + entry['file'])):.4f}")


if __name__ == "__main__":
    main()
