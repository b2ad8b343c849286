"""The text categories: capitals, and one fact a country about currencies, calling codes,
continents and languages, all from countries-list."""

from questions import TEXT, category, country_question, options_with, question


def capitals(countries):
    capitals_all = [c.capital for c in countries]
    return category(
        "Capitals",
        [
            question(
                f"What is the capital of {c.in_sentence}?",
                TEXT,
                options_with(c.capital, capitals_all, f"capital:{c.code}"),
                c.capital,
            )
            for c in countries
        ],
    )


def _currency(c, countries):
    right = c.currencies[0]
    return question(
        f"Which currency is used in {c.in_sentence}?",
        TEXT,
        options_with(
            right, [o.currencies[0] for o in countries], f"currency:{c.code}", c.currencies
        ),
        right,
    )


def _calling_code(c, countries):
    code = c.phone[0]
    # A code shared with another country (+1, +7) would make that country right too.
    sharing = [o.name for o in countries if code in o.phone and o is not c]
    return country_question(
        f"Which country has the international calling code +{code}?",
        TEXT,
        c,
        [o.name for o in countries],
        f"phone:{c.code}",
        sharing,
    )


def _continent(c, countries):
    right = c.continents[0]
    return question(
        f"On which continent is {c.in_sentence}?",
        TEXT,
        options_with(right, [n for o in countries for n in o.continents], f"continent:{c.code}"),
        right,
    )


def _language(c, countries):
    right = c.languages[0]
    return question(
        f"Which of these is an official language of {c.in_sentence}?",
        TEXT,
        options_with(
            right, [n for o in countries for n in o.languages], f"language:{c.code}", c.languages
        ),
        right,
    )


FACTS = [_currency, _calling_code, _continent, _language]


def facts(countries):
    """One fact a country, the kinds taken in turn; a country that spans two continents gets
    the next kind instead of a continent question."""
    out = []
    for i, c in enumerate(countries):
        for step in range(len(FACTS)):
            fact = FACTS[(i + step) % len(FACTS)]
            if fact is _continent and len(c.continents) > 1:
                continue
            out.append(fact(c, countries))
            break
    return category("Country Facts", out)
