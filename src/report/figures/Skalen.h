#pragma once
// The efficiency-scale pictures of the report: the building's primary energy, final energy, or
// both on one scale, drawn on the background pictures of the resource folder (BMP/) and inserted
// 17 cm wide. The layout is a list of pictures, texts and lines in pixels of the background, so
// that the geometry can be checked apart from the drawing.

#include "model/PrjTypes.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <vector>

class TfrmAusgabe;

namespace skalen {

enum TAusrichtung { links, rechts, mitte };

struct TText {
    QString Text;
    int X = 0, Y = 0;  // the baseline's left end, right end or middle at X
    int Hoehe = 0;     // pixel height of the font
    TAusrichtung Ausrichtung = links;
    bool Fett = false;
};
struct TMarke {
    QString Datei;  // under BMP/
    int X = 0, Y = 0;
    int Breite = 0, Hoehe = 0;  // drawn size; 0: the picture's own
};
struct TLinie {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct TBild {
    QString Hintergrund;  // under BMP/
    std::vector<TMarke> Marken;
    std::vector<TText> Texte;
    std::vector<TLinie> Linien;
    int Stift = 1;  // pen width of the lines
};

// The values the three pictures read, all in kWh/(m²a).
struct TWerte {
    TPrjMode PrjMode = prjWG;
    double qp = 0, qe = 0;
    double zulQANeubau = 0, zulQAAltbau = 0;
};

// The class limits of the certificate of residential buildings: the boundaries (the last one
// only places the label of H) and the names.
extern const int KlassenGrenzen[10];
extern const char* const KlassenNamen[9];
// The class of q_e: index into KlassenNamen; 250 and more is H.
int Klasse(double qe);

// The pointer position of q_e on the residential final-energy scale (0 … 2 940).
int ZeigerQeWG(double qe);
// The step of the adaptive non-residential scale for a reference value.
int SchrittNWG(double bezug);

TBild ScaleQp(const TWerte& w);
TBild ScaleQe(const TWerte& w);
TBild ScaleQeQp(const TWerte& w);

// The picture drawn: the background from bmpOrdner (the folder holding the BMP files), the
// markers and the texts in the font (Arial draws as its metric match Liberation Sans). A missing
// background gives an empty image.
QImage Zeichne(const TBild& bild, const QString& bmpOrdner, const QString& schrift);

}  // namespace skalen

// The forms of the scale pictures (both reports).
void WriteScaleQp(TfrmAusgabe& a, int variante, qint64 uniqueID);
void WriteScaleQe(TfrmAusgabe& a, int variante, qint64 uniqueID);
void WriteScaleQeQp(TfrmAusgabe& a, int variante, qint64 uniqueID);
