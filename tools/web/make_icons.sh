#!/usr/bin/env bash
# Renders the web app's icons from src/platform/web/icons/icon.svg with rsvg-convert (Debian's
# librsvg2-bin, installed when missing), into the same folder:
#   icon-192.png, icon-512.png   the icon as drawn, a sand tile with rounded corners
#   icon-maskable-512.png        the mark shrunk into the central safe circle (radius 40% of
#                                the width) on a full-bleed sand square, since a launcher cuts
#                                a maskable icon to its own shape
# The PNGs are committed; rerun this after changing icon.svg.
# Usage: tools/web/make_icons.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
icons="$root/src/platform/web/icons"
sand="#f5de9e"  # icon.svg's tile, so the maskable icon's bleed joins it seamlessly
# The mark reaches 222 of 256 units from the centre (the lifted piece); 0.84 of it stays
# inside the safe circle's 205 with some air (187).
mask_size=430

if ! command -v rsvg-convert >/dev/null; then
  echo "make_icons: installing librsvg2-bin"
  sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq librsvg2-bin
fi

for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" -o "$icons/icon-$size.png" "$icons/icon.svg"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
offset=$(((512 - mask_size) / 2))
cat >"$work/maskable.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <rect width="512" height="512" fill="$sand"/>
  <image x="$offset" y="$offset" width="$mask_size" height="$mask_size"
         href="data:image/svg+xml;base64,$(base64 -w 0 "$icons/icon.svg")"/>
</svg>
SVG
rsvg-convert -w 512 -h 512 -o "$icons/icon-maskable-512.png" "$work/maskable.svg"
echo "make_icons: wrote icon-192.png, icon-512.png, icon-maskable-512.png in ${icons#"$root"/}"
