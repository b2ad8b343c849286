#!/usr/bin/env bash
# Runs the built program as a player's machine would: plays the sample board through the
# headless driver, starts over a damaged settings file, keeps level progress across runs and
# quits from the level-select sample, and refuses bad input with exit 2; refuses a window
# without a display, and with one draws a screenshot and opens the window.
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

# Level progress on the level-select sample: a fresh store enables the first cleared-count button
# and the first two unlock-count buttons; a cleared and a passed level still show after a
# restart; Quit ends the run with exit code 0 right after its log line.
levels=$(mktemp -d)
trap 'rm -rf "$data" "$levels"' EXIT
cp -r "$source_dir/content/scenes" "$source_dir/content/templates" "$levels/"
cat >"$levels/build_list.json" <<'END'
{"scenes": [
  {"name": "Poland board 2", "file": "scenes/poland_board_2.json"},
  {"name": "Nepal board 1", "file": "scenes/nepal_board_1.json"},
  {"name": "Algeria board 1", "file": "scenes/algeria_board_1.json"},
  {"name": "Levels", "file": "scenes/levels_sample.json"},
  {"name": "Level 1", "file": "scenes/level_sample.json"},
  {"name": "Level 2", "file": "scenes/level_sample.json"},
  {"name": "Level 3", "file": "scenes/level_sample.json"}
]}
END
button() {  # button OUTPUT PATH true|false: the last query of PATH shows that interactable
  echo "$1" | grep "\"path\":\"$2\"" | tail -n 1 | grep -q "\"interactable\":$3" ||
    fail "$2 should have interactable $3: $1"
}
cat >"$levels/first.driver" <<'END'
frames 1
query object "Canvas/Cleared/Level 1"
query object "Canvas/Cleared/Level 2"
query object "Canvas/Unlocked/Level 2"
query object "Canvas/Unlocked/Level 3"
click "Canvas/Cleared/Level 1"
frames 1
click Canvas/Clear
frames 1
query scene
click Canvas/Pass
click Canvas/Back
frames 1
query object "Canvas/Cleared/Level 3"
END
out=$("$program" --headless --content "$levels" --scene Levels --data-dir "$data/levels" \
  --script "$levels/first.driver") || fail "first levels run exited $?"
button "$out" "Canvas/Cleared/Level 1" true
button "$out" "Canvas/Cleared/Level 2" false
button "$out" "Canvas/Unlocked/Level 2" true
button "$out" "Canvas/Unlocked/Level 3" false
echo "$out" | grep -q '"log":"level cleared count1"' || fail "no cleared line: $out"
echo "$out" | grep -q '"buildIndex":5,.*"name":"Level 2"' || fail "not on level 2: $out"
echo "$out" | grep -q '"log":"LEVEL7 UNLOCKED"' || fail "no unlock line: $out"
button "$out" "Canvas/Cleared/Level 3" false

cat >"$levels/second.driver" <<'END'
frames 1
query object "Canvas/Cleared/Level 2"
query object "Canvas/Cleared/Level 3"
query object "Canvas/Unlocked/Level 3"
click Canvas/Quit
frames 5
query scene
END
out=$("$program" --headless --content "$levels" --scene Levels --data-dir "$data/levels" \
  --script "$levels/second.driver")
code=$?
[ $code -eq 0 ] || fail "quit exited $code: $out"
button "$out" "Canvas/Cleared/Level 2" true
button "$out" "Canvas/Cleared/Level 3" false
button "$out" "Canvas/Unlocked/Level 3" true
echo "$out" | tail -n 1 | grep -q '"log":"has quit game"' ||
  fail "the run did not end at the quit line: $out"

# Unknown scenes and bad flags are refused with a message.
"$program" --headless --scene "Atlantis" --data-dir "$data" >/dev/null 2>&1
[ $? -eq 2 ] || fail "unknown scene did not exit 2"
"$program" --headless --seed x >/dev/null 2>&1
[ $? -eq 2 ] || fail "bad flag did not exit 2"

# Without a display the window and the screenshot are refused in one line that points at the
# headless driver.
for mode in "" "--screenshot $data/none.png"; do
  # shellcheck disable=SC2086
  msg=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" $mode --data-dir "$data" 2>&1 >/dev/null)
  code=$?
  [ $code -eq 2 ] || fail "no display ($mode): exited $code"
  [ "$(printf '%s\n' "$msg" | wc -l)" -eq 1 ] || fail "no display ($mode): not one line: $msg"
  echo "$msg" | grep -q -- '--headless' || fail "no display ($mode): no hint: $msg"
done
"$program" --size 10x10 >/dev/null 2>&1
[ $? -eq 2 ] || fail "a tiny --size did not exit 2"
"$program" --headless --screenshot "$data/x.png" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--headless with --screenshot did not exit 2"

# With a display (the Xvfb stage of scripts/test): a screenshot of the fixture board after a
# driver script, and a window that runs a few frames and closes.
if [ -n "${DISPLAY:-}" ]; then
  fixture="$source_dir/tests/platform/gl/fixtures/content"
  printf 'frames 1\nquery object "Pieces/Piece 1"\n' > "$data/s.driver"
  out=$("$program" --screenshot "$data/shot.png" --size 320x200 --content "$fixture" \
    --data-dir "$data" --seed 2 --script "$data/s.driver") || fail "screenshot exited $?"
  echo "$out" | grep -q '"query":"object"' || fail "screenshot run printed no query: $out"
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); \
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "none")' \
    "$data/shot.png")
  [ "$size" = "320x200" ] || fail "screenshot is not a 320x200 PNG: $size"
  "$program" --frames 5 --content "$fixture" --data-dir "$data" >/dev/null ||
    fail "window run of 5 frames exited $?"
  # The game's own screens drawn at the window sizes it is played at, with the layout check
  # (nothing outside, nothing overlapping, buttons of 9 mm: 34 pixels at 96 per inch).
  printf 'frames 3\nquery ui 34\n' > "$data/ui.driver"
  for size in 960x540 1280x720 1920x1080 2560x1080; do
    for scene in Menu Levels GameScene; do
      out=$("$program" --screenshot "$data/ui.png" --size "$size" --scene "$scene" \
        --data-dir "$data" --script "$data/ui.driver") || fail "$scene at $size exited $?"
      echo "$out" | grep -q '"problems":\[\],"query":"ui"' ||
        fail "$scene at $size: $(echo "$out" | grep '"query":"ui"')"
    done
  done
fi
echo "program checks passed"
