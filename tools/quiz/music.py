"""The background music: a calm loop built note by note with sox's synthesiser (no samples),
a soft chord pad under a plucked arpeggio, stored as Ogg Vorbis.

Every bar starts and ends in near silence at the same level, so the last bar runs into the
first without a click when the game loops the clip.
"""

from pathlib import Path

from media_tools import progress, run

RATE = 44100
BEAT = 0.3  # seconds per arpeggio note: 100 beats a minute in eighth notes
NOTES_PER_BAR = 8

# Chords of the loop (pad notes) and the arpeggio over each, twice round with a varied top.
BARS = [
    (["C3", "G3", "E4"], ["C4", "E4", "G4", "C5", "G4", "E4", "G4", "E4"]),
    (["A2", "E3", "C4"], ["A3", "C4", "E4", "A4", "E4", "C4", "E4", "C4"]),
    (["F2", "C3", "A3"], ["F3", "A3", "C4", "F4", "C4", "A3", "C4", "A3"]),
    (["G2", "D3", "B3"], ["G3", "B3", "D4", "G4", "D4", "B3", "D4", "B3"]),
    (["C3", "G3", "E4"], ["E4", "G4", "C5", "E5", "C5", "G4", "C5", "G4"]),
    (["A2", "E3", "C4"], ["E4", "A4", "C5", "E5", "C5", "A4", "C5", "A4"]),
    (["F2", "C3", "A3"], ["C4", "F4", "A4", "C5", "A4", "F4", "A4", "F4"]),
    (["G2", "D3", "B3"], ["D4", "G4", "B4", "D5", "B4", "G4", "F4", "D4"]),
]


def background_loop(out: Path, work: Path):
    out.parent.mkdir(parents=True, exist_ok=True)
    bar_len = BEAT * NOTES_PER_BAR
    pads, arps = [], []
    for b, (chord, arpeggio) in enumerate(BARS):
        pad, tones_file = work / f"pad{b}.wav", work / f"tones{b}.wav"
        tones = [a for note in chord for a in ("sine", note)]
        # sox's synthesiser gives each tone a channel of its own; they are then mixed down,
        # with a slow swell in and out of the bar.
        run(
            ["sox", "-R", "-n", "-r", str(RATE), "-c", str(len(chord)), str(tones_file)]
            + ["synth", f"{bar_len}"] + tones
        )
        run(
            ["sox", "-R", str(tones_file), str(pad)]
            + ["remix", "-", "fade", "h", "0.6", f"{bar_len}", "0.6", "vol", "0.22"]
        )
        pads.append(str(pad))
        for n, note in enumerate(arpeggio):
            pluck = work / f"arp{b}_{n}.wav"
            run(
                ["sox", "-R", "-n", "-r", str(RATE), "-c", "1", str(pluck)]
                + ["synth", f"{BEAT}", "pluck", note]
                + ["fade", "t", "0.005", f"{BEAT}", "0.08", "vol", "0.35"]
            )
            arps.append(str(pluck))
    pad_track, arp_track = work / "pad.wav", work / "arp.wav"
    run(["sox", "-R"] + pads + [str(pad_track)])
    run(["sox", "-R"] + arps + [str(arp_track)])
    run(
        ["sox", "-R", "-m", str(pad_track), str(arp_track), "-C", "3", str(out)]
        + ["reverb", "30", "50", "60", "trim", "0", f"{bar_len * len(BARS)}", "norm", "-3"]
    )
    progress(f"  music: {out.name}, {bar_len * len(BARS):.1f} s loop")
