#!/usr/bin/env bash
# Makes the labels' font, content/fonts/Quicksand.ttf: Debian's Quicksand Bold (round, open
# letters that read well at a child's distance) for the Latin script, with Comfortaa Bold's
# Greek and Cyrillic (the same round, geometric kind of letter) merged in for the languages to
# come; both SIL Open Font License 1.1. Each is cut down to the characters the game draws (as
# src/platform/render/font.cpp packs them), which a phone fetches before the first screen; the
# outlines, metrics and kerning of those glyphs stay as they are.
#
# Fails, naming them, on characters that a scene, a quiz category, the country catalogue or the
# boards tool's names table uses and the font lacks: such a letter is mended here, at content
# build time, never drawn as a stand-in.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
latin_font=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
other_font=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf

missing=()
[[ -f "$latin_font" ]] || missing+=(fonts-quicksand)
[[ -f "$other_font" ]] || missing+=(fonts-comfortaa)
/usr/bin/python3 -c "import fontTools.subset, fontTools.merge" 2>/dev/null || missing+=(python3-fonttools)
if ((${#missing[@]})); then
  sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The ranges that the game packs (keep in step with kWideRanges in src/platform/render/font.cpp):
# printable ASCII, Latin-1, Latin Extended-A and B, Greek and Coptic, Cyrillic, and the dashes,
# quotes and ellipsis of General Punctuation.
latin="U+0020-007E,U+00A0-024F,U+2013-2014,U+2018-201D,U+2026"
other="U+0370-03FF,U+0400-04FF"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
subset() {
  /usr/bin/python3 -m fontTools.subset "$1" --output-file="$2" --unicodes="$3" \
    --layout-features='*' --name-IDs='*' --name-legacy --name-languages='*' --glyph-names \
    --notdef-outline 2>&1 | grep -v "FFTM NOT subset" || true
}
subset "$latin_font" "$work/latin.ttf" "$latin"
subset "$other_font" "$work/other.ttf" "$other"
out="$root/content/fonts/Quicksand.ttf"
# Quicksand comes first: its names, metrics and the glyphs both have (none, by the ranges).
/usr/bin/python3 -m fontTools.merge "$work/latin.ttf" "$work/other.ttf" --output-file="$out" \
  2>&1 | grep -v "^WARNING" || true
{
  grep -v "^Format:" /usr/share/doc/fonts-quicksand/copyright
  echo
  echo "Greek and Cyrillic glyphs from Comfortaa Bold (Debian fonts-comfortaa):"
  echo
  grep -v "^Format:" /usr/share/doc/fonts-comfortaa/copyright
} >"$root/content/fonts/Quicksand-LICENSE.txt"

# Every letter that a scene, a quiz category, the country catalogue or a piece's name shows
# must be drawn.
/usr/bin/python3 - "$root" "$out" <<'PY'
import glob, sys
from fontTools.ttLib import TTFont
root, font = sys.argv[1], sys.argv[2]
cmap = TTFont(font).getBestCmap()
files = (glob.glob(f"{root}/content/**/*.json", recursive=True)
         + glob.glob(f"{root}/tools/boards/names/*.json")
         + [f"{root}/src/boards/catalogue.h"])
lacking = {}
for f in files:
    for c in open(f, encoding="utf-8").read():
        if ord(c) >= 32 and ord(c) not in cmap:
            lacking.setdefault(c, f.removeprefix(root + "/"))
if lacking:
    sys.exit("make_font: " + font + " lacks " + ", ".join(
        f"U+{ord(c):04X} {c!r} (first in {f})" for c, f in sorted(lacking.items())))
PY
echo "make_font: $out ($(stat -c %s "$out") bytes)"
