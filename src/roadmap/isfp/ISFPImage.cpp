#include "roadmap/isfp/ISFPImage.h"

#include "certificate/XmlText.h"
#include "platform/os/Helpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QString Limited(int bytes, const QString& text) { return QString::fromUtf8(LimitUtf8Text(bytes, text, false, false)); }

void Add(TXmlElement parent, const char* name, const QString& value)
{
    parent.AddElement(QString::fromLatin1(name)).SetText(value);
}

}  // namespace

bool WriteISFPImage(TXmlElement element, const QByteArray& jpeg, const TISFPImageText& text, bool scale)
{
    QImage picture;
    if (jpeg.isEmpty() || !picture.loadFromData(jpeg))
        return false;
    QByteArray data = jpeg;
    if (scale && picture.width() > ISFPImageMaxWidth) {
        const double height = picture.height() / (picture.width() / double(ISFPImageMaxWidth));
        const int h = std::max(1, int(std::nearbyint(height)));  // a half to the even neighbour
        QByteArray scaled;
        if (ResizeJPG(jpeg, scaled, QSize(ISFPImageMaxWidth, h), ISFPScaledQuality))
            data = scaled;
    }
    if (text.WithTitle)
        Add(element, "titel", Limited(80, text.Title));
    if (text.WithDescription)
        Add(element, "beschreibung", Limited(text.DescriptionLimit, text.Description));
    if (text.WithSource)
        Add(element, "bildquelle", Limited(80, text.Source));
    Add(element, "stream", QString::fromLatin1(data.toBase64()));
    TXmlElement area = element.AddElement(QStringLiteral("visibleArea"));
    TXmlElement topLeft = area.AddElement(QStringLiteral("topLeft"));
    Add(topLeft, "X", QStringLiteral("0"));
    Add(topLeft, "Y", QStringLiteral("0"));
    Add(area, "width", QString::number(picture.width()));
    Add(area, "height", QString::number(picture.height()));
    Add(element, "format", QStringLiteral("IF_JPG"));
    return true;
}

bool WriteISFPImageFromFile(TXmlElement element, const QString& fileName, const TISFPImageText& text, bool scale,
                            QString* error)
{
    QFile file(fileName);
    QImage image;
    QByteArray format;
    if (file.open(QIODevice::ReadOnly)) {
        QImageReader reader(&file);
        format = reader.format().toLower();
        if (format == "png" || format == "jpeg" || format == "jpg")
            image = reader.read();
    }
    QByteArray jpeg;
    if (!image.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(ISFPFileQuality);
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
            jpeg.clear();
    }
    TISFPImageText t = text;
    t.WithTitle = false;
    t.DescriptionLimit = 160;
    if (jpeg.isEmpty() || !WriteISFPImage(element, jpeg, t, scale)) {
        if (error)
            *error = QStringLiteral("Die Bilddatei \"%1\" fehlt oder ist kein lesbares PNG- oder JPEG-Bild.")
                         .arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

bool WriteISFPPictureItem(TXmlElement parent, const QByteArray& jpeg, const QString& title,
                          const QString& description, const QString& source)
{
    if (jpeg.isEmpty() || title.trimmed().isEmpty())
        return false;
    const QImage picture = QImage::fromData(jpeg);
    if (picture.isNull() || picture.width() <= 60)
        return false;
    TISFPImageText t{title, description, source, true, true, true, 160};
    return WriteISFPImage(parent.AddElement(QStringLiteral("item")), jpeg, t, true);
}

TISFPBild PrepareISFPImage(const QImage& image, bool scale, int quality)
{
    TISFPBild bild;
    if (image.isNull())
        return bild;
    bild.Size = image.size();
    QImage out = image;
    int q = quality;
    if (scale && image.width() > ISFPImageMaxWidth) {
        const double height = image.height() / (image.width() / double(ISFPImageMaxWidth));
        const int h = std::max(1, int(std::nearbyint(height)));  // a half to the even neighbour
        out = image.scaled(ISFPImageMaxWidth, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        q = ISFPScaledQuality;
    }
    if (out.hasAlphaChannel()) {
        QImage white(out.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QPainter p(&white);
        p.drawImage(0, 0, out);
        p.end();
        out = white;
    }
    QBuffer buffer(&bild.Jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(q);
    if (!writer.write(out.convertToFormat(QImage::Format_RGB32)))
        bild.Jpeg.clear();
    return bild;
}

bool WriteISFPPreparedImage(TXmlElement element, const TISFPBild& bild, const TISFPImageText& text)
{
    if (bild.IsNull())
        return false;
    if (text.WithTitle)
        Add(element, "titel", Limited(80, text.Title));
    if (text.WithDescription)
        Add(element, "beschreibung", Limited(text.DescriptionLimit, text.Description));
    if (text.WithSource)
        Add(element, "bildquelle", Limited(80, text.Source));
    Add(element, "stream", QString::fromLatin1(bild.Jpeg.toBase64()));
    TXmlElement area = element.AddElement(QStringLiteral("visibleArea"));
    TXmlElement topLeft = area.AddElement(QStringLiteral("topLeft"));
    Add(topLeft, "X", QStringLiteral("0"));
    Add(topLeft, "Y", QStringLiteral("0"));
    Add(area, "width", QString::number(bild.Size.width()));
    Add(area, "height", QString::number(bild.Size.height()));
    Add(element, "format", QStringLiteral("IF_JPG"));
    return true;
}

bool WriteISFPPreparedPictureItem(TXmlElement parent, const TISFPBild& bild, const QString& title,
                                  const QString& description, const QString& source)
{
    if (bild.IsNull() || title.trimmed().isEmpty() || bild.Size.width() <= 60)
        return false;
    TISFPImageText t{title, description, source, true, true, true, 160};
    return WriteISFPPreparedImage(parent.AddElement(QStringLiteral("item")), bild, t);
}
