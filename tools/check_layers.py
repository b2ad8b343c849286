#!/usr/bin/env python3
"""Checks that the includes of src/ run downwards only and never in a circle.

Every source file belongs to a part: a folder of the runtime (src/platform/<part>/) or a
subsystem of the game (src/<subsystem>/). Parts are stacked in levels (LEVELS below, lowest
first); a file may include files of its own part and of parts on lower levels, never of a part
on its own level or above. So the parts use each other without a circle, and no chain of
headers may include its way back to where it started.

Usage: tools/check_layers.py [SRC_DIR]   (default: the src/ beside this script's folder)
Prints each fault and exits 1 if there is any.
"""

import os
import re
import sys

# Levels of parts, lowest first. Parts on one level are independent of each other.
LEVELS = [
    ["platform/core"],
    ["platform/scene", "platform/storage", "platform/device"],
    ["platform/physics", "platform/media"],
    ["platform/ui"],
    # Drawing that knows no GL takes the world as it is, so it sits beside the runtime.
    ["platform/runtime", "platform/render"],
    # The browser's page: canvas, storage, video and sound, and pictures the GL renderer shows.
    ["platform/web"],
    ["platform/gl"],
    ["platform/desktop"],
    # Read-only country data that the boards and the scene-changing buttons share.
    ["boards/catalogue"],
    ["boards", "progress", "quiz", "services"],
    ["app"],
]
LEVEL = {part: n for n, parts in enumerate(LEVELS) for part in parts}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = (".h", ".cpp")


def part_of(path):
    """The part of a path relative to src/: the longest part name it starts with."""
    unit = os.path.splitext(path)[0]
    best = None
    for part in LEVEL:
        if unit == part or unit.startswith(part + "/"):
            if best is None or len(part) > len(best):
                best = part
    return best


def read_includes(src):
    """Maps each file (relative to src/) to the files of src/ it includes."""
    edges = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                included = INCLUDE.findall(f.read())
            edges[rel] = sorted({i for i in included if os.path.exists(os.path.join(src, i))})
    return edges


def layer_violations(edges):
    problems = []
    for file, targets in sorted(edges.items()):
        here = part_of(file)
        if here is None:
            problems.append(f"{file}: in no part; add its folder to LEVELS in tools/check_layers.py")
            continue
        for target in targets:
            there = part_of(target)
            if there is None or there == here:
                continue
            if LEVEL[there] >= LEVEL[here]:
                problems.append(f"{file} includes {target}: {here} may use only parts on "
                                f"lower levels, and {there} is not")
    return problems


def circles(edges):
    """Sets of files that include each other round (Tarjan's strongly connected components)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for target in it:
                if target not in edges:
                    continue
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(edges[target]))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return [f"circle of includes among: {', '.join(group)}" for group in sorted(found)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    edges = read_includes(src)
    problems = layer_violations(edges) + circles(edges)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"check_layers: {len(edges)} files; every include runs downwards, no circles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
