#!/usr/bin/env bash
# Kills a game that is writing its progress with SIGKILL, KILLS times (default 24) over one data
# folder, each after a random time up to MAX_DELAY seconds (default 4), and checks the store
# after every kill: it passes SQLite's integrity check, no stored value is gone or lower than
# before, and "LevelClearedCount" matches "LevelCleared" (every second board of the chain clears
# a level, so the count is half the last cleared build index). The game replays the chain from
# its first board each time, so a run writes once it gets past the best so far.
#   kill_test.sh PROGRAM [KILLS] [MAX_DELAY]
set -u
program=$1
kills=${2:-24}
max_delay=${3:-4}
work=$(mktemp -d)
trap 'kill -9 "$game" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data
game=
fail() {
  echo "FAIL: $*"
  exit 1
}

check() {  # prints "cleared count" or fails
  python3 - "$data/settings.db" "$work/before.txt" <<'PY'
import sqlite3, sys
db, before_file = sys.argv[1], sys.argv[2]
c = sqlite3.connect(db)
ok = c.execute("PRAGMA integrity_check").fetchone()[0]
if ok != "ok":
    sys.exit(f"integrity check: {ok}")
now = dict(c.execute("SELECT key, value FROM settings").fetchall())
c.close()
try:
    before = dict(line.rsplit(None, 1) for line in open(before_file) if line.strip())  # keys may hold spaces
except FileNotFoundError:
    before = {}
for key, value in before.items():
    if key not in now:
        sys.exit(f"{key} is gone (was {value})")
    if now[key] < int(value):
        sys.exit(f"{key} went down from {value} to {now[key]}")
cleared, count = now.get("LevelCleared", 0), now.get("LevelClearedCount", 0)
if cleared != 2 * count:
    sys.exit(f"LevelClearedCount {count} does not match LevelCleared {cleared}")
with open(before_file, "w") as f:
    for key, value in now.items():
        f.write(f"{key} {value}\n")
print(cleared, count)
PY
}

state="nothing stored"
for i in $(seq "$kills"); do
  delay=$(python3 -c "import random; print(round(random.uniform(0.05, $max_delay), 3))")
  "$program" --headless --autoplay --seed "$i" --data-dir "$data" >/dev/null 2>&1 &
  game=$!
  sleep "$delay"
  kill -9 "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  [ -f "$data/settings.db" ] || continue
  state=$(check) || fail "after kill $i (at ${delay}s): $state"
done
echo "kill test: $kills kills, the store intact and nothing lowered; LevelCleared/Count now $state"
