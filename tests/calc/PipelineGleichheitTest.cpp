// The reference box through the pipeline with the program's steps and a kernel under the test
// climate T1: a full run gives the box's balance, and a scoped run, on an unchanged or on one
// changed row, leaves the record, the economy record and the balance a fresh full run leaves.

#include "BoxFixture.h"
#include "T1Kernel.h"

#include "calc/EventHandler.h"
#include "calc/KernelIds.h"
#include "calc/PipelineSchritte.h"
#include "kernel/ReferenceBuilding.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

struct TBoxPipeline : TBox {
    TBoxPipeline() : kernel(T1Kernel())
    {
        auto steps = std::make_unique<TPipelineSchritte>(
            doc, [] { return nullptr; }, [this] { return kernel.get(); }, [this] { return &events; });
        steps->BauteilTypen = &typen;
        steps->VorKernelrechnung = [this](int aVar) { CoverDemands(doc, aVar); };
        schritte = steps.get();
        pipeline = std::make_unique<TCalcPipeline>(doc, std::move(steps));
        doc.SetCalcNavigator(pipeline.get());
        token = kernel->m_EventHandling->Connect(events);
    }
    ~TBoxPipeline() { kernel->m_EventHandling->Disconnect(token); }

    void Run(TCalcMode mode, QList<int> ids = {})
    {
        doc.VarIsDirty[0] = true;
        doc.ChangedIDs = std::move(ids);
        pipeline->CalcProjekt_Navigator(0, mode, false, calcLCANone);
    }
    k18599::DIN18599Building& KernelBuilding() { return *schritte->Gebaeude.m_Building[0]; }
    double Demand() { return KernelBuilding().GetNetEnergyResults().Heating().Annual(); }
    int IdOf(TMemTable& t, const char* name)
    {
        EXPECT_TRUE(t.Locate(Q("Bauteilname"), QString::fromUtf8(name))) << name;
        return int(t.FieldByName(Q("ID")).AsInteger());
    }
    TBTDaten& RecordOf(int id)
    {
        for (TBTDaten& d : doc.PPersistentData[0].BTRechnung)
            if (d.ID == id)
                return d;
        ADD_FAILURE() << id;
        return doc.PPersistentData[0].BTRechnung.front();
    }

    std::unique_ptr<TKernelWrappers> kernel;
    TEventHandler events;
    TPipelineSchritte* schritte = nullptr;
    std::unique_ptr<TCalcPipeline> pipeline;
    int32_t token = 0;
};

TEST(PipelineGleichheit, AFullRunGivesTheBalanceOfTheBox)
{
    TBoxPipeline p;
    p.Run(calcAll);
    EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    EXPECT_NEAR(p.Demand(), 15821.35, 0.1);  // the reference balance
    EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
}

// A proof compares the box with the reference building its law calculator formed, not with a
// copy of itself; without the reference values it stops before anything is calculated or kept.
TEST(PipelineGleichheit, AProofKeepsTheReferenceBuildingItsCalculatorFormed)
{
    TBoxPipeline p;
    p.Projekt({{"Modus", int(modeGEG)}});
    p.Run(calcAll);
    // The proof quantities are copied into the record, so the end checks pass; the reference
    // building is kept.
    ASSERT_EQ(p.messages.filter(Q("FEHLER")), QStringList()) << p.messages.join(Q("\n")).toStdString();
    EXPECT_GT(p.doc.PResultsData[0].An, 0);
    const std::shared_ptr<k18599::DIN18599Building> reference = p.schritte->Gebaeude.m_RefBuilding[0];
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(reference.get(), &p.KernelBuilding());
    int replaced = 0;
    for (const auto& zone : reference->GetZones())
        for (const auto& element : zone->GetConstructionElements())
            if (!k18599::KeepsOwnConstruction(element->ReferenceCategory())) {
                EXPECT_FLOAT_EQ(reference->GetConstruction(element->ConstructionID())->U(), referenz::ElementU);
                ++replaced;
            }
    EXPECT_GT(replaced, 0);
    EXPECT_EQ(reference->GetSystems(), nullptr);
    EXPECT_NEAR(p.Demand(), 15821.35, 0.1);  // the reference balance
    EXPECT_GT(std::fabs(reference->GetNetEnergyResults().Heating().Annual() - p.Demand()), 100.0);

    // Without the test's stand-in for the reference systems the proof stops at them, naming the
    // project's law version (which takes the reference rules of GEG 2024).
    auto noSystems = std::make_shared<k18599::MethodParameters>(*p.kernel->m_GEG24->GetMethodParameters());
    noSystems->ReferenceSystems = nullptr;
    p.kernel->m_GEG24->SetMethodParameters(noSystems);
    p.messages.clear();
    p.Run(calcAll);
    EXPECT_EQ(p.messages.filter(Q("FEHLER")),
              QStringList{QString::fromUtf8("3FEHLER: Die Berechnung von Brennwertkesseln (Referenzgebäude nach ") +
                          p.doc.strLawVersion +
                          QString::fromUtf8(", Anlage 1 Nr. 6) nach DIN V 18599-5 ist in diesem Programm nicht enthalten.")})
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_EQ(p.schritte->Gebaeude.m_RefBuilding[0], nullptr);

    auto without = std::make_shared<k18599::MethodParameters>(*p.kernel->m_GEG24->GetMethodParameters());
    without->ReferenceBuilding.clear();
    p.kernel->m_GEG24->SetMethodParameters(without);
    p.messages.clear();
    p.Run(calcAll);
    EXPECT_EQ(p.messages.filter(Q("FEHLER")).size(), 1);
    EXPECT_TRUE(p.messages.filter(Q("FEHLER: Für das Referenzgebäude nach GEG 2024 (Wohngebäude: ")).size())
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(p.messages.filter(Q("fehlen die Standardwerte (Referenzgebaeude.adb).")).size());
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    // A full run starts on new kernel buildings; the stop keeps no reference building.
    EXPECT_EQ(p.schritte->Gebaeude.m_RefBuilding[0], nullptr);
    for (const auto& zone : p.KernelBuilding().GetZones())
        EXPECT_EQ(zone->GetResultsZone(), nullptr);
}

TEST(PipelineGleichheit, AScopedRunLeavesWhatAFullRunLeaves)
{
    struct TCase {
        const char* name;
        TCalcMode mode;
        std::function<QList<int>(TBoxPipeline&)> change;
    };
    const TCase cases[] = {
        {"unchanged element", calcElementChange,
         [](TBoxPipeline& p) { return QList<int>{p.IdOf(p.Tables().CalcFlaechenTabelle, "Süd")}; }},
        {"unchanged window", calcFenestrationChange,
         [](TBoxPipeline& p) { return QList<int>{p.IdOf(p.Tables().CalcFensterTabelle, "Ost")}; }},
        {"unchanged construction", calcAufbauChange,
         [](TBoxPipeline& p) { return QList<int>{p.IdOf(p.Tables().CalcAufbauTabelle, "Wand")}; }},
        {"unchanged window build-up", calcFAufbauChange,
         [](TBoxPipeline& p) { return QList<int>{p.IdOf(p.Tables().CalcFAufbauTabelle, "Zweifach")}; }},
        {"no bridge", calcWBChange, [](TBoxPipeline&) { return QList<int>{}; }},
        {"systems", calcEnergieChange, [](TBoxPipeline&) { return QList<int>{}; }},
        {"changed element", calcElementChange,
         [](TBoxPipeline& p) {
             const int id = p.IdOf(p.Tables().CalcFlaechenTabelle, "Nord");
             p.Set(p.Tables().CalcFlaechenTabelle, {{"Flaeche", 50.0}});
             p.RecordOf(id).Flaeche = 50;
             p.RecordOf(id).UWert = 0.35f;
             return QList<int>{id};
         }},
        {"changed window", calcFenestrationChange,
         [](TBoxPipeline& p) {
             const int id = p.IdOf(p.Tables().CalcFensterTabelle, "Süd");
             p.Set(p.Tables().CalcFensterTabelle, {{"Flaeche", 8.0}});
             p.RecordOf(id).Flaeche = 8;
             return QList<int>{id};
         }},
        {"changed construction", calcAufbauChange,
         [](TBoxPipeline& p) {
             const int id = p.IdOf(p.Tables().CalcAufbauTabelle, "Dach");
             p.Set(p.Tables().CalcAufbauTabelle, {{"Absorption", 0.4}});
             return QList<int>{id};
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBoxPipeline p;
        p.Run(calcAll);
        ASSERT_FALSE(p.doc.VarIsDirty[0]);
        const QList<int> ids = c.change(p);
        p.Run(c.mode, ids);
        EXPECT_FALSE(p.doc.VarIsDirty[0]);
        TPCommonDaten scoped = p.doc.PResultsData[0];
        const TOekoDaten oeko = p.doc.OekoDaten[0];
        const double demand = p.Demand();

        p.Run(calcAll);
        const TPCommonDaten& full = p.doc.PResultsData[0];
        scoped.Datum = full.Datum;
        scoped.BTime = full.BTime;
        EXPECT_TRUE(scoped == full);
        EXPECT_TRUE(oeko == p.doc.OekoDaten[0]);
        EXPECT_NEAR(demand, p.Demand(), 1e-3);
        EXPECT_GT(demand, 1000);
    }
}

// A kernel error reported after the last kernel step does not keep a run dirty that takes no
// kernel step of its own, such as inserting a construction.
TEST(PipelineGleichheit, AnInsertAfterAKernelErrorLeavesTheVariantClean)
{
    TBoxPipeline p;
    p.Run(calcAll);
    ASSERT_FALSE(p.doc.VarIsDirty[0]);
    p.events.DoOnDIN18599KernelError({"P5Calculator", "Erzeuger fehlt", "", "P5_Calculator_Error_0001"});
    ASSERT_TRUE(p.events.KernelErrorFlag());
    p.doc.bHasPreviousCalcError = false;  // the main window's mark, left out to keep the run scoped
    p.Run(calcAufbauInsert, {p.IdOf(p.Tables().CalcAufbauTabelle, "Wand")});
    EXPECT_FALSE(p.doc.VarIsDirty[0]);
    EXPECT_FALSE(p.events.KernelErrorFlag());
}

// A deleted element leaves its object in the kernel building, so its run is a full one.
TEST(PipelineGleichheit, ADeletedElementWidensTheRun)
{
    TBoxPipeline p;
    p.Run(calcAll);
    const double before = p.Demand();
    TMemTable& f = p.Tables().CalcFlaechenTabelle;
    const int id = p.IdOf(f, "Dach");
    f.Delete();
    p.Run(calcElementChange, {id});
    EXPECT_EQ(p.KernelBuilding().GetConstructionElement(KernelId(TKernelIdKind::Element, id)), nullptr);
    EXPECT_LT(p.Demand(), before);
}

}  // namespace

// The reference box through the program's pipeline with the shipped rows: its elements carry
// the U-values of Anlage 1 by their type's category, its windows U and g of Nr. 1.4, every
// element the surcharge 0,05 and the zone category I; H_T' of box and reference are on the
// box's results. The test's stand-in for the reference systems lets the proof run on.
TEST(Referenzgebaeude, TheReferenceBoxTakesAnlage1ThroughThePipeline)
{
    TBoxPipeline box;
    const auto shipped = LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/"));
    box.Projekt({{"Modus", int(modeGEG)}});
    // The box's own type table numbers the categories by type; these are the shipped ones.
    for (const auto& [nr, category] : {std::pair{1, 1}, std::pair{4, 3}, std::pair{19, 2}}) {
        box.typen.Locate(QStringLiteral("Nr."), nr);
        box.typen.Edit();
        box.typen.FieldByName(QStringLiteral("EnEV09Type")).SetAsInteger(category);
        box.typen.Post();
    }
    auto p = std::make_shared<k18599::MethodParameters>(*box.kernel->m_GEG24->GetMethodParameters());
    p->ReferenceBuilding = shipped->ReferenceBuilding;
    p->Airtightness = shipped->Airtightness;
    box.kernel->m_GEG24->SetMethodParameters(p);
    box.Run(calcAll);
    const std::shared_ptr<k18599::DIN18599Building> ref = box.schritte->Gebaeude.m_RefBuilding[0];
    ASSERT_NE(ref, nullptr) << box.messages.join(QLatin1Char('\n')).toStdString();
    const std::map<std::string, float> expected = {{"Süd", 0.28f}, {"Ost", 0.28f}, {"West", 0.28f},
                                                   {"Nord", 0.28f}, {"Dach", 0.20f}, {"Bodenplatte", 0.35f}};
    int elements = 0, windows = 0;
    for (const auto& zone : ref->GetZones()) {
        EXPECT_EQ(zone->GetVentilation().AirtightnessCategory(), 1);
        for (const auto& element : zone->GetConstructionElements()) {
            ASSERT_TRUE(expected.count(element->Name())) << element->Name();
            EXPECT_FLOAT_EQ(ref->GetConstruction(element->ConstructionID())->U(), expected.at(element->Name()))
                << element->Name();
            EXPECT_FLOAT_EQ(element->ThermalBridgeSurchargeValue(), 0.05f) << element->Name();
            ++elements;
            for (const auto& window : element->GetWindows()) {
                const k18599::P0WindowType* t = ref->GetWindowType(window->WindowTypeID());
                EXPECT_FLOAT_EQ(t->U(), 1.3f);
                EXPECT_FLOAT_EQ(t->G(), 0.60f);
                ++windows;
            }
        }
    }
    EXPECT_EQ(elements, 6);
    EXPECT_EQ(windows, 4);
    // H_T' of the reference: walls 216 m² · 0,28 = 60,48, windows 24 m² · 1,3 = 31,2, roof
    // 100 m² · 0,20 = 20, slab 100 m² · 0,35 · Fx 0,60 (the test's row) = 21, surcharge
    // 0,05 · (216 + 24 + 100) + 0,05 · 100 · 0,60 = 20; 152,68 W/K over 440 m².
    const k18599::LawResults& law = box.KernelBuilding().Results().Law;
    EXPECT_NEAR(law.HTPrimeReference, 152.68 / 440, 1e-4);
    EXPECT_NEAR(ref->Results().Law.HTPrime, 152.68 / 440, 1e-4);
    EXPECT_GT(law.HTPrime, 0.0f);
}
