// The basement and the elevated floor toward the ground; the expected figures are worked by hand
// from the method's equations with the soil λ 2 W/(mK), ρc 2 000 kJ/(m³K).
#include "kernel/DayBalance.h"
#include "kernel/Navigator.h"

#include "TestBueroZweiZonen.h"

#include <gtest/gtest.h>

using namespace k18599;

namespace {

const GroundProperties Soil{2.0, 2.0e6};

std::string MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KernelError& e) {
        return e.what();
    }
    return {};
}

// The office's slab turned into the floor of a basement with 80 m² of walls in the ground
// (U 0,4), or into an elevated floor over a crawl space.
std::shared_ptr<DIN18599Building> OfficeOnBasement()
{
    auto b = buero::Office();
    P0Zone* a = b->GetZone("z_A");
    b->AddConstruction("kellerwand_A", "kellerwand_A", 0.4f);
    b->GetConstructionElement("A_G")->GetTemperatureCorrection().SetFxCase(8);
    P2ConstructionElement* wall = buero::AddElement(a, "A_KW", "kellerwand_A", 80, 4, 90, 3, 0);
    wall->GetTemperatureCorrection().SetFxCase(9);
    a->GetGroundData().SetPBasement(40);
    a->GetGroundData().SetWBasement(0.3f);
    return b;
}

std::shared_ptr<DIN18599Building> OfficeOnElevatedFloor()
{
    auto b = buero::Office();
    P0Zone* a = b->GetZone("z_A");
    b->GetConstructionElement("A_G")->GetTemperatureCorrection().SetFxCase(16);
    DIN13370DataZone& g = a->GetGroundData();
    g.SetPElevatedFloor(40), g.SetWElevatedFloor(0.3f), g.SetUElevatedFloor(1.5f);
    g.SetEElevatedFloor(0.003f), g.SetHElevatedFloor(0.5f);
    b->GetGroundProperties().SetV(4);
    b->GetGroundProperties().SetLocation(1);
    return b;
}

// The test's own rows for the crawl space's ventilation term.
std::shared_ptr<MethodParameters> CrawlSpaceRows()
{
    auto p = buero::Parameters();
    p->BalanceConstants.push_back({"f_w_mittel", 0.1f, "-", "Test"});
    p->BalanceConstants.push_back({"c_Unterlueftung", 1000.0f, "-", "Test"});
    return p;
}

void Calculate(DIN18599Building& b, std::shared_ptr<MethodParameters> p)
{
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(std::move(p));
    nav->CalculateForDIN18599Ver2018(b);
}

}  // namespace

TEST(Ground, TheBasementFloorAndWallsFollowTheirDepth)
{
    // Floor 100 m², P 40 m, w 0,3 m; walls U 0,4 (d_w 5 m).
    struct Case { double rf, wallArea, depth, floorU, wallU; };
    for (const Case c : {Case{2, 80, 2, 0.24984, 0.28943},    // d_t + z/2 ≥ B'
                         Case{0, 80, 2, 0.53150, 0.24256},    // d_t + z/2 < B'
                         Case{0, 200, 5, 0.37432, 0.18762},
                         Case{2, 0, 0, 0.28688, 0.0}}) {      // no walls: the slab's U_0
        BasementInput in;
        in.Floor.Area = 100, in.Floor.Perimeter = 40, in.Floor.WallThickness = 0.3, in.Floor.FloorResistance = c.rf;
        in.WallArea = c.wallArea;
        const BasementOutcome o = CalculateBasementDIN13370(in, Soil);
        EXPECT_DOUBLE_EQ(o.Depth, c.depth) << c.rf << "/" << c.wallArea;
        EXPECT_NEAR(o.FloorU, c.floorU, 1e-5) << c.rf << "/" << c.wallArea;
        EXPECT_NEAR(o.FloorH, 100 * c.floorU, 1e-3);
        EXPECT_NEAR(BasementWallUOf(o, Soil.Lambda, 0.4), c.wallU, 1e-5) << c.rf << "/" << c.wallArea;
    }
    // Perimeter "0": nothing flows, the ground stays at the annual mean; empty: P from B'.
    BasementInput in;
    in.Floor.Area = 100, in.Floor.Perimeter = 0, in.WallArea = 80;
    const BasementOutcome none = CalculateBasementDIN13370(in, Soil);
    EXPECT_TRUE(none.NoFlow);
    EXPECT_DOUBLE_EQ(BasementWallUOf(none, Soil.Lambda, 0.4), 0.0);
    in.Floor.Perimeter = NAN, in.Floor.BPrimeGiven = 5, in.Floor.WallThickness = 0.3, in.Floor.FloorResistance = 2;
    EXPECT_NEAR(CalculateBasementDIN13370(in, Soil).FloorU, 0.24984, 1e-5);
}

TEST(Ground, TheElevatedFloorAddsTheCrawlSpaceInSeries)
{
    ElevatedFloorInput in;
    in.Area = 100, in.Perimeter = 40, in.WallThickness = 0.3, in.FloorU = 0.5;
    in.WallU = 1.5, in.Height = 0.5, in.OpeningsPerPerimeter = 0.003, in.WindSpeed = 4;
    in.WindShielding = 0.1, in.VentilationCoefficient = 1000;
    const ElevatedFloorOutcome o = CalculateElevatedFloorDIN13370(in, Soil);
    EXPECT_NEAR(o.BPrime, 5.0, 1e-12);
    EXPECT_NEAR(o.Ug, 0.76150, 1e-5);
    EXPECT_NEAR(o.Ux, 0.54, 1e-12);
    EXPECT_NEAR(o.U, 0.36123, 1e-5);
    EXPECT_NEAR(o.H, 36.123, 1e-3);
    // Closed crawl space: only its walls; the floor's U bounds the whole.
    in.OpeningsPerPerimeter = 0;
    EXPECT_NEAR(CalculateElevatedFloorDIN13370(in, Soil).U, 0.33990, 1e-5);
    EXPECT_LT(CalculateElevatedFloorDIN13370(in, Soil).U, in.FloorU);
    in.Perimeter = 0;
    EXPECT_TRUE(CalculateElevatedFloorDIN13370(in, Soil).NoFlow);
}

TEST(Ground, BasementAndElevatedFloorReachTheZonesElements)
{
    auto basement = OfficeOnBasement();
    Calculate(*basement, buero::Parameters());
    // Floor 150 m², P 40, R_f 2,5 (z 2 m): Fx = U_bf/U and U_bw/U.
    EXPECT_NEAR(basement->GetConstructionElement("A_G")->GetResultsParameter()->Fx(), 0.53746, 1e-5);
    EXPECT_NEAR(basement->GetConstructionElement("A_KW")->GetResultsParameter()->Fx(), 0.72677, 1e-5);

    auto elevated = OfficeOnElevatedFloor();
    Calculate(*elevated, CrawlSpaceRows());
    EXPECT_NEAR(elevated->GetConstructionElement("A_G")->GetResultsParameter()->Fx(), 0.71746, 1e-5);

    // The elevated floor loses to outside air: the same demand as that share of the floor
    // facing outside directly.
    auto outside = buero::Office();
    P2ConstructionElement* g = outside->GetConstructionElement("A_G");
    g->GetTemperatureCorrection().SetFxFromTable(false);
    outside->AddConstruction("boden_aussen", "boden_aussen", float(0.37 * 0.71746));
    g->SetConstructionID("boden_aussen");
    g->SetBoundary(1, outside->GetZone("z_A"));
    g->SetTilt(180);
    Calculate(*outside, buero::Parameters());
    double a = 0, b = 0;
    for (int m = 0; m < MonthCount; ++m) {
        a += buero::TotalsOf(*elevated->GetZone("z_A"), m).HeatingN;
        b += buero::TotalsOf(*outside->GetZone("z_A"), m).HeatingN;
    }
    EXPECT_NEAR(a, b, 0.5);
}

TEST(Ground, TheCrawlSpaceStopsWithoutItsRows)
{
    auto b = OfficeOnElevatedFloor();
    EXPECT_EQ(MessageOf([&] { Calculate(*b, buero::Parameters()); }),
              "Für f_w_mittel fehlen die Standardwerte (Bilanzparameter.adb).");
    auto p = buero::Parameters();
    p->BalanceConstants.push_back({"f_w_mittel", 0.1f, "-", "Test"});
    EXPECT_EQ(MessageOf([&] { Calculate(*b, p); }), "Für c_Unterlueftung fehlen die Standardwerte (Bilanzparameter.adb).");
    // A closed crawl space needs neither.
    b->GetZone("z_A")->GetGroundData().SetEElevatedFloor(0);
    EXPECT_EQ(MessageOf([&] { Calculate(*b, buero::Parameters()); }), "");
    b->GetGroundProperties().SetLocation(2);
    b->GetZone("z_A")->GetGroundData().SetEElevatedFloor(0.003f);
    EXPECT_NE(MessageOf([&] { Calculate(*b, CrawlSpaceRows()); }).find("aufgeständerten Bodenplatte"), std::string::npos);
}

TEST(Ground, WallsInTheGroundWithoutABasementFloorNeedTheBasementPerimeter)
{
    // A building on a slope: the office keeps its slab and has 80 m² of wall in the ground.
    auto b = OfficeOnBasement();
    b->GetConstructionElement("A_G")->GetTemperatureCorrection().SetFxCase(0);
    b->GetZone("z_A")->GetGroundData().SetPBasement(0);
    EXPECT_EQ(MessageOf([&] { Calculate(*b, buero::Parameters()); }),
              "Für die Kellerwand \"A_KW\" ohne Keller-Bodenplatte in ihrer Zone fehlt der Umfang des Kellergeschosses.");
    // z 2 m, d_w 5 m for both thicknesses.
    b->GetZone("z_A")->GetGroundData().SetPBasement(40);
    Calculate(*b, buero::Parameters());
    EXPECT_NEAR(b->GetConstructionElement("A_KW")->GetResultsParameter()->Fx(), 0.72677, 1e-5);
    EXPECT_NEAR(b->GetConstructionElement("A_G")->GetResultsParameter()->Fx(), 0.60290, 1e-5);  // the slab as before
}
