/*
 * Turns the numeric kinds and roles of systems rows into short codes and German role names, and
 * keeps the description lines of one variant in five lists, one for each kind. OfTyp maps a kind
 * to its list, Clear goes through that mapping, and AnchorLine builds its line from the codes.
 */
#include "calc/systems/Beschreibung.h"

#include <cstdlib>

QString TypCode(int typ)
{
    // The empty first entry lets the kinds 1 to 5 index the table directly.
    static const char* const codes[] = {"", "TW", "RLT", "H", "K", "Reg"};
    return typ >= 1 && typ <= 5 ? QString::fromLatin1(codes[typ]) : QString();
}

QString FunktionCode(int funktion)
{
    static const char* const codes[] = {"0", "k", "g", "U", "V", "S", "E"};
    // Role 0 has the code "0"; an empty string only means out of range.
    return funktion >= 0 && funktion <= 6 ? QString::fromLatin1(codes[funktion]) : QString();
}

QString FunktionName(int funktion)
{
    static const char* const names[] = {"Keine Funktion", "Kreis",     "Erzeugungseinheit", "Übergabe",
                                        "Verteilung",     "Speicherung", "Erzeugung"};
    return funktion >= 0 && funktion <= 6 ? QString::fromUtf8(names[funktion]) : QString();
}

QStringList* TBerechnungsListen::OfTyp(int typ)
{
    switch (typ) {
    case 1: return &TWBerechnung;
    case 2: return &LBerechnung;
    case 3: return &HBerechnung;
    case 4: return &KBerechnung;
    case 5: return &RBerechnung;
    default: return nullptr;
    }
}

void TBerechnungsListen::Clear()
{
    for (int typ = 1; typ <= 5; ++typ)
        OfTyp(typ)->clear();
}

bool TBerechnungsListen::IsEmpty() const
{
    return TWBerechnung.isEmpty() && LBerechnung.isEmpty() && HBerechnung.isEmpty() && KBerechnung.isEmpty() &&
           RBerechnung.isEmpty();
}

QString AnchorLine(int typ, int funktion, int subTyp, const QString& id)
{
    static const char letters[] = {' ', 'T', 'L', 'H', 'K', 'R'};
    if (typ < 1 || typ > 5)
        return {};
    // Negative kinds keep their sign before the three digits, as a C precision format does.
    const QString digits = QString::number(std::abs(subTyp)).rightJustified(3, QLatin1Char('0'));
    // Kind 3, role 6, subTyp 3 and id 57 give "@:H;E;003;57", where ten characters precede the
    // identity.
    return QStringLiteral("@:") + QLatin1Char(letters[typ]) + QLatin1Char(';') + FunktionCode(funktion) +
           QLatin1Char(';') + (subTyp < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char(';') + id;
}
