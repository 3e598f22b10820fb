#pragma once
// The image element of the roadmap file, the one way the file carries a picture: optional title,
// description and source, the JPEG data in Base64, the picture's own size and the format code.
// Photographs and views are scaled down to 1000 pixels width; signatures and logos are not.

#include "platform/xml/XmlWriter.h"

#include <QByteArray>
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
