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

namespace {

// Positions are floats: near 50 km they hold a few millimetres.
void ExpectAt(const Vector& v, float x, float y, float z, const char* what, double tolerance = 1e-4)
{
    EXPECT_NEAR(v.X(), x, tolerance) << what;
    EXPECT_NEAR(v.Y(), y, tolerance) << what;
    EXPECT_NEAR(v.Z(), z, tolerance) << what;
}

}  // namespace

TEST(KernelObjects, UpdateGeometryLaysTheCornersAndTheWindowsIntoTheAxes)
{
    SmallBuilding s;
    P2ConstructionElement& wall = *s.b.GetConstructionElement("b_10");
    // A wall of 5 m from (1, 2) in the direction (3, 4), 2,5 m high.
    wall.GetOrigin().Set(1, 2, 0);
    wall.GetEdge1().Set(3, 4, 0);
    wall.GetEdge2().Set(0, 0, 2.5f);
    P0Window& window = *wall.GetWindow("f_20");
    window.GetPosition().Set(1, 0.8f, 0);
    window.SetWidth(1), window.SetHeight(1.2f);
    wall.UpdateGeometry();
    const auto& c = wall.GetCorners();
    ExpectAt(c[0], 1, 2, 0, "origin");
    ExpectAt(c[1], 4, 6, 0, "end of axis 1");
    ExpectAt(c[2], 4, 6, 2.5f, "far corner");
    ExpectAt(c[3], 1, 2, 2.5f, "end of axis 2");
    const auto w = window.GetCorners();
    ExpectAt(w[0], 1.6f, 2.8f, 0.8f, "window lower left");
    ExpectAt(w[2], 2.2f, 3.6f, 2.0f, "window upper right");
    // A window placed anew lies at once in the element's frame.
    window.GetPosition().SetX(2);
    ExpectAt(window.GetCorners()[0], 2.2f, 3.6f, 0.8f, "moved window");

    // New axes count from the next UpdateGeometry: a roof plane of 100 km with a rooflight in it.
    wall.GetOrigin().Set(-50000, -50000, 3);
    wall.GetEdge1().Set(100000, 0, 0);
    wall.GetEdge2().Set(0, 100000, 0);
    ExpectAt(wall.GetCorners()[1], 4, 6, 0, "before the update");
    window.GetPosition().Set(50001.5f, 50000 - 2.0f - 1.2f, 0);
    wall.UpdateGeometry();
    ExpectAt(wall.GetCorners()[2], 50000, 50000, 3, "roof corner");
    ExpectAt(window.GetCorners()[0], 1.5f, -3.2f, 3, "rooflight", 0.01);
    ExpectAt(wall.GetNormal(), 0, 0, 1, "roof normal");

    // A copy keeps the frame of its element.
    IO io;
    std::shared_ptr<DIN18599Building> copy = io.Copy(s.b);
    ExpectAt(copy->GetWindow("f_20")->GetCorners()[0], 1.5f, -3.2f, 3, "copied rooflight", 0.01);
}

TEST(KernelObjects, ZonesOwnTheirLightingAreasAndTheBuildingTheLightings)
{
    SmallBuilding s;
    DIN18599Building& b = s.b;
    P0Zone& office = *b.GetZone("z_4");
    P0Zone& store = *b.GetZone("z_5");
    P4LightingArea& area = office.CreateLightingArea("ld_1", "Büro", 0);
    store.CreateLightingArea("ld_2", "Lager", 0);
    area.SetArtificialLighting(b.CreateArtificialLighting("artl_1", "Kunstlicht Büro").ID());
    area.SetLightingControl(b.CreateLightingControl("lcontrol_1", "Kontrolle Büro").ID());
    EXPECT_EQ(office.GetLightingAreas().Count(), 1);
    EXPECT_EQ(b.LightingAreaCount(), 2);
    EXPECT_EQ(b.FindArtificialLighting("artl_1")->Name(), "Kunstlicht Büro");
    EXPECT_EQ(b.FindLightingControl("lcontrol_2"), nullptr);

    // An area's identity is the building's: neither its own zone nor another takes it again.
    RecordingSink sink;
    s.events->Connect(sink);
    EXPECT_THROW(office.CreateLightingArea("ld_1", "noch einmal", 0), KernelError);
    EXPECT_THROW(store.CreateLightingArea("ld_1", "noch einmal", 0), KernelError);
    EXPECT_THROW(b.CreateArtificialLighting("artl_1", "noch einmal"), KernelError);
    EXPECT_THROW(b.CreateLightingControl("lcontrol_1", "noch einmal"), KernelError);
    EXPECT_EQ(sink.errors.size(), 4u);
    EXPECT_EQ(b.LightingAreaCount(), 2);

    // The copy carries the areas in its zones and finds their lightings.
    IO io;
    std::shared_ptr<DIN18599Building> copy = io.Copy(b);
    const P4LightingArea* copied = copy->GetZone("z_4")->GetLightingAreas().Item(0);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &area);
    EXPECT_NE(copy->FindArtificialLighting(copied->ArtificialLightingID()), b.FindArtificialLighting("artl_1"));
    EXPECT_EQ(copy->FindLightingControl(copied->LightingControlID())->Name(), "Kontrolle Büro");
    EXPECT_THROW(copy->GetZone("z_5")->CreateLightingArea("ld_1", "Kopie", 0), KernelError);

    // Emptied, every identity is free again.
    b.ClearLighting();
    EXPECT_EQ(b.LightingAreaCount(), 0);
    EXPECT_EQ(b.FindArtificialLighting("artl_1"), nullptr);
    EXPECT_NO_THROW(store.CreateLightingArea("ld_1", "neu", 0));
    EXPECT_NO_THROW(b.CreateArtificialLighting("artl_1", "neu"));
    EXPECT_EQ(copy->LightingAreaCount(), 2);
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

TEST(KernelObjects, TheConstructionAndWindowTypeOfAnObjectFollowItsIdentityAndItsBuilding)
{
    SmallBuilding s;
    P2ConstructionElement* wall = s.b.GetConstructionElement("b_10");
    P0Window* window = s.b.GetWindow("f_20");
    EXPECT_EQ(s.b.GetConstructionOf(*wall), s.b.GetConstruction("aufbau_1"));
    EXPECT_EQ(s.b.GetWindowTypeOf(*window), s.b.GetWindowType("win_20"));
    // A copy answers with its own objects, not with those its original found.
    IO io;
    std::shared_ptr<DIN18599Building> copy = io.Copy(s.b);
    EXPECT_EQ(copy->GetConstructionOf(*copy->GetConstructionElement("b_10")), copy->GetConstruction("aufbau_1"));
    EXPECT_EQ(copy->GetWindowTypeOf(*copy->GetWindow("f_20")), copy->GetWindowType("win_20"));
    // Another identity, one added later and one absent.
    s.b.AddConstruction("aufbau_2", "Innenwand", 1.5f);
    wall->SetConstructionID("aufbau_2");
    EXPECT_EQ(s.b.GetConstructionOf(*wall), s.b.GetConstruction("aufbau_2"));
    window->SetWindowTypeID("win_fehlt");
    EXPECT_EQ(s.b.GetWindowTypeOf(*window), nullptr);
    s.b.AddWindowType("win_fehlt", "Fenster 2");
    EXPECT_EQ(s.b.GetWindowTypeOf(*window), s.b.GetWindowType("win_fehlt"));
}
