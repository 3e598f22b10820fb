#include "kernel/Navigator.h"

#include <gtest/gtest.h>

using namespace k18599;

namespace {

class RecordingSink : public IEventSink {
public:
    std::vector<EventArgument> warnings, errors;
    void DoOnDIN18599KernelWarning(const EventArgument& a) override { warnings.push_back(a); }
    void DoOnDIN18599KernelError(const EventArgument& a) override { errors.push_back(a); }
};

// Two zones, a construction, three elements, a window type, two windows (one with an
// obstruction), a sun protection and a thermal bridge.
struct SmallBuilding {
    std::shared_ptr<EventHandling> events = std::make_shared<EventHandling>();
    DIN18599Building b{events};
    SmallBuilding()
    {
        P0Zone* office = b.AddZone("z_4", "Büro");
        b.AddUnconditionedZone("z_5", "Lager");
        b.AddConstruction("aufbau_1", "Außenwand", 0.24f);
        P2ConstructionElement* wall = office->AddConstructionElement("b_10", "Wand Süd");
        wall->SetConstructionID("aufbau_1");
        office->AddConstructionElement("b_11", "Dach");
        b.GetZone("z_5")->AddConstructionElement("b_12", "Boden Lager");
        b.AddWindowType("win_20", "Fenster 1")->SetU(1.1f);
        P0Window* window = wall->AddWindow("f_20", "Fenster 1");
        window->SetWindowTypeID("win_20");
        auto obstruction = std::make_unique<CoP0Obstruction>();
        obstruction->SetID("obst_20");
        obstruction->SetGammaHA(15);
        window->SetObstruction(std::move(obstruction));
        wall->AddRooflight("f_21", "Lichtkuppel")->SetRoofGeo1(2);
        b.AddSunProtection("shad_3", "Sonnenschutz Markise");
        auto bridge = std::make_unique<CoP2LinearThermalBridge>();
        bridge->SetID("wb_30");
        bridge->SetLength(12);
        bridge->SetPsi(0.05f);
        wall->GetLinearThermalBridges().Add(std::move(bridge));
    }
};

}  // namespace

TEST(KernelObjects, ObjectsCreatedByIdentityAreFoundAgainAndAbsentOnesAreNull)
{
    SmallBuilding s;
    DIN18599Building& b = s.b;
    ASSERT_NE(b.GetZone("z_4"), nullptr);
    EXPECT_EQ(b.FindZone("z_5")->Name(), "Lager");
    EXPECT_TRUE(b.GetZone("z_4")->Conditioned());
    EXPECT_TRUE(b.GetZone("z_5")->GetResultsParameter().IsUnconditioned());
    EXPECT_FLOAT_EQ(b.GetConstruction("aufbau_1")->U(), 0.24f);
    P0Zone* office = b.GetZone("z_4");
    P2ConstructionElement* wall = office->GetConstructionElement("b_10");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(office->FindElement("b_11")->Name(), "Dach");
    EXPECT_EQ(wall->Zone(), office);
    EXPECT_EQ(b.FindWindowType("win_20")->U(), 1.1f);
    EXPECT_EQ(wall->GetWindow("f_20")->Obstruction(), b.GetObstruction("obst_20"));
    EXPECT_EQ(wall->GetWindow("f_21")->Kind(), WindowKind::Rooflight);
    EXPECT_EQ(b.GetWindow("f_20")->Element(), wall);
    EXPECT_EQ(b.GetSunProtection("shad_3")->Name(), "Sonnenschutz Markise");
    EXPECT_EQ(b.GetLinearThermalBridge("wb_30"), wall->GetLinearThermalBridges().Item(0));

    EXPECT_EQ(b.GetZone("z_6"), nullptr);
    EXPECT_EQ(b.GetConstruction("aufbau_2"), nullptr);
    EXPECT_EQ(office->GetConstructionElement("b_12"), nullptr);  // another zone's element
    EXPECT_EQ(office->GetConstructionElement("b_99"), nullptr);
    EXPECT_EQ(b.GetWindowType("win_21"), nullptr);
    EXPECT_EQ(office->GetConstructionElement("b_11")->GetWindow("f_20"), nullptr);  // another element's
    EXPECT_EQ(b.GetObstruction("obst_21"), nullptr);
    EXPECT_EQ(b.GetSunProtection("shad_4"), nullptr);
    EXPECT_EQ(b.GetUserProfile("UserProfile_4"), nullptr);
}

TEST(KernelObjects, AnIdentityInUseIsReportedAndRefusedWithoutADuplicate)
{
    SmallBuilding s;
    RecordingSink sink;
    s.events->Connect(sink);
    EXPECT_THROW(s.b.AddZone("z_5", "noch einmal"), KernelError);
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_EQ(sink.errors[0].MessageText, "Das Objekt (z_5) ist bereits vorhanden.");
    EXPECT_EQ(sink.errors[0].MessageID, "P0_DataModel_Error_0001");
    EXPECT_EQ(s.b.GetZones().Count(), 2);
    EXPECT_EQ(s.b.GetZone("z_5")->Name(), "Lager");

    // Identities are unique per kind in the whole building, not per owner.
    P2ConstructionElement* roof = s.b.GetZone("z_4")->GetConstructionElement("b_11");
    EXPECT_THROW(roof->AddWindow("f_20", "Fenster"), KernelError);
    EXPECT_EQ(roof->GetWindows().Count(), 0);
    EXPECT_THROW(s.b.GetZone("z_5")->AddConstructionElement("b_10", "Wand"), KernelError);
    auto bridge = std::make_unique<CoP2LinearThermalBridge>();
    bridge->SetID("wb_30");
    EXPECT_THROW(roof->GetLinearThermalBridges().Add(std::move(bridge)), KernelError);
    EXPECT_EQ(sink.errors.size(), 4u);
    // A different kind may use the same text.
    EXPECT_NO_THROW(s.b.AddWindowType("z_5", "Fenstertyp"));
}

TEST(KernelObjects, AnErrorOfTheSinkLeavesTheAddWithTheBuildingUnchanged)
{
    struct ThrowingSink : RecordingSink {
        void DoOnDIN18599KernelError(const EventArgument&) override { throw std::runtime_error("Abbruch"); }
    } sink;
    SmallBuilding s;
    s.events->Connect(sink);
    EXPECT_THROW(s.b.AddZone("z_4", "Büro"), std::runtime_error);
    EXPECT_EQ(s.b.GetZones().Count(), 2);
    EXPECT_NE(s.b.AddZone("z_7", "Neu"), nullptr);
}

TEST(KernelObjects, RemovedThermalBridgesFreeTheirIdentity)
{
    SmallBuilding s;
    LinearThermalBridgeList& list = s.b.GetZone("z_4")->GetConstructionElement("b_10")->GetLinearThermalBridges();
    list.Remove(0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(s.b.GetLinearThermalBridge("wb_30"), nullptr);
    auto bridge = std::make_unique<CoP2LinearThermalBridge>();
    bridge->SetID("wb_30");
    EXPECT_NE(list.Add(std::move(bridge)), nullptr);
    EXPECT_THROW(list.Remove(3), KernelError);
}

TEST(KernelObjects, ACopyIsDeepAndFindsItsOwnObjects)
{
    SmallBuilding s;
    IO io;
    std::shared_ptr<DIN18599Building> copy = io.Copy(s.b);
    P0Zone* zone = copy->GetZone("z_4");
    ASSERT_NE(zone, nullptr);
    EXPECT_NE(zone, s.b.GetZone("z_4"));
    EXPECT_EQ(zone->Building(), copy.get());
    P2ConstructionElement* wall = zone->GetConstructionElement("b_10");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Zone(), zone);
    P0Window* window = wall->GetWindow("f_20");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Element(), wall);
    EXPECT_EQ(copy->GetObstruction("obst_20"), window->Obstruction());
    EXPECT_EQ(copy->GetLinearThermalBridge("wb_30"), wall->GetLinearThermalBridges().Item(0));
    EXPECT_EQ(copy->GetConstruction("aufbau_1")->Name(), "Außenwand");

    zone->SetName("Geändert");
    wall->SetArea(99);
    window->Obstruction()->SetGammaHA(40);
    copy->GetConstruction("aufbau_1")->SetU(0.5f);
    wall->AddWindow("f_22", "Neu");
    wall->GetLinearThermalBridges().Remove(0);
    EXPECT_EQ(s.b.GetZone("z_4")->Name(), "Büro");
    EXPECT_EQ(s.b.GetConstructionElement("b_10")->Area(), 0.0f);
    EXPECT_EQ(s.b.GetObstruction("obst_20")->GammaHA(), 15.0f);
    EXPECT_FLOAT_EQ(s.b.GetConstruction("aufbau_1")->U(), 0.24f);
    EXPECT_EQ(s.b.GetWindow("f_22"), nullptr);
    EXPECT_NE(s.b.GetLinearThermalBridge("wb_30"), nullptr);
    // The copy reports through the same source.
    EXPECT_EQ(copy->Events(), s.events);
}

TEST(KernelObjects, UpdateGeometryGivesTheUnitNormalOfTheEdges)
{
    P2ConstructionElement element("b_1", "Wand");
    element.GetEdge1().Set(4, 0, 0);
    element.GetEdge2().Set(0, 0, 2.5f);
    element.UpdateGeometry();
    EXPECT_FLOAT_EQ(element.GetNormal().X(), 0);
    EXPECT_FLOAT_EQ(element.GetNormal().Y(), -1);
    EXPECT_FLOAT_EQ(element.GetNormal().Z(), 0);
}

TEST(KernelResults, ADayTypeBalanceHoldsPerDayValuesAndZeroForAMonthWithoutSuchDays)
{
    struct Case {
        float total, days, perDay;
    };
    for (const Case& c : {Case{300, 30, 10}, Case{45, 9, 5}, Case{120, 0, 0}, Case{0, 0, 0}}) {
        DayTypeBalance balance;
        balance.SetMonthlyTotals(c.total, c.total, c.total, c.total, c.total, c.days);
        EXPECT_FLOAT_EQ(balance.InternalSources(), c.perDay) << c.total << "/" << c.days;
        EXPECT_FLOAT_EQ(balance.TransmissionSinks(), c.perDay);
        EXPECT_FLOAT_EQ(DayTypeBalance::PerDay(c.total, c.days), c.perDay);
    }
}
