// The report's own PNG writer: a picture large enough is deflated in pieces on the worker pool
// and joined into one zlib stream; the file must read back to the same pixels, by Qt's reader
// and by zlib's own check of the stream and its checksum.

#include "report/doc/SchnellPng.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Flat areas, edges and noise: runs for the run-length strategy and rows that do not repeat.
QImage Probe(int w, int h, QImage::Format format)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator zufall(w * 7919 + h);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = (x / 97 + y / 61) % 3 == 0 ? qRgb(255, 255, 255)
                      : (x + y) % 5 == 0         ? qRgb(int(zufall.bounded(256)), int(zufall.bounded(256)), 7)
                                                 : qRgb(x % 256, y % 256, (x * y) % 256);
    }
    return img.convertToFormat(format);
}

// The IDAT data of a PNG of one IDAT chunk, inflated by zlib (which checks the checksum).
QByteArray Rohdaten(const QByteArray& png, qsizetype erwartet, int& fehler)
{
    qsizetype pos = 8;
    QByteArray idat;
    while (pos + 8 <= png.size()) {
        const quint32 len = qFromBigEndian<quint32>(png.constData() + pos);
        if (png.mid(pos + 4, 4) == "IDAT")
            idat += png.mid(pos + 8, len);
        pos += 12 + qsizetype(len);
    }
    QByteArray raw(erwartet, '\0');
    uLongf size = uLongf(erwartet);
    fehler = uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(idat.constData()),
                        uLong(idat.size()));
    raw.resize(qsizetype(size));
    return raw;
}

TEST(SchnellesPng, ReadsBackToTheSamePixels)
{
    // One piece; one piece on a row wider than usual; several pieces with a short last one;
    // pieces that end exactly on the last row (1 MiB over 4 501 bytes a row: 232 rows a piece).
    struct TFall {
        int w, h;
        QImage::Format format;
    };
    const TFall faelle[] = {{7, 5, QImage::Format_RGB32},
                            {1000, 3, QImage::Format_ARGB32},
                            {1500, 800, QImage::Format_RGB888},
                            {1500, 464, QImage::Format_RGB32}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w << " x " << f.h);
        const QImage bild = Probe(f.w, f.h, f.format);
        const QByteArray png = SchnellesPng(bild, 150);
        ASSERT_FALSE(png.isEmpty());
        const QImage gelesen = QImage::fromData(png, "PNG");
        ASSERT_EQ(gelesen.size(), bild.size());
        EXPECT_EQ(gelesen.dotsPerMeterX(), 5906);
        const QImage a = bild.convertToFormat(QImage::Format_RGB32), b = gelesen.convertToFormat(QImage::Format_RGB32);
        int anders = 0;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                anders += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(anders, 0);
        // The stream is one zlib stream with the right checksum, rows unfiltered.
        int fehler = 0;
        const qsizetype zeile = 3 * qsizetype(f.w) + 1;
        const QByteArray raw = Rohdaten(png, zeile * f.h, fehler);
        ASSERT_EQ(fehler, Z_OK);
        ASSERT_EQ(raw.size(), zeile * f.h);
        for (int y : {0, f.h / 2, f.h - 1}) {
            EXPECT_EQ(raw[zeile * y], 0);
            const QRgb p = a.pixel(f.w - 1, y);
            const char* rgb = raw.constData() + zeile * (y + 1) - 3;
            EXPECT_EQ(qRgb(uchar(rgb[0]), uchar(rgb[1]), uchar(rgb[2])), p | 0xFF000000u);
        }
    }
    EXPECT_TRUE(SchnellesPng(QImage()).isEmpty());
}

}  // namespace
