#pragma once
// Pictures the report draws itself (diagrams, charts, certificate pages) as 8-bit RGB PNG: rows
// without prediction filter and the fastest deflate level. Such pictures are mostly flat areas,
// lines and text; the file stays about as small as the general writer makes it, in a fraction
// of its time.

#include <QByteArray>
#include <zlib.h>

class QImage;

// dpi > 0 records the resolution (pHYs); strategy is zlib's (run lengths suit flat pictures).
// Empty when the encoder fails.
QByteArray SchnellesPng(const QImage& image, int dpi = 0, int strategy = Z_RLE);
