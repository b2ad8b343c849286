#!/usr/bin/env bash
# Plays the shipped game's whole chain with the pointer: all 100 boards from "Mexico" to
# "Levels", on a fresh settings store. Passes only if every board completed.
set -u
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$("$program" --headless --autoplay --seed 1 --data-dir "$data")
code=$?
echo "$out" | tail -3
[ "$code" -eq 0 ] || { echo "FAIL: autoplay exited $code"; exit 1; }
boards=$(echo "$out" | grep -c '"pieces":')
[ "$boards" -eq 100 ] || { echo "FAIL: $boards boards played, not 100"; exit 1; }
echo "$out" | tail -1 | grep -q '"scene":"Levels"' || { echo "FAIL: did not reach Levels"; exit 1; }
echo "autoplay: all 100 boards completed"
