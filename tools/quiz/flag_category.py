"""The flags category: one picture question a country, the flag drawn from svg-country-flags
(public domain) into a small PNG with rsvg-convert."""

from pathlib import Path

from game_countries import LOOKALIKE_FLAGS
from media_tools import progress, run
from questions import IMAGE, category, country_question

# Pixels: flags fit this box, keeping their shape (Nepal's is taller than wide).
FLAG_WIDTH, FLAG_HEIGHT = 256, 192


def _lookalikes(code):
    return {other for group in LOOKALIKE_FLAGS if code in group for other in group - {code}}


def flags(countries, flags_package: Path, content: Path, media_rel: str):
    by_code = {c.code: c for c in countries}
    out_dir = content / media_rel
    out_dir.mkdir(parents=True, exist_ok=True)
    questions = []
    for c in countries:
        name = f"{c.code.lower()}.png"
        run(
            [
                "rsvg-convert",
                "--width",
                str(FLAG_WIDTH),
                "--height",
                str(FLAG_HEIGHT),
                "--keep-aspect-ratio",
                "--output",
                str(out_dir / name),
                str(flags_package / "svg" / f"{c.code.lower()}.svg"),
            ]
        )
        questions.append(
            country_question(
                "Which country's flag is this?",
                IMAGE,
                c,
                [o.name for o in countries],
                f"flag:{c.code}",
                [by_code[k].name for k in _lookalikes(c.code) if k in by_code],
                image=f"{media_rel}/{name}",
            )
        )
    progress(f"  flags: {len(questions)} pictures in {media_rel}")
    return category("Flags", questions)
