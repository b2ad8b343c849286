#!/usr/bin/env bash
# Takes the boards' naming screenshots into docs/boards/ (1280x720, the game's own --screenshot
# mode on a virtual display): finished second boards of Romania and Turkey with the last piece's
# name, one with letters beyond ASCII, showing over its home; the USA's second board under way,
# the Great Lakes water between its pieces; and the USA's first board with a held piece's
# macro-region name and the states inside on its label's second line.
# Usage: tools/boards/screenshots.sh [PROGRAM]   (default: build/debug/src/puzzle-atlas)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/debug/src/puzzle-atlas}"
out="$root/docs/boards"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shot() {  # NAME SCENE [DRIVER LINES...]
  local name=$1 scene=$2
  shift 2
  printf '%s\n' "frames 30" "$@" >"$work/$name.driver"
  xvfb-run -a -s "-screen 0 2560x1440x24 -noreset" "$program" --screenshot "$out/$name.png" \
    --size 1280x720 --scene "$scene" --seed 7 --data-dir "$work/data-$name" \
    --script "$work/$name.driver" >/dev/null
  echo "screenshots: $out/$name.png"
}

# The drag lines that bring every piece of FILE home, the first piece whose name has a letter
# beyond ASCII last.
all_home_accented_last() {
  /usr/bin/python3 - "$root/content/$1" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
pieces = next(o for o in scene["objects"] if o["name"] == "Pieces")["children"]
def name(p):
    return next(c["text"] for c in p["components"] if c["type"] == "PieceName")
last = next((p["name"] for p in pieces if not name(p).isascii()), pieces[-1]["name"])
for p in pieces:
    if p["name"] != last:
        print(f'drag "Pieces/{p["name"]}" to home')
print(f'drag "Pieces/{last}" to home')
PY
}

mapfile -t romania < <(all_home_accented_last scenes/boards/romania_board_2.json)
shot romania_board_2_named "MCITY 12" "${romania[@]}" "frames 2"
mapfile -t turkey < <(all_home_accented_last scenes/boards/turkey_board_2.json)
shot turkey_board_2_named "MCITY 27" "${turkey[@]}" "frames 2"

mapfile -t usa < <(all_home_accented_last scenes/boards/usa_board_2.json | head -n 40)
shot usa_board_2_great_lakes "MCITY 50" "${usa[@]}" "seconds 1.5"

# A held piece of the USA's first board: pressed where it lies, moved, not let go.
printf '%s\n' "frames 30" 'query object "Pieces/Piece 3"' >"$work/where.driver"
read -r px py < <("$program" --headless --scene USA --seed 7 --data-dir "$work/data-where" \
  --script "$work/where.driver" 2>/dev/null | head -1 |
  /usr/bin/python3 -c 'import json, sys; p = json.load(sys.stdin)["position"]; print(p[0], p[1])')
shot usa_board_1_macro_regions USA "down world $px $py" "move world 0 0.5" "move world 0 1" \
  "frames 2"
