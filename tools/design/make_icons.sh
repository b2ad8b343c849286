#!/usr/bin/env bash
# Renders the interface's icons into content/sprites/icons/: Tabler Icons (MIT; the npm
# package pinned in package-lock.json beside this script, installed into build/design-tool,
# never into git) drawn white on clear at 128x128 pixels by Debian's rsvg-convert, so that a
# scene tints each with its Image colour. The list below is every icon the game shows.
# Usage: tools/design/make_icons.sh
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tool_dir="$root/build/design-tool"
out="$root/content/sprites/icons"

if ! command -v rsvg-convert >/dev/null; then
  sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq librsvg2-bin
fi

mkdir -p "$tool_dir"
if ! cmp -s "$here/package-lock.json" "$tool_dir/package-lock.json" ||
  [[ ! -d "$tool_dir/node_modules" ]]; then
  echo "make_icons: npm packages into $tool_dir/node_modules"
  cp "$here/package.json" "$here/package-lock.json" "$here/.npmrc" "$tool_dir/"
  (cd "$tool_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
set_dir="$tool_dir/node_modules/@tabler/icons/icons"

# game name, Tabler style, Tabler name
icons=(
  "sound_on outline volume"
  "sound_off outline volume-off"
  "back outline arrow-left"
  "lock filled lock"
  "tick outline check"
  "replay outline reload"
  "heart filled heart"
  "star filled star"
  "speaker outline volume-2"
  "play filled player-play"
  "bulb outline bulb"
  "hand outline hand-finger"
)

mkdir -p "$out"
rm -f "$out"/*.png
for entry in "${icons[@]}"; do
  read -r name style source <<<"$entry"
  svg="$set_dir/$style/$source.svg"
  [[ -f "$svg" ]] || { echo "make_icons: no $style icon \"$source\" in the set" >&2; exit 1; }
  # White strokes a little bolder than the set's 2, so that they hold up small.
  sed -e 's/currentColor/#ffffff/g' -e 's/stroke-width="2"/stroke-width="2.25"/' "$svg" |
    rsvg-convert -w 128 -h 128 -o "$out/$name.png"
done
cp "$tool_dir/node_modules/@tabler/icons/LICENSE" "$out/LICENSE"
echo "make_icons: ${#icons[@]} icons in $out"
