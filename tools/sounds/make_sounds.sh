#!/usr/bin/env bash
# Makes the boards' sound effects from sox's own synthesiser (no samples, nothing recorded):
#   content/audio/effects/snap.ogg     a piece snapping home: a soft wooden click and a bright blip
#   content/audio/effects/fanfare.ogg  a board finished: a rising arpeggio and a held major chord
# Run by developers when the sounds should change; the game only loads the files. Needs sox
# with its Ogg Vorbis format (Debian's sox and libsox-fmt-all or libsox-fmt-ogg).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=content/audio/effects
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rate=44100

# snap: 25 ms of plucked noise for the click, then a 90 ms two-tone blip.
sox -n -r $rate -c 1 "$work/click.wav" synth 0.025 pluck E5 fade q 0 0.025 0.02 gain -8
sox -n -r $rate -c 1 "$work/blip.wav" synth 0.09 sine 1320 sine 1760 remix 1,2 \
  fade q 0.004 0.09 0.07 gain -10
sox "$work/click.wav" "$work/blip.wav" "$work/snap.wav" splice -q 0.025,0.005
sox "$work/snap.wav" -C 3 "$out/snap.ogg" norm -4

# fanfare: C5 E5 G5 plucked, 0.11 s apart, then C major held for 0.7 s with a little reverb.
notes=()
for n in C5 E5 G5; do
  sox -n -r $rate -c 1 "$work/$n.wav" synth 0.11 pluck $n fade q 0.003 0.11 0.03
  notes+=("$work/$n.wav")
done
sox -n -r $rate -c 1 "$work/chord.wav" synth 0.7 pluck C5 pluck E5 pluck G5 pluck C6 \
  remix 1-4 fade q 0.005 0.7 0.35
sox "${notes[@]}" "$work/chord.wav" "$work/fanfare.wav" reverb 30 50 60 gain -n -4
sox "$work/fanfare.wav" -C 3 "$out/fanfare.ogg" fade q 0 -0 0.25
for f in snap fanfare; do echo "$f.ogg: $(soxi -D "$out/$f.ogg") s"; done
