#!/usr/bin/env python3
"""Checks the design's text colours against what they are drawn on, by the WCAG 2 contrast
ratio, and prints the table that docs/design.md shows. The colours are read from
tools/scenes/design.h, so the check follows the palette. Exits 1 if a pair falls below AA:
4.5 for body text, 3.0 for large text (24 px and up, or bold from 18.66 px; every label of the
game is bold).

Usage: tools/design/contrast.py
"""

import re
import sys
from pathlib import Path

DESIGN = Path(__file__).resolve().parents[2] / "tools/scenes/design.h"

# (text colour, drawn on, the backdrop under a see-through background, large text?, where)
PAIRS = [
    ("kInk", "kPaper", None, False, "titles and text on screens"),
    ("kInkSoft", "kPaper", None, False, "quieter text on screens"),
    ("kInk", "kPanel", "kSky", False, "text on panels"),
    ("kInkSoft", "kPanel", "kSky", False, "quieter text on panels"),
    ("kWhite", "kLeaf", None, False, "primary button labels"),
    ("kWhite", "kOcean", None, False, "secondary button labels"),
    ("kWhite", "kCoral", None, False, "back and retry button labels"),
    ("kWhite", "kPlum", None, False, "outward button labels"),
    ("kOcean", "kQuiet", "kPaper", False, "quiet button (link) labels"),
    ("kInk", "kOption", None, False, "quiz options waiting"),
    ("kInk", "kRight", None, False, "a right answer's option"),
    ("kInk", "kWrong", None, False, "a wrong answer's option"),
    ("kWhite", "kShade", "kPaper", False, "the game-over message"),
    ("kInk", "kSky", None, False, "the level select's title"),
    ("kInk", "kOutline", "kSky", False, "outlined text on the map"),
    ("kInk", "kPieceRose", None, False, "region names on a finished map"),
    ("kInk", "kPieceJade", None, False, "region names on a finished map"),
    ("kInk", "kPieceOchre", None, False, "region names on a finished map"),
    ("kInk", "kPieceAzure", None, False, "region names on a finished map"),
    ("kInk", "kPieceLime", None, False, "region names on a finished map"),
    ("kInk", "kPieceLavender", None, False, "region names on a finished map"),
    ("kInk", "kPieceAqua", None, False, "region names on a finished map"),
    ("kInk", "kPieceBlush", None, False, "region names on a finished map"),
]


def palette():
    colours = {}
    pattern = re.compile(r"constexpr Rgba (k\w+)\{([^}]*)\}")
    for name, values in pattern.findall(DESIGN.read_text()):
        v = [float(x) for x in values.split(",")]
        colours[name] = (v + [1.0])[:4]
    return colours


def over(fg, bg):
    a = fg[3]
    return [fg[i] * a + bg[i] * (1 - a) for i in range(3)] + [1.0]


def luminance(c):
    def channel(v):
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(v) for v in c[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def main():
    p = palette()
    failed = False
    print("| text | on | ratio | needed | where |")
    print("|---|---|---|---|---|")
    for fg, bg, backdrop, large, where in PAIRS:
        back = p[bg] if backdrop is None else over(p[bg], p[backdrop])
        text = over(p[fg], back)
        r = ratio(text, back)
        need = 3.0 if large else 4.5
        failed |= r < need
        on = bg if backdrop is None else f"{bg} over {backdrop}"
        print(f"| {fg} | {on} | {r:.2f} | {need} | {where} |")
    if failed:
        sys.exit("contrast: a text colour falls below AA")


if __name__ == "__main__":
    main()
