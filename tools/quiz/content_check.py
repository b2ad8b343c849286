"""Checks the committed quiz content as the game will read it: every category file, every
question's right answer among its options, every media file present for its kind, and the
rules the designer asked for (category and question counts, all four kinds, look-alike flags
kept apart, a modest media size). Run at the end of every run of the tool, and on its own with
`make_quiz.py --check`."""

import json
from pathlib import Path

from questions import AUDIO, IMAGE, OPTION_COUNT, TEXT, VIDEO

MIN_CATEGORIES = 5
MIN_QUESTIONS = 15
MAX_MEDIA_BYTES = 15 * 1024 * 1024

MEDIA_KEYS = {
    IMAGE: ("questionImage", ".png"),
    AUDIO: ("audioClip", ".ogg"),
    VIDEO: ("videoClip", ".ogv"),
}
QUESTION_KEYS = {"questionInfo", "questionType", "questionImage", "audioClip", "videoClip",
                 "options", "correctAns"}  # fmt: skip
KIND_NAMES = {TEXT: "text", IMAGE: "picture", AUDIO: "sound", VIDEO: "video"}


def _check_question(q, where, content: Path, lookalike_names, used_media, faults):
    def fault(what):
        faults.append(f"{where}: {what}")

    if set(q) != QUESTION_KEYS:
        fault(f"keys {sorted(q)}")
        return
    kind = q["questionType"]
    if kind not in KIND_NAMES:
        fault(f"questionType {kind!r}")
        return
    if not q["questionInfo"]:
        fault("empty questionInfo")
    options = q["options"]
    if len(options) != OPTION_COUNT or len(set(options)) != len(options):
        fault(f"options must be {OPTION_COUNT} distinct texts: {options}")
    if q["correctAns"] not in options:
        fault(f"right answer {q['correctAns']!r} is not among {options}")
    for media_kind, (key, suffix) in MEDIA_KEYS.items():
        value = q[key]
        if media_kind != kind:
            if value is not None:
                fault(f"{key} set on a {KIND_NAMES[kind]} question")
            continue
        if not isinstance(value, str) or not value.endswith(suffix):
            fault(f"{key} must name a {suffix} file, not {value!r}")
        elif not (content / value).is_file():
            fault(f"{key} {value!r} is missing")
        else:
            used_media.add((content / value).resolve())
    if kind == IMAGE:
        for group in lookalike_names:
            if q["correctAns"] in group and len(group & set(options)) > 1:
                fault(f"look-alike flags side by side: {sorted(group & set(options))}")


def check_content(content: Path, lookalike_names):
    """Returns (faults, summary lines)."""
    faults, summary, used_media = [], [], set()
    files = sorted((content / "quiz" / "categories").glob("*.json"))
    kinds_seen = set()
    if len(files) < MIN_CATEGORIES:
        faults.append(f"{len(files)} category files; at least {MIN_CATEGORIES} wanted")
    for path in files:
        rel = path.relative_to(content)
        doc = json.loads(path.read_text(encoding="utf-8"))
        if doc.get("type") != "QuestionsData" or not doc.get("categoryName"):
            faults.append(f"{rel}: not a named QuestionsData category")
            continue
        questions = doc.get("questions", [])
        if len(questions) < MIN_QUESTIONS:
            faults.append(f"{rel}: {len(questions)} questions; at least {MIN_QUESTIONS} wanted")
        counts = {}
        for i, q in enumerate(questions):
            where = f"{rel}: questions[{i}]"
            _check_question(q, where, content, lookalike_names, used_media, faults)
            kind = q.get("questionType")
            counts[kind] = counts.get(kind, 0) + 1
        kinds_seen |= set(counts)
        detail = ", ".join(f"{n} {KIND_NAMES.get(k, k)}" for k, n in sorted(counts.items()))
        summary.append(f"{rel}: \"{doc['categoryName']}\", {len(questions)} questions ({detail})")
    missing = set(KIND_NAMES) - kinds_seen
    if missing:
        faults.append("no question of kind " + ", ".join(KIND_NAMES[k] for k in sorted(missing)))
    media_root = content / "quiz" / "media"
    media_files = [p for p in media_root.rglob("*") if p.is_file()]
    for p in media_files:
        if p.resolve() not in used_media:
            faults.append(f"{p.relative_to(content)}: media file used by no question")
    music = [p for p in (content / "audio" / "music").glob("*.ogg")]
    if not music:
        faults.append("no background music in audio/music")
    total = sum(p.stat().st_size for p in media_files + music)
    summary.append(f"media: {len(media_files)} files and {len(music)} music, {total / 1e6:.1f} MB")
    if total > MAX_MEDIA_BYTES:
        faults.append(f"media take {total} bytes; keep them under {MAX_MEDIA_BYTES}")
    return faults, summary
