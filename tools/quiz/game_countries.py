"""The 50 countries of the game's puzzle chain: the pool every quiz question draws from.

Each entry ties the game's own name for a country to its ISO 3166-1 alpha-2 code (the key of
countries-list and of svg-country-flags) and to its name in the Natural Earth map, matched by
name because the map's numeric ids are not unique.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class GameCountry:
    code: str  # ISO 3166-1 alpha-2
    map_name: str  # NAME in the map's countries layer


# In chain order, Mexico to USA.
GAME_COUNTRIES = [
    GameCountry("MX", "Mexico"),
    GameCountry("CO", "Colombia"),
    GameCountry("AR", "Argentina"),
    GameCountry("PY", "Paraguay"),
    GameCountry("BR", "Brazil"),
    GameCountry("CA", "Canada"),
    GameCountry("IS", "Iceland"),
    GameCountry("GB", "United Kingdom"),
    GameCountry("SE", "Sweden"),
    GameCountry("FI", "Finland"),
    GameCountry("UA", "Ukraine"),
    GameCountry("RO", "Romania"),
    GameCountry("PL", "Poland"),
    GameCountry("DE", "Germany"),
    GameCountry("IT", "Italy"),
    GameCountry("FR", "France"),
    GameCountry("ES", "Spain"),
    GameCountry("MA", "Morocco"),
    GameCountry("DZ", "Algeria"),
    GameCountry("LY", "Libya"),
    GameCountry("TD", "Chad"),
    GameCountry("NG", "Nigeria"),
    GameCountry("ZA", "South Africa"),
    GameCountry("KE", "Kenya"),
    GameCountry("YE", "Yemen"),
    GameCountry("OM", "Oman"),
    GameCountry("TR", "Turkey"),
    GameCountry("GE", "Georgia"),
    GameCountry("TM", "Turkmenistan"),
    GameCountry("KZ", "Kazakhstan"),
    GameCountry("MN", "Mongolia"),
    GameCountry("CN", "China"),
    GameCountry("TJ", "Tajikistan"),
    GameCountry("PK", "Pakistan"),
    GameCountry("IN", "India"),
    GameCountry("NP", "Nepal"),
    GameCountry("MM", "Myanmar"),
    GameCountry("TH", "Thailand"),
    GameCountry("MY", "Malaysia"),
    GameCountry("ID", "Indonesia"),
    GameCountry("AU", "Australia"),
    GameCountry("NZ", "New Zealand"),
    GameCountry("PG", "Papua New Guinea"),
    GameCountry("PH", "Philippines"),
    GameCountry("TW", "Taiwan"),
    GameCountry("KR", "South Korea"),
    GameCountry("KP", "North Korea"),
    GameCountry("JP", "Japan"),
    GameCountry("RU", "Russia"),
    GameCountry("US", "United States of America"),
]

# Shown names that differ from countries-list's English name: the game's boards say "Turkey".
DISPLAY_NAME_OVERRIDES = {"TR": "Turkey"}

# Flags a player cannot tell apart at quiz size: never the wrong option of one another.
LOOKALIKE_FLAGS = [{"TD", "RO"}]
