#pragma once
// The frame every block of the system chains shares: the report form, the printed variant's
// kernel building, how a component's own systems row asks for monthly values, and value lines
// kept as data (format, quantity, condition) so that similar lines stay a table.

#include "calc/BerichtKernel.h"
#include "report/Ausgabe.h"
#include "report/WertTabellen.h"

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
    // prefix ("tab_" unless told) + identity + "_" + active variant.
    QString TabellenName(const TBKObjekt& o, const QString& prefix = QStringLiteral("tab_")) const;
};

// A quantity of a block: a value, or none for an undefined quotient (printed "-").
using TBlockWert = std::optional<double>;
// Quotient and TAddWert of these values are the report's own (report/Ausgabe.h).

// One value line of a block: the stored format with one value; the line is written when the
// condition is unset or holds. Getters and conditions get the component and the second object.
struct TBlockZeile {
    QString Format;
    std::function<TBlockWert(const TBKObjekt&, const TBKObjekt&)> Wert;
    std::function<bool(const TBKObjekt&, const TBKObjekt&)> Bedingung = {};
};
using TBlockZeilen = std::vector<TBlockZeile>;

// The lines whose condition holds, in order. A failing kernel read raises and stops the block
// with the lines so far in the document.
void WriteZeilen(TfrmAusgabe& a, const TBlockZeilen& zeilen, const TBKObjekt& objekt, const TBKObjekt& zweites = {});

// A component or zone name as a plain run: a "|" or "#" in it is not markup.
void TAddName(TfrmAusgabe& a, const std::string& name);

// One column of a table a block builds itself.
struct TBlockSpalte {
    QString Label, Einheit;
    double Breite = 2.0;  // cm
    int Ausrichtung = 1;  // 0 left, 1 centred, 2 right, 3 justified
    int Dezimalen = 0;
    bool Summe = false;
    TfMonthlyValues Werte{};
};
// A block's own table of the twelve months: the title (second title empty), the columns, none
// greyed, the counter suffix on; afterwards one right tab stop at 16 cm. The caller reads every
// value before, so a failing read leaves no half table.
void WriteBlockTabelle(TfrmAusgabe& a, const QString& name, const QString& titel, const std::vector<TBlockSpalte>& spalten);

// The twelve months of a kernel quantity, times a factor.
TfMonthlyValues Monate(const TBKMonatswert& w, float faktor = 1);

// The carrier values of a generator's carrier for the printed variant: its number (0 for an id
// the carrier table does not hold), its name and its primary-energy factor.
struct TBlockTraeger {
    int Nummer = 0;
    QString Name;
    double fp = 0;
};
TBlockTraeger Traegerwerte(TfrmAusgabe& a, const std::string& carrierId);

// The German month names, January first.
const QStringList& Monatsnamen();
