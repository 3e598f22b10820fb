#!/usr/bin/env python3
"""Fills the partial energy values TEK_* of resources/NWGTyp2.adb, the building categories of
non-residential consumption certificates, from the IWU copy of the partial values of the notice of
15 April 2021 (BAnz AT 03.05.2021 B1): ../shared/data/tek/TEK_NWG_Vergleichswerte.csv beside the
tree (semicolons, decimal commas, running number in the last column). The categories are matched by
their running number; "Sonstiges" has no values in the source and keeps empty fields.

Usage: scripts/tek.py [path/to/TEK_NWG_Vergleichswerte.csv]"""

import csv
import io
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT.parent / "shared" / "data" / "tek" / "TEK_NWG_Vergleichswerte.csv"
TARGET = ROOT / "resources" / "NWGTyp2.adb"
COLUMNS = ["TEK_H", "TEK_WW", "TEK_RLT", "TEK_Lighting", "TEK_K", "TEK_K_HE", "TEK_K_Steam", "TEK_Div"]


def number(text: str) -> str:
    return f'{float(text.strip().replace(",", ".")):g}'


def main() -> None:
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE
    values = {}
    with source.open(encoding="utf-8", newline="") as f:
        reader = csv.reader(f, delimiter=";")
        next(reader)
        for row in reader:
            if not row:
                continue
            if len(row) != 10:
                raise SystemExit(f"{source}: row {row!r} has not ten columns")
            values[int(row[9])] = [number(v) for v in row[1:9]]

    raw = TARGET.read_bytes()
    text = raw.decode("utf-8")
    rows = [r for r in csv.reader(io.StringIO(text, newline="")) if r]
    header = rows[0]
    if header[2:] != COLUMNS:
        raise SystemExit(f"{TARGET}: unexpected columns {header!r}")
    out = ['"' + '","'.join(header) + '"']
    filled = 0
    for row in rows[1:]:
        ident, name = int(row[0]), row[1]
        tek = values.pop(ident, None)
        if tek is None and name != "Sonstiges":
            raise SystemExit(f"{TARGET}: category {ident} {name!r} has no values in {source}")
        filled += tek is not None
        out.append(f'{ident},"{name}",' + ",".join(tek or [""] * len(COLUMNS)))
    if values:
        raise SystemExit(f"{source}: running numbers {sorted(values)} have no category")
    eol = b"\r\n" if b"\r\n" in raw else b"\n"
    TARGET.write_bytes(eol.join(line.encode("utf-8") for line in out) + eol)
    print(f"{TARGET}: {filled} categories filled")


if __name__ == "__main__":
    main()
