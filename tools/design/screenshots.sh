#!/usr/bin/env bash
# Takes the README's window screenshots into docs/screenshots/ (1280x720, the game's own
# --screenshot mode on a virtual display): the menu, the level select, a board under way, a
# finished board with its confetti in the air, a quiz question and the quiz's game over; then
# the same screens at the other window sizes, a held piece's name and a snap's flash, and the
# quiz's right answer after a wrong one and its game over after a time-out.
# The phone ones come from tools/design/phone_screenshots.mjs and, for the quiz's teaching,
# tools/design/quiz_phone_screenshots.mjs (see their headers).
# A board that teaches comes last, at 1280x720 and on phones of 844x390 and 390x844: a tapped
# piece's name, a lifted piece, a hint's glow, the first board's hand and the menu's ride.
# Usage: tools/design/screenshots.sh [PROGRAM] [teaching]   (default: build/debug/src/puzzle-atlas;
# with "teaching", only the last group)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:-$root/build/debug/src/puzzle-atlas}"
only="${2:-}"
out="$root/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME SCENE [DRIVER LINES...]: one picture after a driver script, in a window of SIZE
# (default 1280x720).
shot() {
  local name=$1 scene=$2 size=${SIZE:-1280x720}
  shift 2
  printf '%s\n' "frames 30" "$@" >"$work/$name.driver"
  xvfb-run -a -s "-screen 0 2560x1440x24 -noreset" "$program" --screenshot "$out/$name.png" \
    --size "$size" --scene "$scene" --seed 7 --data-dir "$work/data-$name" \
    --script "$work/$name.driver" >/dev/null
  echo "screenshots: $out/$name.png"
}

home() {  # drag lines for pieces FIRST..LAST
  for ((n = $1; n <= $2; ++n)); do echo "drag \"Pieces/Piece $n\" to home"; done
}

# where SCENE PATH: the world position of the object at PATH after the same 30 frames.
where() {
  printf '%s\n' "frames 30" "query object \"$2\"" >"$work/where.driver"
  "$program" --headless --scene "$1" --seed 7 --data-dir "$work/data-where" \
    --script "$work/where.driver" 2>/dev/null | tail -1 |
    /usr/bin/python3 -c 'import json, sys; p = json.load(sys.stdin)["position"]; print(p[0], p[1])'
}

teaching() {
  mapfile -t three < <(home 1 3)
  read -r tx ty < <(where "MCITY 1" "Pieces/Piece 6")
  for size in 1280x720 844x390 390x844; do
    # Three pieces settled into the map, the rest loose on their shadows, one tapped: its name.
    SIZE=$size shot "board_tap_name_$size" "MCITY 1" "${three[@]}" "seconds 1.3" \
      "tap world $tx $ty" "frames 20"
    SIZE=$size shot "board_held_lifted_$size" "MCITY 1" "${three[@]}" "seconds 1.3" \
      "down world $tx $ty" "move world 0 1" "move world 0.5 1.5" "frames 2"
    # A hint with nothing held: the piece picked up last and its home glow together.
    SIZE=$size shot "board_hint_$size" "MCITY 1" "${three[@]}" "seconds 1.3" "tap world $tx $ty" \
      "seconds 2.1" "click Hint" "frames 4"
    SIZE=$size shot "board_tutorial_$size" Mexico "seconds 0.8"
    SIZE=$size shot "menu_ride_line_$size" Menu "seconds 1"
  done
}
if [[ "$only" == teaching ]]; then
  teaching
  exit 0
fi

shot menu Menu "seconds 1"
shot levels Levels "seconds 1"
mapfile -t half < <(home 1 12)
shot board_under_way "MCITY 13" "${half[@]}" "seconds 0.5"
mapfile -t all < <(home 1 4)
shot board_done "Mexico" "${all[@]}" "seconds 0.45"
shot quiz_question GameScene 'click "Canvas/Menu/Holder/CategoryButton"' "seconds 1.5"
# The countdown runs out: the game is over.
shot quiz_game_over GameScene 'click "Canvas/Menu/Holder/CategoryButton"' "seconds 62"

for size in 960x540 1280x720 1920x1080 2560x1080; do
  SIZE=$size shot "window_menu_$size" Menu "seconds 1"
done
mapfile -t second < <(home 1 9)
for size in 960x540 1920x1080; do
  SIZE=$size shot "window_board_done_$size" "MCITY 1" "${second[@]}" "seconds 2.5"
done
# A finished map teaches: every piece's name inside its piece, the capital marked, the panels
# off the map (the map moved aside where they found no room); Mexico's second board and the
# USA's, in a window and on phone-sized screens.
mapfile -t usa < <(home 1 52)
for size in 1280x720 844x390 390x844; do
  SIZE=$size shot "finished_map_mexico_$size" "MCITY 1" "${second[@]}" "seconds 3"
  SIZE=$size shot "finished_map_usa_$size" "MCITY 50" "${usa[@]}" "seconds 3"
done
SIZE=2560x1080 shot window_quiz_over_2560x1080 GameScene \
  'click "Canvas/Menu/Holder/CategoryButton"' "seconds 62"
shot window_bus_ride_1280x720 MexicoCity1 "seconds 2"
# The fourth category, "Spoken Names", tapped where it lies: a spoken question, its speaker and
# its replay button.
shot window_quiz_spoken_1280x720 GameScene "tap screen 640 209" "seconds 1.5"
# Mexico's two boards played through, then back to the level select: Mexico done, Colombia open.
mapfile -t first < <(home 1 4)
progress=("${first[@]}" "seconds 1" 'click "Complete/Next"' "frames 30" "${second[@]}" "seconds 1"
  'click "Complete/Next"' "frames 30" 'click "Levels"' "seconds 1")
for size in 1280x720 2560x1080; do
  SIZE=$size shot "window_levels_progress_$size" Mexico "${progress[@]}"
done
# A held piece: pressed where it lies after the same 30 frames, moved, not let go; then three
# pieces home, the last one's name showing over its home.
read -r px py < <(where "MCITY 1" "Pieces/Piece 5")
shot board_held_piece_label "MCITY 1" "down world $px $py" "move world 0 1" "move world 0 1.5" \
  "frames 2"
mapfile -t three < <(home 1 3)
shot board_snap_highlight "MCITY 1" "${three[@]}" "frames 2"
# The quiz teaches: a wrong answer to a capitals question, its right answer under it and the
# country's outline beside it; then two more wrong answers and the time running out on the
# third question, for "Time's up!" and the list of the questions missed. Each wrong option is
# found from the question that a run of the script so far shows (the seed repeats the draw).
wrong_option() {  # DRIVER LINES...: a wrong option of the question shown after them
  printf '%s\n' "frames 30" "$@" 'query object Canvas/Game/Info' >"$work/probe.driver"
  "$program" --headless --scene GameScene --seed 7 --data-dir "$work/data-probe" \
    --script "$work/probe.driver" 2>/dev/null | tail -1 |
    /usr/bin/python3 -c 'import json, sys
info = json.load(sys.stdin)["text"]
doc = json.load(open(sys.argv[1]))
q = next(q for q in doc["questions"] if q["questionInfo"] == info)
print(next(o for o in q["options"] if o != q["correctAns"]))' "$root/content/quiz/categories/capitals.json"
}
quiz=('click "Canvas/Menu/Holder/CategoryButton"' "frames 30")
miss1="click \"Canvas/Game/Options/$(wrong_option "${quiz[@]}")\""
shot quiz_answer GameScene "${quiz[@]}" "$miss1" "frames 6"
miss2="click \"Canvas/Game/Options/$(wrong_option "${quiz[@]}" "$miss1" "seconds 0.5")\""
shot quiz_missed_time_up GameScene "${quiz[@]}" "$miss1" "seconds 0.5" "$miss2" "seconds 62"
for size in 844x390 390x844; do
  SIZE=$size shot "window_quiz_answer_$size" GameScene "${quiz[@]}" "$miss1" "frames 6"
  SIZE=$size shot "window_quiz_missed_time_up_$size" GameScene "${quiz[@]}" "$miss1" \
    "seconds 0.5" "$miss2" "seconds 62"
done
teaching
