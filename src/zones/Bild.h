#pragma once
// The fourteen pictures of the building with their titles, descriptions and sources: picture 1
// is the certificate's and the roadmap cover's, 2 to 14 are the roadmap's.

#include "model/ProjektDokument.h"

#include <QImage>
#include <QString>
#include <array>

struct TBildEintrag {
    QImage bild;
    QString titel;
    QString beschreibung;
    QString quelle;
};
using TBilder = std::array<TBildEintrag, PrjImageCount>;

// The title edits' limits: the stored field is longer for pictures 1 to 6, the edit is 80.
constexpr int BildTitelLaenge = 80;
constexpr int BildBeschreibungLaenge = 180;
constexpr int BildQuelleLaenge = 70;  // the stored field's length

// The pictures and texts of the project, the texts trimmed as the dialog shows them.
TBilder LeseBilder(const TProjektDokument& doc);
// Writes the dialog's state back: a picture only when it is not empty, the texts as they stand.
// The project is marked modified.
void SchreibeBilder(TProjektDokument& doc, const TBilder& bilder);

// The image of a file turned upright by its EXIF orientation; a null image when it cannot be read.
QImage LoadPictureOriented(const QString& fileName);
// The turn an EXIF orientation value (1 to 8) asks for; other values leave the image.
QImage OrientiereBild(const QImage& image, int orientation);
// The white picture of the resource folder that "Löschen" puts in a slot.
QImage WeissesBild();
