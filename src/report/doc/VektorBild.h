#pragma once
// A picture the program draws itself (a certificate page), kept in the report document as its
// vector recording: a QPicture in logical units over a frame, with its size on paper. Nothing
// is rasterised when the picture goes into the document; each back-end takes the form it
// needs: the PNG (made the first time it is asked for, once, and kept) or the SVG (made on each
// request).
//
// The recording never changes, and copies share it and its PNG, so a document and its copies
// may be written from several threads at once.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QRect>
#include <QSizeF>

#include <cstddef>
#include <functional>
#include <memory>

class TDocVectorPicture {
public:
    TDocVectorPicture() = default;  // null: no picture
    // frame: the rectangle of the recording's logical coordinates that is the picture;
    // sizeMm: its size on paper; dpi: the resolution of its raster.
    TDocVectorPicture(const QPicture& picture, const QRect& frame, const QSizeF& sizeMm, int dpi = 300);

    bool IsNull() const { return !d; }
    QRect Frame() const;
    QSizeF SizeMm() const;
    int Dpi() const;
    // The raster's size in pixels at Dpi().
    QSize PixelSize() const;

    // The picture drawn at Dpi() on white (a fresh image each time).
    QImage Image() const;
    // The raster as PNG of Dpi() (with its resolution recorded), made once and kept; safe on
    // any thread. Raises EOutputException when it cannot be made.
    QByteArray Png() const;
    bool HasPng() const;
    // The picture as SVG of its size on paper (made anew on each call).
    QByteArray Svg() const;

    // The recording's bytes and their checksum (the same drawing gives the same bytes).
    QByteArray RecordedData() const;
    quint16 Checksum() const;
    // Equal when null both, or of the same size, resolution and recording.
    bool operator==(const TDocVectorPicture& other) const;

private:
    struct TData;
    std::shared_ptr<TData> d;
};

// Runs work(i) for every i below count, on the calling thread and on the worker pool; the
// first error is rethrown once every run has ended.
void ForEachOnWorkerPool(std::size_t count, const std::function<void(std::size_t)>& work);
// Makes the PNGs of the pictures that have none yet, one picture per core.
void MakePngs(const QList<TDocVectorPicture>& pictures);
