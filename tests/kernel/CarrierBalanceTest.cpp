// Final energy weighed per carrier with the building's sources, and the free monthly values.
// The factors are made up for the test.

#include "kernel/CarrierBalance.h"
#include "kernel/Events.h"
#include "kernel/MonthlyValues.h"
#include "kernel/Objects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace k18599;

struct TBuilding {
    TBuilding()
    {
        b.CreateUserEnergySource("gas", "Gas", 1, 0, 1.2f, 1.1f, 1.11f).SetCO2EmissionFactor(240);
        b.CreateUserEnergySource("power", "Strom", 3, 0, 2, 1.8f, 1).SetCO2EmissionFactor(560);
        b.CreateUserEnergySource("none", "ohne Faktor", 1, 0, NoFigure, NoFigure, 1);
    }
    DIN18599Building b;
};

TEST(SumEnergyCarriers, SumsPerCarrierAndWeighsWithTheSourcesFigures)
{
    TBuilding t;
    SumEnergyCarriers(t.b, {{"gas", 6000}, {"power", 1000}, {"", 300}, {"gas", 4000}});
    const auto& carriers = t.b.GetEnergyResults().GetEnergyCarriers();
    ASSERT_EQ(carriers.Count(), 2);
    EXPECT_EQ(carriers.Item(0)->ID(), "gas");
    EXPECT_FLOAT_EQ(carriers.Item(0)->GetTotals().Total().Annual(), 10000);
    EXPECT_FLOAT_EQ(carriers.Item(0)->PrimaryEnergyFactor(), 1.1f);
    EXPECT_FLOAT_EQ(carriers.Item(0)->CO2Factor(), 240);
    EXPECT_FLOAT_EQ(carriers.Item(1)->GetTotals().Total().Annual(), 1000);
    EXPECT_NEAR(t.b.GetPrimaryEnergyResults().Total(), 11000 + 1800, 0.01);
    EXPECT_NEAR(t.b.GetEmissionResults().CO2(), 2400 + 560, 0.01);

    // A second run replaces the first.
    SumEnergyCarriers(t.b, {{"power", 500}});
    ASSERT_EQ(carriers.Count(), 1);
    EXPECT_NEAR(t.b.GetPrimaryEnergyResults().Total(), 900, 0.01);
}

TEST(SumEnergyCarriers, AnUnknownCarrierOrAMissingFactorLeavesTheResults)
{
    for (const char* carrier : {"coal", "none"}) {
        SCOPED_TRACE(carrier);
        TBuilding t;
        SumEnergyCarriers(t.b, {{"gas", 1000}});
        EXPECT_THROW(SumEnergyCarriers(t.b, {{"power", 10}, {carrier, 10}}), KernelError);
        EXPECT_EQ(t.b.GetEnergyResults().GetEnergyCarriers().Count(), 1);
        EXPECT_NEAR(t.b.GetPrimaryEnergyResults().Total(), 1100, 0.01);
    }
}

TEST(P0MonthlyValue, ItemsTotalAndIndexRange)
{
    auto v = CoP0MonthlyValue();
    for (int m = 0; m < 12; ++m)
        v->SetItem(m, float(m + 1));
    v->SetfValue(7);
    EXPECT_FLOAT_EQ(v->Total(), 78);
    EXPECT_FLOAT_EQ(v->fValue(), 7);
    EXPECT_THROW(v->SetItem(12, 1), KernelError);
    EXPECT_THROW(v->Item(-1), KernelError);
}

}  // namespace
