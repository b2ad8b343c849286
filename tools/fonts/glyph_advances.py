#!/usr/bin/python3
"""Writes src/boards/glyph_advances.h: how wide each letter of the game's font is drawn, so
that a finished map's names are sized to the text as drawn. The renderer scales a glyph to a
pixel height over the font's ascent to descent (stb_truetype's ScaleForPixelHeight) and lays
out lines by the glyphs' advances without kerning, so each advance is given as a share of the
font size. Covers the code points the cut-down font holds (U+0020 to U+017F).

Usage: tools/fonts/glyph_advances.py [--check]   (--check: exit 1 when the header is stale)
"""

import subprocess
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
FONT = ROOT / "content/fonts/Quicksand.ttf"
HEADER = ROOT / "src/boards/glyph_advances.h"
FIRST, LAST = 0x20, 0x17F


def header():
    font = TTFont(FONT)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    hhea = font["hhea"]
    height = hhea.ascent - hhea.descent
    fallback = hmtx[cmap[ord("?")]][0]
    values = [hmtx[cmap[c]][0] / height if c in cmap else fallback / height
              for c in range(FIRST, LAST + 1)]
    rows = []
    for i in range(0, len(values), 8):
        rows.append("    " + ", ".join(f"{v:.4f}f" for v in values[i:i + 8]) + ",")
    return f"""// How wide each letter of the game's font (Quicksand Bold) is drawn, as a share of the font
// size, for U+{FIRST:04X} to U+{LAST:04X}; any other letter is drawn as '?'. Written by
// tools/fonts/glyph_advances.py from content/fonts/Quicksand.ttf: run it again when the font
// changes.
#pragma once

namespace pa::boards {{

inline constexpr char32_t kFirstAdvance = 0x{FIRST:X};
inline constexpr char32_t kLastAdvance = 0x{LAST:X};
inline constexpr float kUnknownAdvance = {fallback / height:.4f}f;
inline constexpr float kGlyphAdvance[] = {{
{chr(10).join(rows)}
}};

}}  // namespace pa::boards
"""


def formatted(text):
    """The header as the project's clang-format lays it out."""
    return subprocess.run(["clang-format", f"--assume-filename={HEADER}"], input=text,
                          capture_output=True, text=True, check=True, cwd=ROOT).stdout


def main():
    text = formatted(header())
    if "--check" in sys.argv[1:]:
        if not HEADER.exists() or HEADER.read_text() != text:
            sys.exit(f"{HEADER.relative_to(ROOT)} is stale: run tools/fonts/glyph_advances.py")
        return
    HEADER.write_text(text)


if __name__ == "__main__":
    main()
