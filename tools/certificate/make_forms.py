#!/usr/bin/env python3
"""Writes the program's own form text files and pictures of the certificate forms into the
resource folder. The official wording and artwork of the forms are not shipped: every text line
is a marked placeholder, the pictures are plain drawings of our own. Run from the repository root;
the digests of the text files are taken by the build from the files themselves."""
import struct
import zlib

RES = "resources/"

WIDE = "Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt."
MID = "Platzhalter des amtlichen Wortlauts."
NARROW = "Platzhaltertext."
EXPL = "Platzhalter für den amtlichen Wortlaut."


def line(n, body):
    return "[Formtext Zeile %d] %s" % (n, body)


def block(lines, first, last, body, heading=None):
    for n in range(first, last + 1):
        if n == first and heading:
            lines.append("@" + line(n, heading))
        elif n == last:
            lines.append("\u00b0" + line(n, body))
        else:
            lines.append(line(n, body))


def explanations(lines, first, last):
    # Headings, paragraphs of four lines and gaps, as the explanations page is laid out.
    n = first
    while n <= last:
        k = (n - first) % 7
        if k == 0:
            lines.append(("|" if (n - first) % 14 == 0 else "@") + line(n, "Überschrift"))
        elif k == 5:
            lines.append("\u00b0" + line(n, EXPL))
        elif k == 6:
            lines.append("")
        elif k == 2:
            lines.append(line(n, "_Hinweis: " + EXPL))
        else:
            lines.append(line(n, EXPL))
        n += 1


def form(last):
    lines = []
    block(lines, 0, 3, WIDE)
    block(lines, 4, 5, WIDE)
    block(lines, 6, 7, WIDE)
    block(lines, 8, 14, MID)
    block(lines, 15, 23, NARROW)
    block(lines, 24, 27, WIDE)
    explanations(lines, 28, last)
    return "\n".join(lines) + "\n"


def form_nwg(last):
    # The line blocks of the non-residential forms.
    lines = []
    block(lines, 0, 2, WIDE)
    block(lines, 3, 6, WIDE)
    block(lines, 7, 8, WIDE)
    block(lines, 9, 16, MID)
    block(lines, 17, 23, NARROW)
    explanations(lines, 24, last)
    return "\n".join(lines) + "\n"


def png(name, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(RES + "BMP/" + name, "wb") as f:
        f.write(data)


def scale(x, y):
    # Nine bands from green to red over 0 to 270 kWh/(m²a) as the scale maps them.
    bounds = [0, 30, 50, 75, 100, 130, 160, 200, 250, 270]
    v = x / 665.0 * 270
    band = max(i for i in range(9) if v >= bounds[i]) if v < 270 else 8
    t = band / 8.0
    return (int(40 + 215 * t), int(170 - 120 * t * t), 40)


def comparison(x, y):
    # A grey bar with light steps: the place of the comparison values.
    if 20 <= y < 60 and x % 60 < 56:
        g = 160 + (x // 60) * 6
        return (g, g, g)
    return (255, 255, 255)


def arrow(up):
    def pixel(x, y):
        yy = y if up else 43 - y
        half = 18 if yy < 20 else 6
        inside = yy < 20 and abs(x - 18) <= yy * 18 / 20 or yy >= 20 and abs(x - 18) <= half
        return (20, 20, 20) if inside else (255, 255, 255)
    return pixel


for name, last in (("eawwg2.adb", 143), ("eawwg3.adb", 150)):
    with open(RES + name, "w", encoding="utf-8", newline="\n") as f:
        f.write(form(last))
for name, last in (("eawnwg2.adb", 142), ("eawnwg3.adb", 150)):
    with open(RES + name, "w", encoding="utf-8", newline="\n") as f:
        f.write(form_nwg(last))
png("skala1.png", 665, 75, scale)
png("EAWV.png", 357, 168, comparison)
png("PO2.png", 36, 44, arrow(True))
png("PU2.png", 36, 44, arrow(False))


def comparison_mark(x, y):
    # A small upward triangle on a stem: where a comparison value lies on a scale.
    inside = y < 24 and abs(x - 18) <= y * 18 / 24 or y >= 24 and abs(x - 18) <= 3
    return (60, 60, 60) if inside else (255, 255, 255)


png("PO4.png", 36, 55, comparison_mark)


def reference_arrow(x, y):
    # The taller reference arrow of the older forms.
    inside = y < 30 and abs(x - 18) <= y * 18 / 30 or y >= 30 and abs(x - 18) <= 3
    return (60, 60, 60) if inside else (255, 255, 255)


png("PO3.png", 36, 103, reference_arrow)
