#!/usr/bin/env bash
# Makes the labels' font, content/fonts/DejaVuSans.ttf: Debian's DejaVu Sans cut down to the
# characters the game draws (printable ASCII, Latin-1 and Latin Extended-A, as
# src/platform/backend/font.h lays out), a tenth of the whole font's size, which a phone
# fetches before the first screen. The outlines, metrics and kerning of those glyphs stay as
# they are, so labels look the same.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

missing=()
[[ -f "$source_font" ]] || missing+=(fonts-dejavu-core)
/usr/bin/python3 -c "import fontTools.subset" 2>/dev/null || missing+=(python3-fonttools)
if ((${#missing[@]})); then
  sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

out="$root/content/fonts/DejaVuSans.ttf"
/usr/bin/python3 -m fontTools.subset "$source_font" --output-file="$out" \
  --unicodes="U+0020-007E,U+00A0-017F" --layout-features='*' --name-IDs='*' --name-legacy \
  --name-languages='*' --glyph-names --notdef-outline 2>&1 | grep -v "FFTM NOT subset" || true
echo "make_font: $out ($(stat -c %s "$out") bytes)"
