// The economic evaluation of a variant: basis factors, carrier prices and results, checked against
// hand-computed cases (settings invented for the test, values from the formulas).

#include "results/Oekonomie.h"

#include "results/Effizienzklasse.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace oeko;

TEinstellungen Standard()
{
    TEinstellungen e;
    e.Nutzung1 = 20;
    e.Nutzung2 = 15;
    e.Kreditlaufzeit = 10;
    e.Kapitalzins = e.KalkZins = 3;
    e.MWEnergie = e.MWWartung = e.MWTechnik = 2;
    e.Eigenkapital = 10000;
    return e;
}

TTarife Oel()
{
    TTarife t;
    t.TOel = 1.00;
    return t;
}

TKatalog Katalog()
{
    TKatalog k;
    k.Hi[1] = 10;  // kWh per litre, the test's figure
    k.Name[1] = QStringLiteral("Heizöl EL");
    k.Name[10] = QStringLiteral("Strom");
    return k;
}

TVariante Variante(double qeOel)
{
    TVariante v;
    v.istVariante = true;
    v.Name = QStringLiteral("Variante 1");
    v.QeETR[1] = float(qeOel);
    v.Qe = qeOel;
    return v;
}

TEST(OekonomieBasis, FactorsOfTheWorkedCase)
{
    QStringList hinweise;
    const TBasis b = BerechneBasis(Standard(), Oel(), Katalog(), &hinweise);
    EXPECT_NEAR(b.bEnergie, 1.215343, 1e-5);
    EXPECT_NEAR(b.bWartung, 1.215343, 1e-5);
    EXPECT_NEAR(b.fReinvest, 1.331400, 1e-5);
    EXPECT_NEAR(b.bETR[1], 1.215343, 1e-5);  // no own increase: the general one
    EXPECT_FLOAT_EQ(b.bETR[14], 1.0f);
    EXPECT_NEAR(b.PreisETR[1], 0.121534, 1e-6);
    EXPECT_TRUE(hinweise.isEmpty());
}

TEST(OekonomieBasis, EqualRatesAreNudged)
{
    TEinstellungen e = Standard();
    e.MWEnergie = 3;
    TBasis b = BerechneBasis(e, Oel(), Katalog());
    EXPECT_NEAR(b.MWEnergie, 3.001, 1e-6);
    EXPECT_NEAR(b.bEnergie, 1.344451, 2e-6);
    EXPECT_TRUE(std::isfinite(b.bEnergie));

    TTarife t = Oel();
    t.POel = 3;  // a carrier's own increase equal to the interest
    b = BerechneBasis(Standard(), t, Katalog());
    EXPECT_NEAR(b.bETR[1], 1.344328, 2e-6);
}

TEST(OekonomieBasis, NoInterestGivesNoEnergyCosts)
{
    TEinstellungen e = Standard();
    e.Kapitalzins = 0;
    const TBasis b = BerechneBasis(e, Oel(), Katalog());
    EXPECT_EQ(b.bEnergie, 0.0f);
    EXPECT_EQ(b.bETR[1], 0.0f);
    EXPECT_EQ(b.PreisETR[1], 0.0f);
    EXPECT_NEAR(b.fReinvest, 1.331400, 1e-5);  // from the calculation interest
}

TEST(OekonomieBasis, RoadmapAndSimplifiedSettings)
{
    TEinstellungen e = Standard();
    e.UseISFP = true;
    TBasis b = BerechneBasis(e, Oel(), Katalog());
    EXPECT_EQ(b.Nutzung1, 20);
    EXPECT_FLOAT_EQ(b.Kapitalzins, 2.0f);
    EXPECT_NEAR(b.bEnergie, 1.000985, 2e-6);
    for (int i = 1; i < ETRAnzahl; ++i)
        EXPECT_FLOAT_EQ(b.bETR[i], 1.0f) << i;
    EXPECT_NEAR(b.PreisETR[1], 0.1, 1e-7);

    e = Standard();
    e.UseSimpleOeko = true;
    b = BerechneBasis(e, Oel(), Katalog());
    EXPECT_EQ(b.Nutzung2, 20);
    EXPECT_EQ(b.Kreditlaufzeit, 20);
    EXPECT_FLOAT_EQ(b.bEnergie, 1.0f);
    EXPECT_FLOAT_EQ(b.fReinvest, 1.0f);
    EXPECT_FLOAT_EQ(b.Kapitalzins, 0.0f);
    EXPECT_NEAR(b.PreisETR[1], 0.1, 1e-7);
}

TEST(OekonomieBasis, ServiceLifeHints)
{
    struct Fall { int n1, n2; int hinweise; };
    for (const Fall f : {Fall{0, 15, 2}, Fall{20, 25, 1}, Fall{40, 15, 1}, Fall{20, 15, 0}, Fall{20, 0, 0}}) {
        TEinstellungen e = Standard();
        e.Nutzung1 = f.n1;
        e.Nutzung2 = f.n2;
        QStringList h;
        BerechneBasis(e, Oel(), Katalog(), &h);
        EXPECT_EQ(h.size(), f.hinweise) << f.n1 << " " << f.n2;
    }
}

TEST(OekonomieBasis, CarrierWithoutCalorificValueStaysUnpriced)
{
    TKatalog k = Katalog();
    k.Hi[1] = 0;
    const TBasis b = BerechneBasis(Standard(), Oel(), k);
    EXPECT_EQ(b.PreisETR[1], 0.0f);
}

TEST(OekonomieBasis, ElectricityWeighting)
{
    TTarife t;
    t.SArbeitspNT = 0.20;
    t.SArbeitspHT = 0.30;
    t.SGrundpNT = 100;
    t.SGrundpHT = 200;
    t.SGewichtung = 0.35;
    TEinstellungen e = Standard();
    e.UseISFP = true;  // every factor 1: today's prices
    const TBasis b = BerechneBasis(e, t, Katalog());
    EXPECT_NEAR(b.PreisETR[10], 0.20 * 0.35 + 0.30 * 0.65, 1e-6);
    EXPECT_NEAR(b.GrundpreisETR[10], 100 * 0.35 + 200 * 0.65, 1e-3);
    EXPECT_NEAR(b.PreisETR[17], b.PreisETR[10], 1e-7);
}

struct TErgebnisFall {
    const char* name;
    bool einfach;
    int kredit;
    double eigenkapital;
    double kostenJahr;
};

TEST(OekonomieErgebnis, WorkedCases)
{
    const TErgebnisFall faelle[] = {
        // 100 × 1,215343 + 23 651,20 × 0,058615 + 10 000 × 0,067216
        {"Kredit kürzer als Nutzung", false, 10, 10000, 2180.01},
        // loan term ≥ n_B: the loan annuity over the full service life, 0,067216
        {"Kredit so lang wie Nutzung", false, 20, 10000, 100 * 1.215343 + 33651.20 * 0.0672157},
        // equity above the investment: all from equity
        {"Eigenkapital über Investition", false, 10, 50000, 100 * 1.215343 + 33651.20 * 0.0672157},
        // 33 651,20 / 20 + 100
        {"vereinfacht", true, 10, 10000, 1782.56},
    };
    for (const TErgebnisFall& f : faelle) {
        TEinstellungen e = Standard();
        e.UseSimpleOeko = f.einfach;
        e.Kreditlaufzeit = f.kredit;
        e.Eigenkapital = f.eigenkapital;
        const TBasis b = BerechneBasis(e, Oel(), Katalog());

        TVariante master;
        master.QeETR[1] = 30000;
        master.Qe = 30000;
        const TErgebnis r0 = BerechneErgebnis(e, Oel(), Katalog(), b, master, 0, 0);

        TVariante v = Variante(18000);
        v.InvestNetto = 33651.20 + 5000;
        v.ZuschussEinmalig = 5000;
        v.Wartungsanteil = 100;
        QStringList w;
        const TErgebnis r = BerechneErgebnis(e, Oel(), Katalog(), b, v, r0.Energiekosten, master.Qe, &w);
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(w.isEmpty());
        EXPECT_NEAR(r.InvestNetto, 33651.20, 0.01);
        EXPECT_NEAR(r.KostenJahr, f.kostenJahr, 0.02);
        EXPECT_NEAR(r.EinsparungEnergie, 12000, 0.01);
        EXPECT_NEAR(r.KostenProKWh, f.kostenJahr / 12000, 1e-5);
        if (f.einfach) {
            EXPECT_NEAR(r.Energiekosten, 1800, 0.01);  // today's prices
            EXPECT_NEAR(r.EinsparungKosten, 1200, 0.01);
            EXPECT_NEAR(r.Amortisation, 20 * f.kostenJahr / 1200, 0.01);
        } else {
            EXPECT_NEAR(r0.Energiekosten, 3646.03, 0.01);
            EXPECT_NEAR(r.Energiekosten, 2187.62, 0.01);
            EXPECT_NEAR(r.EnergiekostenHeute, 1800, 0.01);
            EXPECT_NEAR(r.EinsparungKosten, 1458.41, 0.01);
            EXPECT_NEAR(r.Amortisation, 20 * f.kostenJahr / 1458.41, 0.01);
        }
        EXPECT_EQ(r.iSFP_ETR, 1);
    }
}

TEST(OekonomieErgebnis, AnnuitiesOfTheWorkedCase)
{
    const TEinstellungen e = Standard();
    const TBasis b = BerechneBasis(e, Oel(), Katalog());
    TVariante v = Variante(18000);
    v.InvestNetto = 33651.20;
    v.Wartungsanteil = 100;
    const TErgebnis r = BerechneErgebnis(e, Oel(), Katalog(), b, v, 3646.03, 30000);
    EXPECT_NEAR(r.aKredit, 0.058615, 1e-6);
    EXPECT_NEAR(r.aKalk, 0.067216, 1e-6);
    EXPECT_NEAR(r.KostenProKWh, 0.18167, 1e-5);
    EXPECT_NEAR(r.Amortisation, 29.90, 0.01);
}

TEST(OekonomieErgebnis, NoSavingsGiveTheFallbacksNotInfinity)
{
    const TEinstellungen e = Standard();
    const TBasis b = BerechneBasis(e, Oel(), Katalog());
    TVariante v = Variante(18000);
    v.InvestNetto = 33651.20;
    v.Wartungsanteil = 100;
    const TErgebnis eigene = BerechneErgebnis(e, Oel(), Katalog(), b, v, 0, 0);
    const TErgebnis r = BerechneErgebnis(e, Oel(), Katalog(), b, v, eigene.Energiekosten, v.Qe);
    EXPECT_EQ(r.EinsparungEnergie, 0.0f);
    EXPECT_FLOAT_EQ(r.KostenProKWh, r.KostenJahr);
    EXPECT_EQ(r.Amortisation, 0.0f);

    TEinstellungen ohne = Standard();
    ohne.Nutzung1 = ohne.Nutzung2 = ohne.Kreditlaufzeit = 0;
    const TBasis b0 = BerechneBasis(ohne, Oel(), Katalog());
    const TErgebnis r0 = BerechneErgebnis(ohne, Oel(), Katalog(), b0, v, 0, 30000);
    EXPECT_TRUE(std::isfinite(r0.KostenJahr));
    EXPECT_TRUE(std::isfinite(r0.aKredit));
    EXPECT_TRUE(std::isfinite(r0.Amortisation));
}

TEST(OekonomieErgebnis, WarningsOnMissingPrices)
{
    const TEinstellungen e = Standard();
    const TBasis b = BerechneBasis(e, TTarife{}, Katalog());  // no oil price
    TVariante v = Variante(18000);
    QStringList w;
    BerechneErgebnis(e, TTarife{}, Katalog(), b, v, 0, 30000, &w);
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w[0].contains(QStringLiteral("\"Heizöl EL\"")));

    v.istVariante = false;  // the master data is not warned about
    w.clear();
    BerechneErgebnis(e, TTarife{}, Katalog(), b, v, 0, 30000, &w);
    EXPECT_TRUE(w.isEmpty());

    TTarife strom;
    strom.SArbeitspHT = 0.30;
    const TBasis bs = BerechneBasis(e, strom, Katalog());
    TVariante s = Variante(0);
    s.QeETR[10] = 5000;
    s.HilfsETR[10] = 1000;
    s.UseStromSondertarif = true;
    w.clear();
    const TErgebnis r = BerechneErgebnis(e, strom, Katalog(), bs, s, 0, 0, &w);
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w[0].startsWith(QStringLiteral("Variante \"Variante 1\": Der Sondertarif Strom")));
    EXPECT_NEAR(r.KostenETR[10], 1000 * bs.PreisETR[10], 0.01);  // heat generators at a special price of 0
}

TEST(OekonomieErgebnis, EmissionsPerCarrierColumn)
{
    TEinstellungen e = Standard();
    e.EmSO[1] = 279;  // the test's factors, g/MWh
    e.EmNO[1] = 100;
    e.EmSO[6] = 10;
    e.EmSO[2] = 5;
    const TBasis b = BerechneBasis(e, Oel(), Katalog());
    TVariante v = Variante(18000);
    v.QeETR[21] = 1000000;  // further district heating: the column of carrier 6
    v.QeETR[14] = 2000000;  // "Sonstige/Kombination": the column of natural gas
    const TErgebnis r = BerechneErgebnis(e, Oel(), Katalog(), b, v, 0, 0);
    EXPECT_NEAR(r.EmSO, 5.022 + 10 + 10, 1e-4);
    EXPECT_NEAR(r.EmNO, 1.8, 1e-5);
    EXPECT_EQ(EmissionsSpalte(22), 7);
    EXPECT_EQ(EmissionsSpalte(3), 3);
}

TEST(Effizienzklasse, Bounds)
{
    struct Fall { double s; const char* klasse; };
    for (const Fall f : {Fall{30, "A+"}, Fall{30.01, "A"}, Fall{50, "A"}, Fall{75.5, "C"}, Fall{250, "G"},
                         Fall{250.5, "H"}, Fall{0.01, "B"}, Fall{0, "B"}})
        EXPECT_EQ(Energieeffizienzklasse(f.s, QStringLiteral("B")), QString::fromUtf8(f.klasse)) << f.s;
}

}  // namespace

namespace {

// The economics page's figures from the settings alone; the simplified evaluation shows 1 and 0
// although its results use 1/n.
TEST(OekonomieSeite, FactorsOfThePage)
{
    using namespace oeko;
    TSeitenFaktoren f = SeitenFaktoren(Standard());
    EXPECT_NEAR(f.bEnergie, 1.215343, 1e-5);
    EXPECT_NEAR(f.fReinvest, 1.331400, 1e-5);
    EXPECT_NEAR(f.aKredit, 0.058615, 1e-6);
    EXPECT_NEAR(f.aKalk, 0.067216, 1e-6);
    TEinstellungen e = Standard();
    e.UseSimpleOeko = true;
    f = SeitenFaktoren(e);
    EXPECT_EQ(f.bEnergie, 1);
    EXPECT_EQ(f.bWartung, 1);
    EXPECT_EQ(f.fReinvest, 1);
    EXPECT_EQ(f.aKredit, 0);
    EXPECT_EQ(f.aKalk, 0);
    e.Kreditlaufzeit = 25;  // not below the service life: the annuity runs over 20 years
    e.UseSimpleOeko = false;
    EXPECT_NEAR(SeitenFaktoren(e).aKredit, 0.067216, 1e-6);
}

}  // namespace

namespace {

// A rate that is no number, as a damaged field gives it: the factors fall back to 1, the carriers
// are priced with them and the results stay finite.
TEST(OekonomieBasis, ARateThatIsNoNumberGivesFactorsOfOne)
{
    using namespace oeko;
    TEinstellungen e = Standard();
    e.Kapitalzins = std::nan("");
    const TBasis b = BerechneBasis(e, Oel(), Katalog());
    EXPECT_EQ(b.bEnergie, 1.0f);
    EXPECT_EQ(b.bWartung, 1.0f);
    EXPECT_EQ(b.fReinvest, 1.0f);
    EXPECT_NEAR(b.PreisETR[1], 0.1, 1e-7);
    const TErgebnis r = BerechneErgebnis(e, Oel(), Katalog(), b, Variante(18000), 3000, 30000);
    for (float x : {r.aKredit, r.KostenJahr, r.KostenProKWh, r.Amortisation})
        EXPECT_TRUE(std::isfinite(x));
}

}  // namespace
