#pragma once
// The window build-up assistant without its window: the dimensions of a framed window in cm,
// their clamps, the lengths of outer frame, sash frames, glass edge and joint derived from them
// with their calculation sheets, the sketch's lines, and the writing of a build-up.

#include "envelope/FensterAssistent.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

class TMemTable;
class TProjektDokument;

struct TFa2Masse {
    double W = 100;    // opening including the joint
    double H = 200;
    double bf = 2;     // joint all round
    double bbr = 6;    // outer frame
    double bfr = 4;    // sash frame
    double bPf = 6;    // fixed mullion
    double bRi = 6;    // transom
    double hOL = 0;    // clear height of the transom light
    int nP = 0;        // vertical mullions
    int nR = 0;        // horizontal transoms
    bool oberlicht = false;
    bool festePfosten = true;
};

// The material values of page 3; their name is not used.
using TFa2Werte = TFaVerglasung;

// 1 when the transom light is checked and has a height, else 0.
int Fa2nOL(const TFa2Masse& m);
// The input check: every value into its range, the opening at least as large as its frames,
// sashes and mullions need, with every glass field at least 1 cm. True when a value changed.
bool Fa2Klemmen(TFa2Masse& m);

// Lengths in m, the area in m², each with its calculation sheet.
struct TFa2Geometrie {
    double flaeche = 0, brLaenge = 0, frLaenge = 0, lg = 0, lAF = 0;
    QString fMemo, brMemo, frMemo, lgMemo, afMemo;
};
TFa2Geometrie Fa2Geometrie(const TFa2Masse& m);

// The sketch in a square of 300 × 300 logical pixels: the rectangles and the single lines.
struct TFa2Skizze {
    QList<QRectF> rechtecke;
    QList<QLineF> linien;
};
TFa2Skizze Fa2Skizzieren(const TFa2Masse& m);

// The dialog's start in mode 1: name, values and dimensions of the build-up at the cursor.
void Fa2Lesen(const TMemTable& aufbau, QString& name, TFa2Masse& m, TFa2Werte& w);

// Writes the build-up: mode 0 appends one (posted), mode 1 overwrites the one at the cursor and
// leaves it in edit state. Undo is off meanwhile and one entry is stored afterwards. Returns the
// build-up's identity.
int Fa2Schreiben(TProjektDokument& doc, TMemTable& aufbau, int mode, const QString& name, const TFa2Masse& m,
                 const TFa2Werte& w);
