#!/usr/bin/env bash
# The game's headless frame beside the hand-written floor (../shared/lean-limit/lean_board):
# both play the generic board of N pieces with the same bot for 20 000 frames, whole processes,
# round by round on the same cores. Per-frame CPU is (20 000-frame run - 1-frame run) / 20 000;
# start-up is the 1-frame run; peak memory is the 20 000-frame run's. Prints medians of the rounds
# and the machine's load before and after.
# Usage: bench/versus/compare_lean.sh GAME LEAN_BOARD [PIECES...] [--rounds N] [--cores LIST]
#   GAME        the release build's puzzle-atlas; LEAN_BOARD the lean program, built as its
#               README says (g++ -std=c++20 -O3 -DNDEBUG -o lean_board lean_board.cpp)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "${1:?the game program}")"
lean="$(realpath "${2:?the lean program}")"
shift 2
pieces=()
rounds=5
cores=""
while (($#)); do
  case "$1" in
    --rounds) rounds="$2"; shift ;;
    --cores) cores="$2"; shift ;;
    *) pieces+=("$1") ;;
  esac
  shift
done
((${#pieces[@]})) || pieces=(520 5200)
pin=()
[[ -n "$cores" ]] && pin=(taskset -c "$cores")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# CPU ms (perf's task-clock: user and system, all threads) of one whole process, and its peak
# resident kB from a run of its own (perf's own memory would be counted with it).
measure() {
  "${pin[@]}" perf stat -x, -e task-clock -o "$work/perf" "$@" >/dev/null 2>&1
  /usr/bin/time -f "%M" -o "$work/time" "${pin[@]}" "$@" >/dev/null 2>&1
  echo "$(awk -F, '$3 == "task-clock" {print $1}' "$work/perf") $(cat "$work/time")"
}
median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

ncores="$(getconf _NPROCESSORS_ONLN)"
echo "load before: $(cut -d" " -f1-3 /proc/loadavg) on $ncores cores${cores:+, pinned to $cores}"
printf "| pieces | game frame | lean frame | ratio | game start-up | lean start-up | game peak | lean peak |\n|---|---|---|---|---|---|---|---|\n"
for n in "${pieces[@]}"; do
  board="$work/versus-$n"
  python3 "$here/make_board.py" "$n" "$board" >/dev/null
  echo "frames 1" >"$board/start.driver"
  run_game() {
    measure "$game" --headless --content "$board" --scene Versus --seed 1 --script "$board/$1" --data-dir "$work/data"
  }
  : >"$work/rows"
  for ((r = 0; r < rounds; ++r)); do
    read -r gb gm < <(run_game bot.driver)
    read -r gs _ < <(run_game start.driver)
    read -r lb lm < <(measure "$lean" "$n" 20000 1)
    read -r ls _ < <(measure "$lean" "$n" 1 1)
    echo "$gb $gs $gm $lb $ls $lm" >>"$work/rows"
  done
  col() { awk -v c="$1" '{print $c}' "$work/rows" | median; }
  gf="$(awk '{print ($1 - $2) * 1000 / 20000}' "$work/rows" | median)"
  lf="$(awk '{print ($4 - $5) * 1000 / 20000}' "$work/rows" | median)"
  awk -v n="$n" -v gf="$gf" -v lf="$lf" -v gs="$(col 2)" -v ls="$(col 5)" -v gm="$(col 3)" -v lm="$(col 6)" 'BEGIN {
    printf "| %d | %.2f µs | %.2f µs | %s | %.1f ms | %.1f ms | %.1f MiB | %.1f MiB |\n", n, gf, lf,
      (lf > 0 ? sprintf("%.1f×", gf / lf) : "n/a"), gs, ls, gm / 1024, lm / 1024 }'
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg); $rounds rounds, medians"
