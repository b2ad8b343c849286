#!/usr/bin/env bash
# Runs the built program as a player's machine would: plays the sample board through the
# headless driver, starts over a damaged settings file, and refuses bad input with exit 2.
set -u
program=$1
source_dir=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$program" --headless --scene "Poland board 2" --seed 3 --data-dir "$data" \
  --script "$source_dir/scripts/play_board.driver") || fail "play script exited $?"
echo "$out" | grep -q '"class":"PolandGM1".*"value":0' || fail "board not completed: $out"
echo "$out" | grep -q '"path":"Complete1".*' || fail "no completion query: $out"

# A damaged store is set aside and the game runs on with an empty one.
printf 'this is not a database' > "$data/settings.db"
out=$("$program" --headless --scene "Nepal board 1" --data-dir "$data" --frames 3) ||
  fail "damaged store: exited $?"
echo "$out" | grep -q '"error"' || fail "damaged store not reported: $out"
ls "$data" | grep -q 'settings.db.damaged' || fail "damaged store not set aside"

# Unknown scenes and bad flags are refused with a message.
"$program" --headless --scene "Atlantis" --data-dir "$data" >/dev/null 2>&1
[ $? -eq 2 ] || fail "unknown scene did not exit 2"
"$program" --headless --seed x >/dev/null 2>&1
[ $? -eq 2 ] || fail "bad flag did not exit 2"
echo "program checks passed"
