#pragma once
// The systems description of the variants: per variant five lists of lines (hot water,
// ventilation, heating, cooling, renewable electricity) that the reports print. A block is a
// "#F" heading, value lines and an empty line; "|D" makes the next character a subscript and
// "|S" takes it from the Symbol font. A line beginning with "@" anchors a systems row: the
// reports print that row's standard values in its place, reading its identity from the
// eleventh character on.

#include "model/PrjTypes.h"

#include <QString>
#include <QStringList>
#include <array>

// The short codes of the kinds (1..5) and roles (0..6) of systems rows; empty outside the range.
QString TypCode(int typ);
QString FunktionCode(int funktion);
QString FunktionName(int funktion);

struct TBerechnungsListen {
    QStringList TWBerechnung, LBerechnung, HBerechnung, KBerechnung, RBerechnung;
    // The list of a kind 1..5; nullptr for any other.
    QStringList* OfTyp(int typ);
    void Clear();
    bool IsEmpty() const;
    bool operator==(const TBerechnungsListen&) const = default;
};

// "@:H;E;003;57": list letter, role code, the kind number with three digits, the identity.
QString AnchorLine(int typ, int funktion, int subTyp, const QString& id);

struct TSystemBeschreibung {
    std::array<TBerechnungsListen, VariantCount> Varianten;
    TBerechnungsListen& operator[](int aVar) { return Varianten.at(std::size_t(aVar)); }
};
