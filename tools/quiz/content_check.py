"""Checks the committed quiz content as the game will read it: every category file, every
question's right answer among its options, every media file present for its kind (a video
clip with its WebM twin for browsers beside it, as long as the clip, by ffprobe), and the rules
the designer asked for (category and question counts, all four kinds, look-alike flags kept
apart, a modest media size). Run at the end of every run of the tool, and on its own with
`make_quiz.py --check`."""

import json
import subprocess
from fractions import Fraction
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
# Browsers do not play Theora: every video clip has a WebM of the same frames beside it.
WEB_VIDEO_SUFFIX = ".webm"
WEB_VIDEO_CODECS = {"vp8", "vp9"}
EBML_MAGIC = b"\x1a\x45\xdf\xa3"  # how a Matroska or WebM file begins
# Matroska keeps times in milliseconds, so a duration may be off by up to one more.
DURATION_SLACK = 0.0015
QUESTION_KEYS = {"questionInfo", "questionType", "questionImage", "audioClip", "videoClip",
                 "options", "correctAns"}  # fmt: skip
KIND_NAMES = {TEXT: "text", IMAGE: "picture", AUDIO: "sound", VIDEO: "video"}


def _probe(path: Path):
    """ffprobe's format and streams of a media file, or None if it cannot read it."""
    result = subprocess.run(
        ["ffprobe", "-v", "error", "-show_format", "-show_streams", "-of", "json", str(path)],
        capture_output=True,
    )
    return json.loads(result.stdout) if result.returncode == 0 else None


def _duration(info):
    try:
        return float(info["format"]["duration"])
    except (KeyError, ValueError):
        return None


def _ebml_doc_type(path: Path):
    """The DocType of a Matroska file's EBML header ("webm" or "matroska"), or None. ffprobe
    names both formats alike, so this is what tells a WebM apart."""
    with path.open("rb") as f:
        head = f.read(64)
    at = head.find(b"\x42\x82")  # the DocType element, whose size follows in one byte
    if not head.startswith(EBML_MAGIC) or not 0 <= at < len(head) - 3 or head[at + 2] < 0x80:
        return None
    size = head[at + 2] & 0x7F
    return head[at + 3 : at + 3 + size].decode("ascii", errors="replace")


def web_video_faults(clip: Path, web: Path):
    """What is wrong with `web` as the browsers' copy of the video clip `clip`: a WebM holding
    one VP8 or VP9 yuv420p stream, no sound, of the clip's size and frame rate, lasting as long
    as the clip within one frame."""
    if not web.is_file():
        return ["missing"]
    if _ebml_doc_type(web) != "webm":
        return ["not a WebM file"]
    clip_info, web_info = _probe(clip), _probe(web)
    if not clip_info or not clip_info["streams"]:
        return [f"ffprobe cannot read the clip {clip.name}"]
    if not web_info:
        return ["ffprobe cannot read it"]
    source, streams = clip_info["streams"][0], web_info["streams"]
    if [s["codec_type"] for s in streams] != ["video"]:
        return [f"streams {[s['codec_type'] for s in streams]}; one video stream wanted"]
    video = streams[0]
    faults = []
    if video["codec_name"] not in WEB_VIDEO_CODECS:
        faults.append(f"codec {video['codec_name']}; VP8 or VP9 wanted")
    if video.get("pix_fmt") != "yuv420p":
        faults.append(f"pixel format {video.get('pix_fmt')}; yuv420p wanted")
    for key in ("width", "height", "r_frame_rate"):
        if video.get(key) != source.get(key):
            faults.append(f"{key} {video.get(key)}, the clip's is {source.get(key)}")
    frame = 1 / Fraction(source["r_frame_rate"])
    web_s, clip_s = (_duration(i) for i in (web_info, clip_info))
    if web_s is None or clip_s is None:
        faults.append("no duration in its header or the clip's")
    elif abs(web_s - clip_s) > frame + DURATION_SLACK:
        faults.append(f"lasts {web_s:.3f} s, the clip {clip_s:.3f} s; at most one frame apart")
    return faults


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
            if media_kind == VIDEO:
                web = (content / value).with_suffix(WEB_VIDEO_SUFFIX)
                for what in web_video_faults(content / value, web):
                    fault(f"web clip {web.relative_to(content)}: {what}")
                used_media.add(web.resolve())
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
