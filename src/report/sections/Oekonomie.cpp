/*
 * Writes the economic basis, the climate table and the investment overview into the report.
 * Calculated figures come from the project's records, entered ones from tables read through
 * Projektfeld, and everything is printed straight into the document. The climate and investment
 * forms first insert a table fragment, go to its table under a name built from the block's id, and
 * fill cells by column and row number. Those numbers have to match the layout of the fragments.
 */
#include "report/sections/Oekonomie.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// A number outside 0..VariantCount-1 yields a shared empty record, so a caller gets a valid
// reference instead of an index past the array. Being static, the record outlives the call.
const TOekoDaten& Oeko(const TProjektDokument& doc, int variante)
{
    static const TOekoDaten empty;
    return variante >= 0 && variante < VariantCount ? doc.OekoDaten[std::size_t(variante)] : empty;
}

}  // namespace

// Variant 0 prints the project-wide rates and mean value factors and returns early. Another number
// is treated as a measure with its own lifetime, investment and annuity.
void WriteOekonomie(TfrmAusgabe& a, int variante, qint64)
{
    const TProjektDokument& p = a.Projekt;
    const TOekoDaten& o = Oeko(p, variante);
    a.TAdd(S("Für alle ökonomischen Berechnungen werden folgende Grundlagen verwendet:\r"));
    a.TAddX();
    a.SetTabStops({10.0}, {tkLeft});
    if (variante == 0) {
        auto prj = [&](const char* f) { return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S(f)).toDouble() : 0.0; };
        a.TAddF(S("Kapitalzinssatz:\t%.1n %%\r"), {D(prj("Kapitalzins"))});
        a.TAddF(S("Kalkulatorischer Zinssatz:\t%.1n %%\r"), {D(prj("KalkZins"))});
        a.TAddF(S("Eigenkapital:\t%.2n €\r"), {D(prj("Eigenkapital"))});
        a.TAddF(S("allg. Mittelwertfaktor Energie:\t%.2n\r"), {D(o.bEnergie)});
        a.TAddX();
        const TEnergietraegerFeld& etr = Energietraeger();
        for (int i = 1; i <= EnergietraegerAnzahl; ++i) {
            // Carriers count from 1, so slot 0 is not read. A carrier gets its own line when it is
            // used and its factor differs from the general one by more than 0.001: with 1.20 in
            // general, 1.25 is printed and 1.2005 is left out.
            if (!o.ETRUsed[std::size_t(i)] || std::fabs(o.bETR[std::size_t(i)] - o.bEnergie) <= 0.001f)
                continue;
            a.TFastAddF(9, 0, S("Mittelwertfaktor %s:\t%.2n\r"), {etr[std::size_t(i)].Bezeichung, D(o.bETR[std::size_t(i)])});
        }
        a.TAddF(S("Mittelwertfaktor Wartung:\t%.2n\r"), {D(o.bWartung)});
        a.TAddX();
        a.TAdd(S("Weitere Angaben sind bei den entsprechenden Maßnahmen zu finden.\r"));
        a.TAddX();
        return;
    }
    TMemTable& varianten = a.Tabelle(S("VariantenTabelle"));
    auto var = [&](const char* f) { return Projektfeld(varianten, S(f), S("Nr"), variante); };
    a.TAddF(S("Nutzungsdauer dieser Maßnahme:\t%d Jahre\r"), {FmtArg(int(o.Nutzung1))});
    // InvestNetto has the subsidy already taken off, so it is added back here: 40000 net with a
    // subsidy of 5000 prints 45000 in this line and 40000 in the one after the subsidies.
    a.TAddF(S("gesamte Investition (ohne Abzug Zuschüsse):\t%.0n €\r"), {D(double(o.InvestNetto) + o.Zuschuss)});
    a.TAddF(S("jährliche Wartungskosten:\t%.0n €\r"), {D(o.Wartung)});
    a.TAddX();
    if (o.Zuschuss > 0) {
        a.TAdd(S("Bei der Berechnung wurde ein öffentlicher Zuschuss berücksichtigt:\r"));
        if (var("Zuschuss einmalig").toDouble() > 0)
            a.TAddF(S("Einmaliger Zuschuss:\t%.0n €\r"), {D(var("Zuschuss einmalig").toDouble())});
        if (var("Zuschuss jaehrlich").toDouble() > 0)
            a.TAddF(S("Jährlicher Zuschuss:\t%.0n €/a für %d Jahre\r"),
                    {D(var("Zuschuss jaehrlich").toDouble()), FmtArg(var("ZuschussLaufzeit").toInt())});
        a.TAddX();
        a.TAddF(S("rechnerische Investition (mit Abzug von Zuschüssen):\t%.0n €\r"), {D(o.InvestNetto)});
    }
    a.TAddF(S("Annuität (jährliche Belastung):\t%.0n €\r"), {D(o.KostenJahr)});
    a.TAddX();
}

void WriteKlima(TfrmAusgabe& a, int, qint64 uniqueID)
{
    const TKlimadaten& k = a.Projekt.KDat;
    a.InsertFragment(S("klima"));
    a.MoveToTable(S("KLIMA"), S("KLIMA_%1").arg(uniqueID));
    a.MoveToCell(0, 0);
    if (k.RegNr.trimmed() != S("0") && !k.RegNr.trimmed().isEmpty())
        a.TFastAddF(8, 0, S("Region %s\r"), {k.RegNr});
    else
        a.TAddX();
    a.TAddB(S("Referenzort:\r"));
    a.TAdd2(k.Ort);
    // Months run across from column 2, cases run down from row 3. The temperatures sit in the
    // fixed row 36, so KlimaFallAnzahl may be 33 at most; a 34th case would land in that row.
    for (int fall = 0; fall < KlimaFallAnzahl; ++fall)
        for (int m = 0; m < KlimaMonate; ++m) {
            a.MoveToCell(m + 2, fall + 3);
            a.TAddF(S("%d"), {FmtArg(int(k.Daten[std::size_t(fall)][std::size_t(m)]))});
        }
    for (int m = 0; m < KlimaMonate; ++m) {
        a.MoveToCell(m + 2, 36);
        a.TAddF(S("%1.1n"), {D(k.Temp[std::size_t(m)])});
    }
    a.GotoTableEnd(true);
}

void WriteInvest(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    TProjektDokument& p = a.Projekt;
    a.TAdd2(S("Die nachfolgende Übersicht der Investitionen für die Variante \"") + VUeberschrift(p, variante) +
            S("\" stellt die gesamten Investitionskosten (sofern vorhanden) und die energetischen Mehrkosten ohne die "
              "Mittelwertfaktoren der Wirtschaftlichkeitsberechnung dar.\r\r"));
    a.InsertFragment(S("kst"));
    a.MoveToTable(S("KSTxy"), S("KST_%1_%2").arg(uniqueID).arg(variante));
    // Names the empty row to be written next. The lambdas below capture it by reference, so
    // raising it moves their output as well.
    int row = 3;
    double sum[4] = {0, 0, 0, 0};
    auto euro = [&](int col, double v, bool bold = false) {
        a.MoveToCell(col, row);
        a.SetCellAlignment(paralRight);
        if (bold)
            a.TFastAddF(9, afsBold, S("%.0n €"), {D(v)});
        else
            a.TAddF(S("%.0n €"), {D(v)});
    };
    // The full cost goes to column 1 and the extra cost to col (2 building, 3 systems), each added
    // to the sum of its column. Inserting a row after writing leaves an empty one at row, which
    // the sum line finally takes.
    auto add = [&](const QString& name, int col, double extra, double full) {
        a.MoveToCell(0, row);
        a.TAdd2(name);
        if (full > 0.0001) {
            euro(1, full);
            sum[1] += full;
        }
        if (extra > 0.0001) {
            euro(col, extra);
            sum[col] += extra;
        }
        a.InsertRow(++row);
    };
    TMemTable& varianten = a.Tabelle(S("VariantenTabelle"));
    auto var = [&](const char* f) { return Projektfeld(varianten, S(f), S("Nr"), variante).toDouble(); };
    const double bau = var("Investition"), technik = var("Investition Technik"), san = var("SanBWInvest");
    if (bau > 0.0001 || technik > 0.0001 || san > 0.0001) {
        a.MoveToCell(0, row);
        a.TAdd(S("pauschale Kosten Gebäude"));
        // The index is the table column: san counts as full cost, bau and technik as extra cost.
        // Slot 0 belongs to the name column and carries no amount.
        const double werte[4] = {0, san, bau, technik};
        for (int c = 1; c <= 3; ++c) {
            if (std::fabs(werte[c]) > 0.001)
                euro(c, werte[c]);
            sum[c] += werte[c];
        }
        a.InsertRow(++row);
    }
    if (variante >= 0 && variante < VariantCount)
        for (const TBTDaten& b : p.PPersistentData[std::size_t(variante)].BTRechnung) {
            if (b.ID == 0 || (b.Investition <= 0.0001f && b.InvestitionG <= 0.0001f))
                continue;
            // Component costs are stored per unit of area: 25 at 120 m² gives 3000 €.
            add(b.Name, 2, double(b.Investition) * b.Flaeche, double(b.InvestitionG) * b.Flaeche);
        }
    auto tabelle = [&](const char* name, int col) {
        TMemTable& t = a.Tabelle(S(name));
        if (!t.Active())
            return;
        for (const TRowRef& r : t.Rows(rsVisible)) {
            auto f = [&r](const char* n) {
                const int i = r.FieldIndex(S(n));
                return i < 0 ? 0.0 : r.AsFloat(i);
            };
            const double extra = f("Investition"), full = f("InvestitionG");
            if (extra > 0.0001 || full > 0.0001) {
                const int i = r.FieldIndex(S("Bezeichnung"));
                add(i < 0 ? QString() : r.AsString(i), col, extra, full);
            }
        }
    };
    tabelle("WbrueckenTabelle", 2);
    tabelle("EnergieTabelle", 3);
    if (p.PrjMode == prjNWG)
        tabelle("BeleuchtungTabelle", 3);
    a.MoveToCell(0, row);
    a.SetCellAlignment(paralRight);
    a.TFastAddF(9, afsBold, S("Summe"), {});
    for (int c = 1; c <= 3; ++c)
        euro(c, sum[c], true);
    const struct {
        const char* Text;
        double Wert;
    } gesamt[] = {{"Gesamte energetische Mehrkosten Bau:", sum[2]},
                  {"Gesamte energetische Mehrkosten Anlagentechnik:", sum[3]},
                  {"Gesamte energetische Mehrkosten (Bau und Anlagentechnik):", sum[2] + sum[3]}};
    row += 2;
    for (const auto& g : gesamt) {
        // Moving to a cell needs an existing row, so rows are appended until index row is there:
        // with 10 rows and row 11, two are added.
        while (a.Doc.body.blocks[a.CurrentTable()].table.rows.size() <= row)
            a.InsertRow(int(a.Doc.body.blocks[a.CurrentTable()].table.rows.size()));
        a.MoveToCell(0, row);
        a.TAdd(S(g.Text));
        euro(2, g.Wert, true);
        ++row;
    }
    a.GotoTableEnd(false);
    a.TAddX();
}
