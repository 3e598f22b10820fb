// The renewable-energy read-back into a variant's record: which evaluation runs for mode and law
// version, the funding evaluation, the proof of the 2020 and 2023 laws and the 65 % rule, with the
// kernel's renewable results filled directly; and one calculation of the reference box.

#include "BoxPipelineFixture.h"
#include "RechenSchritteFixture.h"

#include "calc/EENutzung.h"
#include "calc/Energietraeger.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Objects.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Fills the kernel's renewable results by hand, lets TEENutzung evaluate them and compares what
// arrives in the variant's record. A test sets the page fields, adds measures with Add or rule
// measures with Rule, and then calls KfW, GEG or R65 for one evaluation or CalcProjekt_EENutzung
// for the choice between them. Funding and the GEG proof use fixed entries of EEDaten for their
// kinds, while the 65 % rule writes kind k to entry k - 1. The last two tests run the whole
// pipeline and put their results in through the hook VorEENutzung.
#define Q(text) QStringLiteral(text)
// For texts with umlauts and for names that come from a table as const char*, which Q cannot take
// because it needs a literal.
#define U(text) QString::fromUtf8(text)

using k18599::RenewableMeasure;

// A project with a kernel building of its own whose renewable results the test fills.
struct TEE : TRechenProjekt {
    // The common starting point is law version 4 with a demand of 10 000, so a heat of 2 000 is a
    // share of 0.2 throughout the tests. The area of 200 keeps the GEG proof from stopping early
    // for lack of area.
    explicit TEE(TPrjMode mode = prjWG) : TRechenProjekt(mode)
    {
        b.SetSystems(systems);
        doc.Modus = modeGEG;
        doc.Optionen.GEGMode = 4;
        EE().SetHeatDemandQoutg(10000);
        D().An = 200;
    }
    // The kernel keeps separate results for the two kinds of project. Filling the part that does
    // not belong to doc.PrjMode would leave the evaluation without input.
    k18599::BuildingPartResults& Teil()
    {
        return doc.PrjMode == prjNWG ? b.Results().NonResidentialResults : b.Results().ResidentialResults;
    }
    k18599::RenewableEnergyResults& EE() { return Teil().GetRenewableEnergyResults(); }
    TPCommonDaten& D() { return doc.PResultsData[0]; }
    // at() throws on an entry outside the record, so a wrong index in a test table shows up as a
    // failure instead of a stray read.
    TEEDaten& E(int entry) { return D().EEDaten.at(std::size_t(entry)); }
    // A new evaluator is made for each call. What carries over from one call to the next is held
    // in doc and b.
    TEENutzung N() { return TEENutzung(doc, 0, b); }
    void KfW() { N().CalcProjekt_EENutzungKfW(EE()); }
    void GEG() { N().CalcProjekt_EENutzungGEG(EE()); }
    void R65() { N().CalcProjekt_EENutzung65(EE()); }
    RenewableMeasure& Add(int kind) { return EE().AddMeasure(int16_t(kind)); }
    // Covered is the heat the system delivers and renewable the part of it that counts as
    // renewable. The id ties the measure to a row of the systems table and matters where codes are
    // derived from that row.
    void Rule(int kind, int path, float covered, float renewable, const std::string& id = {})
    {
        EE().AddHeatingRuleMeasure(int16_t(kind), int16_t(path), covered, renewable, id);
    }
    // A systems row of the variant's table.
    void Row(int id, int typ, int funktion, int subTyp, int sbnr)
    {
        TMemTable& t = Tables().EnergieTabelle;
        t.Append();
        t.FieldByName(Q("ID")).SetAsInteger(id);
        t.FieldByName(Q("Typ")).SetAsInteger(typ);
        t.FieldByName(Q("Funktion")).SetAsInteger(funktion);
        t.FieldByName(Q("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(Q("SBNr")).SetAsInteger(sbnr);
        t.FieldByName(Q("Bezeichnung")).SetAsString(Q("Erzeuger"));
        t.Post();
    }
    // Finds the unit or creates it, so generators of the same SBNr end up in one unit. Unit(20)
    // gives the unit with the ID "unitH_20".
    k18599::GenerationUnit& Unit(int sbnr)
    {
        const std::string id = "unitH_" + std::to_string(sbnr);
        k18599::GenerationUnit* u = systems->FindHeatingUnit(id);
        return u ? *u : *systems->HeatingUnits.Create(id, "Einheit");
    }

    // Shared with the building through SetSystems, so objects that a test adds here later are seen
    // by the evaluation.
    std::shared_ptr<k18599::BuildingSystems> systems = std::make_shared<k18599::BuildingSystems>();
    k18599::DIN18599Building b;
};

// Turns the error for the user into a value that can be compared. An empty string means that f ran
// through; other kinds of exception are not caught and fail the test.
QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EGUIException& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

// --- Choice of the evaluations -----------------------------------------------------------------

TEST(EENutzung, ModeAndLawChooseTheEvaluations)
{
    // Each evaluation leaves its own mark: funding the electricity entry's Used_EE, the GEG proof
    // the cooling entry, the 65 % rule the biomass entry of its kind 6.
    struct Case {
        const char* name;
        TBerechnungsModus modus;
        int law;
        std::function<void(TEE&)> setup;
        // The expected marks in the order in which they are collected below: K for funding, G for
        // the GEG proof, 6 for the 65 % rule.
        QString runs;
        // Whether ErfuellungEE is above 0 at the end. It is compared only where an evaluation is
        // expected to run.
        bool fulfilmentKept;
    };
    const auto none = [](TEE&) {};
    const Case cases[] = {
        {"free mode", modeFree, 4, none, "", true},
        {"free mode under the 65 % rule", modeFree, 5, none, "", true},
        {"existing building without demand certificate", modeExistingBuilding, 5, none, "", true},
        {"existing building, law 5", modeExistingBuilding, 5, [](TEE& t) { t.doc.Optionen.EAWBedarf = true; }, "6",
         false},
        {"existing building, law 6", modeExistingBuilding, 6, [](TEE& t) { t.doc.Optionen.EAWBedarf = true; }, "6",
         false},
        {"existing building, law 4", modeExistingBuilding, 4, [](TEE& t) { t.doc.Optionen.EAWBedarf = true; }, "",
         true},
        {"funding, law 4", modeKfW, 4, none, "K", true},
        {"funding, law 5, rule applies", modeKfW, 5, [](TEE& t) { t.D().b65EERequired = true; }, "K6", true},
        {"funding, law 5, rule does not apply", modeKfW, 5, none, "K6", false},
        {"GEG 2020", modeGEG, 3, none, "G", true},
        {"GEG 2023 change of a building", modeGEG, 4, [](TEE& t) { t.doc.Optionen.Aenderung = true; }, "", true},
        {"GEG 2023 change of a public building", modeGEG, 4,
         [](TEE& t) {
             // A change of a building alone would skip the proof, as the row before shows; the
             // public building brings it back.
             t.doc.Optionen.Aenderung = true;
             t.Projekt({{"PublicBuilding", true}});
         },
         "G", true},
        {"GEG 2023 without renewable proof", modeGEG, 4, [](TEE& t) { t.Projekt({{"NoEEG", true}}); }, "", true},
        {"GEG 2024, rule applies", modeGEG, 5, [](TEE& t) { t.D().b65EERequired = true; }, "6", true},
        {"GModG 2026, rule does not apply", modeGEG, 6, none, "6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        t.doc.Modus = c.modus;
        t.doc.Optionen.GEGMode = std::uint8_t(c.law);
        // A value that differs from the fixture's area of 200, so the record shows whether it was
        // taken from the kernel's results.
        t.Teil().SetReferenceArea(180);
        t.Projekt({{"EEB4", true}});
        t.Add(10).SetMeasureIndicator(1);
        t.EE().Measures().Item(0)->SetMeasureEnergy(1000);
        t.Add(7).SetCoveredHeat(2000);
        t.EE().SetFulfilmentRenewableCooling(0.4f);
        t.Rule(6, 2, 3000, 3000);
        // Runs after the common input, so a row can add to it or override it.
        c.setup(t);
        // Cleared last, so that any value found afterwards was written by the evaluation.
        t.D().An = 0;
        t.N().CalcProjekt_EENutzung();

        QString runs;
        if (t.E(8).Used_EE)
            runs += QLatin1Char('K');
        if (t.E(3).Used)
            runs += QLatin1Char('G');
        if (t.E(5).Used)
            runs += QLatin1Char('6');
        EXPECT_EQ(runs, c.runs);
        // The area is stored even where no evaluation runs, as in free mode. The one exception is
        // an existing building without a demand certificate, whose record stays untouched.
        const bool stored = c.modus != modeExistingBuilding || t.doc.Optionen.EAWBedarf;
        EXPECT_FLOAT_EQ(t.D().An, stored ? 180.0f : 0.0f);
        if (!c.runs.isEmpty()) {
            // The choice drops the fulfilment when the 65 % rule was evaluated but does not apply
            // to the building, and this includes a fulfilment that funding had written before. R65
            // called directly does not do this: the hybrid test below gets its fulfilment without
            // b65EERequired.
            EXPECT_EQ(t.D().ErfuellungEE > 0, c.fulfilmentKept);
        }
    }
}

TEST(EENutzung, ReferenceAreaOfTheProjectsKind)
{
    for (const TPrjMode mode : {prjWG, prjNWG}) {
        TEE t(mode);
        t.doc.Modus = modeFree;
        // Both parts get an area, so a mix-up gives the wrong number and not just a zero.
        t.b.Results().ResidentialResults.SetReferenceArea(140);
        t.b.Results().NonResidentialResults.SetReferenceArea(900);
        t.N().CalcProjekt_EENutzung();
        EXPECT_FLOAT_EQ(t.D().An, mode == prjNWG ? 900.0f : 140.0f);
        // The kernel holds 10 000, but free mode runs no evaluation and the demand is not carried
        // over.
        EXPECT_FLOAT_EQ(t.D().Qoutg_EEG, 0.0f);
    }
}

TEST(EENutzung, ACopyOfTheBuildingKeepsTheRenewableResultsAndLawSettings)
{
    // The QNG calculation and the reference building work on copies of the variant's building.
    TEE t;
    t.Rule(3, 2, 10000, 7000, "hgen8_30");
    t.Add(9).SetDistrictHeatDelivered(3000);
    t.b.GetLawSettings().SetHybridHeatPump(true);
    t.b.GetLawSettings().SetDistrictHeatingRenewableShare(0.4f);
    k18599::DIN18599Building copy(t.b);
    // Changed after copying. If the copy shared its measures with the original, it would now show
    // "hgen8_31" as well.
    t.EE().HeatingRuleMeasures().Item(0)->SetSystemID("hgen8_31");
    const k18599::RenewableEnergyResults& ee = copy.Results().ResidentialResults.GetRenewableEnergyResults();
    EXPECT_FLOAT_EQ(ee.HeatDemandQoutg(), 10000.0f);
    ASSERT_EQ(ee.HeatingRuleMeasures().Count(), 1);
    EXPECT_EQ(ee.HeatingRuleMeasures().Item(0)->SystemID(), "hgen8_30");
    ASSERT_EQ(ee.Measures().Count(), 1);
    EXPECT_FLOAT_EQ(ee.Measures().Item(0)->DistrictHeatDelivered(), 3000.0f);
    EXPECT_TRUE(copy.GetLawSettings().HybridHeatPump());
    EXPECT_FLOAT_EQ(copy.GetLawSettings().DistrictHeatingRenewableShare(), 0.4f);
}

TEST(EENutzung, LawSettingsFromTheProjectPage)
{
    struct Case {
        const char* field;
        bool oldWater, oldElectric, ownerOrHall, hybrid;
    };
    // Each row sets one page field and checks the four settings together, so a field that reaches
    // the wrong setting is noticed. Owner use and hall heating share one setting.
    const Case cases[] = {
        {"bGEG24OldWaterHeating", true, false, false, false},
        {"bGEG24OldElectricHeating", false, true, false, false},
        {"bGEG24OwnerUsed", false, false, true, false},
        {"bGEG24HallHeating", false, false, true, false},
        {"bGEG24HybridHeatPump", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TEE t;
        t.Projekt2({{c.field, true}});
        // The share of district heat comes from the law input and not from the project page, so it
        // is the same in every row.
        t.b.GetEnEVRelatedInput().GetLawData().Input.Options.RenewableShareDistrictHeating = 0.3f;
        SetzeGesetzesEinstellungen(t.doc, t.b);
        const k18599::LawSettings& s = t.b.GetLawSettings();
        EXPECT_EQ(s.OldWaterHeating(), c.oldWater);
        EXPECT_EQ(s.OldElectricHeating(), c.oldElectric);
        EXPECT_EQ(s.OwnerUsedOrHallHeating(), c.ownerOrHall);
        EXPECT_EQ(s.HybridHeatPump(), c.hybrid);
        EXPECT_FLOAT_EQ(s.DistrictHeatingRenewableShare(), 0.3f);
    }
    // A law input without the share gives none.
    TEE t;
    // A value left from before must not survive: the transfer writes the share in any case, here
    // as 0.
    t.b.GetLawSettings().SetDistrictHeatingRenewableShare(0.5f);
    SetzeGesetzesEinstellungen(t.doc, t.b);
    EXPECT_FLOAT_EQ(t.b.GetLawSettings().DistrictHeatingRenewableShare(), 0.0f);
}

// --- Funding evaluation ------------------------------------------------------------------------

TEST(EENutzungKfW, RequiredShareByLaw)
{
    // The heat of 5 000 is a share of 0.5. Law 3 requires 0.55 and gives 0.5 / 0.55 = 0.91; laws 4
    // to 6 require 0.65 and give 0.77. Version 7 lies beyond the known ones and falls back to
    // 0.55.
    for (const auto& [law, r] : {std::pair{3, 0.55f}, {4, 0.65f}, {5, 0.65f}, {6, 0.65f}, {7, 0.55f}}) {
        TEE t;
        t.doc.Optionen.GEGMode = std::uint8_t(law);
        RenewableMeasure& m = t.Add(5);
        m.SetMeasureIndicator(1);
        m.SetMeasureEnergy(5000);
        t.KfW();
        EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.5f) << law;
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, 0.5f / r) << law;
        EXPECT_TRUE(t.D().bHasEE);
    }
}

TEST(EENutzungKfW, EveryKindWithItsThresholdEntryAndName)
{
    struct Case {
        int kind;
        float threshold;
        std::function<void(RenewableMeasure&, float)> test;  // sets the value the threshold applies to
        // The index in EEDaten does not follow from the kind: kind 2 goes to entry 5, kind 4 to
        // entry 1.
        int entry;
        const char* name;
    };
    // Most kinds are tested on the general indicator. Biomass has one indicator for solid and one
    // for gaseous fuel, and the one that is set also decides the name.
    const auto indicator = [](RenewableMeasure& m, float v) { m.SetMeasureIndicator(v); };
    // The district-heating test is the share of Q_outg (10 000 kWh/a); the energy stays 2 000.
    const Case cases[] = {
        {1, 0.001f, indicator, 0, "thermische Solaranlage"},
        {2, 0.00001f, indicator, 5, "Kraft-Wärme-Kopplung (Biogas)"},
        {4, 0.00001f, [](RenewableMeasure& m, float v) { m.SetSolidBiomassIndicator(v); }, 1, "Biomasse fest"},
        {4, 0.00001f, [](RenewableMeasure& m, float v) { m.SetGaseousBiomassIndicator(v); }, 1, "Biomasse gasförmig"},
        {5, 0.00001f, indicator, 2, "Umweltwärme (Wärmepumpe)"},
        {6, 0.00001f, indicator, 4, "Wärmerückgewinnung"},
        {9, 0.00001f, [](RenewableMeasure& m, float v) { m.SetMeasureEnergy(v * 10000); }, 7, "Fernwärme (regenerativ)"},
        {10, 0.00001f, indicator, 8, "Strom aus erneuerbarer Energie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool above : {false, true}) {
            TEE t;
            RenewableMeasure& m = t.Add(c.kind);
            // Both heats get the same value, so the expected energy does not depend on which of
            // the two fields a kind reads.
            m.SetMeasureEnergy(2000);
            m.SetCHPRenewableHeat(2000);
            // At the threshold itself a measure does not count; the share of district heat is
            // tested below it, as the product with Q_outg rounds.
            c.test(m, above ? c.threshold * 1.5f : c.kind == 9 ? c.threshold * 0.5f : c.threshold);
            // Read back after the test value was set, because for district heating that value is
            // the energy itself: 0.00001 * 1.5 * 10 000 = 0.15 kWh/a instead of 2 000.
            const float energy = m.MeasureEnergy();
            t.KfW();
            const TEEDaten& e = t.E(c.entry);
            EXPECT_EQ(e.Used_EE, above);
            if (!above) {
                EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.0f);
                EXPECT_FALSE(t.D().bHasEE);
                // A measure that does not count leaves no name or coverage to compare.
                continue;
            }
            EXPECT_EQ(e.Name_EE, U(c.name));
            EXPECT_FLOAT_EQ(e.Deckung_EE, energy);
            EXPECT_FLOAT_EQ(e.DeckungAnteil_EE, energy / 10000);
            EXPECT_FLOAT_EQ(t.D().AnteilEE, energy / 10000);
            // The GEG proof's group stays empty.
            EXPECT_FALSE(e.Used);
            // The separate share of solid biomass must stay empty for the gaseous kind, although
            // both use entry 1. The ending of the name tells the two rows apart.
            EXPECT_EQ(t.D().Anteil_EE_BIO_fest > 0, c.kind == 4 && QString::fromUtf8(c.name).endsWith(Q("fest")));
            EXPECT_FLOAT_EQ(t.D().Q_WRG, c.kind == 6 ? 2000.0f : 0.0f);
        }
    }
    // Kinds without a funding name count for nothing.
    for (const int kind : {3, 7, 8, 11}) {
        TEE t;
        RenewableMeasure& m = t.Add(kind);
        m.SetMeasureIndicator(1);
        m.SetMeasureEnergy(2000);
        t.KfW();
        EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.0f) << kind;
    }
}

TEST(EENutzungKfW, MeasuresOfOneKindAddUp)
{
    TEE t;
    // Two measures of the same kind share one entry: 1 000 + 1 500 = 2 500, a share of 0.25 and,
    // at law 4, a fulfilment of 0.25 / 0.65 = 0.38.
    for (const float energy : {1000.0f, 1500.0f}) {
        RenewableMeasure& m = t.Add(1);
        m.SetMeasureIndicator(1);
        m.SetMeasureEnergy(energy);
    }
    t.KfW();
    EXPECT_FLOAT_EQ(t.E(0).Deckung_EE, 2500.0f);
    EXPECT_FLOAT_EQ(t.E(0).DeckungAnteil_EE, 0.25f);
    EXPECT_FLOAT_EQ(t.D().ErfuellungEE, 0.25f / 0.65f);
}

TEST(EENutzungKfW, NoHeatDemandGivesNoShares)
{
    // Dividing by a Q_outg of 0 gave infinite shares in the record and the reports.
    for (const float q : {0.0f, 0.00005f}) {
        TEE t;
        t.EE().SetHeatDemandQoutg(q);
        // Set beforehand to show that the early end leaves the flag alone and does not reset it.
        t.D().bHasEE = true;
        RenewableMeasure& m = t.Add(5);
        m.SetMeasureIndicator(1);
        m.SetMeasureEnergy(2000);
        t.KfW();
        EXPECT_FLOAT_EQ(t.D().Qoutg_EEG, q);
        EXPECT_FALSE(t.E(2).Used_EE);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.0f);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, 0.0f);
        EXPECT_TRUE(t.D().bHasEE);
    }
}

// --- Proof of GEG 2020 and 2023 ----------------------------------------------------------------

TEST(EENutzungGEG, TooLittleDemandOrAreaWritesOnlyTheDemand)
{
    // Each pair fails one of the two conditions and meets the other, so both are tested on their
    // own.
    for (const auto& [q, an] : {std::pair{0.1f, 200.0f}, {10000.0f, 0.1f}}) {
        TEE t;
        t.EE().SetHeatDemandQoutg(q);
        t.D().An = an;
        t.D().bHasEE = true;
        // The cooling measure is claimed and complete. With enough demand and area it would fill
        // entry 3, so the empty entry below is the effect of the early end.
        t.Projekt({{"EEB4", true}});
        t.Add(7).SetCoveredHeat(2000);
        t.EE().SetFulfilmentRenewableCooling(1);
        t.GEG();
        EXPECT_FLOAT_EQ(t.D().Qoutg_EEG, q);
        EXPECT_EQ(t.E(3), TEEDaten());
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, 0.0f);
        EXPECT_TRUE(t.D().bHasEE);
    }
}

TEST(EENutzungGEG, AtMostTwoClaimedMeasuresCombine)
{
    struct Case {
        const char* name;
        std::vector<int> kinds;
        // Two places are given out in the order of the kernel's list. In the first row solar and
        // biomass take them and district heating is left out. CHP uses up a place like the others,
        // while a heat pump is rated in addition: the last row ends with three rated entries.
        std::vector<int> ratedEntries;
    };
    // Solar 0, biomass 1, heat pumps 2, CHP 5, district heating 7.
    const Case cases[] = {
        {"the first two in the kernel's order", {1, 4, 9}, {0, 1}},
        {"the order decides", {9, 4, 1}, {7, 1}},
        {"CHP is rated and counts", {2, 1, 4}, {5, 0}},
        {"heat pumps do not count", {5, 1, 4}, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        // Every measure is claimed, so nothing but the limit of two can keep one out. EEI1 = 1
        // rates solar by coverage, which needs no collector area, and EEI2 = 2 picks solid
        // biomass, whose heat is set below.
        t.Projekt({{"EEB1", true}, {"EEB2", true}, {"EEB3", true}, {"EEB8", true}, {"EEI1", 1}, {"EEI2", 2},
                   {"NFWFulfillmentRatio", 0.5}});
        // District heating is rated only with a fulfilment from the kernel and a required share on
        // the page. Without these two values it would be missing for another reason than the
        // limit.
        t.EE().SetDistrictHeatingFulfilment(1);
        for (const int kind : c.kinds) {
            RenewableMeasure& m = t.Add(kind);
            m.SetMeasureIndicator(1);
            m.SetCoveredHeat(1000);
            m.SetSolidBiomassHeat(1000);
            m.SetDistrictHeatDelivered(1000);
        }
        t.GEG();
        for (const int entry : {0, 1, 2, 5, 7})
            EXPECT_EQ(t.E(entry).Used, std::count(c.ratedEntries.begin(), c.ratedEntries.end(), entry) == 1)
                << entry;
    }
}

TEST(EENutzungGEG, SolarByCollectorAreaOrCoverage)
{
    struct Case {
        const char* name;
        TPrjMode mode;
        int choice;
        QString entryName;
        float share, fulfilment, anteilEE;
    };
    // Twice the required collector area; 1 500 of 10 000 kWh/a covered.
    const Case cases[] = {
        {"area", prjWG, 0, U("therm. Solaranlage (Fläche)"), 0.3f, 2.0f, 0.0f},
        {"coverage", prjWG, 1, Q("therm. Solaranlage (Deckung)"), 0.15f, 1.0f, 0.15f},
        {"non-residential by coverage", prjNWG, 0, Q("therm. Solaranlage (Deckung)"), 0.15f, 1.0f, 0.15f},
    };
    // By area the fulfilment is 20 / 10 = 2, and the share is derived from it as 2 * 0.15 = 0.3;
    // it does not enter AnteilEE. By coverage the way is reversed: 1 500 / 10 000 = 0.15 is the
    // share and 0.15 / 0.15 = 1 the fulfilment. A non-residential project goes by coverage even if
    // the page says area.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t(c.mode);
        t.Projekt({{"EEB1", true}, {"EEI1", c.choice}});
        RenewableMeasure& m = t.Add(1);
        m.SetMeasureIndicator(1);
        m.SetCollectorArea(20);
        m.SetRequiredCollectorArea(10);
        m.SetCoveredHeat(1500);
        t.GEG();
        const TEEDaten& e = t.E(0);
        EXPECT_TRUE(e.Used);
        EXPECT_EQ(e.Name, c.entryName);
        EXPECT_FLOAT_EQ(e.DeckungAnteil, c.share);
        EXPECT_FLOAT_EQ(e.Deckung, c.share * 10000);
        EXPECT_FLOAT_EQ(e.Erfuellung, c.fulfilment);
        EXPECT_EQ(e.XMLArt, 1);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, c.anteilEE);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, c.fulfilment);
        EXPECT_TRUE(t.D().bHasEE);
    }
    // Without a required area the measure is not rated.
    TEE t;
    t.Projekt({{"EEB1", true}});
    RenewableMeasure& m = t.Add(1);
    m.SetMeasureIndicator(1);
    // With no required area there is nothing to divide by, so the measure is passed over and
    // leaves no trace in the totals.
    m.SetCollectorArea(20);
    t.GEG();
    EXPECT_FALSE(t.E(0).Used);
    EXPECT_FALSE(t.D().bHasEE);
}

TEST(EENutzungGEG, MeasuresWithTheirNamesCodesAndFulfilment)
{
    struct Case {
        const char* name;
        int kind;
        // The page claims a measure with an EEB field and picks its variety with the matching EEI
        // field. The CHP rows have an empty page because CHP needs no claim.
        TFieldValues page;
        int entry;
        const char* entryName;
        int xmlArt;
        float deckung, fulfilment;
    };
    // Q_outg 10 000 kWh/a. Biomass heats: gaseous 1 000, liquid 2 000, solid 3 000 with fulfilment
    // 0.1, 0.2, 0.3; heat pumps cover 4 000 at 0.8; cooling covers 500 at 0.25; heat recovery
    // leaves 6 000 at 0.6; CHP with FulfilmentGaseousBiomass 0.1 and FulfilmentCHP 0.4.
    const Case cases[] = {
        {"gaseous biomass", 4, {{"EEB2", true}, {"EEI2", 0}}, 1, "Biomasse gasförmig", 6, 1000, 0.1f},
        {"liquid biomass", 4, {{"EEB2", true}, {"EEI2", 1}}, 1, "Biomasse flüssig", 5, 2000, 0.2f},
        {"solid biomass", 4, {{"EEB2", true}, {"EEI2", 2}}, 1, "Biomasse fest", 4, 3000, 0.3f},
        {"air heat pump", 5, {{"EEB3", true}, {"EEI3", 0}}, 2, "WP Luft", 3, 4000, 0.8f},
        {"other heat pump", 5, {{"EEB3", true}, {"EEI3", 1}}, 2, "WP Wasser", 3, 4000, 0.8f},
        {"fossil heat pump", 5, {{"EEB3", true}, {"EEI3", 2}}, 2, "WP fossil", 3, 4000, 0.8f},
        {"renewable cooling", 7, {{"EEB4", true}}, 3, "Kälte erneuerbar", 7, 500, 0.25f},
        {"heat recovery", 6, {{"EEB5", true}, {"EEI5", 2}}, 4, "WRG", 8, 4000, 0.6f},
        {"CHP with biogas", 2, {}, 5, "KWK", 9, 500, 0.1f},
        {"other CHP", 3, {}, 5, "KWK", 9, 2000, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        t.Projekt(c.page);
        RenewableMeasure& m = t.Add(c.kind);
        m.SetMeasureIndicator(1);
        // Three different heats, each with its own fulfilment, so that a mix-up of the fuels
        // changes both numbers.
        m.SetGaseousBiomassHeat(1000);
        m.SetLiquidBiomassHeat(2000);
        m.SetSolidBiomassHeat(3000);
        m.SetCoveredHeat(c.kind == 7 ? 500 : 4000);
        // Heat recovery is credited with what it takes off the demand: 10 000 - 6 000 = 4 000.
        m.SetRemainingDemand(6000);
        k18599::RenewableEnergyResults& ee = t.EE();
        ee.SetFulfilmentGaseousBiomass(0.1f);
        ee.SetFulfilmentLiquidBiomass(0.2f);
        ee.SetFulfilmentSolidBiomass(0.3f);
        ee.SetFulfilmentHeatPumps(0.8f);
        ee.SetFulfilmentRenewableCooling(0.25f);
        ee.SetFulfilmentHeatRecovery(0.6f);
        // CHP does not use the covered heat of 4 000 that is set above. Its share is half the
        // fulfilment: 0.4 * 0.5 = 0.2, thus 2 000 kWh/a. With biogas the fulfilment of gaseous
        // biomass takes the place of this one, and 0.1 gives 500.
        ee.SetFulfilmentCHP(0.4f);
        t.GEG();
        const TEEDaten& e = t.E(c.entry);
        EXPECT_TRUE(e.Used);
        EXPECT_EQ(e.Name, U(c.entryName));
        EXPECT_EQ(e.XMLArt, c.xmlArt);
        EXPECT_FLOAT_EQ(e.Deckung, c.deckung);
        EXPECT_FLOAT_EQ(e.DeckungAnteil, c.deckung / 10000);
        EXPECT_FLOAT_EQ(e.Erfuellung, c.fulfilment);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, c.deckung / 10000);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, c.fulfilment);
        EXPECT_FLOAT_EQ(t.D().Q_WRG, c.kind == 6 ? 4000.0f : 0.0f);
        // Used belongs to the GEG proof and Used_EE to funding; the proof must not set the other's
        // flag.
        EXPECT_FALSE(e.Used_EE);
    }
}

TEST(EENutzungGEG, UnclaimedOrUnmarkedMeasuresAreNotRated)
{
    struct Case {
        const char* name;
        int kind;
        TFieldValues page;
        float indicator;
    };
    // Each row lacks one condition. The last CHP row has a NaN as its indicator: every ordered
    // comparison with NaN is false, so the test in the evaluation must be written in such a way
    // that NaN leads to "not rated".
    const Case cases[] = {
        {"biomass not claimed", 4, {{"EEI2", 2}}, 1},
        {"heat pumps below the indicator", 5, {{"EEB3", true}}, 0.00001f},
        {"heat recovery claimed as waste heat of a heat pump", 6, {{"EEB5", true}, {"EEI5", 0}}, 1},
        {"CHP below the indicator", 3, {}, 0.0001f},
        {"CHP without an indicator", 3, {}, std::numeric_limits<float>::quiet_NaN()},
        {"kind the proof does not know", 8, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        t.Projekt(c.page);
        RenewableMeasure& m = t.Add(c.kind);
        m.SetMeasureIndicator(c.indicator);
        m.SetSolidBiomassHeat(3000);
        m.SetCoveredHeat(3000);
        t.EE().SetFulfilmentCHP(0.4f);
        t.EE().SetFulfilmentSolidBiomass(0.3f);
        t.GEG();
        // Entry 4 is not in the list: waste heat of a heat pump, claimed by EEI5 = 0, is rated
        // there without a measure, as WasteHeatByChoice shows.
        for (int entry : {1, 2, 5, 7})
            EXPECT_FALSE(t.E(entry).Used) << entry;
        EXPECT_FLOAT_EQ(t.D().Q_WRG, 0.0f);
        EXPECT_FALSE(t.D().bHasEE);
    }
}

TEST(EENutzungGEG, DistrictHeatingNeedsItsRequiredShare)
{
    TEE t;
    // The required share is the divisor of the fulfilment. A 0 on the page is therefore reported
    // to the user as missing input as soon as the kernel has a fulfilment for district heating.
    t.Projekt({{"EEB8", true}, {"NFWFulfillmentRatio", 0.0}});
    t.EE().SetDistrictHeatingFulfilment(0.5f);
    RenewableMeasure& m = t.Add(9);
    m.SetDistrictHeatDelivered(3000);
    EXPECT_EQ(Message([&] { t.GEG(); }),
              U("Der notwendige Deckungsanteil der Fernwärme/-kälte für den Nachweis der regenerativen Energie ist "
                "einzutragen."));

    // With the share: heat and cold delivered add up, the renewable share f of the law settings.
    TEE u;
    u.Projekt({{"EEB8", true}, {"NFWFulfillmentRatio", 0.5}});
    u.b.GetLawSettings().SetDistrictHeatingRenewableShare(0.6f);
    // The fulfilment for cooling alone is enough to have the measure rated; the one for heating
    // stays at 0 here.
    u.EE().SetDistrictCoolingFulfilment(0.5f);
    // Two measures of 1 500 + 500 give 4 000 kWh/a, a share of 0.4. With the renewable share of
    // 0.6 this becomes 0.24, and divided by the required 0.5 it is a fulfilment of 0.48. The total
    // AnteilEE keeps the 0.4 without the factor.
    for (int i = 0; i < 2; ++i) {
        RenewableMeasure& d = u.Add(9);
        d.SetDistrictHeatDelivered(1500);
        d.SetDistrictColdDelivered(500);
    }
    u.GEG();
    const TEEDaten& e = u.E(7);
    EXPECT_EQ(e.Name, U("Fernwärme/-kälte"));
    EXPECT_EQ(e.XMLArt, 11);
    EXPECT_FLOAT_EQ(e.Deckung, 4000.0f);
    EXPECT_FLOAT_EQ(e.DeckungAnteil, 0.24f);
    EXPECT_FLOAT_EQ(e.Erfuellung, 0.48f);
    EXPECT_FLOAT_EQ(u.D().AnteilEE, 0.4f);
    EXPECT_FLOAT_EQ(u.D().ErfuellungEE, 0.48f);

    // Without district-heating fulfilment the share is not asked for.
    TEE v;
    v.Projekt({{"EEB8", true}, {"NFWFulfillmentRatio", 0.0}});
    v.Add(9).SetDistrictHeatDelivered(3000);
    EXPECT_EQ(Message([&] { v.GEG(); }), QString());
    EXPECT_FALSE(v.E(7).Used);
}

TEST(EENutzungGEG, RenewableElectricityByNominalPowerOrCoverage)
{
    // 500 m², 2 storeys: 7.5 kW required; 10 kW installed.
    TEE t;
    t.Projekt({{"EEB9", true}, {"EEI9", 0}});
    t.b.GetGeometry().SetNumberOfStoreys(2);
    // Replaces the fixture's 200 before the proof runs. The required power is 500 / 2 * 0.03 = 7.5
    // kW.
    t.D().An = 500;
    // Given in watts, so these are the 10 kW. 10 / 7.5 = 1.3333 is the fulfilment, and 1.3333 *
    // 0.15 = 0.2 the share.
    t.D().PV_TotalNominalPower = 10000;
    t.Add(10).SetMeasureIndicator(1);
    t.GEG();
    EXPECT_EQ(t.E(8).Name, Q("Strom aus erneuerbarer Energie (Nennleistung)"));
    EXPECT_EQ(t.E(8).XMLArt, 2);
    EXPECT_FLOAT_EQ(t.E(8).DeckungAnteil, 0.2f);
    EXPECT_NEAR(t.E(8).Erfuellung, 1.3333f, 1e-4);
    EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.2f);

    TEE u;
    u.Projekt({{"EEB9", true}, {"EEI9", 1}});
    // By coverage the kernel's fulfilment is taken over and the heat is calculated back from it:
    // 0.8 * 0.15 * 10 000 = 1 200.
    u.EE().SetFulfilmentRenewableElectricity(0.8f);
    // No indicator is set: in the GEG proof the claim on the page is enough for this kind, whereas
    // funding asks for the indicator.
    u.Add(10);
    u.GEG();
    EXPECT_EQ(u.E(8).Name, Q("Strom aus erneuerbarer Energie (Deckung)"));
    EXPECT_FLOAT_EQ(u.E(8).Deckung, 1200.0f);
    EXPECT_FLOAT_EQ(u.E(8).Erfuellung, 0.8f);

    // Without storeys no power is required of the building, and none is credited.
    TEE v;
    v.Projekt({{"EEB9", true}, {"EEI9", 0}});
    v.D().PV_TotalNominalPower = 10000;
    v.Add(10);
    v.GEG();
    // The area divided by 0 storeys must not find its way into the total as an infinite or
    // undefined number.
    EXPECT_TRUE(std::isfinite(v.D().ErfuellungEE));
    EXPECT_FLOAT_EQ(v.E(8).Erfuellung, 0.0f);
}

TEST(EENutzungGEG, WasteHeatByChoice)
{
    struct Case {
        int choice;
        bool used;
        QString entryName;
        float deckung, fulfilment;
    };
    // FulfilmentHeatPumps 0.4; AbwaermeDeckung 0.25.
    const Case cases[] = {
        {0, true, U("WP Abwärme"), 2000, 0.4f},
        {1, true, U("WP Abwärme"), 2000, 0.4f},
        {2, false, QString(), 0, 0},
        {3, true, U("sonst. Abwärme"), 2500, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        TEE t;
        // No measure is added in this test, as waste heat is rated from the page and the
        // fulfilment of the heat pumps. Choices 0 and 1 give 0.4 * 0.5 * 10 000 = 2 000. Choice 3
        // takes the coverage from the page: 0.25 * 10 000 = 2 500, and 0.25 / 0.5 = 0.5 as
        // fulfilment. Choice 2 stands for heat recovery, which needs a measure of kind 6.
        t.Projekt({{"EEB5", true}, {"EEI5", c.choice}, {"AbwaermeDeckung", 0.25}});
        t.EE().SetFulfilmentHeatPumps(0.4f);
        t.GEG();
        const TEEDaten& e = t.E(4);
        EXPECT_EQ(e.Used, c.used);
        EXPECT_EQ(e.Name, c.entryName);
        // The code is written for choice 2 as well, although the entry is not used; it depends on
        // the claim alone.
        EXPECT_EQ(e.XMLArt, 8);
        EXPECT_FLOAT_EQ(e.Deckung, c.deckung);
        EXPECT_FLOAT_EQ(e.Erfuellung, c.fulfilment);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, c.deckung / 10000);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, c.fulfilment);
    }
    // Not claimed: nothing.
    TEE t;
    // Without EEB5 the choice and the coverage have no effect, and even the code stays unset.
    t.Projekt({{"EEI5", 3}, {"AbwaermeDeckung", 0.25}});
    t.GEG();
    EXPECT_EQ(t.E(4), TEEDaten());
}

TEST(EENutzungGEG, SavingMeasuresOnlyBelowFulfilmentWithBothLimitsMet)
{
    struct Case {
        const char* name;
        TPrjMode mode;
        float cooling;  // fulfilment of a renewable cooling measure before
        float zulQA, zulHt, ht;
        bool used;
    };
    // A_N 200 m², Qp 10 000 (50 per m²), envelope 400 m².
    const Case cases[] = {
        {"both met", prjWG, 0.5f, 50, 0.5f, 200, true},
        {"fulfilled already", prjWG, 1.0f, 50, 0.5f, 200, false},
        {"primary energy above the limit", prjWG, 0.5f, 49, 0.5f, 200, false},
        {"transmission above the limit", prjWG, 0.5f, 50, 0.4f, 200, false},
        {"any transmission in a non-residential project", prjNWG, 0.5f, 50, 0.4f, 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t(c.mode);
        t.Projekt({{"EEB7", true}, {"EEB4", true}});
        // 10 000 / 200 = 50, which meets a limit of 50 exactly and exceeds one of 49. Reaching the
        // limit is allowed.
        t.D().Qp = 10000;
        t.D().zulQA = c.zulQA;
        t.D().AHuelle = 400;
        // Compared per envelope area: 200 / 400 = 0.5 meets 0.5 and exceeds 0.4. The last row has
        // 2 000 / 400 = 5 against 0.4 and still passes, because a non-residential project is not
        // held to this limit.
        t.D().Ht = c.ht;
        t.D().zulHt = c.zulHt;
        t.Add(7).SetCoveredHeat(1000);
        // The other measures are rated first. The saving measures are considered only if the sum
        // so far is below 1, so the row that starts with 1.0 gets nothing more.
        t.EE().SetFulfilmentRenewableCooling(c.cooling);
        t.EE().SetFulfilmentSavingMeasures(0.3f);
        t.GEG();
        const TEEDaten& e = t.E(6);
        EXPECT_EQ(e.Used, c.used);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, c.cooling + (c.used ? 0.3f : 0.0f));
        if (c.used) {
            EXPECT_TRUE(e.Name.isEmpty());
            EXPECT_EQ(e.XMLArt, 12);
            // In this entry Deckung is not a heat in kWh/a but the fulfilment times 0.15: 0.3 *
            // 0.15 = 0.045. The share repeats the fulfilment.
            EXPECT_FLOAT_EQ(e.Deckung, 0.045f);
            EXPECT_FLOAT_EQ(e.DeckungAnteil, 0.3f);
            EXPECT_FLOAT_EQ(e.Erfuellung, 0.3f);
            // The saving measures add to the fulfilment, not to the share.
            EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.1f);
        }
    }
}

// --- 65 % rule ---------------------------------------------------------------------------------

TEST(EENutzung65, NoHeatDemandWritesOnlyTheDemand)
{
    TEE t;
    t.EE().SetHeatDemandQoutg(0.00005f);
    t.D().bHasEE = true;
    t.D().b65EERequired = true;
    // For a new building the direct-electric measure below would change the factor to 0.55. That
    // it is still 1 shows that the evaluation ended before looking at the measures.
    t.D().fFactorDirectElectricalHeating = 1;
    t.Rule(3, 2, 5000, 3000);
    t.Rule(4, 1, 5000, 0);
    t.R65();
    EXPECT_FLOAT_EQ(t.D().Qoutg_EEG, 0.00005f);
    EXPECT_TRUE(t.D().bHasEE);
    EXPECT_FALSE(t.D().b65EEPauschal);
    EXPECT_FLOAT_EQ(t.D().fFactorDirectElectricalHeating, 1.0f);
    EXPECT_EQ(t.E(2), TEEDaten());
    EXPECT_EQ(t.E(3), TEEDaten());
}

TEST(EENutzung65, RatedMeasuresAndTheException)
{
    struct Rule {
        int kind, path;
        float covered, renewable;
    };
    struct Case {
        const char* name;
        std::vector<Rule> rules;
        int entry;
        // Direct-electric heating on path 1 counts as an exception.
        bool excepted;
        const char* entryName;
        const char* energyName;
        float deckungEE, share, renewableShare, fulfilment;
        bool pauschal;
    };
    // Q_outg 10 000 kWh/a; the rule applies.
    const Case cases[] = {
        {"one heat pump, 7 000 of 10 000 kWh/a renewable", {{3, 2, 10000, 7000}}, 2, false,
         "elektrisch angetriebene Wärmepumpe", "Geothermie oder Umweltwärme", 7000, 1.0f, 0.7f, 0.7f / 0.65f, false},
        {"two heat pumps meet the rule exactly", {{3, 2, 5000, 3250}, {3, 2, 5000, 3250}}, 2, false,
         "elektrisch angetriebene Wärmepumpe", "Geothermie oder Umweltwärme", 6500, 1.0f, 0.65f, 1.0f, false},
        // The exception counts its covered heat; its path keeps the flat rate.
        {"direct-electric heating as the exception", {{4, 1, 2000, 0}}, 3, true, "Stromdirektheizung",
         "Stromdirektheizung", 2000, 0.2f, 0.2f, 0.2f / 0.65f, true},
    };
    // The first heat pump has 7 000 / 10 000 = 0.7 and a fulfilment of 0.7 / 0.65 = 1.08. The two
    // pumps add up in one entry to 6 500, a share of 0.65 and a fulfilment of exactly 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        t.D().b65EERequired = true;
        for (const Rule& r : c.rules)
            t.Rule(r.kind, r.path, r.covered, r.renewable);
        t.R65();
        const TEEDaten& e = t.E(c.entry);
        EXPECT_TRUE(e.Used);
        EXPECT_EQ(e.IsExcepted, c.excepted);
        EXPECT_EQ(e.Name, U(c.entryName));
        EXPECT_EQ(e.Name_EE, U(c.energyName));
        // For a heat pump this is the renewable heat. The exception has a renewable heat of 0 and
        // is credited with its covered 2 000 instead, so its two shares are equal.
        EXPECT_FLOAT_EQ(e.Deckung_EE, c.deckungEE);
        EXPECT_FLOAT_EQ(e.DeckungAnteil, c.share);
        EXPECT_FLOAT_EQ(e.DeckungAnteil_EE, c.renewableShare);
        EXPECT_FLOAT_EQ(e.Erfuellung, c.fulfilment);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, c.fulfilment);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, c.renewableShare);
        EXPECT_EQ(t.D().b65EEPauschal, c.pauschal);
        EXPECT_TRUE(t.D().bHasEE);
        // Of the GEG proof's group only the share is written.
        EXPECT_FALSE(e.Used_EE);
        EXPECT_FLOAT_EQ(e.Deckung, 0.0f);
    }
}

TEST(EENutzung65, NamesOfEveryKind)
{
    // The texts are spelled out here and not read from the tables of the program, so a changed or
    // shifted row in those tables is noticed.
    const char* const system[] = {"keine",
                                  "andere Anlage",
                                  "Hausübergabestation zum Anschluss an ein Wärmenetz",
                                  "elektrisch angetriebene Wärmepumpe",
                                  "Stromdirektheizung",
                                  "solarthermische Anlage",
                                  "Heizungsanlage mit Biomasse",
                                  "Wärmepumpen-Hybridheizung",
                                  "Solarthermie-Hybridheizung",
                                  "dezentrale Warmwasserbereitung",
                                  "Heizungsanlage mit Biogas"};
    // The same system can differ from its energy: both kinds of heat pump, 3 and 7, share one
    // energy name, and so do the solar kinds 5 and 8.
    const char* const energy[] = {"keine",
                                  "andere Anlage",
                                  "Fernwärme",
                                  "Geothermie oder Umweltwärme",
                                  "Stromdirektheizung",
                                  "solarthermische Anlagen",
                                  "Biomasse",
                                  "Geothermie oder Umweltwärme",
                                  "solarthermische Anlagen",
                                  "dezentrale Warmwasserbereitung",
                                  "Biogas"};
    // Kinds 0 and 1 are never rated; their names are the tables' first rows.
    for (int kind = 0; kind <= 1; ++kind) {
        EXPECT_EQ(U(GEG71SystemNames[std::size_t(kind)]), U(system[kind]));
        EXPECT_EQ(U(GEG71EnergyNames[std::size_t(kind)]), U(energy[kind]));
    }
    // Kinds 2 to 10 fill the entries 1 to 9, so entry 0 is not used by this evaluation.
    for (int kind = 2; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        TEE t;
        t.Rule(kind, 2, 1000, 1000);
        t.R65();
        const TEEDaten& e = t.E(kind - 1);
        EXPECT_TRUE(e.Used);
        EXPECT_EQ(e.Name, U(system[kind]));
        // The codes of biomass name its kind of fuel instead.
        EXPECT_EQ(e.Name_EE, kind == 6 || kind == 10 ? U("feste Biomasse") : U(energy[kind]));
    }
}

TEST(EENutzung65, MeasuresNotRated)
{
    // Kind 1, path 0, path 1 outside direct-electric heating, and kinds past the record's
    // entries (which wrote past the array) leave the record as it was.
    TEE t;
    // Heat and path are valid here, so it is the kind alone that keeps the measure out.
    t.Rule(1, 2, 5000, 5000);
    t.Rule(3, 0, 0, 5000);
    t.Rule(5, 1, 5000, 5000);
    // Kind 0 would go to entry -1, kind 11 to entry 10 and kind -1 to entry -2. The kind must be
    // checked before it is used as an index.
    t.Rule(0, 2, 5000, 5000);
    t.Rule(11, 2, 5000, 5000);
    t.Rule(-1, 3, 5000, 5000);
    t.R65();
    // The whole record is compared, since a wrong index could have filled an entry that none of
    // these measures belongs to.
    for (const TEEDaten& e : t.D().EEDaten)
        EXPECT_EQ(e, TEEDaten());
    EXPECT_FLOAT_EQ(t.D().ErfuellungEE, 0.0f);
    EXPECT_FALSE(t.D().bHasEE);
}

TEST(EENutzung65, FlatRateFulfilment)
{
    struct Case {
        const char* name;
        std::function<void(TEE&)> setup;
        bool pauschal;
    };
    // The flat rate needs three things together: the rule applies, the building is not an existing
    // one, and no measure on path 2 delivers heat. A path 2 measure with a heat of 0 does not
    // count against it.
    const Case cases[] = {
        {"new building where the rule applies", [](TEE& t) { t.D().b65EERequired = true; }, true},
        {"rule does not apply", [](TEE&) {}, false},
        {"existing building", [](TEE& t) { t.D().b65EERequired = true; t.doc.Modus = modeExistingBuilding; }, false},
        {"a measure on path 2 delivers heat",
         [](TEE& t) {
             t.D().b65EERequired = true;
             t.Rule(6, 2, 1000, 1000);
         },
         false},
        {"a measure on path 2 without heat",
         [](TEE& t) {
             t.D().b65EERequired = true;
             t.Rule(6, 2, 0, 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        // Both measures are on path 3. The one on path 2 is added after them by setup and still
        // changes their codes, so the flat rate depends on the whole list and not on the order in
        // it.
        t.Rule(5, 3, 2000, 2000);
        t.Rule(8, 3, 4000, 3000);
        c.setup(t);
        t.R65();
        EXPECT_EQ(t.D().b65EEPauschal, c.pauschal);
        // One bit for each kind that fulfils the rule at the flat rate, counted by the kind and
        // not by the entry. Kinds 5 and 8 give 32 + 256 = 288.
        EXPECT_EQ(t.D().i65EEPauschaleErfuellung, c.pauschal ? (1u << 5 | 1u << 8) : 0u);
        // The sums are made on either path; codes only without the flat rate.
        EXPECT_FLOAT_EQ(t.E(4).DeckungAnteil_EE, 0.2f);
        EXPECT_FLOAT_EQ(t.E(7).DeckungAnteil, 0.4f);
        EXPECT_EQ(t.E(4).XMLArt, c.pauschal ? 0 : 43);
        EXPECT_EQ(t.E(7).XMLArt, c.pauschal ? 0 : 50);
        EXPECT_EQ(t.E(7).XMLETR, c.pauschal ? 0 : 1);
    }
}

TEST(EENutzung65, DirectElectricFactor)
{
    struct Case {
        const char* name;
        bool aenderung, oldWater, oldElectric, ownerUsed;
        float factor;
    };
    // The old heatings count only in a change of a building, so the first row stays at 0.55
    // despite both flags. If both are set in a change, the electric heating decides with 1.0.
    // Owner use gives 1.0 for a new building too.
    const Case cases[] = {
        {"new building", false, true, true, false, 0.55f},
        {"change with old water heating", true, true, false, false, 0.65f},
        {"change with old electric heating", true, true, true, false, 1.0f},
        {"owner-used", false, false, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        t.doc.Optionen.Aenderung = c.aenderung;
        k18599::LawSettings& s = t.b.GetLawSettings();
        s.SetOldWaterHeating(c.oldWater);
        s.SetOldElectricHeating(c.oldElectric);
        s.SetOwnerUsedOrHallHeating(c.ownerUsed);
        // The value that the preparation leaves behind. The rows expecting 0.55 or 0.65 prove that
        // it is replaced.
        t.D().fFactorDirectElectricalHeating = 1;
        // Path 0 without heat is not rated, but the mere presence of kind 4 is enough to set the
        // factor.
        t.Rule(4, 0, 0, 0);
        t.R65();
        EXPECT_FLOAT_EQ(t.D().fFactorDirectElectricalHeating, c.factor);
    }
    // Without direct-electric heating the preparation's factor stays.
    TEE t;
    t.D().fFactorDirectElectricalHeating = 1;
    t.Rule(3, 2, 1000, 1000);
    t.R65();
    EXPECT_FLOAT_EQ(t.D().fFactorDirectElectricalHeating, 1.0f);
}

TEST(EENutzung65, HybridHeatPumpCountedTwice)
{
    for (const bool hybrid : {false, true}) {
        SCOPED_TRACE(hybrid);
        TEE t;
        // The setting alone makes the difference; the measure is the same in both rounds.
        t.b.GetLawSettings().SetHybridHeatPump(hybrid);
        t.Rule(7, 3, 5000, 3000);
        t.R65();
        const TEEDaten& e = t.E(6);
        EXPECT_EQ(e.IsHybrid, hybrid);
        // The second count adds the covered heat as if it were renewable: 3 000 + 5 000 = 8 000, a
        // share of 0.8. The covered share doubles from 0.5 to 1.0.
        EXPECT_FLOAT_EQ(e.Deckung_EE, hybrid ? 8000.0f : 3000.0f);
        EXPECT_FLOAT_EQ(e.DeckungAnteil, hybrid ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(e.DeckungAnteil_EE, hybrid ? 0.8f : 0.3f);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, hybrid ? 0.8f : 0.3f);
        EXPECT_FLOAT_EQ(t.D().ErfuellungEE, (hybrid ? 0.8f : 0.3f) / 0.65f);
        EXPECT_EQ(e.XMLETR, 3);
    }
}

TEST(EENutzung65, CodesByTheObjectsOfTheRow)
{
    struct Case {
        const char* name;
        int kind;
        std::string systemId;
        // Creates the table row and the kernel objects that the system ID of the rule measure
        // leads to.
        std::function<void(TEE&)> objects;
        int xmlArt, xmlEtr;
        const char* nameEE;  // nullptr: the table's energy name
    };
    // Creates a row 30 and a type object whose ID is made from the same numbers: heatPump(8, 2)
    // gives "hgen8Type_30" for the system "hgen8_30". The returned function copies both numbers,
    // as it runs after this call has ended.
    auto heatPump = [](int nummer, int source) {
        return [=](TEE& t) {
            t.Row(30, 3, 6, nummer == 15 ? 15 : 8, 20);
            auto* type = t.systems->TypeObjects.Create<k18599::HeatPumpType>(
                "hgen" + std::to_string(nummer) + "Type_30", "WP");
            type->SetHeatSourceKind(source);
        };
    };
    // Hot-water heat pumps have a type class and an ID prefix of their own, "wgen6Type_", and keep
    // the source in a plain field. The source numbers 0, 2 and 3 lead to the same codes as for
    // heating.
    auto dhwHeatPump = [](int source) {
        return [=](TEE& t) {
            t.Row(40, 1, 6, 8, 21);
            t.systems->TypeObjects.Create<k18599::DHWHeatPumpType>("wgen6Type_40", "TW-WP")->SourceKind = source;
        };
    };
    // For biomass the energy carrier decides. It is stored in the generator inside the unit and
    // not in a type object, so the generator is created in unit 20, which the row names as well.
    auto boiler = [](const char* carrier) {
        return [=](TEE& t) {
            t.Row(50, 3, 6, 4, 20);
            t.Unit(20).Generators.Create<k18599::Boiler>("hgen4_50", "Kessel")->EnergyCarrierID = carrier;
        };
    };
    const auto none = [](TEE&) {};
    // The source numbers 0 to 3 give the codes 18, 22, 20 and 19. If the row or the type is
    // missing, the heat pump gets the code 0 but keeps the energy code 3, which depends on the
    // kind alone. Biomass without a row is treated as solid.
    const Case cases[] = {
        {"air-to-water heat pump", 3, "hgen8_30", heatPump(8, 0), 18, 3, nullptr},
        {"air-to-air heat pump", 3, "hgen8_30", heatPump(8, 1), 22, 3, nullptr},
        {"brine heat pump", 3, "hgen8_30", heatPump(8, 2), 20, 3, nullptr},
        {"water heat pump", 7, "hgen8_30", heatPump(8, 3), 19, 3, nullptr},
        {"gas-engine heat pump", 3, "hgen15_30", heatPump(15, 2), 20, 3, nullptr},
        {"exhaust-air heat pump", 3, "hgen25_31",
         [](TEE& t) {
             t.Row(31, 3, 6, 25, 20);
             t.Unit(20).Generators.Create<k18599::ExhaustAirHeatPump>("hgen25_31", "Abluft-WP");
         },
         21, 3, nullptr},
        {"hot-water heat pump on air", 3, "wgen6_40", dhwHeatPump(0), 18, 3, nullptr},
        {"hot-water heat pump on brine", 3, "wgen6_40", dhwHeatPump(2), 20, 3, nullptr},
        {"hot-water heat pump on water", 3, "wgen6_40", dhwHeatPump(3), 19, 3, nullptr},
        {"heat-pump row without its type", 3, "hgen8_30", [](TEE& t) { t.Row(30, 3, 6, 8, 20); }, 0, 3, nullptr},
        {"heat pump without row", 3, "hgen8_999", heatPump(8, 2), 0, 3, nullptr},
        {"biogas boiler", 6, "hgen4_50", boiler("id_UserBiomass_BioGasBW"), 44, 6, "gasförmige Biomasse"},
        {"liquefied-biogas boiler", 10, "hgen4_50", boiler("id_UserBiomass_BioGasLiquidBW"), 44, 6,
         "gasförmige Biomasse"},
        {"bio-oil boiler", 6, "hgen4_50", boiler("id_Biomass_BioOil"), 44, 5, "flüssige Biomasse"},
        {"pellet boiler", 6, "hgen4_50", boiler("id_WoodPellets"), 44, 4, "feste Biomasse"},
        {"biomass without row", 6, "hgen4_999", none, 44, 4, "feste Biomasse"},
        {"district heating", 2, "hgen11_60", none, 16, 14, nullptr},
        {"solar thermal", 5, "wgen4_61", none, 43, 1, nullptr},
        {"solar-thermal hybrid", 8, "hgen5_62", none, 50, 1, nullptr},
        {"direct-electric heating", 4, "hgen6_63", none, 0, 0, nullptr},
        {"decentral hot water", 9, "wgen1_64", none, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEE t;
        t.D().b65EERequired = true;
        c.objects(t);
        // Path 2 with heat is needed here: the rule applies, and on path 3 the flat rate would
        // suppress the codes that this test compares.
        t.Rule(c.kind, 2, 4000, 3000, c.systemId);
        t.R65();
        const TEEDaten& e = t.E(c.kind - 1);
        EXPECT_EQ(e.XMLArt, c.xmlArt);
        EXPECT_EQ(e.XMLETR, c.xmlEtr);
        EXPECT_EQ(e.Name_EE, c.nameEE ? U(c.nameEE) : U(GEG71EnergyNames[std::size_t(c.kind)]));
        // Found or not, the sums are made.
        EXPECT_FLOAT_EQ(e.DeckungAnteil_EE, 0.3f);
        EXPECT_FLOAT_EQ(t.D().AnteilEE, 0.3f);
    }
}

// --- Through the calculation of a variant ------------------------------------------------------

TEST(EENutzung, BoxCalculationWritesTheRenewablePart)
{
    TBoxPipeline box;
    // The unit 56 is the parent of the heater 57. The rule measure in the hook names this heater
    // as "hgen6_57".
    box.Technik(56, 3, 2, 1, "Erzeugungseinheit");
    box.Technik(57, 3, 6, 6, "Elektroheizung", 56);
    box.Projekt({{"Modus", int(modeGEG)}});
    box.Projekt2({{"bGEG24OwnerUsed", true}});
    box.doc.Optionen.GEGMode = 5;
    QString heater;
    // The hook is called with the variant's kernel building just before the renewable evaluation,
    // so the values set here are the ones it reads.
    box.steps->VorEENutzung = [&](int, k18599::DIN18599Building& b) {
        // The law stage's results for the box: its direct-electric heater as the exception.
        k18599::BuildingPartResults& part = b.Results().ResidentialResults;
        part.SetReferenceArea(120);
        k18599::RenewableEnergyResults& ee = part.GetRenewableEnergyResults();
        ee.SetHeatDemandQoutg(8000);
        ee.AddHeatingRuleMeasure(4, 1, 8000, 0, "hgen6_57");
        // Noted inside the hook because the building is at hand only there. It also proves that
        // the law settings were transferred before the evaluation.
        heater = QString::number(b.GetLawSettings().OwnerUsedOrHallHeating());
        // The totals the GEG messages step copies into the record (not yet in the pipeline).
        TPCommonDaten& d = box.doc.PResultsData[0];
        d.Qe = 9000, d.AHuelle = b.GetResultsBuilding().EnvelopeArea();
    };
    box.Run();
    // Stops the test here with the messages, since after an error the record would not have been
    // filled and the checks below would say little.
    ASSERT_TRUE(box.messages.filter(Q("FEHLER")).isEmpty()) << box.messages.join(Q("\n")).toStdString();
    EXPECT_EQ(heater, Q("1"));
    const TPCommonDaten& d = box.doc.PResultsData[0];
    EXPECT_FLOAT_EQ(d.An, 120.0f);
    EXPECT_FLOAT_EQ(d.Qoutg_EEG, 8000.0f);
    // Not set by the test: the calculation itself found that the rule applies under law version 5.
    EXPECT_TRUE(d.b65EERequired);
    EXPECT_TRUE(d.EEDaten[3].IsExcepted);
    EXPECT_EQ(d.EEDaten[3].Name, Q("Stromdirektheizung"));
    // The exception counts the covered 8 000 of 8 000, a share of 1.
    EXPECT_FLOAT_EQ(d.ErfuellungEE, 1.0f / 0.65f);
    EXPECT_TRUE(d.bHasEE);
    // The owner-used building from the page reaches the factor through the law settings.
    EXPECT_FLOAT_EQ(d.fFactorDirectElectricalHeating, 1.0f);
}

TEST(EENutzung, DistrictHeatingWithoutItsShareStopsTheCalculation)
{
    TBoxPipeline box;
    box.Technik(56, 3, 2, 1, "Erzeugungseinheit");
    box.Technik(57, 3, 6, 6, "Elektroheizung", 56);
    // District heating is claimed while its required share is left at 0, the same input that makes
    // GEG() throw in DistrictHeatingNeedsItsRequiredShare.
    box.Projekt({{"Modus", int(modeGEG)}, {"EEB8", true}, {"NFWFulfillmentRatio", 0.0}});
    box.doc.Optionen.GEGMode = 4;
    box.steps->VorEENutzung = [](int, k18599::DIN18599Building& b) {
        k18599::BuildingPartResults& part = b.Results().ResidentialResults;
        part.SetReferenceArea(120);
        k18599::RenewableEnergyResults& ee = part.GetRenewableEnergyResults();
        ee.SetHeatDemandQoutg(8000);
        // Without this fulfilment the missing share would not be asked for and the run would go
        // through.
        ee.SetDistrictHeatingFulfilment(0.5f);
        ee.AddMeasure(9).SetDistrictHeatDelivered(4000);
    };
    box.Run();
    // Here the exception does not reach the caller: the pipeline catches it and reports it at
    // level 3.
    EXPECT_TRUE(box.messages.contains(U("3FEHLER: Der notwendige Deckungsanteil der Fernwärme/-kälte für den Nachweis "
                                        "der regenerativen Energie ist einzutragen.")))
        << box.messages.join(Q("\n")).toStdString();
    // The stopped run must not pass as a finished one, so the variant is still marked for
    // calculation.
    EXPECT_TRUE(box.doc.VarIsDirty[0]);
}
