#!/usr/bin/env bash
# The layer check passes on the source tree, and fails on a tree in which a lower part
# includes a higher one, one game subsystem includes another, or two headers include each
# other.
set -u
source_dir=$1
check="$source_dir/tools/check_layers.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 "$check" "$source_dir/src" || fail "the source tree breaks its layers"

make_tree() {
  rm -rf "$tree/src"
  mkdir -p "$tree/src/platform/core" "$tree/src/platform/scene" "$tree/src/platform/runtime" \
    "$tree/src/quiz" "$tree/src/boards"
  echo '#pragma once' > "$tree/src/platform/core/math.h"
  printf '#pragma once\n#include "platform/core/math.h"\n' > "$tree/src/platform/scene/world.h"
  printf '#include "platform/scene/world.h"\n' > "$tree/src/platform/scene/world.cpp"
  printf '#pragma once\n#include "platform/scene/world.h"\n' > "$tree/src/platform/runtime/runtime.h"
  printf '#include "platform/runtime/runtime.h"\n' > "$tree/src/quiz/quiz.cpp"
  echo '#pragma once' > "$tree/src/boards/catalogue.h"
  printf '#include "boards/catalogue.h"\n' > "$tree/src/quiz/uses_catalogue.cpp"
}

make_tree
python3 "$check" "$tree/src" >/dev/null || fail "a well-layered tree is refused"

expect_fault() {  # description, expected text
  out=$(python3 "$check" "$tree/src") && fail "$1 passes"
  echo "$out" | grep -qF "$2" || fail "$1: no '$2' in: $out"
}

make_tree
printf '#include "platform/runtime/runtime.h"\n' >> "$tree/src/platform/scene/world.cpp"
expect_fault "an include from scene up to the runtime" \
  "platform/scene/world.cpp includes platform/runtime/runtime.h"

make_tree
echo '#pragma once' > "$tree/src/boards/piece.h"
printf '#include "boards/piece.h"\n' >> "$tree/src/quiz/quiz.cpp"
expect_fault "an include between two game subsystems" "quiz/quiz.cpp includes boards/piece.h"

make_tree
printf '#pragma once\n#include "platform/scene/world.h"\n' > "$tree/src/platform/scene/object.h"
printf '#include "platform/scene/object.h"\n' >> "$tree/src/platform/scene/world.h"
expect_fault "two headers that include each other" \
  "circle of includes among: platform/scene/object.h, platform/scene/world.h"

make_tree
mkdir -p "$tree/src/gadgets"
echo '#pragma once' > "$tree/src/gadgets/gadget.h"
expect_fault "a folder in no part" "gadgets/gadget.h: in no part"
echo "check_layers: all cases behave"
