#include "zones/Bild.h"

#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// A JPEG of 64 × 32 pixels, the left half red and the right half blue, with an EXIF orientation
// tag when orientation is above 0.
QByteArray Jpeg(int orientation)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    if (orientation <= 0)
        return jpeg;
    // APP1 with a big-endian TIFF header and one IFD entry: tag 274, SHORT, count 1.
    QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);
    tiff += char(0);
    tiff += char(orientation);
    tiff += QByteArray("\x00\x00", 2);
    tiff += QByteArray("\x00\x00\x00\x00", 4);
    const QByteArray exif = QByteArray("Exif\x00\x00", 6) + tiff;
    const int length = int(exif.size()) + 2;
    QByteArray app1("\xff\xe1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xff);
    app1 += exif;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

bool Red(QRgb c) { return qRed(c) > 180 && qBlue(c) < 80; }
bool Blue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 80; }

} // namespace

TEST(Bild, TheExifOrientationTurnsThePictureUpright)
{
    QTemporaryDir dir;
    struct TFall {
        int orientation;
        QSize size;
        QPoint red, blue;  // a point of each colour in the result
    };
    const TFall faelle[] = {
        {0, {64, 32}, {8, 16}, {56, 16}},   // no tag: as stored
        {1, {64, 32}, {8, 16}, {56, 16}},
        {3, {64, 32}, {56, 16}, {8, 16}},   // upside down
        {6, {32, 64}, {16, 8}, {16, 56}},   // turned right: the left half comes on top
        {8, {32, 64}, {16, 56}, {16, 8}},   // turned left
        {2, {64, 32}, {56, 16}, {8, 16}},   // mirrored
    };
    for (const TFall& f : faelle) {
        const QString file = dir.filePath(QString::number(f.orientation) + Q(".jpg"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Jpeg(f.orientation));
        out.close();
        const QImage image = LoadPictureOriented(file);
        ASSERT_FALSE(image.isNull()) << f.orientation;
        EXPECT_EQ(image.size(), f.size) << f.orientation;
        EXPECT_TRUE(Red(image.pixel(f.red))) << f.orientation;
        EXPECT_TRUE(Blue(image.pixel(f.blue))) << f.orientation;
    }
    EXPECT_TRUE(LoadPictureOriented(dir.filePath(Q("fehlt.jpg"))).isNull());
}

TEST(Bild, TextsAreStoredAsTypedAndShownTrimmed)
{
    TProjektDokument doc(prjNWG, QDir::tempPath(), QString());
    doc.NewProject();
    TBilder bilder = LeseBilder(doc);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    bilder[0].bild = red;
    bilder[0].titel = Q("  Ansicht Süd");
    bilder[13].quelle = Q("eigene Aufnahme ");
    bilder[13].beschreibung = Q(" Hof");
    bilder[5].bild = QImage();  // an empty picture leaves the slot
    const QImage before = doc.PrjImage[5];
    SchreibeBilder(doc, bilder);
    doc.PTabellen->ProjektTabelle.Post();
    doc.PTabellen->ProjektTabelle2.Post();

    EXPECT_EQ(doc.PTabellen->ProjektTabelle.FieldByName(Q("Bild1Text")).AsString(), Q("  Ansicht Süd"));
    EXPECT_EQ(doc.PTabellen->ProjektTabelle2.FieldByName(Q("Bild14Quelle")).AsString(), Q("eigene Aufnahme "));
    EXPECT_EQ(doc.PrjImage[0].pixel(0, 0), red.pixel(0, 0));
    EXPECT_EQ(doc.PrjImage[5], before);
    EXPECT_TRUE(doc.Modified());

    const TBilder again = LeseBilder(doc);
    EXPECT_EQ(again[0].titel, Q("Ansicht Süd"));
    EXPECT_EQ(again[13].quelle, Q("eigene Aufnahme"));
    EXPECT_EQ(again[13].beschreibung, Q("Hof"));
}
