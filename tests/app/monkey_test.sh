#!/usr/bin/env bash
# The monkey over the shipped game for FRAMES frames (default 100000), and over a scene whose
# button writes an error line, which it must report with the seed and fail.
#   monkey_test.sh PROGRAM [FRAMES]
set -u
program=$1
frames=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

out=$("$program" --headless --monkey --frames "$frames" --seed 1 --data-dir "$work/data" 2>&1)
code=$?
echo "$out" | tail -n 2
[ "$code" -eq 0 ] || fail "the monkey found a fault (exit $code)"
echo "$out" | tail -n 1 | grep -q '"monkey":"done"' || fail "no closing line"

mkdir -p "$work/content/scenes"
cat >"$work/content/build_list.json" <<'END'
{"scenes": [{"name": "Menu", "file": "scenes/menu.json"}]}
END
cat >"$work/content/scenes/menu.json" <<'END'
{"objects": [
  {"name": "Camera", "components": [{"type": "Camera"}]},
  {"name": "Canvas", "children": [{"name": "Broken", "components": [
    {"type": "Image"},
    {"type": "Button", "size": [1280, 720],
     "onClick": [{"target": "Canvas/Broken", "component": "LevelManager", "method": "LoadLevel",
                  "argument": 999}]},
    {"type": "LevelManager"}]}]}]}
END
out=$("$program" --headless --monkey --frames 1000 --seed 7 --content "$work/content" \
  --data-dir "$work/data2" 2>&1)
code=$?
[ "$code" -eq 1 ] || fail "a broken button: exit $code, not 1: $out"
echo "$out" | grep '"monkey":"failed"' | grep -q '"error":"error line: cannot load scene at build index 999' ||
  fail "a broken button was not reported: $out"
echo "$out" | grep -q '"seed":7' || fail "the failure does not give its seed: $out"
echo "monkey: $frames frames without a fault; a broken button is found"
