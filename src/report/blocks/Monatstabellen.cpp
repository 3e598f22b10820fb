/*
 * Builds the monthly energy tables for hot water, heating and cooling. The three public functions
 * differ only in their labels, column order and result part; Tabelle collects the values of the
 * twelve months, prepares the layout lists and passes everything to WriteMonatsTabelle.
 */
#include "report/blocks/Monatstabellen.h"

#include "report/WertTabellen.h"

namespace {

enum TGroesse { gB, gCe, gD, gS, gOutg, gG, gReg, gF };

float Groesse(const TBKEnergie& e, TGroesse g, bool sumOutg)
{
    switch (g) {
    case gB: return e.B;
    case gCe: return e.Ce;
    case gD: return e.D;
    case gS: return e.S;
    // With sumOutg the column is computed from the month's other fields: 100 + 5 + 10 + 3 gives
    // 118, whatever the kernel stored in Outg.
    case gOutg: return sumOutg ? SummeBCeDS(e) : e.Outg;
    case gG: return e.G;
    case gReg: return e.Reg;
    case gF: return e.F;
    }
    // Reached only with a value outside the enumeration; each named quantity returns above.
    return 0;
}

struct TSpalte {
    const char* label;
    TGroesse g;
};

void Tabelle(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName, int teil, bool sumOutg,
             const std::vector<TSpalte>& spalten)
{
    // Every read first: a failing one raises before anything is written.
    QList<TfMonthlyValues> werte;
    for (const TSpalte& s : spalten) {
        TfMonthlyValues v{};
        for (int m = 0; m < 12; ++m) v[std::size_t(m)] = Groesse(monate[std::size_t(m)].Teil(teil), s.g, sumOutg);
        werte << v;
    }
    QStringList labels, units;
    QList<double> widths;
    QList<int> aligns, decimals;
    QList<bool> sums, grays;
    // These lists run parallel to werte: one entry per column, in the same order, so each property
    // has to be appended exactly once per pass.
    for (const TSpalte& s : spalten) {
        labels << QString::fromUtf8(s.label);
        units << QStringLiteral("kWh");
        widths << 1.75;
        aligns << 1;
        decimals << 1;
        sums << true;
        grays << false;
    }
    WriteMonatsTabelle(a.OutputMode, &a, tabName, QString(), QString(), labels, units, widths, aligns, werte, decimals, sums,
                       grays, true);
    a.SetTabStops({16.0}, {tkRight});
}

}  // namespace

void MonthlyResultTable(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName, bool sumOutg)
{
    Tabelle(a, monate, tabName, 0, sumOutg,
            {{"Q|Dw|D,|Db", gB}, {"Q|Dw|D,|Dc|De", gCe}, {"Q|Dw|D,|Dd", gD}, {"Q|Dw|D,|Ds", gS},
             {"Q|Dw|D,|Do|Du|Dt|Dg", gOutg}, {"Q|Dw|D,|Dg", gG}, {"Q|Dw|D,|Dr|De|Dg", gReg}, {"Q|Dw|D,|Df", gF}});
}

void MonthlyResultTableHeating(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName, bool sumOutg)
{
    Tabelle(a, monate, tabName, 0, sumOutg,
            {{"Q|Dh|D,|Db", gB}, {"Q|Dh|D,|Dc|De", gCe}, {"Q|Dh|D,|Dd", gD}, {"Q|Dh|D,|Ds", gS},
             {"Q|Dh|D,|Do|Du|Dt|Dg", gOutg}, {"Q|Dh|D,|Dg", gG}, {"Q|Dh|D,|Dr|De|Dg", gReg}, {"Q|Dh|D,|Df", gF}});
}

// Passes false for sumOutg, so the outg column holds the kernel's own value, and has no column for
// G.
void MonthlyResultTableCooling(TfrmAusgabe& a, const TBKMonatssaetze& monate, const QString& tabName)
{
    // A cold result set has the circuit (1), air handling (2) and room cooling (3) as parts.
    Tabelle(a, monate, tabName, 2, false,
            {{"Q|Dc|D,|Db", gB}, {"Q|Dc|D,|Dc|De", gCe}, {"Q|Dc|D,|Dd", gD}, {"Q|Dc|D,|Do|Du|Dt|Dg", gOutg},
             {"Q|Dc|D,|Df", gF}, {"Q|Dc|D,|Ds", gS}, {"Q|Dc|D,|Dr|De|Dg", gReg}});
}
