/*
 * Keeps one recorded drawing behind a shared pointer and replays it through a single routine,
 * Play, whether the target is a raster or an SVG generator. On the raster path Image paints,
 * SchnellesPng encodes, and Png stores the bytes under a once flag; Svg replays afresh. A null
 * picture answers its accessors with empty values. MakePngs fills in missing PNGs in parallel
 * through ForEachOnWorkerPool, which carries an exception from a worker back to the caller.
 */
#include "report/doc/VektorBild.h"

#include "platform/os/Errors.h"
#include "platform/os/WorkerPool.h"
#include "report/doc/SchnellPng.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <atomic>
#include <cmath>
#include <mutex>

struct TDocVectorPicture::TData {
    QPicture picture;
    QRect frame;
    QSizeF sizeMm;
    int dpi = 300;
    // Replaying a QPicture moves the read position of its buffer: one replay at a time.
    std::mutex replay;
    std::once_flag pngMade;
    // A once_flag cannot be asked whether it has run, hence this separate mark. It is set after
    // png is assigned, so true means the bytes are complete.
    std::atomic<bool> hasPng{false};
    QByteArray png;

    QSize PixelSize() const
    {
        // 25.4 mm make an inch: a width of 210 mm at 300 dpi gives 2480.3, so 2480 pixels.
        return QSize(int(std::lround(sizeMm.width() / 25.4 * dpi)), int(std::lround(sizeMm.height() / 25.4 * dpi)));
    }
    // Plays the recording onto the device, its frame filling size pixels.
    void Play(QPaintDevice& device, QSize size)
    {
        QPainter p(&device);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The painter applies the last transformation first: the frame's corner moves to the
        // origin, then the scale follows. An empty frame would divide by zero here, so Image and
        // Svg return before they come this far.
        p.scale(double(size.width()) / frame.width(), double(size.height()) / frame.height());
        p.translate(-frame.topLeft());
        // A picture replays enlarged by the device's resolution over the default one (that of
        // a fresh image); the scale above is all the scale there is to be.
        const QImage reference(1, 1, QImage::Format_RGB32);
        // With a reference of 96 dpi and a device of 300, the factor 0.32 cancels the replay's
        // enlargement of 3.125. It follows the translation so that the frame's offset is not
        // scaled with it.
        p.scale(double(reference.logicalDpiX()) / device.logicalDpiX(), double(reference.logicalDpiY()) / device.logicalDpiY());
        const std::lock_guard<std::mutex> lock(replay);
        p.drawPicture(0, 0, picture);
    }
};

TDocVectorPicture::TDocVectorPicture(const QPicture& picture, const QRect& frame, const QSizeF& sizeMm, int dpi)
    : d(std::make_shared<TData>())
{
    // An own copy of the bytes: the caller's picture may be replayed meanwhile on its thread.
    d->picture.setData(picture.data(), picture.size());
    d->frame = frame;
    d->sizeMm = sizeMm;
    d->dpi = dpi;
}

QRect TDocVectorPicture::Frame() const { return d ? d->frame : QRect(); }
QSizeF TDocVectorPicture::SizeMm() const { return d ? d->sizeMm : QSizeF(); }
int TDocVectorPicture::Dpi() const { return d ? d->dpi : 0; }
QSize TDocVectorPicture::PixelSize() const { return d ? d->PixelSize() : QSize(); }

QImage TDocVectorPicture::Image() const
{
    if (!d || d->frame.isEmpty())
        return QImage();
    const QSize size = d->PixelSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    d->Play(image, size);
    return image;
}

QByteArray TDocVectorPicture::Png() const
{
    if (!d)
        return QByteArray();
    // Threads that ask at the same time wait here for the one that renders. An empty frame gives a
    // null image, whose empty PNG ends in the exception.
    std::call_once(d->pngMade, [this] {
        QByteArray png = SchnellesPng(Image(), d->dpi, Z_DEFAULT_STRATEGY);
        if (png.isEmpty())
            EOutputException::Throw(QStringLiteral("Das Bild kann nicht gespeichert werden."));  // call_once tries again
        d->png = std::move(png);
        d->hasPng = true;
    });
    return d->png;
}

bool TDocVectorPicture::HasPng() const { return d && d->hasPng; }

QByteArray TDocVectorPicture::Svg() const
{
    if (!d || d->frame.isEmpty())
        return QByteArray();
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The raster's pixel grid as the SVG's user space: the SVG states its size in mm from it.
    const QSize size = d->PixelSize();
    generator.setResolution(d->dpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    d->Play(generator, size);
    return svg;
}

QByteArray TDocVectorPicture::RecordedData() const
{
    return d ? QByteArray(d->picture.data(), d->picture.size()) : QByteArray();
}

quint16 TDocVectorPicture::Checksum() const
{
    return d ? qChecksum(QByteArrayView(d->picture.data(), d->picture.size())) : 0;
}

bool TDocVectorPicture::operator==(const TDocVectorPicture& other) const
{
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    return d->frame == other.d->frame && d->sizeMm == other.d->sizeMm && d->dpi == other.d->dpi
           && QByteArrayView(d->picture.data(), d->picture.size()) == QByteArrayView(other.d->picture.data(), other.d->picture.size());
}

void ForEachOnWorkerPool(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    std::mutex failure;
    std::exception_ptr error;
    // An exception must not leave a worker, so it is caught per index and the remaining indices
    // still run.
    RunOnWorkerPool(WorkerPoolHelpers(count), [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failure);
                if (!error)
                    error = std::current_exception();
            }
        }
    });
    if (error)
        std::rethrow_exception(error);
}

void MakePngs(const QList<TDocVectorPicture>& pictures)
{
    // The copies in this list share their data with the caller's pictures, so a PNG made here is
    // there for the originals too.
    QList<TDocVectorPicture> missing;
    for (const TDocVectorPicture& p : pictures)
        if (!p.IsNull() && !p.HasPng())
            missing.append(p);
    ForEachOnWorkerPool(std::size_t(missing.size()), [&missing](std::size_t i) { missing[qsizetype(i)].Png(); });
}
