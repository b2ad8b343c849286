#!/usr/bin/env python3
"""Makes the quiz content of the game: the category files under content/quiz/categories, their
media under content/quiz/media/<category>/, and the background music under
content/audio/music; then checks everything it wrote. Run through make_quiz.sh, which brings
the npm packages and the map.

The tool owns those folders: each run rewrites them whole, so nothing stale is left behind.
`--only clips` remakes just the map-zoom clips and their category file (the same bytes a whole
run writes there), leaving the other categories and the music as they are.
"""

import argparse
import json
import shutil
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from content_check import check_content  # noqa: E402
from country_data import load_countries  # noqa: E402
from flag_category import flags  # noqa: E402
from game_countries import LOOKALIKE_FLAGS  # noqa: E402
from media_tools import progress  # noqa: E402
from music import background_loop  # noqa: E402
from spoken_category import spoken_names  # noqa: E402
from text_categories import capitals, facts  # noqa: E402
from world_map import load_world  # noqa: E402
from zoom_clips import map_zoom  # noqa: E402

MUSIC_FILE = "audio/music/background_loop.ogg"
CLIPS_MEDIA = "quiz/media/map_zoom"


def write_category(content: Path, file_stem: str, doc):
    path = content / "quiz" / "categories" / f"{file_stem}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
    progress(f"wrote {path.relative_to(content)}: {len(doc['questions'])} questions")


def fresh(folder: Path):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)


def make_clips(args, countries, content: Path, work: Path):
    progress(f"map zoom clips (cairo, ffmpeg) from {args.gpkg}")
    world = load_world(args.gpkg)
    missing = [c.map_name for c in countries if c.map_name not in world]
    if missing:
        sys.exit(f"make_quiz: {args.gpkg} has no country named {', '.join(missing)}")
    doc = map_zoom(countries, world, content, CLIPS_MEDIA, work)
    write_category(content, "map_zoom", doc)


def make(args, content: Path, work: Path):
    countries = load_countries(args.node_modules / "countries-list")
    progress(f"{len(countries)} countries from countries-list")
    if args.only == "clips":
        fresh(content / CLIPS_MEDIA)
        make_clips(args, countries, content, work)
        return
    fresh(content / "quiz" / "categories")
    fresh(content / "quiz" / "media")

    progress("text categories")
    write_category(content, "capitals", capitals(countries))
    write_category(content, "country_facts", facts(countries))

    progress("flags (rsvg-convert)")
    doc = flags(countries, args.node_modules / "svg-country-flags", content, "quiz/media/flags")
    write_category(content, "flags", doc)

    progress("spoken names (espeak-ng, sox)")
    speech = work / "speech"
    speech.mkdir()
    write_category(
        content, "spoken_names", spoken_names(countries, content, "quiz/media/spoken_names", speech)
    )

    make_clips(args, countries, content, work)

    progress("background music (sox)")
    music_work = work / "music"
    music_work.mkdir()
    (content / MUSIC_FILE).unlink(missing_ok=True)
    background_loop(content / MUSIC_FILE, music_work)


def check(content: Path, node_modules: Path):
    countries = {c.code: c.name for c in load_countries(node_modules / "countries-list")}
    lookalikes = [{countries[k] for k in group} for group in LOOKALIKE_FLAGS]
    faults, summary = check_content(content, lookalikes)
    progress("check:")
    for line in summary:
        progress(f"  {line}")
    for f in faults:
        print(f"make_quiz: FAULT {f}", file=sys.stderr)
    if faults:
        sys.exit(f"make_quiz: {len(faults)} faults in the quiz content")
    progress("check passed")


def main():
    root = HERE.parent.parent
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--content", type=Path, default=root / "content")
    p.add_argument("--node-modules", type=Path, default=root / "build/quiz-tool/node_modules")
    p.add_argument("--gpkg", type=Path, default=root / "build/map-data/world_map.gpkg")
    p.add_argument("--check", action="store_true", help="only check the content")
    p.add_argument("--only", choices=["clips"], help="remake only this part, then check all")
    args = p.parse_args()
    if not args.check:
        with tempfile.TemporaryDirectory(prefix="quizcontent-") as work:
            make(args, args.content, Path(work))
    check(args.content, args.node_modules)


if __name__ == "__main__":
    main()
