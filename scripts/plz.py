#!/usr/bin/env python3
"""Writes resources/PLZ.sqlite, the postcode table of the project page, the client's place and the
certificate's address checks, from the GeoNames postal codes of Germany (DE.txt, tab-separated:
country, postcode, place, state, state code, -, -, district, district key, latitude, longitude,
accuracy). GeoNames (geonames.org), CC BY 4.0; converted to SQLite, columns reduced to postcode,
place, state number and district.

Usage: scripts/plz.py [path/to/DE.txt]   (default ../shared/data/geonames/DE.txt beside the tree)
Run it again after a newer export; the file it writes is committed."""

import pathlib
import sqlite3
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT.parent / "shared" / "data" / "geonames" / "DE.txt"
TARGET = ROOT / "resources" / "PLZ.sqlite"

# The state numbers the program stores (the certificate's state-name list is indexed by them).
STATES = [
    "Baden-Württemberg", "Rheinland-Pfalz", "Sachsen", "Sachsen-Anhalt", "Bayern", "Berlin", "Brandenburg",
    "Bremen", "Hamburg", "Hessen", "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Saarland",
    "Schleswig-Holstein", "Thüringen",
]
STATE_NUMBER = {name: i + 1 for i, name in enumerate(STATES)}


def sort_key(place: str) -> str:
    folded = place.casefold()
    for umlaut, plain in (("ä", "a"), ("ö", "o"), ("ü", "u"), ("ß", "ss")):
        folded = folded.replace(umlaut, plain)
    return folded


def main() -> None:
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE
    rows = {}
    with source.open(encoding="utf-8", newline="") as f:
        for line_no, line in enumerate(f, 1):
            cols = line.rstrip("\r\n").split("\t")
            if len(cols) < 8 or cols[0] != "DE":
                raise SystemExit(f"{source}:{line_no}: not a GeoNames postcode row")
            postcode, place, state, district = cols[1].strip(), cols[2].strip(), cols[3].strip(), cols[7].strip()
            if len(postcode) != 5 or not postcode.isdigit() or not place:
                raise SystemExit(f"{source}:{line_no}: postcode or place missing")
            if state and state not in STATE_NUMBER:
                raise SystemExit(f"{source}:{line_no}: unknown state {state!r}")
            # A row without a state (an exclave) keeps its place; its state stays empty.
            rows.setdefault((int(postcode), place), (STATE_NUMBER.get(state), district or None))

    part = TARGET.with_suffix(".part")
    part.unlink(missing_ok=True)
    db = sqlite3.connect(part)
    db.execute('CREATE TABLE "PLZ" ("Postleitzahl" INTEGER NOT NULL, "Ortsname" TEXT NOT NULL, '
               '"Bundesland" INTEGER, "Landkreis" TEXT)')
    db.executemany('INSERT INTO "PLZ" VALUES (?, ?, ?, ?)',
                   [(plz, place, state, district)
                    for (plz, place), (state, district) in sorted(rows.items(), key=lambda r: (r[0][0], sort_key(r[0][1])))])
    db.execute('CREATE INDEX "PLZ_Postleitzahl" ON "PLZ" ("Postleitzahl")')
    db.commit()
    db.execute("VACUUM")
    db.close()
    part.replace(TARGET)
    print(f"{TARGET}: {len(rows)} rows")


if __name__ == "__main__":
    main()
