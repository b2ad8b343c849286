"""The spoken-names category: a country's name in its own language, spoken by espeak-ng and
stored as Ogg Vorbis by sox; the player picks the country's English name.

Most texts are countries-list's native names; the table says which espeak-ng voice reads each,
and gives the text where the native name does not suit the voice (Japanese kanji and Chinese
characters that the voice's dictionary lacks are written in kana and pinyin, and a few
countries are given their name in the language the voice speaks).
"""

import sys
from pathlib import Path

from media_tools import progress, run
from questions import AUDIO, category, country_question

# code: (espeak-ng voice, text or None for countries-list's native name). Countries whose
# language has no espeak-ng voice (Mongolian, Tajik, Filipino, Tok Pisin) or whose own name is
# the English one are left out; Burmese is left out because the voice cannot read the name.
SPOKEN = {
    "MX": ("es-419", None),
    "CO": ("es-419", None),
    "AR": ("es-419", None),
    "PY": ("es-419", None),
    "BR": ("pt-br", None),
    "IS": ("is", None),
    "SE": ("sv", None),
    "FI": ("fi", None),
    "UA": ("uk", None),
    "RO": ("ro", None),
    "PL": ("pl", None),
    "DE": ("de", None),
    "IT": ("it", None),
    "FR": ("fr-fr", None),
    "ES": ("es", None),
    "MA": ("ar", None),
    "DZ": ("ar", None),
    "LY": ("ar", None),
    "TD": ("fr-fr", None),
    "ZA": ("af", "Suid-Afrika"),
    "KE": ("sw", None),
    "YE": ("ar", None),
    "OM": ("ar", None),
    "TR": ("tr", None),
    "GE": ("ka", None),
    "TM": ("tk", None),
    "KZ": ("kk", None),
    "CN": ("cmn-latn-pinyin", "zhong1guo2"),
    "PK": ("ur", "پاکستان"),
    "IN": ("hi", None),
    "NP": ("ne", None),
    "TH": ("th", None),
    "MY": ("ms", None),
    "ID": ("id", None),
    "NZ": ("mi", "Aotearoa"),
    "TW": ("cmn-latn-pinyin", "tai2wan1"),
    "KR": ("ko", None),
    "KP": ("ko", "조선"),
    "JP": ("ja", "にほん"),
    "RU": ("ru", None),
}

SAMPLE_RATE = 22050


def spoken_text(country):
    voice, text = SPOKEN[country.code]
    return voice, text or country.native


def spoken_names(countries, content: Path, media_rel: str, work: Path):
    out_dir = content / media_rel
    out_dir.mkdir(parents=True, exist_ok=True)
    names = [c.name for c in countries]
    questions = []
    for c in countries:
        if c.code not in SPOKEN:
            continue
        voice, text = spoken_text(c)
        # A voice that cannot read a word switches to English and spells it out, which
        # shows as a language switch in its phonemes.
        phonemes = run(["espeak-ng", "-q", "-x", "-v", voice, text]).stdout.decode()
        if "(en)" in phonemes:
            sys.exit(f"make_quiz: espeak-ng voice {voice} cannot read {text!r}: {phonemes}")
        wav = work / f"{c.code}.wav"
        run(["espeak-ng", "-v", voice, "-s", "140", "-w", str(wav), text])
        name = f"{c.code.lower()}.ogg"
        # -R: repeatable output (no random stream serial). Trim the voice's leading and
        # trailing silence, then pad a little so the replay has a pause to breathe.
        run(
            ["sox", "-R", str(wav), "-r", str(SAMPLE_RATE), "-C", "3", str(out_dir / name)]
            + ["silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse"]
            + ["pad", "0.1", "0.2", "norm", "-1"]
        )
        questions.append(
            country_question(
                "Which country is named here, in its own language?",
                AUDIO,
                c,
                names,
                f"spoken:{c.code}",
                audio=f"{media_rel}/{name}",
            )
        )
    progress(f"  spoken names: {len(questions)} clips in {media_rel}")
    return category("Spoken Names", questions)
