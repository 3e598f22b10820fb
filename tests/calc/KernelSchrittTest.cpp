// The kernel calculation of a variant: which calls each mode and law version makes (through a
// recording calculator), the law input the kernel building gets, the QNG requirement values,
// and the checks of the results; on headless projects with their records written directly.

#include "RechenSchritteFixture.h"

#include "calc/Ergebnispruefung.h"
#include "calc/EventHandler.h"
#include "calc/KernelSchritt.h"
#include "kernel/Objects.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

QString CallText(const TRechenAufruf& c)
{
    static const char* const rechner[] = {"GEG20", "GEG23", "GEG24", "Nav2025", "Nav2018"};
    static const char* const rechnung[] = {"Ground", "Extension", "GEG20", "GEG20Ren", "BEG21", "GEG23",
                                           "GEG23Ren", "BEG23", "GEG24", "DIN2025", "DIN2018"};
    QString text = QString::fromLatin1(rechner[int(c.Rechner)]) + QLatin1Char(' ') +
                   QString::fromLatin1(rechnung[int(c.Rechnung)]);
    if (c.Rechnung == TRechnung::Extension)
        text += c.WithOverrulingForKfW ? Q("(true)") : Q("(false)");
    return text;
}

QStringList CallsOf(const TGesetzesPlan& p)
{
    QStringList calls;
    for (const TRechenAufruf& c : p.Aufrufe)
        calls << CallText(c);
    return calls;
}

// Records every call; a calculation runs onCalculate on the building and returns a new
// reference building.
class TRecordingRechner : public IGesetzesRechner {
public:
    std::shared_ptr<k18599::DIN18599Building> Call(const TRechenAufruf& call, k18599::DIN18599Building& b) override
    {
        calls << CallText(call);
        if (call.Rechnung == TRechnung::Ground || call.Rechnung == TRechnung::Extension)
            return nullptr;
        // The usable result of a calculation, which the free mode reads back.
        b.GetGeometryResults().SetReferenceFloorArea(100);
        b.GetResultsBuilding().SetEnvelopeArea(300);
        b.GetEnergyResults().GetFinalEnergy().SetTotal(1000);
        if (onCalculate)
            onCalculate(b);
        auto reference = std::make_shared<k18599::DIN18599Building>();
        reference->Results().Law.Converged = referenceConverged;
        return reference;
    }
    QStringList calls;
    std::function<void(k18599::DIN18599Building&)> onCalculate;
    bool referenceConverged = true;
};

class TSchrittFenster : public IKernelSchrittFenster {
public:
    bool ModusFree2025() const override { return free2025; }
    bool ModusFree2018() const override { return free2018; }
    QString KlimaText() const override { return Q("Potsdam"); }
    bool free2025 = false, free2018 = true;
};

// A project of one zone through the zone step, every demand of its record covered.
struct TSchritt : TRechenProjekt {
    explicit TSchritt(TPrjMode mode = prjNWG) : TRechenProjekt(mode)
    {
        zone = AddZone(Q("Zone 1"));
        prepared = Run();
        TPZDaten18599& z = Record(zone);
        z.CoverWarmWater = z.HasWarmWater ? 100 : 0;
        z.CoverStaticHeating = z.HasStaticHeating ? 100 : 0;
        z.CoverStaticCooling = z.HasStaticCooling ? 100 : 0;
        z.CoverAir = z.HasAirHeating || z.HasAirCooling ? 100 : 0;
        doc.strLawVersionShort = Q("GEG 2024");
        // What the end checks read: the totals the GEG messages step copies in the law modes, and
        // the zone and envelope sums, for which the recording calculator leaves no results.
        TPCommonDaten& d = doc.PResultsData[0];
        d.An = 100, d.Qe = 1000, d.AHuelle = 300;
        d.Qv = 500, d.Af = 30, d.Aw = 100;
    }
    QString Kernel(TBerechnungsModus modus)
    {
        doc.Modus = modus;
        messages.clear();
        TKernelSchritt step(doc, gebaeude, rechner, &events, fenster);
        step.QNG = qng;
        try {
            step.CalcProjekt_Kernel(0);
        } catch (const ECalcException& e) {
            return Q("calc: ") + e.Message();
        } catch (const EKernelException& e) {
            return Q("kernel: ") + e.Message();
        }
        return {};
    }
    k18599::LawInput& Input() { return Building().GetEnEVRelatedInput().GetLawData().Input; }

    int zone = 0;
    QString prepared;
    TEventHandler events;
    TRecordingRechner rechner;
    TSchrittFenster fenster;
    TQNGRechner qng;
};

}  // namespace

TEST(Gesetzesrechnung, EachModeAndLawVersionMakesItsCalls)
{
    struct Case {
        const char* name;
        TGesetzesLage lage;
        QStringList calls;
        QString fehler;
        bool reference;
    };
    const auto lage = [](TBerechnungsModus modus, int gegMode, std::function<void(TGesetzesLage&)> more = {}) {
        TGesetzesLage l;
        l.Modus = modus, l.GEGMode = gegMode, l.Free2018 = true;
        l.LawVersionShort = Q("GModG 2027");
        if (more)
            more(l);
        return l;
    };
    const auto beg = [](const char* law) {
        return U("Eine Berechnung nach BEG in Verbindung mit ") + U(law) +
               U(" ist noch nicht möglich, da die Regeln dazu noch nicht veröffentlicht wurden. Bitte verwenden Sie "
                 "das GEG 2023.");
    };
    const QString beg24 = beg("GEG 2024");
    // The stop names the law the project is set to.
    const QString beg26 = beg("GModG 2026");
    const QString notPossible = U("Eine Berechnung nach GModG 2027 ist in diesem Berechnungsmodus nicht möglich.");
    const Case cases[] = {
        {"GEG 2020", lage(modeGEG, 3), {"GEG20 Ground", "GEG20 GEG20Ren"}, {}, true},
        {"GEG 2020 modernised", lage(modeGEG, 3, [](auto& l) { l.Aenderung = true; }), {"GEG20 Ground", "GEG20 GEG20"},
         {}, true},
        {"GEG 2020 modernised public", lage(modeGEG, 3, [](auto& l) { l.Aenderung = l.PublicBuilding = true; }),
         {"GEG20 Ground", "GEG20 GEG20Ren"}, {}, true},
        {"GEG 2023 non-residential extension", lage(modeGEG, 4, [](auto& l) { l.NWG = l.Anbau = true; }),
         {"GEG23 Ground", "GEG23 GEG23Ren", "GEG23 Extension(false)"}, {}, true},
        {"GEG 2023 residential extension", lage(modeGEG, 4, [](auto& l) { l.Anbau = true; }),
         {"GEG23 Ground", "GEG23 GEG23Ren"}, {}, true},
        {"GEG 2024", lage(modeGEG, 5), {"GEG24 Ground", "GEG24 GEG24"}, {}, true},
        {"GModG 2026 simplified extension", lage(modeGEG, 6, [](auto& l) { l.NWG = l.Anbau = l.Vereinfacht = true; }),
         {"GEG24 Ground", "GEG24 GEG24", "GEG24 Extension(false)"}, {}, true},
        {"GModG 2027", lage(modeGEG, 7), {}, notPossible, false},
        {"law version 1", lage(modeGEG, 1, [](auto& l) { l.Vereinfacht = true; }), {}, notPossible, false},
        {"funding 2020 extension", lage(modeKfW, 3, [](auto& l) { l.NWG = l.Anbau = true; }),
         {"GEG20 Ground", "GEG20 BEG21", "GEG20 Extension(true)"}, {}, true},
        {"funding 2023", lage(modeKfW, 4), {"GEG23 Ground", "GEG23 BEG23"}, {}, true},
        {"funding 2024", lage(modeKfW, 5, [](auto& l) { l.QNG_LCA = true; }), {}, beg24, false},
        {"funding 2026", lage(modeKfW, 6, [](auto& l) { l.QNG_LCA = true; }), {}, beg26, false},
        {"funding 2024 simplified", lage(modeKfW, 5, [](auto& l) { l.Vereinfacht = true; }), {}, beg24, false},
        {"funding 2026 simplified", lage(modeKfW, 6, [](auto& l) { l.Vereinfacht = true; }), {}, notPossible, false},
        {"funding 2027", lage(modeKfW, 7), {}, notPossible, false},
        {"free, both editions", lage(modeFree, 6, [](auto& l) { l.Free2025 = true; }),
         {"Nav2025 Ground", "Nav2025 DIN2025", "Nav2018 Ground", "Nav2018 DIN2018"}, {}, false},
        {"free, no edition", lage(modeFree, 6, [](auto& l) { l.Free2018 = false; }), {},
         U("Es wurde keine Ausgabe der DIN V 18599 für die Berechnung gewählt."), false},
        {"existing building, GEG 2020", lage(modeExistingBuilding, 3, [](auto& l) { l.Anbau = l.NWG = true; }),
         {"GEG24 Ground", "GEG24 GEG24"}, {}, true},
        {"element method", lage(modeGEGElements, 6), {}, {}, false},
    };
    for (const Case& c : cases) {
        const TGesetzesPlan p = Gesetzesplan(c.lage);
        EXPECT_EQ(CallsOf(p), c.calls) << c.name;
        EXPECT_EQ(p.Fehler, c.fehler) << c.name;
        EXPECT_EQ(p.StoreReference, c.reference) << c.name;
    }
}

TEST(Gesetzesrechnung, EditionTextQNGAndTheSimplifiedCheckFollowTheBranch)
{
    TGesetzesLage l;
    l.Modus = modeFree, l.Free2025 = true;
    EXPECT_EQ(Gesetzesplan(l).DINVersion, Q("DIN/TS 18599:2025-09"));
    l.Free2018 = true;
    EXPECT_EQ(Gesetzesplan(l).DINVersion, Q("DIN V 18599:2018-09"));
    l.Free2025 = l.Free2018 = false;
    EXPECT_EQ(Gesetzesplan(l).DINVersion, QString());

    l = {};
    l.Modus = modeKfW, l.GEGMode = 4, l.QNG_LCA = true;
    EXPECT_TRUE(Gesetzesplan(l).QNG);
    l.Vereinfacht = true;
    const TGesetzesPlan simplified = Gesetzesplan(l);
    EXPECT_FALSE(simplified.QNG);
    EXPECT_EQ(CallsOf(simplified), (QStringList{"GEG23 Ground", "GEG23 BEG23"}));
    EXPECT_EQ(simplified.FehlerNachRechnung,
              U("Berechnungen mit LCA stehen im vereinfachten Einzonenmodell nicht zur Verfügung."));
    EXPECT_TRUE(simplified.CheckSimplified);
    l.Modus = modeExistingBuilding;
    EXPECT_TRUE(Gesetzesplan(l).CheckSimplified);
    EXPECT_EQ(Gesetzesplan(l).Zweig, TZweig::D);
}

TEST(Gesetzesrechnung, TheLawInputFollowsTheBranchColumn)
{
    TGesetzesDaten d;
    d.hg = 3, d.LK = 20, d.Bk = 10, d.NG = 4;
    d.Sitzplaetze = 80, d.Beschaeftigte = 12, d.TurnhalleNutzer = 40;
    d.PublicBuilding = true;
    d.SolarKeymark = true;  // the other four GEG 2024 fields are off
    TGesetzesLage l;
    l.Modus = modeGEG, l.GEGMode = 5, l.NWG = true, l.Anbau = true;

    // The persons of the hot-water demand by the usage of the simplified procedure.
    const std::pair<int, std::optional<int>> persons[] = {{2, 80}, {6, 12}, {7, 40}, {0, std::nullopt}};
    for (auto [usage, want] : persons) {
        d.NutzungSimple = usage;
        EXPECT_EQ(GesetzesEingabe(TZweig::B, l, d).HotWaterPersons, want) << usage;
    }
    EXPECT_EQ(GesetzesEingabe(TZweig::A, l, d).HotWaterPersons, std::nullopt);

    const k18599::LawInput a = GesetzesEingabe(TZweig::A, l, d);
    const k18599::DimensionSet dims{3, 20, 10, 4};
    EXPECT_EQ(a.NonResidential1, dims);
    EXPECT_EQ(a.Residential1, std::nullopt);
    EXPECT_FALSE(a.SimplifiedOneZone);
    EXPECT_EQ(a.ExtensionFlags, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(a.Options.PublicNew, true);
    EXPECT_EQ(a.Options.PublicModernised, false);
    // Without the 65 % rule the five options stay on; with it they are the project's fields.
    EXPECT_EQ(a.Options.Biomass, true);
    d.b65EERequired = true;
    EXPECT_EQ(GesetzesEingabe(TZweig::A, l, d).Options.Biomass, false);
    EXPECT_EQ(GesetzesEingabe(TZweig::A, l, d).Options.SolarKeymark, true);
    d.b65EERequired = false;
    EXPECT_EQ(GesetzesEingabe(TZweig::B, l, d).Options.Biomass, false);
    l.GEGMode = 6;
    EXPECT_EQ(GesetzesEingabe(TZweig::B, l, d).Options.Biomass, true);

    l.Aenderung = true;
    const k18599::LawInput modernised = GesetzesEingabe(TZweig::A, l, d);
    EXPECT_TRUE(modernised.Modernisation);
    EXPECT_EQ(modernised.Options.PublicModernised, true);
    EXPECT_EQ(modernised.Options.PublicNew, false);

    // The simplified model's extension flags only outside the funding mode.
    l.Modus = modeKfW;
    EXPECT_EQ(GesetzesEingabe(TZweig::B, l, d).ExtensionFlags, (std::array<bool, 3>{}));

    // The existing building: always modernised, no extension, no public-building flags.
    l = {};
    l.Modus = modeExistingBuilding, l.Anbau = true;
    const k18599::LawInput full = GesetzesEingabe(TZweig::D, l, d);
    EXPECT_TRUE(full.Modernisation);
    EXPECT_EQ(full.Residential1, dims);
    EXPECT_EQ(full.ExtensionFlags, (std::array<bool, 3>{}));
    EXPECT_EQ(full.Options.PublicNew, std::nullopt);
    EXPECT_EQ(full.Options.Fixed1, true);
    l.Vereinfacht = true;
    const k18599::LawInput simplified = GesetzesEingabe(TZweig::D, l, d);
    EXPECT_EQ(simplified.NonResidential2, dims);
    EXPECT_TRUE(simplified.SimplifiedOneZone);
    EXPECT_EQ(simplified.Options, k18599::LawOptions{});
}

TEST(Gesetzesrechnung, TheDistrictHeatingShareIsTheVariants)
{
    TGesetzesDaten d;
    d.EG_DistrictHeatingProjekt = 30;
    d.EG_DistrictHeatingVariante = 20;
    TGesetzesLage l;
    l.Modus = modeGEG, l.GEGMode = 4;
    EXPECT_FLOAT_EQ(*GesetzesEingabe(TZweig::A, l, d).Options.RenewableShareDistrictHeating, 0.2f);

    // The funding mode counts a share of 0 as 65 %, and says so only where district heating is used.
    l.Modus = modeKfW;
    d.EG_DistrictHeatingVariante = 0;
    for (bool used : {false, true}) {
        d.DistrictHeatingUsed = used;
        bool hint = !used;
        EXPECT_FLOAT_EQ(*GesetzesEingabe(TZweig::A, l, d, &hint).Options.RenewableShareDistrictHeating, 0.65f);
        EXPECT_EQ(hint, used);
    }
}

TEST(QNGRechnung, TheWorkedNonResidentialCase)
{
    TLCADaten lca;
    QNGStufe(false, 1, lca);
    EXPECT_EQ(lca.iAmbientLevel, 1);
    EXPECT_FLOAT_EQ(lca.fReduction_Factor, 0.45f);
    lca.fRequired_GWP_Building_AC = 21.2f;
    lca.fRequired_Qpne_Building_AC = 63.0f;
    QNGAnforderungen(lca, 2000, {100000, 50000, 20000, 5000, 40000}, 550, 2, 100);
    EXPECT_FLOAT_EQ(lca.fPV_Peak_NWG, 50);
    EXPECT_FLOAT_EQ(lca.fPVRatio_Reference, 0.4f);
    EXPECT_FLOAT_EQ(lca.fRequired_GWP_PV, 0.814f);
    EXPECT_FLOAT_EQ(lca.fRequired_Qpne_PV, 2.92f);
    EXPECT_FLOAT_EQ(lca.fFinalEnergy_B622, 2860);
    EXPECT_FLOAT_EQ(lca.fFinalEnergy_B621, 17140);
    EXPECT_NEAR(lca.fRequired_GWP_B6, 17.00637, 1e-4);
    EXPECT_NEAR(lca.fRequired_Qpne_B6, 62.53273, 1e-4);
    EXPECT_NEAR(lca.fRequired_GWP, 39.02037, 1e-4);
    EXPECT_NEAR(lca.fRequired_Qpne, 128.45273, 1e-4);

    // 1000 m² still counts 0,95 per low-voltage system; no reference yield keeps the ratio.
    QNGAnforderungen(lca, 1000, {100000, 0, 20000, 0, 0}, 0, 1, 0);
    EXPECT_FLOAT_EQ(lca.fFinalEnergy_B622, 950);
    EXPECT_FLOAT_EQ(lca.fPVRatio_Reference, 0.4f);
    EXPECT_EQ(TRechenProjekt::Failure([&] { QNGAnforderungen(lca, 0, {}, 0, 1, 0); }),
              U("calc: Eine Berechnung nach QNG ist nicht möglich, da die Nettogrundfläche des Gebäudes 0 ist."));
}

TEST(QNGRechnung, LevelAndClassOfTheBuilding)
{
    const struct {
        bool aenderung;
        int modus;
        int level;
        float factor;
    } levels[] = {{false, 0, 1, 0.45f}, {false, 2, 2, 0.45f}, {true, 1, 2, 0.9f}, {true, 2, 2, 0.6f}};
    for (const auto& c : levels) {
        TLCADaten lca;
        QNGStufe(c.aenderung, c.modus, lca);
        EXPECT_EQ(lca.iAmbientLevel, c.level) << c.modus;
        EXPECT_FLOAT_EQ(lca.fReduction_Factor, c.factor) << c.modus;
    }
    TLCADaten lca;
    EXPECT_TRUE(TRechenProjekt::Failure([&] { QNGStufe(true, 0, lca); }).contains(Q("Komplettsanierung")));

    const TQNGKlassen klassen = [](int code) -> std::optional<TQNGKlassenZeile> {
        if (code == 9)
            return std::nullopt;
        return TQNGKlassenZeile{QString::number(code), Q("Nutzung"), code};
    };
    const QString none = U("calc: Eine Berechnung nach QNG ist nicht möglich, da dem Gebäude noch keine QNG-Klasse "
                           "zugewiesen wurde. (Eingabe \"LCA-Daten NWG\" auf Seite \"LCA\")");
    struct Case {
        const char* name;
        std::array<TQNGNutzung, 5> usages;
        int klasse;
    };
    const Case cases[] = {
        {"largest share", {{{2, 30}, {3, 70}}}, 3},
        {"tie: the first wins", {{{2, 50}, {3, 50}}}, 2},
        // A code missing from the table takes the largest share but sets no class.
        {"missing code", {{{2, 40}, {9, 60}}}, 2},
        {"missing code first", {{{9, 40}, {2, 60}}}, 2},
        {"class 7", {{{7, 60}, {2, 40}}}, 0},
        {"no usage", {}, 0},
    };
    for (const Case& c : cases) {
        int got = 0;
        const QString failure = TRechenProjekt::Failure([&] { got = QNGKlasse(c.usages, klassen); });
        EXPECT_EQ(failure, c.klasse ? QString() : none) << c.name;
        EXPECT_EQ(got, c.klasse) << c.name;
    }
}

TEST(QNGRechnung, TheCopyGetsTheLifeCycleInput)
{
    TSchritt p;
    ASSERT_EQ(p.prepared, QString());
    p.Building().Results().Geometry.SetNetFloorArea(2000);
    p.Building().GetEnEVRelatedInput().GetLawData().PVUnits.push_back({"PV_7", 10});
    TQNGEingabe in;
    in.NWG = true, in.QNGModus = 1;
    in.Nutzungen = {{{2, 70}, {3, 30}}};
    in.RoofHorizontalArea = 550, in.LowVoltageSystems = 2, in.VideoSurveilledArea = 100;
    in.Aufzuege = {{3, 1, 2, 3, 4}, {0, 9, 9, 9, 9}};
    in.PV = {{7, 2.5}, {8, std::nullopt}};
    const std::array<double, 2> gwp{20, 24}, qpne{60, 70};
    TQNGRechner r;
    r.Copy = [](const k18599::DIN18599Building& b) { return std::make_shared<k18599::DIN18599Building>(b); };
    r.CalculateForQNG = [](k18599::DIN18599Building& b) {
        b.Results().Law.LCAReference = k18599::LCAReferenceValues{100000, 50000, 20000, 5000, 40000};
        return std::make_shared<k18599::DIN18599Building>();
    };
    r.Klassen = [](int code) {
        return code ? std::optional<TQNGKlassenZeile>({QString::number(code), Q("N"), code}) : std::nullopt;
    };
    TLCADaten lca;
    float area = 0;
    EXPECT_EQ(TRechenProjekt::Failure([&] { RunQNG(in, p.Building(), r, lca, area); }),
              U("calc: Eine Berechnung nach QNG ist nicht möglich, da die Anforderungswerte der Nutzungen für "
                "Nichtwohngebäude noch nicht hinterlegt sind."));
    r.Basiswerte = [&](TQNGBasis b, int level, int klasse) {
        EXPECT_EQ(level, 1);
        const double v = b == TQNGBasis::GWP_AC ? gwp[std::size_t(klasse - 2)] : qpne[std::size_t(klasse - 2)];
        return b == TQNGBasis::GWP_AC || b == TQNGBasis::Qpne_AC ? v : 0.0;
    };
    lca = {};
    const TQNGGebaeude out = RunQNG(in, p.Building(), r, lca, area);
    EXPECT_FLOAT_EQ(area, 2000);
    EXPECT_EQ(lca.iQNGClass, 2);
    EXPECT_NEAR(lca.fRequired_GWP_Building_AC, 21.2, 1e-5);
    EXPECT_NEAR(lca.fRequired_Qpne_Building_AC, 63.0, 1e-5);
    EXPECT_NEAR(lca.fRequired_GWP, 39.02037, 1e-4);
    const k18599::LawData& copy = out.BuildingLCA->GetEnEVRelatedInput().GetLawData();
    EXPECT_TRUE(copy.LCA.QNG && copy.LCA.LifeCycle);
    EXPECT_EQ(copy.LCA.Mode, 1);
    EXPECT_EQ(copy.LCA.Usages.size(), 2u);
    EXPECT_FLOAT_EQ(copy.LCA.Usages[0].Area, 1400);
    EXPECT_EQ(copy.LCA.Elevators.size(), 3u);
    EXPECT_EQ(copy.LCA.LowVoltageSystems, 2);
    EXPECT_FLOAT_EQ(copy.PVUnits[0].Scalable, 25);
    // The variant's own building keeps its unit and gets no life-cycle input.
    EXPECT_FLOAT_EQ(p.Building().GetEnEVRelatedInput().GetLawData().PVUnits[0].Scalable, 10);
    EXPECT_FALSE(p.Building().GetEnEVRelatedInput().GetLawData().LCA.QNG);

    // A residential building: copy, input and calculation, the record's class passed on.
    in.NWG = false;
    lca = {};
    lca.iQNGClass = 4;
    const TQNGGebaeude wg = RunQNG(in, p.Building(), r, lca, area);
    EXPECT_EQ(wg.BuildingLCA->GetEnEVRelatedInput().GetLawData().LCA.QNGClass, 4);
    EXPECT_TRUE(wg.BuildingLCA->GetEnEVRelatedInput().GetLawData().LCA.Usages.empty());
    EXPECT_EQ(lca.fRequired_GWP, 0);
    EXPECT_NE(wg.RefBuildingLCA, nullptr);
}

TEST(QNGRechnung, TheElevatorsAreReadPastThePositionFilter)
{
    TSchritt p;
    TMemTable& q = p.Tables().CalcQNGPositions;
    for (auto [typ, faktor] : {std::pair{39, 2.0}, std::pair{33, 1.0}}) {
        q.Append();
        q.FieldByName(Q("Typ")).SetAsInteger(typ);
        q.FieldByName(Q("Faktor")).SetAsFloat(faktor);
        q.FieldByName(Q("Bezeichnung")).SetAsString(Q("Position"));
        q.Post();
    }
    q.SetFilterPredicate([&q](const TRowRef& row) { return row.Value(row.FieldIndex(Q("Typ"))).toInt() == 33; });
    q.SetFiltered(true);
    const TQNGEingabe in = QNGEingabe(p.doc, 0);
    ASSERT_EQ(in.Aufzuege.size(), 1u);
    EXPECT_EQ(in.Aufzuege[0].Faktor, 2.0);
    EXPECT_TRUE(q.Filtered());
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST(Ergebnispruefung, TheZoneCoverageInItsOrder)
{
    struct Case {
        const char* name;
        std::function<void(TPZDaten18599&)> set;
        QString failure;
        QString warning;
    };
    const QString z = U("Zone \"Z\": ");
    const Case cases[] = {
        {"all covered", [](auto& r) { r.HasWarmWater = true, r.CoverWarmWater = 100; }, {}, {}},
        {"hot water 50", [](auto& r) { r.HasWarmWater = true, r.CoverWarmWater = 50; },
         z + U("Der TW-Bedarf wird nicht zu 100% gedeckt! (Deckung derzeit 50%)"), {}},
        {"no demand, 100 covered", [](auto& r) { r.CoverWarmWater = 100; }, {},
         z + U("Die Zone hat keinen Bedarf für TW, es wurde aber eine Übergabe eingegeben. (Deckung derzeit 100%)")},
        {"no demand, nothing covered", [](auto&) {}, {}, {}},
        {"static heating before static cooling",
         [](auto& r) { r.HasStaticHeating = r.HasStaticCooling = true; },
         z + U("Die statische Beheizung wird nicht zu 100% gedeckt! (Deckung derzeit 0%)"), {}},
        {"static cooling", [](auto& r) { r.HasStaticCooling = true, r.CoverStaticCooling = 20; },
         z + U("Die statische Kühlung wird nicht zu 100% gedeckt! (Deckung derzeit 20%)"), {}},
        {"air cooling only", [](auto& r) { r.HasAirCooling = true, r.CoverAir = 50; },
         z + U("Die Kühlung über RLT wird nicht zu 100% gedeckt! (Deckung derzeit 50%)"), {}},
        {"air heating comes first", [](auto& r) { r.HasAirCooling = r.HasAirHeating = true, r.CoverAir = 50; },
         z + U("Die Luftversorgung über RLT wird nicht zu 100% gedeckt! (Deckung derzeit 50%)"), {}},
        {"air without demand", [](auto& r) { r.CoverAir = 30; }, {},
         z + U("Die Zone hat keinen Bedarf für Luftversorgung über RLT, es wurde aber eine Übergabe eingegeben. "
               "(Deckung derzeit 30%)")},
        {"lighting areas at the limit", [](auto& r) { r.Z_ANGF = 100.3f, r.Z_ALight = 100.3f + 0.01f; }, {}, {}},
        {"lighting areas beyond it", [](auto& r) { r.Z_ANGF = 100.3f, r.Z_ALight = 100.32f; },
         z + U("Die Fläche der Beleuchtungsbereiche ist größer als die Nettogrundfläche."), {}},
    };
    for (const Case& c : cases) {
        TPPersistentData data;
        data.ZCount = 1;
        data.ZDaten.resize(1);
        data.ZDaten[0].Name = Q("Z");
        c.set(data.ZDaten[0]);
        QStringList warnings;
        SetMOutSink([&](int level, const QString& line) {
            if (level == moWarning)
                warnings << line.mid(QStringLiteral("WARNUNG: ").size());
        });
        const QString failure = TRechenProjekt::Failure([&] { PruefeDeckung(data, false); });
        SetMOutSink(nullptr);
        EXPECT_EQ(failure, c.failure.isEmpty() ? QString() : Q("calc: ") + c.failure) << c.name;
        EXPECT_EQ(warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.name;
    }
    // The simplified offices have no hot-water demand.
    TPPersistentData data;
    data.ZCount = 1;
    data.ZDaten.resize(1);
    data.ZDaten[0].HasWarmWater = true;
    EXPECT_EQ(TRechenProjekt::Failure([&] { PruefeDeckung(data, true); }), QString());
}

// After the read-back the floor area, the envelope's sums and the demand totals are numbers, or
// the step stops: a floor area of NaN once passed every check, as NaN compares false with all.
TEST(Ergebnispruefung, ResultsReadBackThatAreNoNumbersStop)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Without a building to search, the message names the building and the quantity.
    const auto failure = [](const char* quantity) {
        return U("calc: Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF) Betroffen: "
                 "Gebäude (") + U(quantity) + U(").");
    };
    const struct {
        const char* name;
        std::function<void(TPCommonDaten&)> set;
        const char* quantity;
    } cases[] = {
        {"A_N", [&](TPCommonDaten& r) { r.An = nan; }, "Flächen und Volumina"},
        {"envelope area", [&](TPCommonDaten& r) { r.AHuelle = inf; }, "Gebäudehülle"},
        {"wall sum", [&](TPCommonDaten& r) { r.UWand = -inf; }, "Gebäudehülle"},
        {"window area", [&](TPCommonDaten& r) { r.Af = nan; }, "Gebäudehülle"},
        {"H_T", [&](TPCommonDaten& r) { r.Ht = nan; }, "Gebäudehülle"},
        {"heating demand in March", [&](TPCommonDaten& r) { r.Qhm[2] = nan; }, "Monatsbilanz"},
        {"primary energy", [&](TPCommonDaten& r) { r.Qp = inf; }, "Energiebedarf"},
    };
    TPCommonDaten clean;
    clean.An = 160, clean.AHuelle = 440, clean.Qp = 9000, clean.Qhm.fill(1200);
    EXPECT_EQ(TRechenProjekt::Failure([&] { PruefeErgebniszahlen(clean); }), QString());
    for (const auto& c : cases) {
        TPCommonDaten r = clean;
        c.set(r);
        EXPECT_EQ(TRechenProjekt::Failure([&] { PruefeErgebniszahlen(r); }), failure(c.quantity)) << c.name;
    }
}

TEST(KernelSchritt, TheReferenceBuildingIsStoredOnlyByTheLawBranches)
{
    TSchritt p;
    ASSERT_EQ(p.prepared, QString());
    p.doc.Optionen.GEGMode = 5;
    ASSERT_EQ(p.Kernel(modeGEG), QString()) << p.messages.join(Q("\n")).toStdString();
    EXPECT_EQ(p.rechner.calls, (QStringList{"GEG24 Ground", "GEG24 GEG24"}));
    const auto reference = p.gebaeude.m_RefBuilding[0];
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(p.doc.strDINVersion, Q("DIN V 18599:2018-09"));
    EXPECT_EQ(p.Input().NonResidential1->HeatedStoreys, 2);

    p.rechner.calls.clear();
    p.fenster.free2025 = true, p.fenster.free2018 = false;
    ASSERT_EQ(p.Kernel(modeFree), QString());
    EXPECT_EQ(p.rechner.calls, (QStringList{"Nav2025 Ground", "Nav2025 DIN2025"}));
    EXPECT_EQ(p.gebaeude.m_RefBuilding[0], reference);
    EXPECT_EQ(p.doc.strDINVersion, Q("DIN/TS 18599:2025-09"));

    // The modes that would leave the building uncalculated stop before any call.
    p.rechner.calls.clear();
    p.fenster.free2025 = false;
    EXPECT_EQ(p.Kernel(modeFree), U("calc: Es wurde keine Ausgabe der DIN V 18599 für die Berechnung gewählt."));
    p.doc.Optionen.GEGMode = 7;
    p.doc.strLawVersionShort = Q("GModG 2027");
    EXPECT_EQ(p.Kernel(modeGEG), U("calc: Eine Berechnung nach GModG 2027 ist in diesem Berechnungsmodus nicht möglich."));
    EXPECT_EQ(p.rechner.calls, QStringList());
    EXPECT_EQ(p.doc.strDINVersion, Q("DIN/TS 18599:2025-09"));
}

TEST(KernelSchritt, FundingWithGEG2024StopsBeforeAnyQNGWork)
{
    TSchritt p;
    p.doc.Optionen.GEGMode = 5;
    p.doc.Optionen.QNG_LCA = true;
    EXPECT_TRUE(p.Kernel(modeKfW).startsWith(U("calc: Eine Berechnung nach BEG in Verbindung mit GEG 2024")));
    EXPECT_EQ(p.rechner.calls, QStringList());
    EXPECT_EQ(p.gebaeude.m_BuildingLCA[0], nullptr);
}

TEST(KernelSchritt, AKernelErrorStopsWithItsTextAndMarksTheProject)
{
    TSchritt p;
    p.rechner.onCalculate = [&](k18599::DIN18599Building&) {
        p.events.DoOnDIN18599KernelError({"Zone", "Die Zone hat kein Volumen", "", "P0_Calculator_Error00001"});
    };
    p.doc.bHasPreviousCalcError = false;
    EXPECT_EQ(p.Kernel(modeGEG), Q("kernel: Zone: Die Zone hat kein Volumen"));
    EXPECT_TRUE(p.doc.bHasPreviousCalcError);
    // The next run starts without the old error.
    p.rechner.onCalculate = {};
    EXPECT_EQ(p.Kernel(modeGEG), QString());
    EXPECT_FALSE(p.events.KernelErrorFlag());
}

TEST(KernelSchritt, ResultsThatAreNoNumbersAreCleared)
{
    TSchritt p;
    TPCommonDaten& r = p.doc.PResultsData[0];
    r.Qp = 120, r.Qe = std::numeric_limits<float>::infinity();
    EXPECT_EQ(p.Kernel(modeGEG), U("calc: Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF) "
                                   "Betroffen: Gebäude (Endenergiebedarf Q_E)."));
    EXPECT_EQ(r.Qp, 0);
    EXPECT_EQ(r.Qe, 0);
}

TEST(KernelSchritt, TheSystemsAndCoverageChecksFrameTheCalculation)
{
    TSchritt p;
    // A circuit without emitter stops before the kernel.
    TMemTable& e = p.Tables().CalcEnergieTabelle;
    e.Append();
    e.FieldByName(Q("ID")).SetAsInteger(500);
    e.FieldByName(Q("Typ")).SetAsInteger(3);
    e.FieldByName(Q("Funktion")).SetAsInteger(1);
    e.FieldByName(Q("Bezeichnung")).SetAsString(Q("HK"));
    e.Post();
    EXPECT_EQ(p.Kernel(modeGEG), U("calc: Kreis \"HK\": Es wurde im Kreis keine Übergabe eingegeben!"));
    EXPECT_EQ(p.rechner.calls, QStringList());
    e.Delete();

    // An uncovered zone stops after it; an extension is not checked.
    p.Record(p.zone).CoverStaticHeating = 60;
    EXPECT_EQ(p.Kernel(modeGEG), U("calc: Zone \"Zone 1\": Die statische Beheizung wird nicht zu 100% gedeckt! "
                                   "(Deckung derzeit 60%)"));
    EXPECT_FALSE(p.rechner.calls.isEmpty());
    p.doc.Optionen.Anbau = true;
    EXPECT_EQ(p.Kernel(modeGEG), QString());
}

TEST(KernelSchritt, IterationAndConvergenceAreReported)
{
    TSchritt p;
    p.rechner.onCalculate = [](k18599::DIN18599Building& b) {
        k18599::LawResults& law = b.Results().Law;
        law.IterationSteps = 10;
        law.Converged = false;
        law.HeatingPerIteration[8] = 10500;
        law.HeatingPerIteration[9] = 10000;
    };
    p.rechner.referenceConverged = false;
    Settings().SetSwitchDebug(true);
    ASSERT_EQ(p.Kernel(modeGEG), QString());
    Settings().SetSwitchDebug(false);
    EXPECT_TRUE(p.messages.contains(Q("0Iteration DIN 18599: 10 Schritte"))) << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(p.messages.contains(U("2WARNUNG: Das Konvergenzkriterium der Iteration in der DIN 18599 wurde nicht erfüllt.")));
    EXPECT_TRUE(p.messages.contains(U("0Gebäude: Abweichung Qh,b zwischen Iterationsschritten 9 und 10 beträgt 500 kWh")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(p.messages.contains(U("2WARNUNG: Das Konvergenzkriterium der Iteration im Referenzgebäude in der DIN "
                                      "18599 wurde nicht erfüllt.")));

    // The free mode has no reference building to report; without the debug switch no iteration line.
    ASSERT_EQ(p.Kernel(modeFree), QString());
    EXPECT_FALSE(p.messages.filter(Q("Iteration DIN 18599")).size());
    EXPECT_FALSE(p.messages.filter(Q("Referenzgebäude")).size());
    EXPECT_TRUE(p.messages.contains(U("2WARNUNG: Das Konvergenzkriterium der Iteration in der DIN 18599 wurde nicht erfüllt.")));
}

TEST(KernelSchritt, TheSimplifiedModelWarnsForMuchBadLighting)
{
    QStringList warnings;
    SetMOutSink([&](int level, const QString& line) { warnings << QString::number(level) + line; });
    PruefeEinzonenmodell(1000, 100);
    PruefeEinzonenmodell(1000, 100.5f);
    SetMOutSink(nullptr);
    EXPECT_EQ(warnings.size(), 1);
}
