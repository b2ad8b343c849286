#!/usr/bin/env bash
# Takes the README's window screenshots into docs/screenshots/ (1280x720, the game's own
# --screenshot mode on a virtual display): the menu, the level select, a board under way, a
# finished board with its confetti in the air, a quiz question and the quiz's game over.
# The phone ones come from tools/design/phone_screenshots.mjs (see its header).
# Usage: tools/design/screenshots.sh [PROGRAM]   (default: build/debug/src/puzzle-atlas)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/debug/src/puzzle-atlas}"
out="$root/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME SCENE [DRIVER LINES...]: one picture after a driver script.
shot() {
  local name=$1 scene=$2
  shift 2
  printf '%s\n' "frames 30" "$@" >"$work/$name.driver"
  xvfb-run -a -s "-screen 0 1280x720x24" "$program" --screenshot "$out/$name.png" \
    --size 1280x720 --scene "$scene" --seed 7 --data-dir "$work/data-$name" \
    --script "$work/$name.driver" >/dev/null
  echo "screenshots: $out/$name.png"
}

home() {  # drag lines for pieces FIRST..LAST
  for ((n = $1; n <= $2; ++n)); do echo "drag \"Pieces/Piece $n\" to home"; done
}

shot menu Menu "seconds 1"
shot levels Levels "seconds 1"
mapfile -t half < <(home 1 12)
shot board_under_way "MCITY 13" "${half[@]}" "seconds 0.5"
mapfile -t all < <(home 1 4)
shot board_done "Mexico" "${all[@]}" "seconds 0.45"
shot quiz_question GameScene 'click "Canvas/Menu/Holder/CategoryButton"' "seconds 1.5"
# The countdown runs out: the game is over.
shot quiz_game_over GameScene 'click "Canvas/Menu/Holder/CategoryButton"' "seconds 62"
