#include "report/doc/SchnellPng.h"

#include "platform/os/WorkerPool.h"

#include <QImage>
#include <atomic>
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

// Raw rows a piece of the stream takes at least: big enough that the pieces' seams (an empty
// stored block each, and a run that starts anew) cost nothing to speak of, small enough that a
// picture of a few pages splits over the cores.
constexpr qsizetype StueckBytes = qsizetype(1) << 20;

// A run of rows deflated on its own: a raw deflate stream that the last piece finishes and the
// others end on a byte boundary with nothing held back, so the pieces follow each other as one
// stream. adler is the checksum of the piece's raw bytes alone.
struct TStueck {
    QByteArray daten;
    uLong adler = 1;
    uLong laenge = 0;
    bool ok = false;
};

TStueck Deflate(const QImage& image, int y0, int y1, bool letztes, int strategy)
{
    TStueck s;
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, strategy) != Z_OK)
        return s;
    const int w = image.width();
    std::vector<Bytef> row(std::size_t(3 * w + 1));
    s.daten.reserve(qsizetype(row.size()) * (y1 - y0) / 8);
    Bytef buffer[1 << 16];
    int result = Z_OK;
    auto pump = [&](int flush) {
        do {
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            result = deflate(&z, flush);
            s.daten.append(reinterpret_cast<const char*>(buffer), qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 && result != Z_STREAM_ERROR);
    };
    for (int y = y0; y < y1 && result != Z_STREAM_ERROR; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        row[0] = 0;  // filter: none
        Bytef* p = row.data() + 1;
        for (int x = 0; x < w; ++x) {
            *p++ = Bytef(qRed(line[x]));
            *p++ = Bytef(qGreen(line[x]));
            *p++ = Bytef(qBlue(line[x]));
        }
        s.adler = adler32(s.adler, row.data(), uInt(row.size()));
        s.laenge += uLong(row.size());
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        pump(Z_NO_FLUSH);
    }
    z.next_in = nullptr;
    z.avail_in = 0;
    if (result != Z_STREAM_ERROR)
        pump(letztes ? Z_FINISH : Z_FULL_FLUSH);
    deflateEnd(&z);
    s.ok = letztes ? result == Z_STREAM_END : result == Z_OK || result == Z_BUF_ERROR;
    return s;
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

    // A large picture is deflated in pieces of rows side by side; the pieces depend on the
    // picture's size alone, so the file is the same however many threads there are.
    const qsizetype rowBytes = 3 * qsizetype(w) + 1;
    const int zeilen = int(std::max<qsizetype>(1, StueckBytes / rowBytes));
    const std::size_t n = std::size_t((h + zeilen - 1) / zeilen);
    std::vector<TStueck> stuecke(n);
    std::atomic<std::size_t> naechstes{0};
    auto work = [&] {
        for (std::size_t i; (i = naechstes.fetch_add(1)) < n;) {
            const int y0 = int(i) * zeilen;
            stuecke[i] = Deflate(image, y0, std::min(h, y0 + zeilen), i + 1 == n, strategy);
        }
    };
    if (n == 1)
        work();
    else
        RunOnWorkerPool(WorkerPoolHelpers(n), work);

    // One zlib stream: the header of the fastest level, the pieces, the checksum of them all.
    QByteArray idat("\x78\x01", 2);
    qsizetype size = 6;
    for (const TStueck& s : stuecke) {
        if (!s.ok)
            return {};
        size += s.daten.size();
    }
    idat.reserve(size);
    uLong adler = 1;
    for (const TStueck& s : stuecke) {
        idat += s.daten;
        adler = adler32_combine(adler, s.adler, z_off_t(s.laenge));
    }
    Be32(idat, quint32(adler));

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
