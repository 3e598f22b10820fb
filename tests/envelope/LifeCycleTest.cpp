#include "envelope/LifeCycle.h"

#include "BuildUpFakes.h"

#include <gtest/gtest.h>

namespace {

TLayerData WithDataSets(TLayerData layer, int material, const QString& guid1, const QString& guid2 = {},
                        float fract = 0, int nd1 = 50, int nd2 = 50)
{
    TBSTData& m = layer.BSTData[material];
    m.QNG_GUID1 = guid1;
    m.QNG_GUID2 = guid2;
    m.QNG_F1 = 1;
    m.QNG_F2 = 1;
    m.QNG_Fract = fract;
    m.QNG_ND1 = nd1;
    m.QNG_ND2 = nd2;
    return layer;
}

class LifeCycle : public ::testing::Test {
protected:
    LifeCycle()
    {
        TQNGMaterialDataSet& kg = qng.Add("kg", "kg");
        kg.Dichte = 30;
        kg.GWP_A1A3 = 2;
        kg.GWP_C3 = 0.5;
        kg.GWP_C4 = 0.25;
        kg.GWP_D1 = -1;
        kg.PENRT_A1A3 = 36;
        kg.PENRT_C3 = 3.6;
        kg.PENRT_C4 = 7.2;
        kg.PENRT_D1 = -18;
    }

    // Sums of one layer.
    TBTDaten Sums(const TLayerData& layer, bool bestand = false, int lcaVersion = 1)
    {
        TBTDaten BTD;
        FillLifeCycleLayer(layer, lcaVersion, BTD.QNGData[0]);
        AddLayerLifeCycleValues(BTD, 0, &qng, bestand, "Wand");
        return BTD;
    }

    TFakeQNG qng;
};

TEST_F(LifeCycle, QuantityByUnitOfTheDataSet)
{
    // 200 mm at 30 kg/m³: 6 kg/m².
    TBTDaten BTD = Sums(WithDataSets(Hom("m", 200), 0, "kg"));
    EXPECT_NEAR(BTD.SumQNGGWPA1_A3, 12, 1e-5);
    EXPECT_NEAR(BTD.SumQNGGWPC3, 3, 1e-5);
    EXPECT_NEAR(BTD.SumQNGGWPC4, 1.5, 1e-5);
    EXPECT_NEAR(BTD.SumQNGGWPD, -6, 1e-5);
    EXPECT_NEAR(BTD.SumQNGGWPB4, 0, 1e-7);  // 50 years: no replacement
    EXPECT_NEAR(BTD.SumQNGPENRTA1_A3, 6 * 36 / 3.6, 1e-4);
    EXPECT_NEAR(BTD.SumQNGPENRTD, -30, 1e-4);
    EXPECT_NEAR(BTD.QNGData[0].Dicke, 0.2, 1e-7);

    struct TUnitCase {
        const char* unit;
        double dichte, flaechengewicht, masse;
        double quantity;
    };
    const TUnitCase cases[] = {
        {"t", 30, 0, 0, 0.006},
        {"t", 0, 12, 0, 0.012},  // per tonne also by area weight
        {"t", 0, 0, 0, 0.001},
        {"kg", 0, 12, 0, 12},
        {"kg", 0, 0, 0, 1},
        {"m³", 0, 0, 0, 0.2},
        {"m²", 30, 0, 3, 2},
        {"m²", 0, 0, 0, 1},
    };
    for (const TUnitCase& c : cases) {
        SCOPED_TRACE(c.unit);
        TQNGMaterialDataSet& d = qng.Add("u", QString::fromUtf8(c.unit));
        d.Dichte = c.dichte;
        d.Flaechengewicht = c.flaechengewicht;
        d.Masse = c.masse;
        d.GWP_A1A3 = 1;
        EXPECT_NEAR(Sums(WithDataSets(Hom("m", 200), 0, "u")).SumQNGGWPA1_A3, c.quantity, 1e-6);
    }
}

TEST_F(LifeCycle, AreaUnitWithoutMassContributesNothingAndWarns)
{
    TQNGMaterialDataSet& d = qng.Add("flaeche", QString::fromUtf8("m²"));
    d.Bezeichnung = "Dachbahn";
    d.Dichte = 1000;
    d.GWP_A1A3 = 5;
    TMOutRecorder out;
    EXPECT_EQ(Sums(WithDataSets(Hom("m", 5), 0, "flaeche")).SumQNGGWPA1_A3, 0);
    ASSERT_EQ(out.Lines.size(), 1);
    EXPECT_TRUE(out.Lines[0].startsWith("2 WARNUNG: Im Bauteil \"Wand\""));
    EXPECT_TRUE(out.Lines[0].contains("Dachbahn"));

    qng.Add("stk", QString::fromUtf8("Stück")).GWP_A1A3 = 5;
    EXPECT_EQ(Sums(WithDataSets(Hom("m", 5), 0, "stk")).SumQNGGWPA1_A3, 0);
    EXPECT_EQ(out.Lines.size(), 2);
}

TEST_F(LifeCycle, ServiceLifeCountsWholeReplacements)
{
    const double perCycle = 6 * (2 + 0.5 + 0.25);
    struct TCase {
        int nd;
        int replacements;
    };
    for (const TCase c : {TCase{20, 2}, TCase{50, 0}, TCase{60, 0}, TCase{0, 0}, TCase{10, 4}, TCase{25, 1}}) {
        SCOPED_TRACE(c.nd);
        const TBTDaten BTD = Sums(WithDataSets(Hom("m", 200), 0, "kg", {}, 0, c.nd));
        EXPECT_NEAR(BTD.SumQNGGWPB4, perCycle * c.replacements, 1e-4);
        EXPECT_NEAR(BTD.SumQNGPENRTB4, 6 * (36 + 3.6 + 7.2) / 3.6 * c.replacements, 1e-3);
    }
}

TEST_F(LifeCycle, ExistingLayersInAModificationProject)
{
    TLayerData layer = WithDataSets(Hom("m", 200), 0, "kg", {}, 0, 20);
    layer.BSTData[0].QNG_ExistingLayer = true;

    const TBTDaten fresh = Sums(layer, false);
    EXPECT_NEAR(fresh.SumQNGGWPA1_A3, 12, 1e-5);  // in a new building the flag has no effect

    const TBTDaten existing = Sums(layer, true);
    EXPECT_EQ(existing.SumQNGGWPA1_A3, 0);
    EXPECT_EQ(existing.SumQNGPENRTA1_A3, 0);
    EXPECT_NEAR(existing.SumQNGGWPC3, 3, 1e-5);  // not renewable: the end of life still counts
    EXPECT_NEAR(existing.SumQNGGWPB4, fresh.SumQNGGWPB4, 1e-5);
    EXPECT_NEAR(existing.SumQNGGWPD, -6, 1e-5);

    qng.Add("holz", "kg") = qng.Find("kg") ? *qng.Find("kg") : TQNGMaterialDataSet();
    TQNGMaterialDataSet& wood = qng.Add("holz", "kg");
    wood.Dichte = 30;
    wood.GWP_C3 = 0.5;
    wood.GWP_C4 = 0.25;
    wood.PENRT_C3 = 3.6;
    wood.GWP_D1 = -1;
    wood.bRenewable = true;
    TLayerData timber = WithDataSets(Hom("m", 200), 0, "holz");
    timber.BSTData[0].QNG_ExistingLayer = true;
    const TBTDaten renewable = Sums(timber, true);
    EXPECT_EQ(renewable.SumQNGGWPC3, 0);
    EXPECT_EQ(renewable.SumQNGGWPC4, 0);
    EXPECT_EQ(renewable.SumQNGPENRTC3, 0);
    EXPECT_NEAR(renewable.SumQNGGWPD, -6, 1e-5);
    EXPECT_NEAR(Sums(timber, false).SumQNGGWPC3, 3, 1e-5);
}

TEST_F(LifeCycle, InhomogeneousLayerSplitsByRibShareAndDataSetFraction)
{
    qng.Add("rib", "kg").Dichte = 500;
    qng.Add("rib2", "kg").Dichte = 100;
    for (const char* g : {"rib", "rib2"})
        const_cast<TQNGMaterialDataSet*>(qng.Find(g))->GWP_A1A3 = 1;
    TLayerData layer = Inh("mw", "nh", 200, 80, 800);
    layer = WithDataSets(layer, 0, "kg");
    layer = WithDataSets(layer, 1, "rib", "rib2", 0.25f);
    layer.BSTData[1].QNG_NDAbweichung = "Herstellerangabe";
    const TBTDaten BTD = Sums(layer);
    const TQNGLayerData& r = BTD.QNGData[0];
    EXPECT_FLOAT_EQ(r.Anteil[0], 0.9f);
    EXPECT_FLOAT_EQ(r.Anteil[3], 0.1f);
    EXPECT_FLOAT_EQ(r.Fract[2], 0.75f);
    EXPECT_FLOAT_EQ(r.Fract[3], 0.25f);
    EXPECT_EQ(r.NDAbweichung2, "Herstellerangabe");
    const double expected = 0.9 * 6 * 2 + 0.1 * 0.75 * 0.2 * 500 + 0.1 * 0.25 * 0.2 * 100;
    EXPECT_NEAR(BTD.SumQNGGWPA1_A3, expected, 1e-4);
}

TEST_F(LifeCycle, MissingDataSetsAndOtherVersionsContributeNothing)
{
    EXPECT_EQ(Sums(WithDataSets(Hom("m", 200), 0, "nicht-da")).SumQNGGWPA1_A3, 0);
    const TBTDaten v2 = Sums(WithDataSets(Hom("m", 200), 0, "kg"), false, 2);
    EXPECT_EQ(v2.SumQNGGWPA1_A3, 0);
    EXPECT_TRUE(v2.QNGData[0].GUIDs[0].isEmpty());
    const TBTDaten boundary = Sums(WithDataSets(Boundary(), 0, "kg"));
    EXPECT_EQ(boundary.SumQNGGWPA1_A3, 0);
    EXPECT_EQ(boundary.QNGData[0].Typ, ltThermischeGrenze);
    // Slots of a homogeneous layer's missing second material are empty with a life of 50 years.
    const TBTDaten hom = Sums(WithDataSets(Hom("m", 200), 0, "kg"));
    EXPECT_EQ(hom.QNGData[0].ND[2], 50);
    EXPECT_EQ(hom.QNGData[0].Fract[2], 0);
}

TEST_F(LifeCycle, TaperedLayerCountsWithItsMeanThickness)
{
    TLayerData keil = WithDataSets(Tapered("eps", 100, {{0, 100, 1}}), 0, "kg");
    EXPECT_NEAR(Sums(keil).QNGData[0].Dicke, 0.15, 1e-7);
    keil.VariableInsolation.clear();
    EXPECT_NEAR(Sums(keil).QNGData[0].Dicke, 0.1, 1e-7);  // no parts: the base thickness
}

TEST_F(LifeCycle, SumsOfAWholeBuildUpStartFromZero)
{
    TFakeMaterials mats;
    mats.Add("ks", "Kalksandstein", 0.99, 1800);
    TBuildUpRowData row;
    row.Name = "Wand";
    TBTDaten BTD;
    BTD.SumQNGGWPA1_A3 = 1000;
    const std::vector<TLayerData> layers = {WithDataSets(Hom("ks", 200), 0, "kg"), WithDataSets(Hom("ks", 100), 0, "kg")};
    BuildUpCalculation(row, BTD, {mats, &qng}, TBuildUpOptions(), layers);
    EXPECT_NEAR(BTD.SumQNGGWPA1_A3, (6 + 3) * 2, 1e-4);
}

} // namespace
