#include "kernel/Navigator.h"
#include "kernel/ReferenceBuilding.h"
#include "TestReferenzwerte.h"
#include "TestBilanzkonstanten.h"

#include <gtest/gtest.h>
#include <functional>

using namespace k18599;

namespace {

class CountingSink : public IEventSink {
public:
    int warnings = 0, errors = 0;
    bool throwOnWarning = false;
    void DoOnDIN18599KernelWarning(const EventArgument&) override
    {
        ++warnings;
        if (throwOnWarning)
            throw std::runtime_error("vom Empfänger");
    }
    void DoOnDIN18599KernelError(const EventArgument&) override { ++errors; }
};

struct Kernel {
    std::unique_ptr<TKernelNavigator> navigator = TKernelNavigator::Create();
    std::unique_ptr<TKernelNavigator2018> nav2018 = TKernelNavigator2018::Create();
    std::unique_ptr<TKernelNavigator2025> nav2025 = TKernelNavigator2025::Create();
    std::unique_ptr<TKernelGEG20> geg20 = TKernelGEG20::Create();
    std::unique_ptr<TKernelGEG23> geg23 = TKernelGEG23::Create();
    std::unique_ptr<TKernelGEG24> geg24 = TKernelGEG24::Create();
    std::unique_ptr<TKernelLCA> lca = TKernelLCA::Create();
    // referenceValues: the test rows of the reference buildings.
    explicit Kernel(bool referenceValues = true)
    {
        auto parameters = std::make_shared<MethodParameters>();
        testkonstanten::Add(parameters->BalanceConstants);
        if (referenceValues)
            referenz::AddTestRows(*parameters);
        navigator->Connect();
        navigator->SetMethodParameters(parameters);
        for (KernelWrapper* w : Others()) {
            w->Connect();
            w->ReplaceEventHandler(navigator->GetEventHandling());
            w->SetMethodParameters(parameters);
        }
    }
    std::vector<KernelWrapper*> Others() const
    {
        return {nav2018.get(), nav2025.get(), geg20.get(), geg23.get(), geg24.get(), lca.get()};
    }
};

// A zone without elements, for the one warning the calculation gives.
std::shared_ptr<DIN18599Building> BuildingWithTwoZones(const TKernelNavigator& navigator)
{
    auto b = navigator.NewBuilding();
    P0Zone* office = b->AddZone("z_4", "Büro");
    office->SetStaticSystem(3);
    P2ConstructionElement* wall = office->AddConstructionElement("b_1", "Wand");
    wall->GetTemperatureCorrection().SetFactor(0.8f);
    wall->AddWindow("f_1", "Fenster");
    b->AddZone("z_5", "Flur");
    b->AddUnconditionedZone("z_6", "Keller")->AddConstructionElement("b_2", "Kellerwand");
    return b;
}

}  // namespace

TEST(KernelNavigator, EveryCalculationReportsThroughTheNavigatorsOneSource)
{
    Kernel k;
    CountingSink sink;
    const int32_t cookie = k.navigator->GetEventHandling()->Connect(sink);
    auto b = BuildingWithTwoZones(*k.navigator);
    using Call = std::function<std::shared_ptr<DIN18599Building>()>;
    const std::vector<Call> editions = {
        [&] { return k.navigator->StartCalculationAccordingDINV18599(*b); },
        [&] { return k.nav2018->CalculateForDIN18599Ver2018(*b); },
        [&] { return k.nav2025->CalculateForDIN18599Ver2025(*b); },
    };
    const std::vector<Call> laws = {
        [&] { return k.geg20->CalculateForGEG20(*b); },
        [&] { return k.geg20->CalculateForGEG20AndUseOfRenewables(*b); },
        [&] { return k.geg20->CalculateForBEG21(*b); },
        [&] { return k.geg23->CalculateForGEG23(*b); },
        [&] { return k.geg23->CalculateForGEG23AndUseOfRenewables(*b); },
        [&] { return k.geg23->CalculateForBEG23(*b); },
        [&] { return k.geg24->CalculateForGEG24(*b); },
        [&] { return k.lca->CalculateForQNG(*b); },
    };
    for (const auto& call : editions)
        EXPECT_NE(call(), nullptr);
    for (const auto& call : laws)
        referenz::CalculateToTheReferenceSystems(call);
    // One warning per calculation: zone z_5 has no elements (the reference reports nothing).
    const int expected = int(editions.size()) + int(laws.size());
    EXPECT_EQ(sink.warnings, expected);
    k.navigator->GetEventHandling()->Disconnect(cookie);
    referenz::CalculateToTheReferenceSystems([&] { k.geg24->CalculateForGEG24(*b); });
    EXPECT_EQ(sink.warnings, expected);
}

TEST(KernelNavigator, ACalculationLeavesResultsOfTheRightShape)
{
    Kernel k;
    auto b = BuildingWithTwoZones(*k.navigator);
    P0Zone* office = b->GetZone("z_4");
    EXPECT_EQ(office->GetResultsZone(), nullptr);
    EXPECT_EQ(office->GetConstructionElement("b_1")->GetResultsParameter(), nullptr);

    k.geg24->CalculateHeatTransferToGroundDIN13370(*b);
    referenz::CalculateToTheReferenceSystems([&] { k.geg24->CalculateForGEG24(*b); });
    for (const char* id : {"z_4", "z_5", "z_6"}) {
        P2ResultsZone* results = b->GetZone(id)->GetResultsZone();
        ASSERT_NE(results, nullptr) << id;
        ASSERT_EQ(results->GetMonthlyBalances()->Count(), 12);
        EXPECT_EQ(results->GetMonthlyBalances()->Item(11).GetNonUsageDay().TransmissionSinks(), 0.0f);
        EXPECT_NE(b->GetZone(id)->GetSupplyResults(), nullptr);
    }
    EXPECT_TRUE(office->GetResultsParameter().IsHeated());
    EXPECT_TRUE(office->GetResultsParameter().IsCooled());
    EXPECT_FALSE(b->GetZone("z_5")->GetResultsParameter().IsCooled());
    EXPECT_FALSE(b->GetZone("z_6")->GetResultsParameter().IsHeated());
    EXPECT_TRUE(b->GetZone("z_6")->GetResultsParameter().IsUnconditioned());
    P2ConstructionElement* wall = office->GetConstructionElement("b_1");
    ASSERT_NE(wall->GetResultsParameter(), nullptr);
    EXPECT_FLOAT_EQ(wall->GetResultsParameter()->Fx(), 0.8f);
    EXPECT_NE(wall->GetThermalBridgeResults(), nullptr);
    EXPECT_NE(b->GetConstructionElement("b_2")->GetTransmissionResults(), nullptr);
    EXPECT_EQ(b->GetNetEnergyResults().Heating().Count(), 12);
    EXPECT_EQ(b->GetEnergyResults().GetEnergyCarriers().Count(), 0);
    EXPECT_EQ(b->GetEnergyResults().GetEnergyCarrier("id_NaturalGas"), nullptr);

    // Chosen numbers through the setters, as the read-back tests fill them.
    MonthBalance& march = office->GetResultsZone()->GetMonthlyBalances()->Item(2);
    march.GetUsageDay().SetUtilisationFactor(0.9f);
    office->GetResultsParameter().GetUsageDays().SetMonth(2, 22);
    b->GetNetEnergyResults().Cooling(3).SetMonth(6, 12.5f);
    EnergyCarrierResult* gas = b->GetEnergyResults().AddEnergyCarrier("id_NaturalGas");
    gas->GetByUse().GetAuxiliary().SetHeating(3);
    EXPECT_FLOAT_EQ(office->GetResultsZone()->GetMonthlyBalances()->Item(2).GetUsageDay().UtilisationFactor(), 0.9f);
    EXPECT_FLOAT_EQ(b->GetNetEnergyResults().Cooling(3).Month(6), 12.5f);
    EXPECT_EQ(b->GetEnergyResults().GetEnergyCarrier("id_NaturalGas"), gas);
}

TEST(KernelNavigator, AnExceptionOfASinkReachesTheCallerAndTheBuildingStaysUsable)
{
    Kernel k;
    CountingSink sink;
    sink.throwOnWarning = true;
    k.navigator->GetEventHandling()->Connect(sink);
    auto b = BuildingWithTwoZones(*k.navigator);
    try {
        k.geg23->CalculateForGEG23(*b);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "vom Empfänger");
    }
    // Nothing of the failed run was committed.
    EXPECT_EQ(b->GetZone("z_4")->GetResultsZone(), nullptr);

    sink.throwOnWarning = false;
    referenz::CalculateToTheReferenceSystems([&] { k.geg23->CalculateForGEG23(*b); });
    EXPECT_NE(b->GetZone("z_4")->GetResultsZone(), nullptr);
    b->GetZone("z_5")->AddConstructionElement("b_3", "Flurwand");
    referenz::CalculateToTheReferenceSystems([&] { k.geg23->CalculateForGEG23(*b); });
}

TEST(KernelNavigator, AnEndedOrUnconnectedEngineRefusesToCalculate)
{
    auto geg20 = TKernelGEG20::Create();
    auto parameters = std::make_shared<MethodParameters>();
    referenz::AddTestRows(*parameters);
    geg20->SetMethodParameters(parameters);
    DIN18599Building b;
    try {
        geg20->CalculateForGEG20(b);
        ADD_FAILURE();
    } catch (const KernelError& e) {
        EXPECT_STREQ(e.what(), "Der Rechenkern ist nicht verbunden.");
    }
    geg20->Connect();
    referenz::CalculateToTheReferenceSystems([&] { geg20->CalculateForGEG20(b); });
    geg20->ExitEngine();
    EXPECT_THROW(geg20->CalculateForGEG20(b), KernelError);
    EXPECT_THROW(geg20->CalculateHeatTransferToGroundDIN13370(b), KernelError);
    EXPECT_STRNE(LibraryVersion(), "");
}

// The results a calculation takes from the input alone, without a climate: the areas and
// volumes of the zones, the envelope that bounds the conditioned zones, and what each element
// is of it.
TEST(KernelNavigator, TheGeometryTheEnvelopeAndTheElementsSidesComeFromTheInput)
{
    Kernel k;
    auto b = k.navigator->NewBuilding();
    b->GetGeometryData().SetNumberOfStoreys(4);
    P0Zone* home = b->AddZone("z_1", "Wohnen");
    home->GetVentilation().SetResidential(true);
    home->GetGeometry().SetNetFloorArea(160), home->GetGeometry().SetGrossVolume(600);
    home->GetGeometry().SetLivingArea(140), home->GetGeometry().SetNumberOfStoreys(2);
    // A second dwelling whose storeys are the building's: more than three, 0,8·Ve.
    P0Zone* flat = b->AddZone("z_2", "Wohnung");
    flat->GetVentilation().SetResidential(true);
    flat->GetGeometry().SetNetFloorArea(20), flat->GetGeometry().SetGrossVolume(100);
    flat->GetGeometry().SetLivingArea(18);
    P0Zone* office = b->AddZone("z_3", "Büro");
    office->GetGeometry().SetNetFloorArea(50), office->GetGeometry().SetGrossVolume(200);
    office->GetGeometry().SetNetVolume(150);
    P0Zone* cellar = b->AddUnconditionedZone("z_4", "Keller");
    cellar->GetGeometry().SetNetFloorArea(30), cellar->GetGeometry().SetGrossVolume(90);

    b->AddConstruction("aufbau_1", "Wand", 0.28f);
    b->AddWindowType("win_1", "Fenster")->SetU(1.3f);
    struct Element {
        P0Zone* holder;
        const char* id;
        int32_t boundary;
        P0Zone *a, *b;
        float area, window;
        int32_t kind;
    } const elements[] = {
        {home, "b_1", 1, home, nullptr, 48, 12, 1},    // outside air, with a window
        {home, "b_2", 3, home, nullptr, 100, 0, 3},    // ground
        {home, "b_3", 0, home, office, 20, 0, 0},      // between two conditioned zones
        {home, "b_4", 5, home, nullptr, 30, 0, 0},     // adiabatic
        {cellar, "b_5", 2, office, cellar, 25, 0, 2},  // held by the cellar toward the office
        {cellar, "b_6", 1, cellar, nullptr, 40, 0, 0}, // the cellar's own outside wall
        {cellar, "b_7", 4, cellar, cellar, 15, 0, 0},  // between unconditioned zones
    };
    for (const Element& e : elements) {
        P2ConstructionElement* el = e.holder->AddConstructionElement(e.id, e.id);
        el->SetConstructionID("aufbau_1");
        el->SetArea(e.area);
        if (e.b)
            el->SetBoundaryZones(e.boundary, e.a, e.b);
        else
            el->SetBoundary(e.boundary, e.a);
        if (e.window > 0) {
            P0Window* w = el->AddWindow(std::string("f_") + e.id, e.id);
            w->SetWindowTypeID("win_1");
            w->SetArea(e.window);
        }
    }
    k.navigator->StartCalculationAccordingDINV18599(*b);

    GeometryResults& g = b->GetGeometryResults();
    const std::pair<const char*, float> results[] = {
        {"reference floor area", g.ReferenceFloorArea()},  // conditioned zones
        {"net floor area", g.NetFloorArea()},              // every zone
        {"gross volume", g.GrossVolume()},
        {"residential area", g.ResidentialArea()},
        {"residential living area", g.ResidentialLivingArea()},
        {"residential gross volume", g.ResidentialGrossVolume()},
        {"residential net volume", g.ResidentialNetVolume()},
        {"envelope area", b->GetResultsBuilding().EnvelopeArea()},
    };
    const float expected[] = {230, 260, 990, 180, 158, 700, 0.76f * 600 + 0.8f * 100, 48 + 12 + 100 + 25};
    for (std::size_t i = 0; i < std::size(results); ++i)
        EXPECT_NEAR(results[i].second, expected[i], 1e-3) << results[i].first;

    for (const Element& e : elements) {
        P2ConstructionElement* el = b->GetConstructionElement(e.id);
        ASSERT_NE(el->GetThermalBridgeResults(), nullptr) << e.id;
        EXPECT_EQ(el->GetThermalBridgeResults()->Kind(), e.kind) << e.id;
        EXPECT_FLOAT_EQ(el->GetResultsParameter()->U(), 0.28f) << e.id;
        EXPECT_FLOAT_EQ(el->GetTransmissionResults()->H2(), 0.28f * e.area) << e.id;
    }
    // Without systems nothing draws final energy.
    EXPECT_EQ(b->GetEnergyResults().GetFinalEnergy().Total(), 0.0f);
}

namespace {

// A dwelling with an outside wall (reference category 1) and its window (category 6), an inner
// wall that keeps its own construction (category 6), its own thermal-bridge loss and systems.
std::shared_ptr<DIN18599Building> Dwelling(const TKernelNavigator& navigator)
{
    auto b = navigator.NewBuilding();
    b->GetEnEVRelatedInput().GetLawData().Input.Residential1 = DimensionSet{2.5f, 10, 8, 2};
    b->AddConstruction("aufbau_1", "Außenwand", 0.8f)->SetAbsorption(0.6f);
    b->AddConstruction("aufbau_2", "Innenwand", 1.9f);
    P0WindowType* own = b->AddWindowType("ftyp_1", "Fenster alt");
    own->SetU(2.8f);
    own->SetG(0.75f);
    own->SetFrameFactor(0.7f);
    P0Zone* z = b->AddZone("z_1", "Wohnen");
    z->SetThermalBridgeMode(5);
    z->SetThermalBridgeLoss(12);
    P2ConstructionElement* wall = z->AddConstructionElement("b_1", "Außenwand");
    wall->SetConstructionID("aufbau_1");
    wall->SetReferenceCategory(1);
    wall->SetArea(40);
    wall->SetBoundary(1, z);
    P0Window* window = wall->AddWindow("f_1", "Fenster");
    window->SetWindowTypeID("ftyp_1");
    window->SetReferenceCategory(6);
    window->SetArea(6);
    P2ConstructionElement* inner = z->AddConstructionElement("b_2", "Innenwand");
    inner->SetConstructionID("aufbau_2");
    inner->SetReferenceCategory(6);
    inner->SetArea(10);
    b->SetSystems(std::make_shared<BuildingSystems>());
    return b;
}

}  // namespace

// Without the reference values a proof would compare the building with itself; it stops
// instead, before anything of the building is calculated.
TEST(KernelNavigator, AProofWithoutItsReferenceValuesStopsNamingTheFile)
{
    Kernel k(false);
    auto b = Dwelling(*k.navigator);
    const std::string missing =
        " (Wohngebäude: dU Waermebruecken, U Bauteil 1, U Fenster 6, g Fenster 6) fehlen die Standardwerte "
        "(Referenzgebaeude.adb).";
    const std::vector<std::pair<std::function<void()>, std::string>> calls = {
        {[&] { k.geg20->CalculateForGEG20(*b); }, "GEG 2020"},
        {[&] { k.geg20->CalculateForGEG20AndUseOfRenewables(*b); }, "GEG 2020"},
        {[&] { k.geg20->CalculateForBEG21(*b); }, "GEG 2020"},
        {[&] { k.geg23->CalculateForGEG23(*b); }, "GEG 2023"},
        {[&] { k.geg23->CalculateForGEG23AndUseOfRenewables(*b); }, "GEG 2023"},
        {[&] { k.geg23->CalculateForBEG23(*b); }, "GEG 2023"},
        {[&] { k.geg24->CalculateForGEG24(*b); }, "GEG 2024"},
        {[&] { k.lca->CalculateForQNG(*b); }, "GEG 2023"},
    };
    for (const auto& [call, law] : calls) {
        try {
            call();
            ADD_FAILURE() << law;
        } catch (const KernelError& e) {
            EXPECT_EQ(e.what(), "Für das Referenzgebäude nach " + law + missing);
        }
        EXPECT_EQ(b->GetZone("z_1")->GetResultsZone(), nullptr) << law;
    }
    // The calculations after an edition of the standard need no reference building.
    EXPECT_NE(k.nav2018->CalculateForDIN18599Ver2018(*b), nullptr);
    EXPECT_NE(b->GetZone("z_1")->GetResultsZone(), nullptr);
}

TEST(KernelNavigator, OnlyTheRowsOfTheLawVersionAndBuildingKindServe)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<ReferenceBuildingRow>&)> edit;
        const char* missing;  // nullptr: the reference building is formed
    };
    const auto drop = [](const char* law, const char* kind, const char* bauteil, int category, const char* quantity) {
        return [=](std::vector<ReferenceBuildingRow>& rows) {
            std::erase_if(rows, [&](const ReferenceBuildingRow& r) {
                return r.Law == law && (!kind || r.Kind == kind) &&
                       (!bauteil || (r.Bauteil == bauteil && r.Category == category && r.Quantity == quantity));
            });
        };
    };
    const std::vector<Case> cases = {
        {"alle Werte", [](std::vector<ReferenceBuildingRow>&) {}, nullptr},
        {"nur Nichtwohngebäude", drop("GEG 2024", "WG", nullptr, 0, nullptr),
         "dU Waermebruecken, U Bauteil 1, U Fenster 6, g Fenster 6"},
        {"ohne g Fenster 6", drop("GEG 2024", "WG", "Fenster", 6, "g"), "g Fenster 6"},
        // Categories the building has no element of are not needed.
        {"ohne Bauteil 3", drop("GEG 2024", nullptr, "Bauteil", 3, "U"), nullptr},
        {"ohne GEG 2023", drop("GEG 2023", nullptr, nullptr, 0, nullptr), nullptr},
    };
    for (const Case& c : cases) {
        auto p = std::make_shared<MethodParameters>();
        referenz::AddTestRows(*p);
        c.edit(p->ReferenceBuilding);
        Kernel k;
        k.geg24->SetMethodParameters(p);
        auto b = Dwelling(*k.navigator);
        if (!c.missing) {
            referenz::CalculateToTheReferenceSystems([&] { k.geg24->CalculateForGEG24(*b); });
            continue;
        }
        try {
            k.geg24->CalculateForGEG24(*b);
            ADD_FAILURE() << c.name;
        } catch (const KernelError& e) {
            EXPECT_EQ(e.what(), std::string("Für das Referenzgebäude nach GEG 2024 (Wohngebäude: ") + c.missing +
                                    ") fehlen die Standardwerte (Referenzgebaeude.adb).")
                << c.name;
        }
    }
}

TEST(KernelNavigator, TheReferenceBuildingTakesTheReferenceEnvelopeAndLeavesTheBuildingAlone)
{
    Kernel k;
    auto b = Dwelling(*k.navigator);
    referenz::CalculateToTheReferenceSystems([&] { k.geg24->CalculateForGEG24(*b); });
    std::shared_ptr<DIN18599Building> ref =
        FormReferenceBuilding(*b, "GEG 2024", "WG", *k.geg24->GetMethodParameters());
    ASSERT_NE(ref, nullptr);
    ASSERT_NE(ref.get(), b.get());

    P2ConstructionElement* wall = ref->GetZone("z_1")->GetConstructionElement("b_1");
    const P2Construction* c = ref->GetConstruction(wall->ConstructionID());
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->U(), referenz::ElementU);
    EXPECT_FLOAT_EQ(c->Absorption(), 0.6f);  // solar properties stay the element's own
    EXPECT_EQ(wall->ThermalBridgeSurcharge(), 4);
    EXPECT_FLOAT_EQ(wall->ThermalBridgeSurchargeValue(), referenz::ThermalBridges);
    const P0WindowType* t = ref->GetWindowType(wall->GetWindow("f_1")->WindowTypeID());
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->U(), referenz::WindowU);
    EXPECT_FLOAT_EQ(t->G(), referenz::WindowG);
    EXPECT_FLOAT_EQ(t->FrameFactor(), 0.7f);
    // The inner wall of category 6 keeps its own construction; the zone's own loss goes.
    EXPECT_EQ(ref->GetZone("z_1")->GetConstructionElement("b_2")->ConstructionID(), "aufbau_2");
    EXPECT_EQ(ref->GetZone("z_1")->ThermalBridgeMode(), 0);
    EXPECT_EQ(ref->GetSystems(), nullptr);

    // The building keeps its own envelope and systems.
    P2ConstructionElement* own = b->GetZone("z_1")->GetConstructionElement("b_1");
    EXPECT_EQ(own->ConstructionID(), "aufbau_1");
    EXPECT_FLOAT_EQ(b->GetConstruction("aufbau_1")->U(), 0.8f);
    EXPECT_EQ(own->GetWindow("f_1")->WindowTypeID(), "ftyp_1");
    EXPECT_EQ(b->GetZone("z_1")->ThermalBridgeMode(), 5);
    EXPECT_NE(b->GetSystems(), nullptr);
}
