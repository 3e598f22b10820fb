// The variant records, the preparation of a fresh kernel building and the loop over the
// variants of a project.

#include "RechenSchritteFixture.h"

#include "model/Varianten.h"

#include <gtest/gtest.h>

namespace {

const QString Neubau = QStringLiteral(
    "calc: Die ausgewählte Begründung für eine Ausnahme-/Übergangsregelung für den 65%-EE-Nachweis ist für "
    "Neubauten nicht zutreffend.");
const QString Umbau = QStringLiteral(
    "calc: Die ausgewählte Begründung für eine Ausnahme-/Übergangsregelung für den 65%-EE-Nachweis ist für "
    "Umbauten nicht zutreffend.");

TEST(ZonenDaten, TheIndexIsFoundOnlyAmongTheCountedRecords)
{
    TRechenProjekt p(prjNWG);
    TPPersistentData& data = p.doc.PPersistentData[3];
    data.ZDaten.resize(3);
    data.ZDaten[0].ID = 10, data.ZDaten[1].ID = 11, data.ZDaten[2].ID = 12;
    data.ZCount = 2;
    EXPECT_EQ(p.doc.GetZDatenIndex(3, 11), 1);
    EXPECT_EQ(p.doc.FindZDatenIndex(3, 12), -1);
    EXPECT_EQ(TRechenProjekt::Failure([&] { p.doc.GetZDatenIndex(3, 12); }),
              QStringLiteral("gui: GetZDatenIndex: Zone nicht vorhanden."));
}

TEST(ResetLCADaten, ResetsTheTenValuesAndTakesTheAreasFromTheBuilding)
{
    TRechenProjekt p(prjNWG);
    TPCommonDaten& r = p.doc.PResultsData[0];
    r.A_NGF_Building = 812.5f;
    TLCADaten& l = r.LCADaten;
    l.fQpne_A1A3 = l.fGWP_A1A3 = l.fQpne_B4 = l.fGWP_B4 = l.fQpne_C3C4 = l.fGWP_C3C4 = 1;
    l.fQpne_D = l.fGWP_D = l.fBuildingMass = l.fRenewableBuildingMass = 1;
    l.fGWP_B61 = 7, l.fQpne_Sum = 8, l.iQNGClass = 3;
    p.steps.ResetLCADaten(0);
    for (float v : {l.fQpne_A1A3, l.fGWP_A1A3, l.fQpne_B4, l.fGWP_B4, l.fQpne_C3C4, l.fGWP_C3C4, l.fQpne_D, l.fGWP_D,
                    l.fBuildingMass, l.fRenewableBuildingMass})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(l.fNRF, 812.5f);
    EXPECT_EQ(l.fBGF, 812.5f);
    EXPECT_EQ(l.fGWP_B61, 7);
    EXPECT_EQ(l.fQpne_Sum, 8);
    EXPECT_EQ(l.iQNGClass, 3);
}

TEST(CalcPreparation, MakesANewBuildingAndClearsTheRecordExceptTheLifeCycleValues)
{
    TRechenProjekt p(prjNWG);
    p.AddZone(QStringLiteral("Büro"));
    p.AddZone(QStringLiteral("Flur"));
    p.gebaeude.m_RefBuilding[0] = p.navigator->NewBuilding();
    TPCommonDaten& r = p.doc.PResultsData[0];
    r.Qp = 99, r.bDetailedWB = true, r.LCADaten.fGWP_Sum = 5;
    p.Projekt({{"AnzWE", 4}, {"Modus", int(modeFree)}});
    p.doc.Optionen.GEGGebaeudeType = 2;
    ASSERT_EQ(p.Prepare(), QString());
    EXPECT_EQ(r.Qp, 0);
    EXPECT_FALSE(r.bDetailedWB);
    EXPECT_EQ(r.LCADaten.fGWP_Sum, 5);
    EXPECT_EQ(r.AnzWE, 4);
    EXPECT_EQ(r.fFactorDirectElectricalHeating, 1.0f);
    EXPECT_EQ(r.strGebaeudetyp, QStringLiteral("Bürogebäude"));
    EXPECT_EQ(p.steps.Modus, modeFree);
    EXPECT_FALSE(p.gebaeude.m_RefBuilding[0]);
    EXPECT_EQ(p.doc.PPersistentData[0].ZCount, 2);
    EXPECT_EQ(p.doc.PPersistentData[0].ZDaten.size(), 2u);
    EXPECT_EQ(p.Building().GetEnEVRelatedInput().BuildingType(), 2);
    EXPECT_EQ(p.Building().GetGeometryData().Length(), 20.0f);
    EXPECT_EQ(p.Building().GetGeometryData().NumberOfStoreys(), 2);

    // The building type text belongs to non-residential projects only.
    TRechenProjekt wg(prjWG);
    wg.doc.PResultsData[0].strGebaeudetyp = QStringLiteral("alt");
    ASSERT_EQ(wg.Prepare(), QString());
    EXPECT_EQ(wg.doc.PResultsData[0].strGebaeudetyp, QString());
}

TEST(CalcPreparation, TheBuildingGeometryMustBeGiven)
{
    struct TCase {
        TFieldValues values;
        const char* message;
    };
    const TCase cases[] = {
        {{{"LK", QVariant()}}, "gui: Die charakteristische Länge L des Gebäudes muss angegeben werden."},
        {{{"Bk", 0.0}}, "gui: Die charakteristische Breite B des Gebäudes muss angegeben werden."},
        {{{"NG", 0}}, "gui: Die Anzahl der Geschosse des Gebäudes muss angegeben werden."},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjNWG);
        p.Variant(c.values);
        EXPECT_EQ(p.Prepare(), QString::fromUtf8(c.message));
    }
}

TEST(CalcPreparation, TheJustificationOfThe65PercentExceptionMustFitTheProject)
{
    for (int value = 0; value <= 9; ++value) {
        for (bool change : {false, true}) {
            TRechenProjekt p(prjWG);
            p.doc.Optionen.GEGMode = 5;
            p.doc.Optionen.EEAusnahme = true;
            p.doc.Optionen.Aenderung = change;
            p.Projekt2({{"GEG24Exception", value}});
            const bool newFails = value == 0 || value == 3 || value == 4 || value == 5 || value == 7;
            const QString expected = change ? (value == 6 ? Umbau : QString()) : (newFails ? Neubau : QString());
            EXPECT_EQ(p.Prepare(), expected) << value << " change " << change;
        }
    }
    // Another law version does not look at the justification.
    TRechenProjekt p(prjWG);
    p.doc.Optionen.GEGMode = 4;
    p.doc.Optionen.EEAusnahme = true;
    EXPECT_EQ(p.Prepare(), QString());
}

TEST(CalcPreparation, The65PercentRuleAppliesUnlessOneConditionClearsIt)
{
    struct TCase {
        const char* name;
        std::function<void(TRechenProjekt&)> setup;
        bool required;
    };
    const TCase cases[] = {
        {"new building GEG 2024", [](TRechenProjekt&) {}, true},
        {"exception", [](TRechenProjekt& p) { p.doc.Optionen.EEAusnahme = true, p.Projekt2({{"GEG24Exception", 1}}); }, false},
        {"change without new heating", [](TRechenProjekt& p) { p.doc.Optionen.Aenderung = true; }, false},
        {"change with new heating", [](TRechenProjekt& p) { p.doc.Optionen.Aenderung = true, p.doc.Optionen.HeizungNeu = true; }, true},
        {"existing building", [](TRechenProjekt& p) { p.Projekt({{"Modus", int(modeExistingBuilding)}}); }, false},
        {"GEGMode 6", [](TRechenProjekt& p) { p.doc.Optionen.GEGMode = 6; }, false},
    };
    for (const TCase& c : cases) {
        TRechenProjekt p(prjWG);
        p.doc.Optionen.GEGMode = 5;
        c.setup(p);
        ASSERT_EQ(p.Prepare(), QString()) << c.name;
        EXPECT_EQ(p.doc.PResultsData[0].b65EERequired, c.required) << c.name;
    }
}

// Records the pipeline calls; raises for the variants it is told to.
class TRecordingNavigator : public ICalcNavigator {
public:
    explicit TRecordingNavigator(TProjektDokument& d) : doc(d) {}
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        calls << variant;
        EXPECT_EQ(mode, calcAll);
        EXPECT_TRUE(components);
        EXPECT_EQ(lca, calcLCAAll);
        EXPECT_FALSE(doc.NoCalcFlag);
        EXPECT_TRUE(doc.NoRefCalcFlag);
        if (variant == failing && doc.OnCalcExceptionRaise)
            ECalcException::Throw(QStringLiteral("kaputt"));
    }
    TProjektDokument& doc;
    QList<int> calls;
    int failing = -1;
};

struct TVariantenProjekt : TRechenProjekt {
    TVariantenProjekt() : TRechenProjekt(prjNWG), recorder(doc)
    {
        doc.SetCalcNavigator(&recorder);
    }
    void AddVariants()
    {
        for (int nr : {1, 2, 3}) {
            doc.ProjektIniFile.WriteString(QStringLiteral("VARIANTEN"), QStringLiteral("V%1").arg(nr),
                                           QStringLiteral("%1/V%1").arg(nr));
            TMemTable& v = doc.PTabellen->VariantenTabelle;
            v.Locate(QStringLiteral("Nr"), nr);
            Set(v, {{"Active", nr != 2}});
        }
        ReloadVariantenListen(doc);
    }
    TRecordingNavigator recorder;
};

TEST(CalcActiveVariants, OnlyTheMasterDataCalculateNothingAndKeepTheFlags)
{
    TVariantenProjekt p;
    p.doc.NoCalcFlag = true;
    p.doc.NoRefCalcFlag = true;
    p.doc.OnCalcExceptionRaise = true;
    CalcActiveVariants(p.doc, false, false, false, false);
    EXPECT_TRUE(p.recorder.calls.isEmpty());
    EXPECT_TRUE(p.doc.NoCalcFlag);
    EXPECT_TRUE(p.doc.NoRefCalcFlag);
    EXPECT_TRUE(p.doc.OnCalcExceptionRaise);
}

TEST(CalcActiveVariants, FiltersByActiveAndDirtyAndRestoresTheCallersFlag)
{
    struct TCase {
        bool onlyActive, onlyDirty, noCalcBefore;
        QList<int> calls;
    };
    const TCase cases[] = {
        {false, false, true, {0, 1, 2, 3}},
        {true, false, false, {0, 1, 3}},
        {false, true, false, {1, 2}},
        {true, true, true, {1}},
    };
    for (const TCase& c : cases) {
        TVariantenProjekt p;
        p.AddVariants();
        p.doc.VarIsDirty.fill(false);
        p.doc.VarIsDirty[1] = p.doc.VarIsDirty[2] = true;
        p.doc.NoCalcFlag = c.noCalcBefore;
        CalcActiveVariants(p.doc, false, false, c.onlyActive, c.onlyDirty);
        EXPECT_EQ(p.recorder.calls, c.calls);
        // Project creation calls with the flag set and keeps it; an export during editing keeps
        // the automatic recalculation on.
        EXPECT_EQ(p.doc.NoCalcFlag, c.noCalcBefore);
        EXPECT_FALSE(p.doc.NoRefCalcFlag);
    }
}

TEST(CalcActiveVariants, ARaisedFailureEndsTheLoopAndTheFlagsAreRestored)
{
    TVariantenProjekt p;
    p.AddVariants();
    p.recorder.failing = 1;
    EXPECT_THROW(CalcActiveVariants(p.doc, true, true, false, false), ECalcException);
    EXPECT_EQ(p.recorder.calls, (QList<int>{0, 1}));
    EXPECT_FALSE(p.doc.NoCalcFlag);
    EXPECT_FALSE(p.doc.NoRefCalcFlag);
    EXPECT_FALSE(p.doc.OnCalcExceptionRaise);
    EXPECT_FALSE(p.doc.OnVerbrauchExceptionRaise);
}

}  // namespace
