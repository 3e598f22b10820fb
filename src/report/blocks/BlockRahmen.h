#pragma once
// The frame every block of the system chains shares: the report form, the printed variant's
// kernel building, how a component's own systems row asks for monthly values, and value lines
// kept as data (format, quantity, condition) so that similar lines stay a table.

#include "calc/BerichtKernel.h"
#include "report/Ausgabe.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TBlockKontext {
    TfrmAusgabe& Ausgabe;
    TBKGebaeude Gebaeude;  // passed on by every caller; the blocks do not read it
    // Whether the systems row of the component with this kernel identity asks for monthly
    // values. The caller finds the row by identity (not by the table's current row); unset, or
    // a component without a row (the reference building), gives no monthly table.
    std::function<bool(const std::string& kernelId)> MonatswerteVon;
    // The number of the project window's active variant, part of every table name.
    int AktiveVariante = 0;

    bool Monatswerte(const TBKObjekt& o) const { return MonatswerteVon && o && MonatswerteVon(o.ID()); }
    // "tab_" + identity + "_" + active variant.
    QString TabellenName(const TBKObjekt& o) const;
};

// A quantity of a block: a value, or none for an undefined quotient (printed "-").
using TBlockWert = std::optional<double>;

// a / b, none when b is 0 or the result is not finite.
TBlockWert Quotient(double a, double b);

// One value line of a block: the stored format with one value; the line is written when the
// condition is unset or holds. Getters and conditions get the component and the second object.
struct TBlockZeile {
    QString Format;
    std::function<TBlockWert(const TBKObjekt&, const TBKObjekt&)> Wert;
    std::function<bool(const TBKObjekt&, const TBKObjekt&)> Bedingung = {};
};
using TBlockZeilen = std::vector<TBlockZeile>;

// One value line through TAddF; "%d" gets an integer, no value prints "-" in the value's place.
void TAddWert(TfrmAusgabe& a, const QString& format, TBlockWert wert);
// The lines whose condition holds, in order. A failing kernel read raises and stops the block
// with the lines so far in the document.
void WriteZeilen(TfrmAusgabe& a, const TBlockZeilen& zeilen, const TBKObjekt& objekt, const TBKObjekt& zweites = {});

// A component or zone name as a plain run: a "|" or "#" in it is not markup.
void TAddName(TfrmAusgabe& a, const std::string& name);
