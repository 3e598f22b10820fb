// The useful-energy table of a non-residential building.

#include "report/sections/nwg/Nutzenergie.h"

#include "report/Ausgabe.h"
#include "report/kernel/NwgResultsView.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// The year's useful demand of the monthly balance: per-day values times the days of each type.
double Jahresbedarf(const k18599::P0Zone& zone, const k18599::MonthlyBalances& b, bool kuehlung)
{
    const k18599::P0ZoneResultsParameter& p = zone.GetResultsParameter();
    double sum = 0;
    for (int m = 0; m < b.Count(); ++m) {
        const k18599::MonthBalance& month = b.Item(m);
        // Both demands go through one lambda, so that heating and cooling share the same weighting
        // by days.
        const auto tag = [kuehlung](const k18599::DayTypeBalance& d) {
            return double(kuehlung ? d.CoolingDemand() : d.HeatingDemand());
        };
        // A month with 10 kWh on each of 22 usage days and 4 kWh on each of 9 other days adds 10 *
        // 22 + 4 * 9 = 256.
        sum += tag(month.GetUsageDay()) * double(p.GetUsageDays().Month(m)) +
               tag(month.GetNonUsageDay()) * double(p.GetNonUsageDays().Month(m));
    }
    return sum;
}

void Zahl(TfrmAusgabe& a, int col, int row, double v)
{
    a.MoveToCell(col, row);
    a.TAddF(Q("%.0n"), {FmtArg(v)});
}

void Text(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd(text);
}

}  // namespace

// The two flags are read first, because they decide whether a yearly sum is formed at all; a zone
// neither heated nor cooled still gets hot water and lighting.
TNwgNutzenergie NwgNutzenergie(const NwgResultsView& view, const k18599::P0Zone& zone)
{
    const TNwgZonenergebnisse r = view.Zonenergebnisse(zone);
    TNwgNutzenergie e;
    e.Beheizt = zone.GetResultsParameter().IsHeated();
    e.Gekuehlt = zone.GetResultsParameter().IsCooled();
    const k18599::MonthlyBalances& b = *r.Zone->GetMonthlyBalances();
    // The heating of the air-handling unit and its cooling come with the zone's own balance.
    if (e.Beheizt)
        e.Heizung = Jahresbedarf(zone, b, false) + double(r.Heizung->GetEnergy(1).B());
    if (e.Gekuehlt)
        e.Kuehlung = Jahresbedarf(zone, b, true) + double(r.Kuehlung->GetEnergy(1).B());
    e.Trinkwasser = r.Trinkwasser->GetEnergy().B();
    e.Beleuchtung = r.Beleuchtung->NetEnergy();
    return e;
}

void FuerJedeNwgZone(TMemTable& t, const std::function<void(int, const QString&)>& zone)
{
    // The table's own cursor drives the loop, so the callback must not move it; afterwards it
    // stands at the end.
    for (t.First(); !t.Eof(); t.Next()) {
        const int id = t.FieldByName(QStringLiteral("ID")).AsInteger();
        if (id >= 4)
            zone(id, t.FieldByName(QStringLiteral("Bezeichnung")).AsString());
    }
}

void WriteNutzBedarf(TfrmAusgabe& a, int variante, qint64 blockId)
{
    a.InsertFormHeading(Q("Berechnung des Nutzenergiebedarfes des Gebäudes"), variante);
    a.InsertFragment(Q("ne"));
    a.MoveToTable(Q("NET0x"), Q("NET0_%1").arg(blockId));
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const NwgResultsView view(calc ? calc->KernelBuilding(variante, false) : nullptr);
    // The totals add the printed values, in single precision.
    float heizung = 0, kuehlung = 0, trinkwasser = 0, beleuchtung = 0;
    // k starts at 1 and the row index is k + 3, so the first zone goes to row 4 and rows 0 to 3
    // stay untouched.
    int k = 1;
    FuerJedeNwgZone(a.Tabelle(QStringLiteral("ZonenTabelle")), [&](int id, const QString& name) {
        const int row = k + 3;
        a.MoveToCell(0, row);
        a.TAdd2(name);
        // The name is already written at this point, so a zone without kernel data still keeps its
        // line in the table.
        if (const k18599::P0Zone* zone = view.ZoneDerZeile(id)) {
            const TNwgNutzenergie e = NwgNutzenergie(view, *zone);
            if (e.Beheizt) {
                Zahl(a, 1, row, e.Heizung);
                // Only heated zones add to this total; the others print a plain 0.
                heizung += float(e.Heizung);
            } else {
                Text(a, 1, row, Q("0"));
            }
            if (e.Gekuehlt) {
                Zahl(a, 2, row, e.Kuehlung);
                kuehlung += float(e.Kuehlung);
            } else {
                Text(a, 2, row, Q("0"));
            }
            Zahl(a, 3, row, e.Trinkwasser);
            trinkwasser += float(e.Trinkwasser);
            Zahl(a, 4, row, e.Beleuchtung);
            beleuchtung += float(e.Beleuchtung);
        } else {
            // A zone row without its kernel zone (a variant not calculated since) shows no values
            // instead of ending the report.
            for (int c = 1; c <= 4; ++c)
                Text(a, c, row, Q("-"));
        }
        // k + 3 is now the index of the next row, which is inserted for a further zone or for the
        // total.
        ++k;
        a.InsertRow(k + 3);
    });
    // The row inserted after the last zone takes the total. Two zones fill rows 4 and 5 and leave
    // k = 3, so the total stands in row 6; without zones it is row 4.
    const int total = k + 3;
    a.SetTableRowTopLine(total, false);
    Text(a, 0, total, Q("Gesamt"));
    // The sums were built from unrounded values, so the printed rows need not add up to the
    // printed total: 10.4 and 10.4 print as 10 and 10, their total as 21.
    Zahl(a, 1, total, heizung);
    Zahl(a, 2, total, kuehlung);
    Zahl(a, 3, total, trinkwasser);
    Zahl(a, 4, total, beleuchtung);
    a.GotoTableEnd(true);
}
