#!/usr/bin/env bash
# Makes the game's quiz content and background music (see README.md beside this script):
# installs the Debian packages of packages.txt that are missing, the npm data packages into
# build/quiz-tool/node_modules (never into git), the Natural Earth map into build/map-data,
# then runs make_quiz.py, which writes under content/ and checks what it wrote.
# Usage: tools/quiz/make_quiz.sh [--check | --only clips]   (--check: only check the committed
# content; --only clips: remake only the map-zoom clips, Theora and WebM, and their category)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tool_dir="$root/build/quiz-tool"

missing=()
while read -r package command; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  if [[ -n "${command:-}" ]] && command -v "$command" >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done <"$here/packages.txt"
if ((${#missing[@]})); then
  echo "make_quiz: installing ${missing[*]}"
  sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

mkdir -p "$tool_dir"
if ! cmp -s "$here/package-lock.json" "$tool_dir/package-lock.json" ||
  [[ ! -d "$tool_dir/node_modules" ]]; then
  echo "make_quiz: npm packages into $tool_dir/node_modules"
  cp "$here/package.json" "$here/package-lock.json" "$tool_dir/"
  (cd "$tool_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi

args=("$@")
if [[ " ${args[*]} " != *" --check "* ]]; then
  if [[ -f "$root/tools/boards/fetch_data.sh" ]]; then
    gpkg="$(bash "$root/tools/boards/fetch_data.sh" "$root/build/map-data" | tail -n 1)"
  else
    gpkg="$root/build/map-data/world_map.gpkg"
    if [[ ! -s "$gpkg" ]]; then
      work="$(mktemp -d)"
      trap 'rm -rf "$work"' EXIT
      (cd "$work" && apt-get download -o APT::Sandbox::User=root qgis-common)
      dpkg -x "$work"/qgis-common_*.deb "$work/x"
      mkdir -p "$(dirname "$gpkg")"
      cp "$(find "$work/x" -name world_map.gpkg | head -n 1)" "$gpkg"
    fi
  fi
  args+=(--gpkg "$gpkg")
fi

# Debian's own Python, where python3-cairo is installed; -B keeps bytecode out of the tree.
exec /usr/bin/python3 -B "$here/make_quiz.py" --node-modules "$tool_dir/node_modules" "${args[@]}"
