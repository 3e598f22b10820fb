// The image element of the roadmap file: scaling to 1000 pixels, the picture's own size, the
// children in order, pictures left out, and picture files that are no picture. The pictures are
// test data made here.

#include "roadmap/isfp/ISFPImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Makes pictures in memory or in a temporary directory, has them written as XML and decodes the
// Base64 stream again. Jpeg supplies the input, Elements flattens the XML into lines of path and
// text, and Value and StreamSize look up single results in these lines. Scaled pictures are
// compared by size, since coding them again changes the bytes; unscaled ones must come back byte
// for byte. Refused input is checked too: it must return false and leave the parent element
// without children.
QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

// The paths of the elements below the root with their texts ("visibleArea/width=2400").
QStringList Elements(const TXmlWriter& xml)
{
    QXmlStreamReader r(xml.ToBytes());
    QStringList path, out;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            path << r.name().toString();
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            // The path includes the root, so a size of 1 is the root itself, which gets no line.
            // Lines are added at end tags, which puts a parent after its children.
            if (path.size() > 1)
                out << path.mid(1).join(QLatin1Char('/')) + QLatin1Char('=') + text.trimmed();
            // Keeps a child's text out of its parent, which is then left with white space that
            // trimmed() removes.
            text.clear();
            path.removeLast();
        }
    }
    return out;
}

QString Value(const QStringList& elements, const QString& name)
{
    // The added equals sign keeps "visibleArea" from matching "visibleArea/width". The text
    // returned at the end tells a missing element from an empty one.
    for (const QString& e : elements)
        if (e.startsWith(name + QLatin1Char('=')))
            return e.mid(name.size() + 1);
    return QStringLiteral("<none>");
}

QSize StreamSize(const QStringList& elements, const QString& prefix = QString())
{
    // A missing or unreadable stream decodes to a null image of size 0 × 0, so it shows up as a
    // wrong size.
    return QImage::fromData(QByteArray::fromBase64(Value(elements, prefix + QStringLiteral("stream")).toLatin1())).size();
}

}  // namespace

TEST(ISFPImage, WidePicturesAreScaledToThousandPixelsButKeepTheirSizeInTheVisibleArea)
{
    // The height follows the width and is rounded: 2000 × 1000 / 3000 = 666.7 gives 667, and 1 ×
    // 1000 / 1001 gives 1. A width of exactly 1000 is left alone.
    const std::tuple<int, int, bool, QSize> cases[] = {
        {2400, 1800, true, QSize(1000, 750)},  {3000, 2000, true, QSize(1000, 667)},
        {1000, 600, true, QSize(1000, 600)},   {2400, 1800, false, QSize(2400, 1800)},
        {1001, 1, true, QSize(1000, 1)}};
    for (const auto& [w, h, scale, encoded] : cases) {
        TXmlWriter xml;
        const QByteArray jpeg = Jpeg(w, h);
        ASSERT_TRUE(WriteISFPImage(xml.CreateRoot(QStringLiteral("bild")), jpeg, {}, scale));
        const QStringList e = Elements(xml);
        EXPECT_EQ(StreamSize(e), encoded) << w;
        EXPECT_EQ(Value(e, QStringLiteral("visibleArea/width")), QString::number(w));
        EXPECT_EQ(Value(e, QStringLiteral("visibleArea/height")), QString::number(h));
        // Without scaling the JPEG must be passed on as it is, because coding it again would cost
        // quality.
        if (encoded.width() == w) {
            EXPECT_EQ(QByteArray::fromBase64(Value(e, QStringLiteral("stream")).toLatin1()), jpeg) << w;
        }
        // The Base64 text has to be one unbroken line.
        EXPECT_FALSE(Value(e, QStringLiteral("stream")).contains(QLatin1Char('\n')));
    }
}

TEST(ISFPImage, ChildrenInOrderWithTheTextsAskedFor)
{
    TXmlWriter xml;
    // Filled by position, so a new field in the middle of TISFPImageText would shift these values.
    TISFPImageText t{QStringLiteral("Ansicht Süd"), QStringLiteral("Straßenseite\tmit Garage"), QStringLiteral("eigenes Foto"),
                     true, true, true, 160};
    ASSERT_TRUE(WriteISFPImage(xml.CreateRoot(QStringLiteral("item")), Jpeg(80, 40), t, true));
    QStringList names;
    for (const QString& e : Elements(xml))
        names << e.section(QLatin1Char('='), 0, 0);
    // In the XML visibleArea opens before topLeft; it stands behind its children here because
    // Elements lists end tags.
    EXPECT_EQ(names, (QStringList{"titel", "beschreibung", "bildquelle", "stream", "visibleArea/topLeft/X",
                                  "visibleArea/topLeft/Y", "visibleArea/topLeft", "visibleArea/width",
                                  "visibleArea/height", "visibleArea", "format"}));
    const QStringList e = Elements(xml);
    EXPECT_EQ(Value(e, QStringLiteral("titel")), QStringLiteral("Ansicht Süd"));
    // The tab is removed without a space in its place, so the two words run together.
    EXPECT_EQ(Value(e, QStringLiteral("beschreibung")), QStringLiteral("Straßenseitemit Garage"));
    EXPECT_EQ(Value(e, QStringLiteral("visibleArea/topLeft/X")), QStringLiteral("0"));
    EXPECT_EQ(Value(e, QStringLiteral("format")), QStringLiteral("IF_JPG"));

    // Without the texts only the picture; data that are no picture write nothing.
    TXmlWriter bare;
    ASSERT_TRUE(WriteISFPImage(bare.CreateRoot(QStringLiteral("logo")), Jpeg(80, 40), {}, false));
    EXPECT_EQ(Elements(bare).first().section(QLatin1Char('='), 0, 0), QStringLiteral("stream"));
    TXmlWriter none;
    EXPECT_FALSE(WriteISFPImage(none.CreateRoot(QStringLiteral("logo")), QByteArray("kein Bild"), {}, false));
    // The data must be recognised as a picture before the first child is created.
    EXPECT_EQ(none.Root().ChildElementCount(), 0);
}

TEST(ISFPImage, PictureItemsNeedMoreThanSixtyPixelsAndATitle)
{
    // The limit is exclusive: 60 is refused and 61 accepted. A title of spaces counts as none,
    // however wide the picture.
    const std::tuple<int, const char*, bool> cases[] = {
        {60, "Titel", false}, {61, "Titel", true}, {2400, "   ", false}, {0, "Titel", false}};
    for (const auto& [width, title, written] : cases) {
        TXmlWriter xml;
        TXmlElement parent = xml.CreateRoot(QStringLiteral("fotoHeute"));
        // Width 0 stands for a project without this picture: the data are empty.
        const QByteArray jpeg = width > 0 ? Jpeg(width, 50) : QByteArray();
        EXPECT_EQ(WriteISFPPictureItem(parent, jpeg, QString::fromUtf8(title), QStringLiteral("B"), QStringLiteral("Q")),
                  written)
            << width << title;
        // A refused picture must not leave an empty item in the parent.
        EXPECT_EQ(parent.ChildElementCount(), written ? 1 : 0);
        if (written) {
            const QStringList e = Elements(xml);
            EXPECT_EQ(Value(e, QStringLiteral("item/titel")), QStringLiteral("Titel"));
            EXPECT_EQ(Value(e, QStringLiteral("item/bildquelle")), QStringLiteral("Q"));
        }
    }
}

TEST(ISFPImage, PictureFilesThatAreNoPngOrJpegAreNamedInTheMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("unterschrift.png"));
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(png, "PNG"));
    TXmlWriter xml;
    QString error;
    TISFPImageText t;
    t.WithTitle = true;  // never for a file
    ASSERT_TRUE(WriteISFPImageFromFile(xml.CreateRoot(QStringLiteral("unterschrift")), png, t, false, &error));
    const QStringList e = Elements(xml);
    EXPECT_EQ(Value(e, QStringLiteral("titel")), QStringLiteral("<none>"));
    EXPECT_EQ(StreamSize(e), QSize(120, 40));
    // FF D8 opens every JPEG, so the PNG has been coded anew before it was embedded.
    EXPECT_TRUE(QByteArray::fromBase64(Value(e, QStringLiteral("stream")).toLatin1()).startsWith("\xFF\xD8"));

    // Has the name of a PNG but not the content. It and the missing file below must end alike:
    // false, a message with the path, no children.
    const QString fake = dir.filePath(QStringLiteral("logo.PNG"));
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();
    for (const QString& file : {fake, dir.filePath(QStringLiteral("fehlt.jpg"))}) {
        TXmlWriter other;
        // The variable is shared by both rounds; cleared, it cannot pass the second check with the
        // first message.
        error.clear();
        EXPECT_FALSE(WriteISFPImageFromFile(other.CreateRoot(QStringLiteral("logo")), file, {}, false, &error));
        EXPECT_TRUE(error.contains(file)) << error.toStdString();
        EXPECT_EQ(other.Root().ChildElementCount(), 0);
    }
}
