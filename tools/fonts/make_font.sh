#!/usr/bin/env bash
# Makes the labels' font, content/fonts/Quicksand.ttf: Debian's Quicksand Bold (round, open
# letters that read well at a child's distance; SIL Open Font License 1.1) cut down to the
# characters the game draws (printable ASCII, Latin-1 and Latin Extended-A, as
# src/platform/render/font.h lays out), which a phone fetches before the first screen. The
# outlines, metrics and kerning of those glyphs stay as they are. Fails if the font lacks a
# letter of the country names or of the quiz.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source_font=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf

missing=()
[[ -f "$source_font" ]] || missing+=(fonts-quicksand)
/usr/bin/python3 -c "import fontTools.subset" 2>/dev/null || missing+=(python3-fonttools)
if ((${#missing[@]})); then
  sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

out="$root/content/fonts/Quicksand.ttf"
/usr/bin/python3 -m fontTools.subset "$source_font" --output-file="$out" \
  --unicodes="U+0020-007E,U+00A0-017F" --layout-features='*' --name-IDs='*' --name-legacy \
  --name-languages='*' --glyph-names --notdef-outline 2>&1 | grep -v "FFTM NOT subset" || true
grep -v "^Format:" /usr/share/doc/fonts-quicksand/copyright >"$root/content/fonts/Quicksand-LICENSE.txt"

# Every letter that a scene, a quiz category or the country catalogue shows must be drawn.
/usr/bin/python3 - "$root" "$out" <<'PY'
import glob, sys
from fontTools.ttLib import TTFont
root, font = sys.argv[1], sys.argv[2]
cmap = TTFont(font).getBestCmap()
files = glob.glob(f"{root}/content/**/*.json", recursive=True) + [
    f"{root}/src/boards/catalogue.h"]
used = set()
for f in files:
    used |= {c for c in open(f, encoding="utf-8").read() if 32 <= ord(c) <= 0x17F}
lacking = sorted(c for c in used if ord(c) not in cmap)
if lacking:
    sys.exit(f"make_font: {font} lacks {''.join(lacking)}")
PY
echo "make_font: $out ($(stat -c %s "$out") bytes)"
