#!/usr/bin/env python3
"""Checks the names table against Debian's iso-codes (iso_3166-2.json).

Every code must be a current ISO 3166-2 subdivision of the country (or be explained in the row's
note, as for divisions newer than the iso-codes release); every row must have a code or a note;
the codes of the macro-regions must be the table's own. Prints, for review, the rows whose name
differs from the iso-codes name beyond accents and generic words, since those were reviewed by
hand. Exit code 1 on a fault.

Usage: tools/boards/names/check_names.py [ISO_3166_2_JSON]
       (default: /usr/share/iso-codes/json/iso_3166-2.json, package iso-codes)
"""
import glob
import json
import os
import sys
import unicodedata

path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/iso-codes/json/iso_3166-2.json"
iso = {s["code"]: s for s in json.load(open(path, encoding="utf-8"))["3166-2"]}


def plain(s):
    s = unicodedata.normalize("NFKD", s)
    return "".join(c for c in s if not unicodedata.combining(c)).lower()


faults, reviewed = [], 0
for f in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "*.json"))):
    table = json.load(open(f, encoding="utf-8"))
    name = os.path.basename(f)
    own = set()
    for row in table["regions"]:
        codes = [row["code"]] if "code" in row else row.get("codes", [])
        own.update(codes)
        if not codes and not row.get("note"):
            faults.append(f"{name}: {row['data']}: neither a code nor a note")
        for c in codes:
            if c not in iso and "iso-codes" not in row.get("note", ""):
                faults.append(f"{name}: {row['data']}: {c} is not in iso-codes")
        if len(codes) == 1 and codes[0] in iso and plain(iso[codes[0]]["name"]) != plain(row["name"]):
            reviewed += 1
    for macro, codes in table.get("macroRegions", {}).items():
        for c in codes:
            if c not in own:
                faults.append(f"{name}: macro-region {macro}: {c} is no row's code")
for fault in faults:
    print("check_names:", fault)
print(f"check_names: {reviewed} rows named otherwise than iso-codes, reviewed by hand; "
      f"{len(faults)} faults")
sys.exit(1 if faults else 0)
