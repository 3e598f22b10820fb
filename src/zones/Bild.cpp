/*
 * Moves the pictures and their texts between the project document and a TBilder array, and turns
 * loaded photos upright. The images live in doc.PrjImage, titles and descriptions in
 * ProjektTabelle, sources in ProjektTabelle2; the slot number ties them together. A file's image
 * goes from the reader through Orientation to OrientiereBild, which does the turning in place of
 * the reader.
 */
#include "zones/Bild.h"

#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
// Field names count from 1 while the array slots count from 0, so callers pass i + 1: slot 2 with
// the kind "Text" reads "Bild3Text".
QString Feld(const char* kind, int n) { return S("Bild%1%2").arg(n).arg(S(kind)); }
} // namespace

TBilder LeseBilder(const TProjektDokument& doc)
{
    TBilder bilder;
    const TMemTable& p = doc.PTabellen->ProjektTabelle;
    const TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
    // Without a row the texts stay empty, but the images are still handed over.
    const bool rows = p.Active() && !p.IsEmpty();
    const bool rows2 = p2.Active() && !p2.IsEmpty();
    for (int i = 0; i < PrjImageCount; ++i) {
        TBildEintrag& e = bilder[std::size_t(i)];
        e.bild = doc.PrjImage[std::size_t(i)];
        if (rows) {
            e.titel = p.FieldByName(Feld("Text", i + 1)).AsString().trimmed();
            e.beschreibung = p.FieldByName(Feld("Beschreibung", i + 1)).AsString().trimmed();
        }
        if (rows2)
            e.quelle = p2.FieldByName(Feld("Quelle", i + 1)).AsString().trimmed();
    }
    return bilder;
}

void SchreibeBilder(TProjektDokument& doc, const TBilder& bilder)
{
    TMemTable& p = doc.PTabellen->ProjektTabelle;
    TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
    p.Edit();
    p2.Edit();
    for (int i = 0; i < PrjImageCount; ++i) {
        const TBildEintrag& e = bilder[std::size_t(i)];
        // A null image keeps the picture already stored in the slot.
        if (!e.bild.isNull())
            doc.PrjImage[std::size_t(i)] = e.bild;
        p.FieldByName(Feld("Text", i + 1)).SetAsString(e.titel);
        p.FieldByName(Feld("Beschreibung", i + 1)).SetAsString(e.beschreibung);
        p2.FieldByName(Feld("Quelle", i + 1)).SetAsString(e.quelle);
    }
    doc.SetModified(true);
}

QImage OrientiereBild(const QImage& image, int orientation)
{
    auto rotate = [](const QImage& im, int degrees) { return im.transformed(QTransform().rotate(degrees)); };
    auto flipX = [](const QImage& im) { return im.mirrored(true, false); };
    // Positive degrees turn clockwise, and the turn comes before the mirroring. For 5, pixel (x,
    // y) of an image of height h goes to (h−1−y, x) and then to (y, x), the transposed image.
    switch (orientation) {
    case 2: return flipX(image);
    case 3: return rotate(image, 180);
    case 4: return flipX(rotate(image, 180));
    case 5: return flipX(rotate(image, 90));
    case 6: return rotate(image, 90);
    case 7: return flipX(rotate(image, 270));
    case 8: return rotate(image, 270);
    default: return image;
    }
}

namespace {
// The EXIF orientation value behind the reader's transformation.
int Orientation(QImageIOHandler::Transformations t)
{
    switch (int(t)) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return 1;
    }
}
} // namespace

QImage LoadPictureOriented(const QString& fileName)
{
    QImageReader reader(fileName);
    // The turn is applied below; with the reader's automatic transformation on as well, the
    // picture would be turned twice.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull())
        return image;
    return OrientiereBild(image, Orientation(reader.transformation()));
}

QImage WeissesBild()
{
    const QString folder = IncludeTrailingSlash(ResolveFileNoCase(AppPaths().ResPath, S("Default")));
    return QImage(ResolveFileNoCase(folder, S("white.jpg")));
}
