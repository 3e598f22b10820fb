#pragma once
// The modernisation recommendations of a certificate: the variants chosen as single
// recommendations A to E, the two calculated combinations and up to three free rows, turned into
// the rows the control file and the certificate pages list.

#include <QList>
#include <QString>
#include <QStringList>

class TProjektDokument;

struct TModZeile {
    QString Bauteil;       // component or system part as the user wrote it
    QString Beschreibung;  // the measure; may be empty or hold line breaks
    bool Kombi = false;    // part of a larger modernisation
    float Amortisation = 0;  // years; 0: no value
    float Kosten = 0;        // euro per kWh saved; 0: no value
    QString XMLString;     // ModBauteilName of Bauteil
};

// One of the thirty component categories of the control file unchanged (exact comparison),
// "Sonstiges" for every other text.
QString ModBauteilName(const QString& text);
// The thirty categories, in the control file's order.
QStringList ModBauteilNamen();

// The rows from the project row's choices, rebuilt from empty: single recommendations A to E,
// combinations 1 and 2, free rows 1 to 3, at most ten. Dirty chosen variants are calculated for
// their economics first. A name without variant drops its recommendation silently; a
// combination whose calculation fails is dropped with a warning; a switched-off variant warns
// and is used all the same.
QList<TModZeile> CalcModernisierung(TProjektDokument& doc);
