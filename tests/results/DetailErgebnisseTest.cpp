// The rows of the detail windows read from kernel buildings filled through the setters; the
// figures are test data.

#include "results/DetailErgebnisse.h"

#include "kernel/CarrierBalance.h"
#include "kernel/Objects.h"
#include "platform/os/Errors.h"

#include <gtest/gtest.h>

using namespace k18599;

namespace {

#define Q(text) QStringLiteral(text)

// A monthly value with month m = base + m and the year given.
MonthlyValues Werte(float base, float year)
{
    MonthlyValues v;
    for (int m = 0; m < 12; ++m)
        v.SetMonth(m, base + float(m));
    v.SetAnnual(year);
    return v;
}

QStringList Labels(const TDetailAnsicht& a)
{
    QStringList l;
    for (const TDetailZeile& z : a.Zeilen)
        l << z.Bezeichnung + Q("|") + z.Formel;
    return l;
}

struct Gebaeude {
    DIN18599Building b;
    Gebaeude()
    {
        b.CreateUserEnergySource("ET_Gas", "Erdgas H", 0, 0, 1.1f, 1.1f, 1.11f);
        b.CreateUserEnergySource("ET_Strom", "elektrischer Strom", 0, 0, 1.8f, 1.8f, 1.0f);
        b.CreateUserEnergySource("ET_Speicher", "Elektro-Speicher", 0, 0, 1.8f, 1.8f, 1.0f);
        DetailResults& d = b.GetDetailResults();
        d.Of(dbUseful, duHeating) = Werte(100, 1000);
        d.Of(dbUseful, duHeatingAir) = Werte(10, 200);
        d.Of(dbFinalIn, duHeating) = Werte(50, 600);
        d.Of(dbFinalIn, duProduced) = Werte(5, 70);
        d.Of(dbPrimary, duAuxCooling) = Werte(1, 30);
    }
};

// The rows of each view by window and project kind: labels and formulas in order.
TEST(DetailRows, EachViewListsItsRowsByWindowAndProjectKind)
{
    Gebaeude g;
    struct Fall {
        TDetailArt art;
        int typ;
        bool nwg;
        QStringList rows;
    };
    const Fall faelle[] = {
        {daGebaeude, dtNutzenergie, false,
         {Q("Heizung statisch|Qh,b"), Q("Heizung WLA|Q*h,b"), Q("Warmwasser|Qw,b"), Q("Lüftung|Qrv,aux"),
          Q("Kühlung|Qc,b"), Q("Befeuchtung|Qm,b")}},
        {daGebaeude, dtNutzenergie, true,
         {Q("Heizung statisch|Qh,b"), Q("Heizung RLT|Q*h,b"), Q("Warmwasser|Qw,b"), Q("Lüftung|Qv,aux"),
          Q("Kühlung statisch|Qc,b"), Q("Kühlung RLT|Q*c,b"), Q("Beleuchtung|Ql,b")}},
        {daZone, dtNutzenergie, true,
         {Q("Heizung statisch|Qh,b"), Q("Heizung RLT|Q*h,b"), Q("Warmwasser|Qw,b"), Q("Lüftung|Qv,aux"),
          Q("Kühlung statisch|Qc,b"), Q("Kühlung RLT|Q*c,b"), Q("Befeuchtung|Qm,b"), Q("Beleuchtung|Ql,b")}},
        {daZone, dtNutzenergie, false,
         {Q("Heizung statisch|Qh,b"), Q("Heizung WLA|Q*h,b"), Q("Warmwasser|Qw,b"), Q("Lüftung|Qrv,aux"),
          Q("Kühlung|Qc,b")}},
        {daGebaeude, dtEndenergieIn, false,
         {Q("Heizung statisch|Qh,f"), Q("Heizung WLA|Q*h,f"), Q("Warmwasser|Qw,f"), Q("Lüftung|Qrv,aux"),
          Q("Kühlung|Qc,f"), Q("HE Heizung|Wh,f"), Q("HE Warmwasser|Ww,f"), Q("HE Kühlung|Wc,f"),
          Q("reg. Stromertrag PV|Qf,prod")}},
        {daGebaeude, dtEndenergie, true,
         {Q("Heizung statisch|Qh,f"), Q("Heizung RLT|Q*h,f"), Q("Warmwasser|Qw,f"), Q("Lüftung|Qv,aux"),
          Q("Kühlung statisch|Qc,f"), Q("Kühlung RLT|Q*c,f"), Q("Befeuchtung|Qm,f"), Q("Beleuchtung|Ql,f"),
          Q("HE Heizung|Wh,f"), Q("HE Heizung RLT|W*h,f"), Q("HE Warmwasser|Ww,f"), Q("HE Kühlung statisch|Wc,f"),
          Q("HE Kühlung RLT|Wc,f")}},
        {daZone, dtEndenergieIn, true,
         {Q("Heizung statisch|Qh,f"), Q("Heizung RLT|Q*h,f"), Q("Warmwasser|Qw,f"), Q("Lüftung|Qv,aux"),
          Q("Kühlung statisch|Qc,f"), Q("Kühlung RLT|Q*c,f"), Q("Befeuchtung|Qm,f"), Q("Beleuchtung|Ql,f"),
          Q("HE Heizung|Wh,f"), Q("HE Heizung RLT|W*h,f"), Q("HE Warmwasser|Ww,f"), Q("HE Kühlung|Wc,f"),
          Q("reg. Stromertrag PV|Qf,prod")}},
        {daGebaeude, dtPrimaerenergie, false,
         {Q("Heizung statisch|Qh,p"), Q("Heizung WLA|Q*h,p"), Q("Warmwasser|Qw,p"), Q("Lüftung|Qrv,aux,p"),
          Q("Kühlung|Qc,p"), Q("HE Heizung|Wh,p"), Q("HE Warmwasser|Ww,p"), Q("HE Kühlung|Wc,p"),
          Q("reg. Stromertrag|Qp,prod")}},
        {daZone, dtMonatswerte2, true,
         {Q("Heizwärmebedarf Nutz|Qh,b,nutz"), Q("Bilanzinnentemp. Nutz|thetai,nutz"), Q("Heizstunden Nutz|th"),
          Q("Heizwärmebedarf WE|Qh,b,we"), Q("Bilanzinnentemp. WE|thetai,we"), Q("Heizstunden WE|th")}},
        {daZone, dtMonatswerte3, true, {Q("Heizwärmebedarf AC|Qv,h,b"), Q("Nutzkältebedarf AC|Qv,c,b")}},
        {daZone, dtMonatswerte4, false, {Q("Nutzenergiebedarf L|Ql,b"), Q("Endenergiebedarf L|Ql,f")}},
    };
    P0Zone* zone = g.b.AddZone("z_1", "Zone");
    zone->SetResults(std::make_unique<ZoneResults>());
    for (const Fall& f : faelle) {
        const TDetailAnsicht a = DetailRows(f.art, f.typ, f.nwg, g.b, f.art == daZone ? zone : nullptr, {});
        EXPECT_EQ(Labels(a), f.rows) << f.art << " " << f.typ << " " << f.nwg;
        if (f.typ != dtMonatswerte2) {
            for (const TDetailZeile& z : a.Zeilen)
                EXPECT_EQ(z.Einheit, Q("kWh/a"));
        }
    }
}

// Values come from the balance of the view, negated where the row says so, and add to the sums.
TEST(DetailRows, ValuesAndSumsOfTheFinalEnergyInput)
{
    Gebaeude g;
    const TDetailAnsicht a = DetailRows(daGebaeude, dtEndenergieIn, false, g.b, nullptr, {});
    ASSERT_EQ(a.Zeilen.front().Bezeichnung, Q("Heizung statisch"));
    EXPECT_EQ(a.Zeilen.front().Jahr, 600.0);
    EXPECT_EQ(a.Zeilen.front().Monate[11], 61.0);
    const TDetailZeile& pv = a.Zeilen.back();
    EXPECT_EQ(pv.Jahr, -70.0);
    EXPECT_EQ(pv.Monate[0], -5.0);
    EXPECT_DOUBLE_EQ(a.Summen[DetailJahr], 600 - 70);
    EXPECT_DOUBLE_EQ(a.Summen[DetailJahr + 1], 50 - 5);
    EXPECT_EQ(a.Summen[0], 0.0);
    // The useful view's ventilation reads nothing: zeros, a year of 0.
    const TDetailAnsicht n = DetailRows(daGebaeude, dtNutzenergie, false, g.b, nullptr, {});
    EXPECT_EQ(n.Zeilen[3].Bezeichnung, Q("Lüftung"));
    EXPECT_EQ(n.Zeilen[3].Jahr, 0.0);
    EXPECT_EQ(n.Zeilen[1].Jahr, 200.0);
    EXPECT_DOUBLE_EQ(n.Summen[DetailJahr], 1200);
    // The primary view's "HE Kühlung" reads the cooling auxiliary energy for both kinds.
    for (bool nwg : {false, true}) {
        const TDetailAnsicht p = DetailRows(daGebaeude, dtPrimaerenergie, nwg, g.b, nullptr, {});
        const auto it = std::find_if(p.Zeilen.begin(), p.Zeilen.end(),
                                     [](const TDetailZeile& z) { return z.Bezeichnung == Q("HE Kühlung"); });
        ASSERT_NE(it, p.Zeilen.end());
        EXPECT_EQ(it->Jahr, 30.0);
    }
}

// Carriers: first-met order over building and reference without duplicates, "elekt" becomes
// "Strom-Mix", the row shows an entry's values (the last one of a carrier) while the sums count
// every entry, and an exported entry is negated and taken off the sums.
TEST(DetailRows, CarrierRowsInFirstMetOrder)
{
    Gebaeude g, r;
    const auto entry = [](const char* id, int kind, float base, float year) {
        return DetailCarrierEntry{id, kind, Werte(base, year)};
    };
    g.b.GetDetailResults().Carriers() = {entry("ET_Gas", 0, 100, 1000), entry("ET_Strom", 0, 10, 120),
                                         entry("ET_Strom", 1, 20, 240), entry("ET_Speicher", 2, 1, 12)};
    r.b.GetDetailResults().Carriers() = {entry("ET_Speicher", 0, 2, 24), entry("ET_Gas", 0, 1, 2)};
    const QStringList ids = DetailTraeger(daGebaeude, g.b, &r.b, nullptr, nullptr);
    EXPECT_EQ(ids, (QStringList{Q("ET_Gas"), Q("ET_Strom"), Q("ET_Speicher")}));
    const TDetailAnsicht a = DetailRows(daGebaeude, dtEnergietraeger, false, g.b, nullptr, ids);
    ASSERT_EQ(a.Zeilen.size(), 3u);
    EXPECT_EQ(Labels(a), (QStringList{Q("Erdgas H|Qf"), Q("Strom-Mix|Qf"), Q("Elektro-Speicher|Qf")}));
    EXPECT_EQ(a.Zeilen[1].Jahr, 240.0);
    EXPECT_EQ(a.Zeilen[1].Monate[0], 20.0);
    EXPECT_EQ(a.Zeilen[2].Jahr, -12.0);
    EXPECT_DOUBLE_EQ(a.Summen[DetailJahr], 1000 + 120 + 240 - 12);
    EXPECT_DOUBLE_EQ(a.Summen[DetailJahr + 1], 100 + 10 + 20 - 1);
    // The reference's rows follow the same list; a carrier it lacks stays at 0.
    const TDetailAnsicht ra = DetailRows(daGebaeude, dtEnergietraeger, false, r.b, nullptr, ids);
    EXPECT_EQ(ra.Zeilen[1].Jahr, 0.0);
    EXPECT_EQ(ra.Zeilen[2].Jahr, 24.0);
    // A carrier the building does not know ends the fill with the kernel's error.
    EXPECT_THROW(DetailRows(daGebaeude, dtEnergietraeger, false, g.b, nullptr, {Q("ET_Holz")}), EKernelException);
    EXPECT_EQ(DetailTraegerName(Q("elektrischer Strom")), Q("Strom-Mix"));
    EXPECT_EQ(DetailTraegerName(Q("Elektro-Speicher")), Q("Elektro-Speicher"));
}

// The zone window reads the zone's results: its carrier summaries without kinds, its day-type
// balances and the sums each set of further monthly values keeps.
TEST(DetailRows, TheZoneWindowReadsItsZone)
{
    Gebaeude g;
    P0Zone* zone = g.b.AddZone("z_7", "Büro");
    EXPECT_EQ(DetailZone(g.b, 7), zone);
    EXPECT_EQ(DetailZone(g.b, 8), nullptr);
    // Before a calculation the zone has no results: zeros, no error.
    EXPECT_EQ(DetailRows(daZone, dtNutzenergie, true, g.b, zone, {}).Zeilen.front().Jahr, 0.0);
    zone->SetResults(std::make_unique<ZoneResults>());
    DetailResults& d = *zone->GetDetailResults();
    d.Carriers() = {{"ET_Strom", 2, Werte(3, 36)}};
    d.Of(dbUseful, duHeatingAir) = Werte(1, 999);  // the year is recomputed from the months
    d.Of(dbUseful, duLighting) = Werte(2, 0);
    MonthlyBalances& balances = *zone->GetResultsZone()->GetMonthlyBalances();
    for (int m = 0; m < 12; ++m) {
        balances.Item(m).GetUsageDay().SetHeatingDemand(10);
        balances.Item(m).GetUsageDay().SetInsideTemperature(20);
        balances.Item(m).GetUsageDay().SetHeatingHours(100);
        zone->GetResultsParameter().GetUsageDays().SetMonth(m, 2);
    }
    const QStringList ids = DetailTraeger(daZone, g.b, nullptr, zone, nullptr);
    EXPECT_EQ(ids, QStringList{Q("ET_Strom")});
    const TDetailAnsicht t = DetailRows(daZone, dtEnergietraeger, true, g.b, zone, ids);
    EXPECT_EQ(t.Zeilen[0].Jahr, 36.0);  // no kinds in a zone: nothing negated
    const TDetailAnsicht t2 = DetailRows(daZone, dtMonatswerte2, true, g.b, zone, ids);
    EXPECT_EQ(t2.Zeilen[0].Monate[0], 20.0);
    EXPECT_EQ(t2.Zeilen[0].Jahr, 240.0);
    EXPECT_EQ(t2.Zeilen[1].Monate[5], 20.0);
    EXPECT_EQ(t2.Zeilen[1].Jahr, 0.0);
    EXPECT_FALSE(t2.Zeilen[2].Jahr.has_value());
    EXPECT_EQ(t2.Zeilen[2].Monate[0], 100.0);
    EXPECT_DOUBLE_EQ(t2.Summen[DetailJahr], 240);  // temperatures and hours are not summed
    EXPECT_DOUBLE_EQ(t2.Summen[DetailJahr + 1], 20);
    const TDetailAnsicht t3 = DetailRows(daZone, dtMonatswerte3, true, g.b, zone, ids);
    EXPECT_EQ(t3.Zeilen[0].Jahr, 78.0);  // 1 + … + 12
    EXPECT_DOUBLE_EQ(t3.Summen[DetailJahr], 78);
    EXPECT_EQ(t3.Summen[DetailJahr + 1], 0.0);  // only the year is summed
    const TDetailAnsicht t4 = DetailRows(daZone, dtMonatswerte4, true, g.b, zone, ids);
    EXPECT_EQ(t4.Zeilen[0].Jahr, 90.0);
    EXPECT_EQ(t4.Summen[DetailJahr], 0.0);
    EXPECT_EQ(DetailFussProzent(t4.Summen[DetailJahr], t4.Summen[DetailJahr]), 0.0);
}

// Differences and percentages of cells and footers, and the colour by sign.
TEST(DetailDifferenzen, CellsFootersAndColours)
{
    struct Fall {
        double b, r, prozent;
    };
    for (const Fall& f : {Fall{8, 50, 100}, Fall{8, 8, 0}, Fall{20, 15, -25}, Fall{0, 0, 0}, Fall{11, 0, -100}})
        EXPECT_DOUBLE_EQ(DetailProzent(f.b, f.r), f.prozent) << f.b << " " << f.r;
    struct Fuss {
        double b, r;
        const char* text;
        int farbe;
    };
    // A building sum of 0 against a positive reference reads +100 %, green, like its cells.
    for (const Fuss& f : {Fuss{0, 500, "100,0 %", 1}, Fuss{1000, 900, "-10,0 %", -1}, Fuss{0, 0, "0,0 %", 0},
                          Fuss{1000, 1000.4, "0,0 %", 0}}) {
        const double p = DetailFussProzent(f.b, f.r);
        EXPECT_EQ(DetailFussProzentText(p), QString::fromUtf8(f.text)) << f.b << " " << f.r;
        EXPECT_EQ(DetailVorzeichen(p, 0.1), f.farbe) << f.b << " " << f.r;
    }
    EXPECT_EQ(DetailVorzeichen(-0.002), -1);
    EXPECT_EQ(DetailVorzeichen(0.0005), 0);
    EXPECT_EQ(DetailVorzeichen(0.002), 1);

    TDetailAnsicht b, r;
    b.Zeilen = {{Q("A"), Q("x"), Q("kWh/a"), 20.0, {}}, {Q("T"), Q("th"), Q("h"), std::nullopt, {}}};
    r.Zeilen = {{Q("A"), Q("x"), Q("kWh/a"), 15.0, {}}, {Q("T"), Q("th"), Q("h"), std::nullopt, {}}};
    b.Zeilen[0].Monate[0] = 8, r.Zeilen[0].Monate[0] = 50;
    b.Summen[DetailJahr] = 20, r.Summen[DetailJahr] = 15;
    const TDetailAnsicht d = DetailDifferenz(b, r);
    EXPECT_EQ(d.Zeilen[0].Jahr, -5.0);
    EXPECT_EQ(d.Zeilen[0].Monate[0], 42.0);
    EXPECT_FALSE(d.Zeilen[1].Jahr.has_value());  // an empty cell stays empty
    EXPECT_DOUBLE_EQ(DetailSpaltensumme(d, DetailJahr), -5);
    const TDetailAnsicht p = DetailProzente(b, r);
    EXPECT_EQ(p.Zeilen[0].Einheit, Q("%"));
    EXPECT_EQ(p.Zeilen[0].Jahr, -25.0);
    EXPECT_EQ(p.Zeilen[0].Monate[0], 100.0);
    EXPECT_DOUBLE_EQ(p.Summen[DetailJahr], -25);
}

// The kernel fills the monthly values by use from its balance and its carriers.
TEST(DetailRows, TheKernelStoresItsMonthlyValuesByUse)
{
    DIN18599Building b;
    b.CreateUserEnergySource("ET_Gas", "Erdgas H", 0, 0, 1.1f, 1.1f, 1.11f);
    b.Results().NetEnergy.Heating() = Werte(100, 1266);
    EnergyCarrierResult* c = b.Results().Energy.AddEnergyCarrier("ET_Gas");
    c->SetPrimaryEnergyFactor(1.1f);
    c->GetUseMonths(0).Final() = Werte(10, 186);
    c->GetUseMonths(0).Auxiliary() = Werte(1, 78);
    c->GetTotals().Total() = Werte(11, 264);
    StoreDetailResults(b);
    const DetailResults& d = b.GetDetailResults();
    EXPECT_EQ(d.Of(dbUseful, duHeating).Annual(), 1266.0f);
    EXPECT_FLOAT_EQ(d.Of(dbFinal, duHeating).Annual(), 186.0f);
    EXPECT_FLOAT_EQ(d.Of(dbFinalIn, duAuxHeating).Month(2), 3.0f);
    EXPECT_FLOAT_EQ(d.Of(dbPrimary, duHeating).Annual(), 1.1f * 186.0f);
    ASSERT_EQ(d.Carriers().size(), 1u);
    EXPECT_EQ(d.Carriers()[0].CarrierID, "ET_Gas");
    EXPECT_EQ(d.Carriers()[0].Values.Annual(), 264.0f);
}

}  // namespace
