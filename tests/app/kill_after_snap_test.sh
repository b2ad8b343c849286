#!/usr/bin/env bash
# Kills the game with SIGKILL within a second of the last snap on Mexico's second board, before
# the player has pressed anything, and checks that the unlock was kept: "LevelCleared" 2,
# "LevelClearedCount" 1 and "Mexico done" 1, in a store that passes SQLite's integrity check.
# Each fresh data folder is then played again and killed the same way: the replay adds nothing.
# Half the kills come as soon as the snap is reported, the others after a random delay; the
# rounds take the three frame orders in turn.
#   kill_after_snap_test.sh PROGRAM [ROUNDS]   (two kills a round; default 10 rounds)
set -u
program=$1
rounds=${2:-10}
work=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill -9 "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# Every piece home, then the counter after each frame until it reads 0; then it idles.
script=$work/finish.driver
{
  echo "frames 1"  # the pieces scatter as they start
  for i in $(seq 9); do
    echo "drag \"Pieces/Piece $i\" to home"
    echo "query counter MexicoGM1"
  done
  echo "frames 1"
  echo "query counter MexicoGM1"
  echo "frames 100000000"
} >"$script"

# Runs the board, kills the game DELAY seconds after the counter first reads 0.
play_and_kill() {  # data-dir seed delay order
  local out=$work/out.txt
  : >"$out"
  "$program" --headless --scene "MCITY 1" --seed "$2" --order "$4" --script "$script" \
    --data-dir "$1" >"$out" 2>&1 &
  game=$!
  local waited=0
  until grep -q '"query":"counter".*"value":0\|"value":0.*"query":"counter"' "$out"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before the board was finished: $(tail -3 "$out")"
    sleep 0.002
    waited=$((waited + 1))
    [ "$waited" -lt 10000 ] || fail "the board was not finished in time"
  done
  sleep "$3"
  kill -9 "$game" 2>/dev/null || fail "the game had ended by itself before the kill"
  wait "$game" 2>/dev/null
  game=
}

check() {  # data-dir: prints "cleared count done" or fails
  python3 - "$1/settings.db" <<'PY'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
ok = c.execute("PRAGMA integrity_check").fetchone()[0]
if ok != "ok":
    sys.exit(f"integrity check: {ok}")
now = dict(c.execute("SELECT key, value FROM settings").fetchall())
want = {"LevelCleared": 2, "LevelClearedCount": 1, "Mexico done": 1}
for key, value in want.items():
    if now.get(key) != value:
        sys.exit(f"{key} is {now.get(key)}, not {value}")
print(now["LevelCleared"], now["LevelClearedCount"], now["Mexico done"])
PY
}

for r in $(seq "$rounds"); do
  data=$work/data$r
  for pass in first replay; do
    delay=0
    [ $((r % 2)) -eq 0 ] && delay=$(python3 -c "import random; print(round(random.uniform(0, 1), 3))")
    order=$(echo forward backward shuffled | cut -d' ' -f$((r % 3 + 1)))
    play_and_kill "$data" "$r" "$delay" "$order"
    state=$(check "$data" 2>&1) ||
      fail "round $r, $pass play ($order frame order), killed ${delay}s after the last snap: $state"
  done
done
echo "kill after snap: $((2 * rounds)) kills within a second of the last snap; the unlock kept, counted once ($state)"
