#!/usr/bin/env python3
"""Draws the layering of src/ as a picture: docs/layers.svg.

The parts and their levels are those of tools/check_layers.py, the arrows the includes found in
the source from one part to another, leaving out an arrow that a longer chain of arrows already
implies, so that the picture shows the parts each one is built on directly. Parts of one level
share a row, the lowest at the bottom.

Usage: tools/docs/layers_diagram.py [OUT.svg]   (needs Graphviz's dot; default docs/layers.svg)
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import check_layers  # noqa: E402  (the levels and the include reader live there)


def part_edges(src):
    """Which part includes which, from the source."""
    edges = set()
    for file, targets in check_layers.read_includes(src).items():
        here = check_layers.part_of(file)
        for target in targets:
            there = check_layers.part_of(target)
            if here and there and here != there:
                edges.add((here, there))
    return edges


def reduced(edges):
    """The edges that no longer path implies (a transitive reduction of an acyclic graph)."""
    below = {}
    for a, b in edges:
        below.setdefault(a, set()).add(b)

    def reach(node, seen):
        for n in below.get(node, ()):
            if n not in seen:
                seen.add(n)
                reach(n, seen)
        return seen

    keep = set()
    for a, b in edges:
        others = set()
        for n in below.get(a, ()):
            if n != b:
                others |= reach(n, {n})
        if b not in others:
            keep.add((a, b))
    return keep


def dot_text(edges):
    lines = [
        "digraph layers {",
        '  graph [rankdir=TB, ranksep=0.45, nodesep=0.3, fontname="sans-serif"];',
        '  node [shape=box, style="rounded,filled", fillcolor="#f7f3e8", fontname="sans-serif",'
        " fontsize=11];",
        '  edge [color="#7a7a7a", arrowsize=0.6];',
    ]
    for n, parts in enumerate(check_layers.LEVELS):
        names = " ".join(f'"{p}"' for p in parts)
        lines.append(f"  {{ rank=same; {names} }}  // level {n}")
    for a, b in sorted(edges):
        lines.append(f'  "{a}" -> "{b}";')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "layers.svg")
    text = dot_text(reduced(part_edges(os.path.join(ROOT, "src"))))
    svg = subprocess.run(["dot", "-Tsvg"], input=text, capture_output=True, text=True, check=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write(svg.stdout)
    print(f"layers_diagram: {out}")


if __name__ == "__main__":
    main()
