#pragma once
// The checks of the life-cycle input forms, free of widgets: the share sums of the
// non-residential usages and of the district-heat processes, the building's QNG class and the
// rule that a window build-up's life-cycle position must meet before it is posted.

#include <QString>
#include <array>
#include <functional>
#include <optional>

// "edtSumme" of "LCA-Daten Nichtwohngebäude": the sum of the five usage shares, rounded to a
// whole number.
QString LCANutzungSummeText(const std::array<double, 5>& anteile);
// The form closes only with a sum of 100 or with nothing entered.
bool LCANutzungSummeGueltig(const QString& summe);
extern const QString kLCANutzungSummeMeldung;

// "edtSumme" of "LCA-Daten Fernwärme": the sum of the four shares with one decimal, in the
// program's number format.
QString LCAFWSummeText(const std::array<double, 4>& anteile);
bool LCAFWSummeGueltig(const QString& summe);
extern const QString kLCAFWSummeMeldung;

struct TLCANutzungsAnteil {
    int BWZ = 0;
    double Anteil = 0;  // percent
};

// The class of the building: the usage with the largest share (the first of equal shares); a
// usage of class 7 ends the search. Klasse 7 means none.
struct TLCAKlasse {
    int Klasse = 7;
    double Anteil = 0;  // the largest share
};
using TLCAKlasseVon = std::function<std::optional<int>(int bwz)>;
TLCAKlasse LCAKlasse(const std::array<TLCANutzungsAnteil, 5>& nutzungen, const TLCAKlasseVon& klasseVon);
// "edtClass": "keine Klasse" or "Klasse K<class>-<share>".
QString LCAKlasseText(const TLCAKlasse& k);

// The first message a window build-up position fails with, empty when it may be posted: the
// type lies in 20..29, the process is in the catalogue, the quantity exceeds 1e-5.
QString LCAFPositionFehler(std::optional<int> typ, bool prozessBekannt, double faktor);
