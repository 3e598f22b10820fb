#include "report/doc/SchnellPng.h"

#include <QImage>
#include <cmath>
#include <vector>

namespace {

void Be32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

void Chunk(QByteArray& png, const char* type, const QByteArray& data)
{
    Be32(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png += data;
    Be32(png, quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start), uInt(png.size() - start))));
}

}  // namespace

QByteArray SchnellesPng(const QImage& picture, int dpi, int strategy)
{
    // The painter draws fastest on 32-bit pixels; the rows are packed to RGB as they are deflated.
    const QImage image = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                             ? picture
                             : picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0)
        return {};
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, strategy) != Z_OK)
        return {};
    QByteArray idat;
    idat.reserve(qsizetype(w) * h / 8);
    std::vector<Bytef> row(std::size_t(3 * w + 1));
    Bytef buffer[1 << 16];
    int result = Z_OK;
    auto pump = [&](int flush) {
        do {
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            result = deflate(&z, flush);
            idat.append(reinterpret_cast<const char*>(buffer), qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 && result != Z_STREAM_ERROR);
    };
    for (int y = 0; y < h && result != Z_STREAM_ERROR; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        row[0] = 0;  // filter: none
        Bytef* p = row.data() + 1;
        for (int x = 0; x < w; ++x) {
            *p++ = Bytef(qRed(line[x]));
            *p++ = Bytef(qGreen(line[x]));
            *p++ = Bytef(qBlue(line[x]));
        }
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        pump(Z_NO_FLUSH);
    }
    z.next_in = nullptr;
    z.avail_in = 0;
    pump(Z_FINISH);
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        return {};

    QByteArray header;
    Be32(header, quint32(w));
    Be32(header, quint32(h));
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));  // 8 bit RGB
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    if (dpi > 0) {
        QByteArray phys;
        const quint32 ppm = quint32(std::lround(dpi / 0.0254));
        Be32(phys, ppm);
        Be32(phys, ppm);
        phys.append(char(1));  // per metre
        Chunk(png, "pHYs", phys);
    }
    Chunk(png, "IDAT", idat);
    Chunk(png, "IEND", QByteArray());
    return png;
}
