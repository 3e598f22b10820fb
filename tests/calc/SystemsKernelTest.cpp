// The systems side of the kernel building: collections, links, placement, standard values and
// the heat pump's performance at a source and sink temperature.

#include "kernel/Systems.h"

#include <gtest/gtest.h>

using namespace k18599;

TEST(SystemsKernel, CollectionsFindByIdentityAndEmptyCompletely)
{
    BuildingSystems s;
    Circuit* c = s.HeatingCircuits.Create("circH_1", "Kreis");
    s.HeatingUnits.Create("unitH_2", "Einheit")->Generators.Create("hgen3_4", "Kessel");
    s.CoolingUnits.Create("unitC_3", "Kälte");
    s.TypeObjects.Create("emisH1Type_5", "Heizkörper");
    s.Links.AddUnitCircuitLink("unitH_2", "circH_1", 1);
    s.Links.AddUnitUnitLink("unitH_2", "unitC_3", 0.5f);
    s.Electricity.List.Create("PV_6", "PV");
    EXPECT_EQ(s.FindHeatingCircuit("circH_1"), c);
    EXPECT_EQ(s.FindHeatingCircuit("circH_9"), nullptr);
    EXPECT_EQ(s.FindAirHeatingCircuit("circH_1"), nullptr);
    EXPECT_NE(s.FindAnyUnit("unitC_3"), nullptr);
    EXPECT_FALSE(s.IsEmpty());
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.FindHeatingUnit("unitH_2"), nullptr);
}

TEST(SystemsKernel, AValueReadsTheStandardUntilTheUsersValueIsSwitchedOn)
{
    Value<float> v(0.8f);
    v.Set(1.1f);
    EXPECT_FLOAT_EQ(v.Get(), 0.8f);  // the switch still selects the standard
    v.isDefault = false;
    EXPECT_FLOAT_EQ(v.Get(), 1.1f);
    EXPECT_FLOAT_EQ(v.Standard(), 0.8f);
}

TEST(SystemsKernel, HeatPumpPerformanceIsBilinearInTheGridAndHeldAtItsEdges)
{
    std::vector<HeatPumpDataPoint> grid;
    const float sinks[] = {35, 50}, sources[] = {-7, 2, 7};
    const float cops[2][3] = {{2.8f, 3.6f, 4.2f}, {2.2f, 2.8f, 3.2f}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            grid.push_back({"", "", sources[j], sinks[i], cops[i][j], 0.5f + 0.1f * float(j)});
    struct TCase {
        float source, sink, cop;
    } cases[] = {{4.5f, 42.5f, 3.45f}, {-10, 35, 2.8f}, {2, 50, 2.8f}, {30, 70, 3.2f}, {-7, 20, 2.8f}};
    for (const TCase& c : cases) {
        float cop = 0, phi = 0;
        ASSERT_TRUE(InterpolateHeatPump(grid, c.source, c.sink, cop, phi));
        EXPECT_NEAR(cop, c.cop, 1e-5) << c.source << " " << c.sink;
    }
    float cop = 0, phi = 0;
    InterpolateHeatPump(grid, 4.5f, 35, cop, phi);
    EXPECT_NEAR(phi, 0.65f, 1e-6);
    EXPECT_FALSE(InterpolateHeatPump({}, 0, 35, cop, phi));
    grid.pop_back();  // a hole in the grid
    EXPECT_FALSE(InterpolateHeatPump(grid, 4.5f, 42.5f, cop, phi));
}

TEST(SystemsKernel, AGeneratorKeepsItsModesAndPlacement)
{
    Generator g("hgen8_5", "WP");
    g.BeginHeatPumpMode(2);
    EXPECT_NE(g.ModeData(2), nullptr);
    EXPECT_TRUE(g.ModeData(2)->empty());
    g.GetLocation().SetLocationKind(2);
    g.GetLocation().AddLocationZone("z_12");
    EXPECT_EQ(g.GetLocation().Zones(), std::vector<std::string>{"z_12"});
    g.SetType("hgen8Type_5");
    EXPECT_EQ(g.TypeID(), "hgen8Type_5");
}
