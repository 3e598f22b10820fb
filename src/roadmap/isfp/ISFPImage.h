#pragma once
// The image element of the roadmap file, the one way the file carries a picture: optional title,
// description and source, the JPEG data in Base64, the picture's own size and the format code.
// Photographs and views are scaled down to 1000 pixels width; signatures and logos are not.

#include "platform/xml/XmlWriter.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Width above which a scaled picture is encoded at this width.
constexpr int ISFPImageMaxWidth = 1000;
// JPEG quality of a scaled copy and of a picture loaded from a PNG or JPEG file.
constexpr int ISFPScaledQuality = 90;
constexpr int ISFPFileQuality = 70;

struct TISFPImageText {
    QString Title, Description, Source;
    bool WithTitle = false, WithDescription = false, WithSource = false;
    int DescriptionLimit = 160;
};

// Fills element with the children of the image element from the JPEG data; false (element
// unchanged) when the data are no readable picture.
bool WriteISFPImage(TXmlElement element, const QByteArray& jpeg, const TISFPImageText& text, bool scale);
// A PNG or JPEG file converted to JPEG (quality 70) and written as above, without a title. False
// with a German message naming the file when it is missing or no readable PNG or JPEG picture.
bool WriteISFPImageFromFile(TXmlElement element, const QString& fileName, const TISFPImageText& text, bool scale,
                            QString* error);
// One picture of a project slot as an "item" of parent: nothing for a picture of 60 pixels width
// or less, none at all, or one without a title. True when the item was written.
bool WriteISFPPictureItem(TXmlElement parent, const QByteArray& jpeg, const QString& title,
                          const QString& description, const QString& source);

// A picture made ready for the image element away from the document (so that several can be
// made at once): its JPEG data, scaled down to the width above when asked, and its own size.
struct TISFPBild {
    QByteArray Jpeg;
    QSize Size;
    bool IsNull() const { return Jpeg.isEmpty(); }
};
// quality is that of an unscaled picture; a scaled one takes ISFPScaledQuality.
TISFPBild PrepareISFPImage(const QImage& image, bool scale, int quality);
// The image element from a prepared picture; false for a null one.
bool WriteISFPPreparedImage(TXmlElement element, const TISFPBild& bild, const TISFPImageText& text);
// WriteISFPPictureItem for a prepared picture.
bool WriteISFPPreparedPictureItem(TXmlElement parent, const TISFPBild& bild, const QString& title,
                                  const QString& description, const QString& source);
