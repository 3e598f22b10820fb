// The read-back of the kernel's energy carriers into the economy record and the monthly
// electricity of the result record, with the carrier results and law lines set directly.

#include "RechenSchritteFixture.h"

#include "calc/KernelSchritt.h"
#include "kernel/Objects.h"
#include "model/Referenztabellen.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

using namespace k18599;

// Slots of the ETR arrays in which the tests look for results: id_NaturalGas is expected at 2,
// both electricity identities at 10. Wood is checked at 11 directly, where it must stay unbooked.
constexpr std::size_t Gas = 2, Strom = 10;

struct TTraeger : TRechenProjekt {
    explicit TTraeger(TPrjMode mode, TBerechnungsModus modus) : TRechenProjekt(mode)
    {
        // The zone has to exist before Run, and the mode is set only after it: the preparing run
        // works with the mode the fixture brings, and the block under test sees the requested one.
        AddZone(Q("Zone 1"));
        prepared = Run();
        doc.Modus = modus;
    }
    TPCommonDaten& D() { return doc.PResultsData[0]; }
    TOekoDaten& O() { return doc.OekoDaten[0]; }
    // Appends a new entry at every call, even for an identity already present. The test with two
    // id_Electrical carriers relies on this: with a shared entry the 1000 would overwrite the 100.
    EnergyCarrierResult& Carrier(const char* id) { return *Building().GetEnergyResults().AddEnergyCarrier(id); }
    // A carrier whose totals object has the same value in every month, with both excluded parts.
    EnergyCarrierResult& Monthly(const char* id, float month, float ex1, float ex2)
    {
        EnergyCarrierResult& c = Carrier(id);
        for (int i = 0; i < 12; ++i) {
            c.GetTotals().Total().SetMonth(i, month);
            c.GetTotals().Excluded1().SetMonth(i, ex1);
            c.GetTotals().Excluded2().SetMonth(i, ex2);
        }
        // The annual value does not follow from the months, so it is set beside them. A test can
        // take it back to 0 while the months keep their values.
        c.GetTotals().Total().SetAnnual(12 * month);
        return c;
    }
    GEGCarrierLine& Line(const char* id, float total)
    {
        // The law results hold one part per kind of project, and the line goes to the part that
        // the project's mode selects. Lines put into the other part would not reach the block.
        GEGSubResults& geg = doc.PrjMode == prjNWG ? Building().GetResultsGEG().GetNonResidential()
                                                   : Building().GetResultsGEG().GetResidential();
        // The list takes ownership of the new line; the reference handed out points to that entry
        // and is used only while the building lives.
        GEGCarrierLine* line = geg.CarrierLines().Add(std::make_unique<GEGCarrierLine>());
        line->SetCarrierID(id);
        line->SetTotal(total);
        return *line;
    }
    void Call()
    {
        // Built anew for each call, for variant 0 and without a reference building.
        TRueckgabe r{doc, 0, Building(), nullptr};
        RueckgabeEnergietraeger(r);
    }

    QString prepared;
};

TEST(RueckgabeEnergietraeger, FactorsAndTheMonthlyElectricityWithItsPhotovoltaicShare)
{
    for (const bool monthly : {false, true}) {
        SCOPED_TRACE(monthly);
        TTraeger p(prjWG, modeGEG);
        ASSERT_EQ(p.prepared, QString());
        // Both slots start with a value of their own. The gas carrier has no CO2 factor, so 200
        // has to survive, while its primary energy factor of 1,1 has to replace the 9.
        p.O().ETRCO2Faktor[Gas] = 200;
        p.O().ETRfp[Gas] = 9;
        EnergyCarrierResult& gas = p.Carrier("id_NaturalGas");
        gas.SetPrimaryEnergyFactor(1.1f);
        // Two identities of electricity add up; one without an annual value adds nothing.
        p.Monthly("id_Electrical", 100, 10, 5).SetCO2Factor(560);
        p.Monthly("id_Electrical_EnEV09", 50, 0, 20);
        // The annual value decides whether a carrier counts: with 0 the twelve months of 1000 must
        // not appear in the sums.
        p.Monthly("id_Electrical", 1000, 0, 0).GetTotals().Total().SetAnnual(0);
        for (auto& m : p.D().Qpv_GEG)
            m = 30;
        p.D().bRegEnergyMonthly = monthly;
        p.Call();

        const TOekoDaten& o = p.O();
        const TPCommonDaten& d = p.D();
        EXPECT_FLOAT_EQ(o.ETRCO2Faktor[Gas], 200);  // 0 keeps the factor
        EXPECT_FLOAT_EQ(o.ETRfp[Gas], 1.1f);
        EXPECT_FLOAT_EQ(o.ETRCO2Faktor[Strom], 560);
        EXPECT_FLOAT_EQ(o.ETRfp[Strom], 0);  // the last electricity carrier's factor
        // June of the two carriers that count: 100 + 50 = 150 in total and (100 - 10 - 5) + (50 -
        // 0 - 20) = 115 without the excluded parts. Over twelve equal months that makes 1800 and
        // 1380.
        EXPECT_FLOAT_EQ(d.Qstrom[5], 150);
        EXPECT_FLOAT_EQ(d.Qstrom_WK[5], 115);
        EXPECT_FLOAT_EQ(d.Qbstrom, 1800);
        EXPECT_FLOAT_EQ(d.QbStrom_WK, 1380);
        // The photovoltaic share is 12 · 30 = 360 over the 1800 of the year, 0,2, and is formed
        // only when the monthly flag is set.
        EXPECT_FLOAT_EQ(d.AnteilPV, monthly ? 360.0f / 1800 : 0.0f);
    }
}

// Lines of one carrier add up by use: gas gives 5000 + 100 = 5100 in total and 4000 + 100 = 4100
// for heating. The used flags follow the uses that were booked, so gas has neither cooling nor
// auxiliary energy.
TEST(RueckgabeEnergietraeger, ResidentialLinesByUse)
{
    TTraeger p(prjWG, modeGEG);
    ASSERT_EQ(p.prepared, QString());
    GEGCarrierLine& gas = p.Line("id_NaturalGas", 5000);
    gas.SetHeating(4000);
    gas.SetDHW(1000);
    GEGCarrierLine& more = p.Line("id_NaturalGas", 100);
    more.SetHeating(100);
    // Cooling is booked from its auxiliary energy alone.
    GEGCarrierLine& strom = p.Line("id_Electrical", 300);
    strom.SetAuxHeating(100);
    strom.SetAuxDHW(50);
    strom.SetAuxVentilation(120);
    strom.SetAuxCooling(30);
    // The heating of 1 is well above any limit; only the total of 0,0009 keeps this line from
    // being booked.
    GEGCarrierLine& klein = p.Line("id_Wood", 0.0009f);
    klein.SetHeating(1);
    p.Call();

    const TOekoDaten& o = p.O();
    EXPECT_TRUE(o.ETRUsed[Gas] && o.ETRHeizungUsed[Gas] && o.ETRWWUsed[Gas]);
    EXPECT_FALSE(o.ETRKaelteUsed[Gas] || o.ETRHilfsUsed[Gas]);
    EXPECT_FLOAT_EQ(o.ETREndenergie[Gas], 5100);
    EXPECT_FLOAT_EQ(o.ETRHeizung[Gas], 4100);
    EXPECT_FLOAT_EQ(o.ETRWW[Gas], 1000);
    EXPECT_TRUE(o.ETRKaelteUsed[Strom] && o.ETRHilfsUsed[Strom]);
    EXPECT_FALSE(o.ETRHeizungUsed[Strom]);
    EXPECT_FLOAT_EQ(o.ETRKaelte[Strom], 0);
    // The four auxiliary parts, 100 + 50 + 120 + 30. Cooling is marked as used although its own
    // energy stays 0, because its part is auxiliary energy alone.
    EXPECT_FLOAT_EQ(o.ETRHilfsenergie[Strom], 300);
    EXPECT_EQ(std::vector<float>({o.ETRHilfsHeizung[Strom], o.ETRHilfsWW[Strom], o.ETRHilfsLueftung[Strom],
                                  o.ETRHilfsKaelte[Strom]}),
              std::vector<float>({100, 50, 120, 30}));
    EXPECT_FALSE(o.ETRUsed[11]);  // not above the limit of 0,001
}

// In a non-residential project the line of the law gives the totals, and the carrier result of the
// same identity tells how much of a use is auxiliary energy: the value with auxiliary energy less
// the value without it.
TEST(RueckgabeEnergietraeger, NonResidentialLinesSplitTheAuxiliaryEnergy)
{
    TTraeger p(prjNWG, modeGEG);
    ASSERT_EQ(p.prepared, QString());
    EnergyCarrierResult& gas = p.Carrier("id_NaturalGas");
    // For heating the difference is 1050 - 1000 = 50, which is booked as auxiliary heating; for
    // hot water it is only 0,005.
    gas.GetByUse().SetHeatingWithAux(1050);
    gas.GetByUse().SetHeating(1000);
    gas.GetByUse().SetDHWWithAux(200.005f);
    gas.GetByUse().SetDHW(200);
    GEGCarrierLine& line = p.Line("id_NaturalGas", 1300);
    line.SetHeating(1100);
    line.SetDHW(200);
    // Lighting and ventilation of a line go to the auxiliary energy; a line without carrier
    // result books its total only.
    GEGCarrierLine& strom = p.Line("id_Electrical", 900);
    strom.SetLighting(400);
    strom.SetVentilation(300);
    // Without a carrier result there is no split for heating, so the 200 count in the total of 900
    // but in no use. The auxiliary energy is 400 + 300 = 700.
    strom.SetHeating(200);
    p.Call();

    const TOekoDaten& o = p.O();
    EXPECT_FLOAT_EQ(o.ETREndenergie[Gas], 1300);
    EXPECT_FLOAT_EQ(o.ETRHeizung[Gas], 1050);
    EXPECT_FLOAT_EQ(o.ETRHilfsHeizung[Gas], 50);
    // An auxiliary part of 0,005 is not above 0,01: hot water keeps the line's value.
    EXPECT_NEAR(o.ETRWW[Gas], 200, 0.01);
    EXPECT_FLOAT_EQ(o.ETRHilfsWW[Gas], 0);
    EXPECT_FLOAT_EQ(o.ETRHilfsenergie[Gas], 50);
    EXPECT_TRUE(o.ETRUsed[Strom] && o.ETRHilfsUsed[Strom]);
    EXPECT_FALSE(o.ETRHeizungUsed[Strom]);
    EXPECT_FLOAT_EQ(o.ETRHilfsenergie[Strom], 700);
    EXPECT_FLOAT_EQ(o.ETRBeleuchtung[Strom], 400);
    EXPECT_FLOAT_EQ(o.ETRHilfsLueftung[Strom], 300);
}

// The monthly electricity is multiplied by the law total over a yearly total. Without
// photovoltaics that is 600 / 1200, so 100 becomes 50; with it the per-use total counts, 600 /
// 3000, so 100 becomes 20. A per-use total of 0 would divide by zero, and the months stay at 100.
TEST(RueckgabeEnergietraeger, TheElectricityCorrectionScalesToTheLawTotal)
{
    struct Fall {
        const char* name;
        float pv, byUse, annualOverride;
        float month;
    };
    // Totals 1200 a year (100 a month); the law line says 600.
    for (const Fall& f : {Fall{"without PV: the totals", 0, 3000, -1, 50}, Fall{"with PV: the per-use total", 1, 3000, -1, 20},
                          Fall{"a total of 0: no correction", 1, 0, -1, 100}}) {
        SCOPED_TRACE(f.name);
        TTraeger p(prjNWG, modeGEG);
        EnergyCarrierResult& c = p.Monthly("id_Electrical", 100, 0, 0);
        c.GetByUse().SetTotal(f.byUse);
        p.Line("id_Electrical", 600);
        for (auto& m : p.D().Qpv_GEG)
            m = f.pv;
        p.Call();
        EXPECT_FLOAT_EQ(p.D().Qstrom[0], f.month);
        EXPECT_FLOAT_EQ(p.D().Qbstrom, 12 * f.month);
        EXPECT_FLOAT_EQ(p.D().Qstrom_WK[0], 100);  // not corrected
    }
}

TEST(RueckgabeEnergietraeger, TheFreeModeTakesTheCarrierResultsOnTheNetCalorificValue)
{
    // A reference to the table that the whole test program shares, with a copy taken by value. The
    // ratios changed below reach the block through it and have to be put back for the tests that
    // follow.
    TEnergietraegerFeld& etr = Energietraeger();
    const TEnergietraegerFeld saved = etr;
    etr[Gas].fHsHi = 1.25;
    etr[Strom].fHsHi = 0;  // no ratio: the values stay
    TTraeger p(prjNWG, modeFree);
    CarrierByUse& gas = p.Carrier("id_NaturalGas").GetByUse();
    gas.SetTotal(1250);
    gas.SetHeating(1000);
    gas.SetHeatingWithAux(5000);  // not read in this mode
    gas.SetDHW(250);
    EnergyCarrierResult& strom = p.Monthly("id_Electrical", 10, 1, 1);
    CarrierByUse& s = strom.GetByUse();
    s.SetTotal(800);
    s.SetCooling(100);
    s.SetCooling2(50);
    s.SetVentilation(200);
    s.SetLighting(300);
    s.GetAuxiliary().SetTotal(150);
    s.GetAuxiliary().SetHeating(60);
    s.GetAuxiliary().SetCooling(90);
    // Lines of the law are not read.
    p.Line("id_Wood", 500);
    p.Call();
    etr = saved;

    const TOekoDaten& o = p.O();
    // All gas values are divided by the ratio 1,25: 1250 to 1000, heating 1000 to 800 and hot
    // water 250 to 200.
    EXPECT_FLOAT_EQ(o.ETREndenergie[Gas], 1000);
    EXPECT_FLOAT_EQ(o.ETRHeizung[Gas], 800);
    EXPECT_FLOAT_EQ(o.ETRWW[Gas], 200);
    EXPECT_FLOAT_EQ(o.ETREndenergie[Strom], 800);
    EXPECT_TRUE(o.ETRKaelteUsed[Strom] && o.ETRLueftungUsed[Strom] && o.ETRHilfsUsed[Strom]);
    // Both cooling values count, 100 + 50. The auxiliary energy below is the auxiliary total of
    // 150 plus the lighting of 300.
    EXPECT_FLOAT_EQ(o.ETRKaelte[Strom], 150);
    EXPECT_FLOAT_EQ(o.ETRLueftung[Strom], 200);
    // The lighting stays in the auxiliary energy beside the auxiliary total.
    EXPECT_FLOAT_EQ(o.ETRHilfsenergie[Strom], 450);
    EXPECT_FLOAT_EQ(o.ETRBeleuchtung[Strom], 300);
    EXPECT_FLOAT_EQ(o.ETRHilfsHeizung[Strom], 60);
    EXPECT_FLOAT_EQ(o.ETRHilfsKaelte[Strom], 90);
    EXPECT_FALSE(o.ETRUsed[11]);
    // The months alone give this sum, 12 · 10, with no scaling to the per-use total of 800. Less
    // the two excluded parts it is 12 · 8 = 96.
    EXPECT_FLOAT_EQ(p.D().Qbstrom, 120);
    EXPECT_FLOAT_EQ(p.D().QbStrom_WK, 96);
}

}  // namespace
