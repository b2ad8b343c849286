"""Country facts from the npm package countries-list (MIT): names, capitals, currencies,
calling codes, continents and languages, read from its JSON files."""

import json
from dataclasses import dataclass
from pathlib import Path

from game_countries import DISPLAY_NAME_OVERRIDES, GAME_COUNTRIES

CONTINENT_NAMES = {
    "AF": "Africa",
    "AN": "Antarctica",
    "AS": "Asia",
    "EU": "Europe",
    "NA": "North America",
    "OC": "Oceania",
    "SA": "South America",
}

NAMES_WITH_THE = {"United Kingdom", "United States", "Philippines"}


@dataclass(frozen=True)
class Country:
    code: str
    map_name: str  # NAME in the map's countries layer
    name: str  # the English name shown on option buttons
    native: str
    capital: str
    currencies: tuple  # currency names, e.g. ("Euro",)
    phone: tuple  # calling codes, e.g. (44,)
    continents: tuple  # continent names; two for countries that span two
    languages: tuple  # official language names in English
    language_codes: tuple  # ISO 639-1

    @property
    def in_sentence(self):
        """The name as it stands inside a question: "the United Kingdom"."""
        return f"the {self.name}" if self.name in NAMES_WITH_THE else self.name


def load_countries(package_dir: Path):
    """The game's countries, in chain order, with their facts."""
    countries = json.loads((package_dir / "countries.min.json").read_text(encoding="utf-8"))
    currencies = json.loads((package_dir / "currencies.min.json").read_text(encoding="utf-8"))
    languages = json.loads((package_dir / "languages.min.json").read_text(encoding="utf-8"))
    out = []
    for game in GAME_COUNTRIES:
        c = countries[game.code]
        out.append(
            Country(
                code=game.code,
                map_name=game.map_name,
                name=DISPLAY_NAME_OVERRIDES.get(game.code, c["name"]),
                # Some native names carry a bidirectional mark in the package.
                native=c["native"].replace("\u200f", "").strip(),
                capital=c["capital"],
                currencies=tuple(currencies[k]["name"] for k in c["currency"] if k in currencies),
                phone=tuple(c["phone"]),
                continents=tuple(CONTINENT_NAMES[k] for k in c.get("continents", [c["continent"]])),
                languages=tuple(languages[k]["name"] for k in c["languages"]),
                language_codes=tuple(c["languages"]),
            )
        )
    return out
