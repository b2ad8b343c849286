#!/usr/bin/env bash
# The damaged files and bad environments that once crashed the game or hid stored progress,
# played through the built program: each must end in one clear line and the game going on (or
# exiting 2 where there is nothing to play), never in a crash or a sanitizer report.
#   reliability_test.sh PROGRAM SOURCE_DIR
set -u
program=$1
source_dir=$2
fixtures=$source_dir/tests/platform/fixtures/reliability
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
passed=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A content folder of links to the shipped one, with FILE (content-relative) replaced by SOURCE.
content_with() {
  local dir=$work/content-$RANDOM$RANDOM
  cp -rs "$source_dir/content" "$dir"
  while [ $# -ge 2 ]; do
    rm -f "$dir/$1"
    cp "$2" "$dir/$1"
    shift 2
  done
  echo "$dir"
}

# expect NAME EXPECTED_CODE PATTERN -- COMMAND...: runs COMMAND; its exit code must be
# EXPECTED_CODE (any code below 128 when "-"), and its output must match PATTERN.
expect() {
  local name=$1 code=$2 pattern=$3
  shift 4
  local out rc
  out=$("$@" 2>&1)
  rc=$?
  if [ "$rc" -ge 128 ] || { [ "$code" != - ] && [ "$rc" -ne "$code" ]; }; then
    fail "$name: exit code $rc"
    echo "$out" | tail -n 20
  elif echo "$out" | grep -q -E 'ERROR: AddressSanitizer|runtime error:'; then
    fail "$name: sanitizer report"
    echo "$out" | grep -m 5 -E 'ERROR|runtime error|#[0-9]'
  elif ! echo "$out" | grep -q -E "$pattern"; then
    fail "$name: no line matching /$pattern/"
    echo "$out" | tail -n 20
  else
    passed=$((passed + 1))
  fi
}

headless() { "$program" --headless --data-dir "$work/data-$RANDOM$RANDOM" "$@"; }

# Content files.
dir=$(content_with scenes/menu.json "$fixtures/scene-number-overflow.json")
expect "scene number overflow" 2 'scenes/menu.json: not valid JSON.*number overflow' -- \
  headless --content "$dir" --frames 3
dir=$(content_with build_list.json "$fixtures/build-list-number-overflow.json")
expect "build list number overflow" 2 'build_list.json: not valid JSON.*number overflow' -- \
  headless --content "$dir" --frames 3
dir=$(content_with settings/build_settings.json "$fixtures/build-settings-number-overflow.json")
expect "build settings number overflow" 0 \
  'build settings unavailable: settings/build_settings.json: not valid JSON' -- \
  headless --content "$dir" --scene Menu --frames 3
dir=$(content_with quiz/categories/spoken_names.json "$fixtures/quiz-number-overflow.json")
expect "quiz number overflow" 2 'quiz/categories/spoken_names.json: not valid JSON' -- \
  headless --content "$dir" --scene GameScene --frames 3
python3 "$source_dir/tests/platform/fixtures/reliability/make_nested.py" "$work/nested" >/dev/null
for nested in scene-children-nested-20000.json scene-position-nested-100000.json; do
  dir=$(content_with scenes/menu.json "$work/nested/$nested")
  expect "$nested" 2 'scenes/menu.json: arrays and objects nest deeper than 100 levels' -- \
    headless --content "$dir" --frames 3
done
for diff in diff-depth-55-objects.json diff-depth-55-objects-escaped.json; do
  dir=$(content_with scenes/menu.json "$fixtures/$diff")
  expect "$diff" 2 'scenes/menu.json: arrays and objects nest deeper than 100 levels' -- \
    headless --content "$dir" --frames 3
done
dir=$(content_with scenes/menu.json "$fixtures/diff-int-double-rounding.json")
printf 'query object A\n' >"$work/object.driver"
expect "integer read as a float" 0 '"path":"A","position":\[1.8014400656965632e\+16,' -- \
  headless --content "$dir" --script "$work/object.driver" --frames 0

# Chains of templates, each naming the next: one line for a chain too long, and a broken end
# found after one reading of each file.
chain() {
  local dir=$work/chain-$RANDOM$RANDOM
  cp -rs "$source_dir/content" "$dir"
  python3 "$fixtures/make_template_chain.py" "$dir" "$@"
  echo "$dir"
}
expect "10000 chained templates" 2 \
  'scenes/menu.json: templates name templates more than 16 deep: templates/chain/t0.json' -- \
  headless --content "$(chain 10000 good)" --frames 3
expect "16 chained templates, the last broken" 2 \
  'templates/chain/t15.json: object \\"T15\\": unknown key \\"unknownKey\\"' -- \
  headless --content "$(chain 16 bad)" --frames 3
expect "20 chained templates, the last broken" 2 'more than 16 deep' -- \
  headless --content "$(chain 20 bad)" --frames 3

# A folder where a content file should be.
for file in scenes/menu.json quiz/media/spoken_names/mx.ogg; do
  dir=$(content_with)
  rm -f "$dir/$file"
  mkdir "$dir/$file"
  expect "folder as $file" 2 "$file.*is a directory" -- \
    headless --content "$dir" --scene "$([ "$file" = scenes/menu.json ] && echo Menu || echo GameScene)" --frames 3
done
for ogg in "$fixtures"/ogg-*.ogg; do
  dir=$(content_with quiz/media/spoken_names/mx.ogg "$ogg")
  expect "$(basename "$ogg")" 2 'quiz/media/spoken_names/mx.ogg: not a valid Ogg Vorbis stream' -- \
    headless --content "$dir" --scene GameScene --frames 3
done
dir=$(content_with sprites/icons/sound_on.png "$fixtures/sprite-jpeg-huffman-stbi1990.png")
expect "jpeg as a sprite" 2 'sprites/icons/sound_on.png: not a PNG image' -- \
  headless --content "$dir" --scene Menu --frames 3
# Drawn in a window: only where there is a display (the Xvfb stage of scripts/test).
if [ -n "${DISPLAY:-}" ]; then
  dir=$(content_with sprites/icons/sound_on.png "$fixtures/sprite-png-getn-null-stbi1663.png")
  expect "damaged png drawn" 0 'sprites/icons/sound_on.png' -- \
    "$program" --screenshot "$work/shot.png" --size 320x180 --content "$dir" --scene Menu \
    --data-dir "$work/data-shot"
fi

# Stored settings.
query=$work/query.driver
printf 'query setting LevelCleared\nquery setting LevelClearedCount\n' >"$query"
for db in settings-table-name-case.db settings-fuzz-schema-name-sEttings.db; do
  mkdir -p "$work/$db"
  cp "$fixtures/$db" "$work/$db/settings.db"
  chmod u+w "$work/$db/settings.db"
done
expect "table name in another case" 0 '"key":"LevelCleared".*"value":86' -- \
  "$program" --headless --script "$query" --frames 0 --data-dir "$work/settings-table-name-case.db"
expect "fuzzed schema name" 0 '"key":"LevelCleared"' -- \
  "$program" --headless --script "$query" --frames 0 \
  --data-dir "$work/settings-fuzz-schema-name-sEttings.db"

# A write lock held by another program for longer than the game waits: one line, and the game
# plays the whole chain.
locked=$work/locked
"$program" --headless --script "$query" --frames 0 --data-dir "$locked" >/dev/null
python3 - "$locked/settings.db" "$work/lock-held" <<'PY' &
import pathlib, sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("BEGIN IMMEDIATE")
c.execute("INSERT OR REPLACE INTO settings VALUES ('lock', 1)")
pathlib.Path(sys.argv[2]).touch()
time.sleep(3)
c.execute("COMMIT")
PY
holder=$!
# The game starts once the lock is held, however long the holder took to start.
for _ in $(seq 1200); do [ -e "$work/lock-held" ] && break; sleep 0.1; done
expect "locked store" 0 '"error":"Cannot save settings.*database is locked' -- \
  "$program" --headless --autoplay --seed 1 --data-dir "$locked"
wait "$holder"
out=$("$program" --headless --script "$query" --frames 0 --data-dir "$locked")
echo "$out" | grep -q '"value":100' || fail "locked store: the chain's progress was not saved: $out"

# Two copies over one data folder: the second says so and never lowers what the first stores.
two=$work/two
"$program" --headless --autoplay --seed 1 --data-dir "$two" >"$work/a.out" 2>&1 &
first=$!
for _ in $(seq 100); do [ -e "$two/settings.db.lock" ] && break; sleep 0.1; done
expect "second copy" 0 'in use by another running copy' -- \
  "$program" --headless --autoplay --seed 1 --data-dir "$two"
wait "$first" || fail "first copy exited $?"
out=$("$program" --headless --script "$query" --frames 0 --data-dir "$two")
echo "$out" | grep -q '"value":100' || fail "two copies: LevelCleared is not 100: $out"
echo "$out" | grep -q '"value":50' || fail "two copies: LevelClearedCount is not 50: $out"

# A read-only data folder and a full disk: stored progress is read, changes are not kept.
ro=$work/readonly
"$program" --headless --autoplay --seed 1 --data-dir "$ro" >/dev/null
if [ "$(id -u)" -eq 0 ]; then
  # Root writes anywhere: another user reads the folder, with copies of the program and the
  # content it can reach whatever the checkout's own permissions are.
  chmod 755 "$work"
  cp "$program" "$work/reader"
  cp -r "$source_dir/content" "$work/content"
  chmod -R a+rX "$work/reader" "$work/content" "$work/query.driver"
  as_reader=(setpriv --reuid=65534 --regid=65534 --clear-groups "$work/reader" --content
    "$work/content")
else
  chmod a-w "$ro"
  as_reader=("$program")
fi
expect "read-only folder" 0 'changes will not be kept' -- \
  "${as_reader[@]}" --headless --script "$query" --frames 0 --data-dir "$ro"
out=$("${as_reader[@]}" --headless --script "$query" --frames 0 --data-dir "$ro" 2>&1)
echo "$out" | grep -q '"value":100' || fail "read-only folder: stored progress not read: $out"
chmod u+w "$ro"
expect "full disk" 0 'changes will not be kept' -- \
  bash -c 'ulimit -f 0; trap "" XFSZ; exec "$@"' - "$program" --headless --script "$query" \
  --frames 0 --data-dir "$ro"
out=$(bash -c 'ulimit -f 0; trap "" XFSZ; exec "$@"' - "$program" --headless --script "$query" \
  --frames 0 --data-dir "$ro" 2>&1)
echo "$out" | grep -q '"value":100' || fail "full disk: stored progress not read: $out"

# Two copies over a data folder whose lock file cannot be opened for writing (a folder, a link to
# nowhere, a file the player may not write) still meet on one lock: while one copy runs, a
# second one that plays the whole chain stores nothing.
printf 'frames 100000000\n' >"$work/hold.driver"
for kind in folder dangling unwritable; do
  d=$work/lock-$kind
  mkdir -p "$d"
  run=("$program")
  case $kind in
    folder) mkdir "$d/settings.db.lock" ;;
    dangling) ln -s "$work/missing/x.lock" "$d/settings.db.lock" ;;
    unwritable)
      : >"$d/settings.db.lock"
      if [ "$(id -u)" -eq 0 ]; then
        # Both copies run as another user; the lock file stays the superuser's.
        chown 65534:65534 "$d"
        chmod 644 "$d/settings.db.lock"
        chmod a+r "$work/hold.driver"
        run=("${as_reader[@]}")
      else
        chmod 444 "$d/settings.db.lock"
      fi
      ;;
  esac
  "${run[@]}" --headless --script "$work/hold.driver" --data-dir "$d" >/dev/null 2>&1 &
  holder=$!
  # Until it holds its lock (a copy that asked would take it itself if it came first).
  for _ in $(seq 100); do
    grep -Eq "FLOCK +ADVISORY +WRITE +$holder " /proc/locks && break
    sleep 0.1
  done
  expect "second copy, lock file $kind" 0 'in use by another running copy' -- \
    "${run[@]}" --headless --autoplay --seed 1 --data-dir "$d"
  kill "$holder"
  wait "$holder" 2>/dev/null
  out=$("${run[@]}" --headless --script "$query" --frames 0 --data-dir "$d" 2>&1)
  echo "$out" | grep -q '"key":"LevelCleared","present":false' ||
    fail "lock file $kind: the second copy stored its progress: $out"
done

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
