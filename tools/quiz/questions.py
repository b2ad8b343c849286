"""Quiz questions as the game's category files hold them, and the choice of wrong options.

A question's wrong options come from other countries of the game and never hold a value that
would also be right; each question draws them from its own seeded generator, so the files come
out the same on every run.
"""

import random

OPTION_COUNT = 4

TEXT, IMAGE, AUDIO, VIDEO = 0, 1, 2, 3


def question(info, kind, options, correct, image=None, audio=None, video=None):
    # Keys in the order of the game's Question record.
    return {
        "questionInfo": info,
        "questionType": kind,
        "questionImage": image,
        "audioClip": audio,
        "videoClip": video,
        "options": options,
        "correctAns": correct,
    }


def category(name, questions):
    return {"type": "QuestionsData", "categoryName": name, "questions": questions}


def options_with(correct, candidates, seed, excluded=()):
    """The right answer and OPTION_COUNT - 1 distinct wrong ones drawn from `candidates`, in a
    seeded order. Candidates equal to the right answer or listed in `excluded` are skipped."""
    rng = random.Random(seed)
    banned = set(excluded) | {correct}
    pool = sorted({c for c in candidates if c not in banned})
    if len(pool) < OPTION_COUNT - 1:
        raise ValueError(f"{seed}: only {len(pool)} wrong options for {correct!r}")
    options = rng.sample(pool, OPTION_COUNT - 1)
    options.insert(rng.randrange(OPTION_COUNT), correct)
    return options


def country_question(info, kind, country, names, seed, excluded=(), **media):
    """A question whose answer is `country`'s name, the wrong options other names of `names`."""
    options = options_with(country.name, names, seed, excluded)
    return question(info, kind, options, country.name, **media)
