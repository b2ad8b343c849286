#!/usr/bin/env bash
# Makes the level select's sound for a tap on a locked country (content/audio/ui/locked.wav): two
# short, low, soft square-wave notes falling a fifth, synthesised by sox (Debian's sox,
# installed when missing). The sound is this project's own work, under the project's licence.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! command -v sox >/dev/null; then
  echo "level_select_sounds: installing sox"
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq sox
fi
out="$root/content/audio/ui"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sox -n -r 22050 -c 1 -b 16 "$work/a.wav" synth 0.09 square 330 fade 0.005 0.09 0.04 vol 0.35
sox -n -r 22050 -c 1 -b 16 "$work/b.wav" synth 0.14 square 220 fade 0.005 0.14 0.08 vol 0.35
sox "$work/a.wav" "$work/b.wav" "$out/locked.wav" lowpass 2500
echo "wrote $out/locked.wav"
