#pragma once
// The test climate T1 and the method tables of the reference box: invented figures, no real
// place. Shared by the kernel's own balance tests and the end-to-end run through the steps.

#include "TestBilanzkonstanten.h"
#include "kernel/Navigator.h"

#include <array>
#include <map>
#include <memory>

namespace t1 {

using Months = std::array<float, k18599::MonthCount>;

// Cases not listed stay 0.
inline k18599::CoP10ClimaticZone ClimateT1()
{
    using namespace k18599;
    CoP10ClimaticZone zone;
    zone.SetID("c_T1");
    zone.SetName("T1");
    zone.GetDimensioningParameterA().SetDesignValue(-12.0f);
    const Months theta{0, 1, 5, 9, 14, 17, 19, 18, 14, 9, 4, 1};
    for (int m = 0; m < MonthCount; ++m)
        zone.GetTemperature().SetMonth(m, theta[std::size_t(m)]);
    const std::map<int, Months> cases{
        {0, {20, 40, 75, 125, 170, 180, 175, 150, 100, 60, 25, 15}},
        {CaseIndex(1, 4), {40, 60, 75, 85, 90, 85, 85, 90, 85, 70, 40, 30}},
        {CaseIndex(4, 4), {15, 28, 45, 70, 90, 95, 92, 80, 55, 32, 15, 10}},
        {CaseIndex(5, 4), {15, 28, 45, 70, 90, 95, 92, 80, 55, 32, 15, 10}},
        {CaseIndex(8, 4), {10, 17, 25, 35, 50, 58, 55, 40, 28, 18, 10, 7}},
    };
    for (int i = 0; i < IrradianceCaseCount; ++i) {
        auto c = std::make_unique<CoP10IntensityOfRadiation>();
        const auto it = cases.find(i);
        c->SetMonthlyValues(it == cases.end() ? Months{} : it->second);
        c->SetIndex(i);
        c->SetOrientation(CaseOrientation(i));
        c->SetInclination(CaseInclination(i));
        zone.GetIntensitiesOfRadiation().Add(std::move(c));
    }
    return zone;
}

// The test's own Fx row of a slab on ground (case 10).
inline k18599::FxRow GroundRowT1()
{
    k18599::FxRow ground;
    ground.FxCase = 10;
    ground.FxHeating = 0.60f;
    ground.FxCooling = 0.60f;
    return ground;
}

// The Fx row and the residential profile of the box; qI in Wh/(m²d).
inline std::shared_ptr<k18599::MethodParameters> Parameters(float qI = 45.0f)
{
    auto p = std::make_shared<k18599::MethodParameters>();
    p->Fx.push_back(GroundRowT1());
    k18599::UsageProfileRow efh;
    efh.Key = "w01_ResidentialBuilding_EFH";
    efh.Residential = true;
    efh.HeatingSetpoint = 20.0f;
    efh.InternalGains = qI;
    p->Profiles.push_back(efh);
    testkonstanten::Add(p->BalanceConstants);
    return p;
}

// Monthly totals of a calculated zone in kWh, as the read-back forms them.
struct MonthTotals {
    double QT, QV, QSsink, QS, QI, eta, Qhb;
};
inline MonthTotals TotalsOf(k18599::P0Zone& z, int m)
{
    const float d = z.GetResultsParameter().GetUsageDays().Month(m);
    const k18599::DayTypeBalance& day = z.GetResultsZone()->GetMonthlyBalances()->Item(m).GetUsageDay();
    const double sink = (day.TransmissionSinks() + day.VentilationSinks() + day.SolarSinks()) * d;
    const double source = (day.SolarSources() + day.InternalSources()) * d;
    return {day.TransmissionSinks() * d, day.VentilationSinks() * d, day.SolarSinks() * d, day.SolarSources() * d,
            day.InternalSources() * d,   day.UtilisationFactor(),     sink - day.UtilisationFactor() * source};
}

// The box 10 × 10 × 6 m under T1, worked by hand: Q_T, Q_V, Q_S,sink, Q_S (windows + opaque),
// Q_I, η, Q_h,b in kWh per month. Year Q_h,b 15 821,35 kWh; H_T 152,68 W/K, H_V 77,52 W/K. The
// slab's surcharge weighs by its Fx 0,60 as its transmission does (3 W/K of the 20 W/K of
// thermal bridges); the figures that counted it in full (H_T 154,68 W/K) are worked again.
inline const std::array<MonthTotals, k18599::MonthCount>& ReferenceMonths()
{
    static const std::array<MonthTotals, k18599::MonthCount> months{{
        {2271.88, 1153.50, 40.43, 179.99 + 0.00, 223.20, 0.99998, 3062.63},
        {1949.42, 989.78, 20.05, 257.06 + 2.71, 201.60, 0.99991, 2497.92},
        {1703.91, 865.12, 4.67, 382.48 + 14.93, 223.20, 0.99930, 1953.53},
        {1209.23, 613.96, 2.26, 468.12 + 50.71, 216.00, 0.99311, 1095.68},
        {681.56, 346.05, 0.00, 562.46 + 85.33, 223.20, 0.89148, 251.14},
        {329.79, 167.44, 0.00, 547.59 + 90.28, 216.00, 0.56449, 15.23},
        {113.59, 57.67, 0.00, 555.71 + 88.81, 223.20, 0.19732, 0.05},
        {227.19, 115.35, 1.17, 528.72 + 69.97, 223.20, 0.41481, 2.78},
        {659.58, 334.89, 3.84, 427.84 + 32.42, 216.00, 0.94703, 357.86},
        {1249.53, 634.42, 12.37, 328.48 + 6.79, 223.20, 0.99825, 1338.83},
        {1758.87, 893.03, 36.82, 174.18 + 0.00, 216.00, 0.99993, 2298.57},
        {2158.28, 1095.82, 47.84, 131.62 + 0.00, 223.20, 0.99998, 2947.13},
    }};
    return months;
}

}  // namespace t1
