#include "kernel/DayBalance.h"
#include "kernel/Navigator.h"
#include "kernel/ZoneBalance.h"

#include "TestBueroZweiZonen.h"
#include "TestReferenzwerte.h"

#include <gtest/gtest.h>

using namespace k18599;

namespace {

struct Run {
    std::shared_ptr<DIN18599Building> building;
    P0Zone* office;
    P0Zone* store;
};

Run Calculate(const buero::Options& o = {}, std::shared_ptr<MethodParameters> p = buero::Parameters())
{
    auto b = buero::Office(o);
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(std::move(p));
    nav->CalculateForDIN18599Ver2018(*b);
    return {b, b->GetZone("z_A"), b->GetZone("z_B")};
}

struct Years {
    double heating = 0, cooling = 0;
};
Years YearsOf(P0Zone& z)
{
    Years y;
    for (int m = 0; m < MonthCount; ++m) {
        const buero::DayTypeTotals t = buero::TotalsOf(z, m);
        y.heating += t.HeatingN + t.HeatingW;
        y.cooling += t.CoolingN + t.CoolingW;
    }
    return y;
}

std::string MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KernelError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

// --- The two-zone office through the kernel --------------------------------------------------

TEST(DayBalance, TheTwoZoneOfficeGivesTheWorkedCase)
{
    auto [b, a, s] = Calculate();
    P2ResultsZone& r = *a->GetResultsZone();
    EXPECT_NEAR(r.GetTransmission().HT(), 167.137, 1e-3);
    const MonthBalance& jan = r.GetMonthlyBalances()->Item(0);
    EXPECT_NEAR(jan.GetUsageDay().VentilationCoefficient(), 66.392, 1e-3);
    EXPECT_NEAR(jan.GetNonUsageDay().VentilationCoefficient(), 25.475, 1e-3);
    EXPECT_NEAR(jan.GetUsageDay().InsideTemperature(), 18.833, 1e-3);
    EXPECT_NEAR(jan.GetNonUsageDay().InsideTemperature(), 17.000, 1e-3);  // held at the permitted drop
    EXPECT_FLOAT_EQ(jan.GetUsageDay().CoolingInsideTemperature(), 24.0f);
    EXPECT_NEAR(r.GetHeatingLoad().Load1(), 7.7065, 1e-4);  // kW
    EXPECT_NEAR(r.GetHeatingLoad().Load2(), 9.3023, 1e-4);
    EXPECT_FLOAT_EQ(r.GetMonthlyBalances()->HeatingHoursPerYear(), 7272.0f);
    // Element Fx: the slab after the ground method, the wall toward the store its b_u.
    EXPECT_NEAR(a->GetConstructionElement("A_G")->GetResultsParameter()->Fx(), 0.60290, 1e-5);
    EXPECT_NEAR(a->GetConstructionElement("A_B")->GetResultsParameter()->Fx(), 0.89309, 1e-5);
    EXPECT_FLOAT_EQ(a->GetConstructionElement("A_S")->GetResultsParameter()->Fx(), 1.0f);
    P0Window* south = b->GetWindow("F_A_S");
    EXPECT_NEAR(south->GetShading().GetPart1().Factor(), 0.80, 1e-6);
    EXPECT_NEAR(south->GetShading().GetPart2().Factor(), 0.63333, 1e-5);

    const auto& want = buero::ReferenceMonths();
    buero::DayTypeTotals year;
    double days = 0;
    for (int m = 0; m < MonthCount; ++m) {
        const buero::DayTypeTotals got = buero::TotalsOf(*a, m);
        const buero::DayTypeTotals& w = want[std::size_t(m)];
        EXPECT_NEAR(got.HeatingN, w.HeatingN, 0.02) << m;
        EXPECT_NEAR(got.HeatingW, w.HeatingW, 0.02) << m;
        EXPECT_NEAR(got.CoolingN, w.CoolingN, 0.02) << m;
        EXPECT_NEAR(got.CoolingW, w.CoolingW, 0.02) << m;
        year.HeatingN += got.HeatingN, year.HeatingW += got.HeatingW;
        year.CoolingN += got.CoolingN, year.CoolingW += got.CoolingW;
        EXPECT_NEAR(b->GetNetEnergyResults().Heating().Month(m), got.HeatingN + got.HeatingW, 1e-3) << m;
        EXPECT_NEAR(b->GetNetEnergyResults().Cooling(0).Month(m), got.CoolingN + got.CoolingW, 1e-3) << m;
        days += a->GetResultsParameter().GetUsageDays().Month(m);
        // The stored per-day values close the balance on their own.
        for (const DayTypeBalance* d : {&r.GetMonthlyBalances()->Item(m).GetUsageDay(),
                                        &r.GetMonthlyBalances()->Item(m).GetNonUsageDay()}) {
            const double sinks = d->TransmissionSinks() + d->VentilationSinks() + d->SolarSinks();
            const double sources = d->SolarSources() + d->InternalSources();
            EXPECT_NEAR(d->HeatingDemand(), sinks - d->UtilisationFactor() * sources, 1e-5) << m;
        }
    }
    EXPECT_NEAR(days, 250.0, 1e-3);
    EXPECT_NEAR(year.HeatingN, 9133.11, 0.1);
    EXPECT_NEAR(year.HeatingW, 3496.08, 0.1);
    EXPECT_NEAR(year.CoolingN, 374.59, 0.1);
    EXPECT_NEAR(year.CoolingW, 28.79, 0.1);
    EXPECT_NEAR(b->GetNetEnergyResults().Heating().Annual(), 12629.18, 0.1);
    EXPECT_NEAR(b->GetNetEnergyResults().Cooling(0).Annual(), 403.38, 0.1);
    EXPECT_EQ(s->GetResultsZone()->GetTransmission().HT(), 0.0f);  // the store has no balance
}

TEST(DayBalance, VariationsOfTheOfficeMoveTheYearAsWorked)
{
    struct Case {
        const char* name;
        buero::Options options;
        double heating, cooling;
    };
    buero::Options shutDown, continuous, noProtection, mechanical;
    shutDown.modeNonOp = 2;
    continuous.modeNonOp = 0, continuous.modeOp = 0;
    noProtection.sunProtection = false;
    mechanical.mechanical = 1.0;
    for (const Case& c : {Case{"shut-down", shutDown, 11376.64, 403.38}, Case{"continuous", continuous, 15540.49, 403.38},
                          Case{"no sun protection", noProtection, 12407.64, 721.38},
                          Case{"balanced unit", mechanical, 13639.34, 388.70}}) {
        auto run = Calculate(c.options);
        const Years y = YearsOf(*run.office);
        EXPECT_NEAR(y.heating, c.heating, 0.1) << c.name;
        EXPECT_NEAR(y.cooling, c.cooling, 0.1) << c.name;
    }
}

TEST(DayBalance, AHeatedStoreCouplesBothZonesThroughTheirWall)
{
    buero::Options o;
    o.storeHeated = true;
    auto run = Calculate(o);
    const Years a = YearsOf(*run.office);
    const Years s = YearsOf(*run.store);
    EXPECT_NEAR(a.heating, 11966.51, 0.1);
    EXPECT_NEAR(a.cooling, 355.88, 0.1);
    EXPECT_NEAR(s.heating, 6591.45, 0.1);
    EXPECT_EQ(s.cooling, 0.0);  // no cooling set point
}

// A zone without its own wind-shielding coefficients (outside the free mode) takes the rows
// e_wind and f_wind of the constants, and stops naming the one that has none.
TEST(DayBalance, WindShieldingComesFromTheZoneOrFromItsRow)
{
    const auto calculate = [](bool ownE, bool ownF, std::shared_ptr<MethodParameters> p) {
        auto b = buero::Office();
        for (const char* id : {"z_A", "z_B"}) {
            if (!ownE)
                b->GetZone(id)->SetWindProtectionE(0);
            if (!ownF)
                b->GetZone(id)->SetWindProtectionF(0);
        }
        auto nav = TKernelNavigator2018::Create();
        nav->Connect();
        nav->SetMethodParameters(std::move(p));
        nav->CalculateForDIN18599Ver2018(*b);
        return YearsOf(*b->GetZone("z_A")).heating;
    };
    // The fixture's rows hold the figures the zones carry.
    EXPECT_NEAR(calculate(false, false, buero::Parameters()), YearsOf(*Calculate().office).heating, 1e-6);
    auto none = buero::Parameters();
    std::erase_if(none->BalanceConstants,
                  [](const BalanceConstantRow& r) { return r.Key == "e_wind" || r.Key == "f_wind"; });
    EXPECT_EQ(MessageOf([&] { calculate(false, true, none); }),
              "Für e_wind fehlen die Standardwerte (Bilanzparameter.adb).");
    EXPECT_EQ(MessageOf([&] { calculate(true, false, none); }),
              "Für f_wind fehlen die Standardwerte (Bilanzparameter.adb).");
}

TEST(DayBalance, EachTableWithoutItsRowStopsWithItsMessage)
{
    {
        auto p = buero::Parameters();
        p->BalanceConstants.erase(p->BalanceConstants.begin() + 3);  // n_win_min
        EXPECT_EQ(MessageOf([&] { Calculate({}, p); }), "Für n_win_min fehlen die Standardwerte (Bilanzparameter.adb).");
    }
    // The office's zones are of the light class: their capacity comes from its row.
    for (const char* key : {"C_wirk_leicht", "a_H0"}) {
        auto p = buero::Parameters();
        std::erase_if(p->BalanceConstants, [&](const BalanceConstantRow& r) { return r.Key == key; });
        EXPECT_EQ(MessageOf([&] { Calculate({}, p); }),
                  std::string("Für ") + key + " fehlen die Standardwerte (Bilanzparameter.adb).");
    }
    {
        auto p = buero::Parameters();
        p->SunProtection.pop_back();
        EXPECT_EQ(MessageOf([&] { Calculate({}, p); }),
                  "Für die Sonnenschutzsteuerung 1 (S, Kühlfall) fehlen die Standardwerte (Sonnenschutz.adb).");
    }
    {
        auto p = buero::Parameters();
        p->Shading.clear();
        EXPECT_EQ(MessageOf([&] { Calculate({}, p); }), "Für den Überhang S fehlen die Standardwerte (Verschattung.adb).");
    }
    auto b = buero::Office();
    b->GetGroundProperties().SetLambda(0);
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(buero::Parameters());
    EXPECT_NE(MessageOf([&] { nav->CalculateForDIN18599Ver2018(*b); }).find("Bodenkennwerte"), std::string::npos);
    EXPECT_EQ(b->GetZone("z_A")->GetResultsZone(), nullptr);  // nothing half-written
}

// --- Ground ----------------------------------------------------------------------------------

TEST(DayBalance, TheSlabOnGroundFollowsBothBranchesOfU0)
{
    const GroundProperties soil{2.0, 2.0e6};
    struct Case { double area, perimeter, rf, u; };
    for (const Case c : {Case{100, 40, 2, 0.2869}, Case{200, 60, 0, 0.6285}, Case{20, 16, 2, 0.34115}}) {
        SlabInput s;
        s.Area = c.area, s.Perimeter = c.perimeter, s.WallThickness = 0.3, s.FloorResistance = c.rf;
        const SlabOutcome o = CalculateHeatTransferToGroundDIN13370(s, soil);
        EXPECT_NEAR(o.U0, c.u, 1e-4) << c.area;
        EXPECT_NEAR(o.Hg, c.u * c.area, 1e-2) << c.area;
    }
    // The third case has d_t ≥ B'.
    SlabInput s;
    s.Area = 20, s.Perimeter = 16, s.WallThickness = 0.3, s.FloorResistance = 2;
    const SlabOutcome thick = CalculateHeatTransferToGroundDIN13370(s, soil);
    EXPECT_GE(thick.EquivalentThickness, thick.BPrime);

    // Perimeter "0": nothing flows; empty: P from the element's B'.
    s.Perimeter = 0;
    EXPECT_TRUE(CalculateHeatTransferToGroundDIN13370(s, soil).NoFlow);
    s.Area = 100, s.Perimeter = NAN, s.BPrimeGiven = 5;
    EXPECT_NEAR(CalculateHeatTransferToGroundDIN13370(s, soil).U0, 0.2869, 1e-4);

    // Edge insulation lowers H_g; a vertical one of depth D acts like a horizontal one of 2D.
    s.Perimeter = 40;
    const double plain = CalculateHeatTransferToGroundDIN13370(s, soil).Hg;
    s.Edge = {true, false, 1.0, 2.0, 0.08};
    const SlabOutcome horizontal = CalculateHeatTransferToGroundDIN13370(s, soil);
    EXPECT_LT(horizontal.PsiEdge, 0.0);
    EXPECT_LT(horizontal.Hg, plain);
    s.Edge = {true, true, 0.5, 2.0, 0.08};
    EXPECT_NEAR(CalculateHeatTransferToGroundDIN13370(s, soil).PsiEdge, horizontal.PsiEdge, 1e-12);
}

TEST(DayBalance, GroundTemperaturesSwingAroundTheAnnualMean)
{
    const GroundProperties soil{2.0, 2.0e6};
    SlabInput s;
    s.Area = 150, s.Perimeter = 40, s.WallThickness = 0.3, s.FloorResistance = 2.5;
    const SlabOutcome slab = CalculateHeatTransferToGroundDIN13370(s, soil);
    std::array<double, MonthCount> te{};
    for (int m = 0; m < MonthCount; ++m)
        te[std::size_t(m)] = t1::ClimateT1().GetTemperature().Month(m);
    double mean = 0;
    for (int m = 0; m < MonthCount; ++m)
        mean += GroundTemperature(slab, te, m) / MonthCount;
    EXPECT_NEAR(mean, 9.25, 1e-9);
    // The ground lags the air: its coldest month comes after January.
    EXPECT_GT(GroundTemperature(slab, te, 0), GroundTemperature(slab, te, 1));
    SlabOutcome none;
    none.NoFlow = true;
    EXPECT_DOUBLE_EQ(GroundTemperature(none, te, 3), 9.25);
}

// --- Air change, operation -------------------------------------------------------------------

TEST(DayBalance, InfiltrationAndWindowsFollowTheUnit)
{
    EXPECT_NEAR(InfiltrationFactor(0.07, 15, 1.5, 0.0, 0.5), 0.040307, 1e-6);  // exhaust only
    EXPECT_DOUBLE_EQ(InfiltrationFactor(0.07, 15, 1.5, 1.0, 1.0), 1.0);        // balanced
    AirChangeInput in;
    in.N50 = 1.5, in.E = 0.07, in.F = 15, in.Area = 135, in.Volume = 405, in.WindowMinimum = 0.08;
    in.UsageStart = 7, in.UsageEnd = 18;
    in.OutdoorAirRate = 0.1;  // less than infiltration: the windows stay shut in usage hours
    const AirChangeOutcome low = DayMeanAirChange(in);
    EXPECT_NEAR(low.UsageHours, 0.105, 1e-12);
    EXPECT_NEAR(low.Usage, 0.105 + 13.0 / 24.0 * 0.08, 1e-12);
    EXPECT_NEAR(low.NonUsage, 0.185, 1e-12);
    in.OutdoorAirRate = 2.5, in.Mechanical = 2.0, in.VentilationStart = 7, in.VentilationEnd = 18;
    in.Supply = in.Exhaust = 2.0;
    EXPECT_NEAR(DayMeanAirChange(in).UsageHours, 2.105, 1e-12);  // the unit covers more than the need
    // A period over midnight: used 22–6 h, the unit running 0–24 h overlaps it for 8 hours.
    EXPECT_DOUBLE_EQ(PeriodHours(22, 6), 8.0);
    EXPECT_DOUBLE_EQ(PeriodHours(7, 18), 11.0);
    in.UsageStart = 22, in.UsageEnd = 6, in.VentilationStart = 0, in.VentilationEnd = 24;
    EXPECT_NEAR(DayMeanAirChange(in).Usage, (8 * 2.105 + 16 * (2.105 + 0.08)) / 24, 1e-12);
}

TEST(DayBalance, ReducedOperationLowersTheDayTemperature)
{
    BalanceConstants k;
    k.SetbackFactor = 0.25, k.ShutDownFactor = 0.5, k.TauReduced = 200;
    struct Case { int32_t mode; double hours, thetaE, drop; };
    const double decay = std::exp(-40.0 / 200.0);
    for (const Case c : {Case{0, 13, 0, 0.0},                                 // continuous
                         Case{1, 13, 10, 0.25 * 13 / 24 * decay * 11},          // setback under its cap
                         Case{1, 13, 0, 4.0 * 13 / 24},                         // held at the cap
                         Case{2, 24, 0, 0.5 * decay * 21},                      // shut-down is not capped
                         Case{1, 13, 25, 0.0},                                  // outdoors warmer
                         Case{1, 0, 0, 0.0}})                                   // heated all day
        EXPECT_NEAR(TemperatureDrop(c.mode, c.hours, 40, 21, c.thetaE, 4, k), c.drop, 1e-12) << c.mode << " " << c.thetaE;
    const DayCounts office = SplitDays(31, 250, false);
    EXPECT_NEAR(office.Usage, 31 * 250.0 / 365, 1e-12);
    EXPECT_NEAR(office.Usage + office.NonUsage, 31, 1e-12);
    EXPECT_EQ(SplitDays(28, 250, true).NonUsage, 0.0);
}

// --- Solar -----------------------------------------------------------------------------------

TEST(DayBalance, SunProtectionAndShadingFactors)
{
    EXPECT_NEAR(EffectiveG(0, 0.55, 0.9, 0.12, 0.7), 0.495, 1e-12);
    EXPECT_NEAR(EffectiveG(1, 0.55, 0.9, 0.12, 0.7), 0.12, 1e-12);
    EXPECT_NEAR(EffectiveG(2, 0.55, 0.9, 0.12, 0.0), 0.495, 1e-12);
    EXPECT_NEAR(EffectiveG(2, 0.55, 0.9, 0.12, 0.5), 0.3075, 1e-12);
    EXPECT_NEAR(EffectiveG(2, 0.55, 0.9, 0.12, 1.0), 0.12, 1e-12);

    std::vector<ShadingRow> rows = buero::Parameters()->Shading;
    rows.push_back({int32_t(ObstructionKind::Horizon), 1, 0, 1.0f, 1.0f});
    rows.push_back({int32_t(ObstructionKind::Horizon), 1, 20, 0.9f, 0.8f});
    EXPECT_NEAR(ObstructionFactor(rows, ObstructionKind::Overhang, 1, 30, false), 0.8, 1e-6);
    EXPECT_NEAR(ObstructionFactor(rows, ObstructionKind::Overhang, 1, 70, true), 0.45, 1e-6);  // held
    EXPECT_NEAR(ShadingFactor(rows, 1, {10, 30, 0, 0}, false), 0.95 * 0.8, 1e-6);            // multiplied
    EXPECT_DOUBLE_EQ(ShadingFactor(rows, 8, {}, true), 1.0);  // no obstruction, no rows needed
}

TEST(DayBalance, AWindowTowardTheGroundGetsNoSun)
{
    auto b = buero::Office();
    P2ConstructionElement* slab = b->GetConstructionElement("A_G");
    buero::AddWindow(slab, "F_Boden", "fenster_A", 10, 1.0f);
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(buero::Parameters());
    auto reference = Calculate();
    nav->CalculateForDIN18599Ver2018(*b);
    const DayTypeBalance& with = b->GetZone("z_A")->GetResultsZone()->GetMonthlyBalances()->Item(6).GetUsageDay();
    const DayTypeBalance& without = reference.office->GetResultsZone()->GetMonthlyBalances()->Item(6).GetUsageDay();
    EXPECT_FLOAT_EQ(with.SolarSources(), without.SolarSources());
}

// --- Coupling and the day balance -------------------------------------------------------------

TEST(DayBalance, ASunspaceHandsItsShareToTheInnerWindow)
{
    // The store as a sunspace with a window of 4 m² in the wall toward the office; the sun it
    // passes on (its glazing F_F,u 0,8, g_u 0,6) leaves its own gains, the sum stays.
    const auto model = [](int32_t type, float ffu) {
        auto b = buero::Office();
        b->GetZone("z_B")->SetUnconditionedType(type);
        P0Window* w = buero::AddWindow(b->GetConstructionElement("A_B"), "F_A_B", "fenster_A", 4, 0.9f);
        w->SetSunspaceFrameFactor(ffu);
        w->SetSunspaceG(0.6f);
        return BuildDayBalanceModel(*b, *b->GetClimaticZone(), *buero::Parameters()).Model;
    };
    const BalanceBuilding plain = model(0, 0.8f), sunspace = model(1, 0.8f), unknown = model(1, -1);
    for (int bal = 0; bal < 2; ++bal)
        for (int m = 0; m < MonthCount; ++m) {
            const auto at = [&](const BalanceBuilding& x, int z) {
                return x.Zones[std::size_t(z)].SolarSources[std::size_t(bal)][std::size_t(m)];
            };
            // I (east, vertical)·F_F,u·g_u·F_F·A·F_W·g⊥·F_V.
            const double share = Irradiance(t1::ClimateT1(), 4, 90, m) * 0.8 * 0.6 * 0.7 * 4 * 0.9 * 0.55 * 0.9;
            EXPECT_GT(share, 0.0);
            EXPECT_NEAR(at(sunspace, 0) - at(plain, 0), share, 1e-3 * share) << m;
            EXPECT_NEAR(at(sunspace, 0) + at(sunspace, 1), at(plain, 0) + at(plain, 1), 1e-9) << m;
            // Without the sunspace's glazing figures the inner window gets nothing.
            EXPECT_DOUBLE_EQ(at(unknown, 0), at(plain, 0));
        }
    // Through the whole run the office needs less heat with the sun through the sunspace.
    const auto heating = [](int32_t type) {
        auto b = buero::Office();
        b->GetZone("z_B")->SetUnconditionedType(type);
        P0Window* w = buero::AddWindow(b->GetConstructionElement("A_B"), "F_A_B", "fenster_A", 4, 0.9f);
        w->SetSunspaceFrameFactor(0.8f);
        w->SetSunspaceG(0.6f);
        auto nav = TKernelNavigator2018::Create();
        nav->Connect();
        nav->SetMethodParameters(buero::Parameters());
        nav->CalculateForDIN18599Ver2018(*b);
        return YearsOf(*b->GetZone("z_A")).heating;
    };
    EXPECT_LT(heating(1), heating(0) - 1.0);
}

TEST(DayBalance, UnconditionedZonesSolveTogether)
{
    // Two stores beside each other and a zone at 20 °C, solved by hand:
    // (10 + 5 + 2)·θ1 − 2·θ2 = 10·20 + 5·0 + 30,   (2 + 8)·θ2 − 2·θ1 = 8·0 + 0.
    UnconditionedNode first, second;
    first.Outside = 5, first.Gains = 30, first.Inners = {{10, 20}}, first.Neighbours = {{1, 2}};
    second.Outside = 8, second.Neighbours = {{0, 2}};
    const std::vector<double> theta = UnconditionedTemperatures({first, second}, 0.0);
    const double t1 = 230.0 / (17.0 - 0.4), t2 = 0.2 * t1;
    EXPECT_NEAR(theta[0], t1, 1e-9);
    EXPECT_NEAR(theta[1], t2, 1e-9);
    EXPECT_GT(theta[0], 0.0);
    EXPECT_LT(theta[0], 20.0);
    UnconditionedNode alone;
    EXPECT_THROW(UnconditionedTemperatures({alone}, 0.0), KernelError);

    EXPECT_NEAR(AdjacentFactor(15.75, 93.4915, 38.074), 0.89309, 1e-5);
    EXPECT_FALSE(ZonesCoupled(21, 16, 5));
    EXPECT_TRUE(ZonesCoupled(21, 15, 5));
}

TEST(DayBalance, CoupledZonesExchangeEqualAndOppositeFlows)
{
    BalanceBuilding b;
    b.Constants.CouplingMinimum = 5, b.Constants.WindowAirMinimum = 0, b.Constants.CoolingA0 = 1,
    b.Constants.CoolingTau0 = 16;
    for (double setpoint : {21.0, 15.0}) {
        BalanceZone z;
        z.HeatingSetpoint = setpoint;
        z.Outside = {100, 100};
        z.Area = 100, z.Volume = 300, z.Capacity = 5000;
        z.Air.Area = 100, z.Air.Volume = 300;
        b.Zones.push_back(z);
    }
    b.Links.push_back({0, 1, 20});
    b.ThetaE.fill(0.0);
    auto flowBetween = [&b] {
        const auto out = CalculateDayBalances(b);
        const DayBalanceOutcome& warm = out[0].Months[0].Day[0].Balance[0];
        const DayBalanceOutcome& cool = out[1].Months[0].Day[0].Balance[0];
        return std::pair{warm.QT - 100 * 21 * 24.0, cool.QI};
    };
    const auto [out6K, in6K] = flowBetween();
    EXPECT_NEAR(out6K, 20 * 6 * 24.0, 1e-9);
    EXPECT_NEAR(in6K, out6K, 1e-9);
    b.Zones[1].HeatingSetpoint = 16;
    const auto [out5K, in5K] = flowBetween();
    EXPECT_NEAR(out5K, 0.0, 1e-9);
    EXPECT_NEAR(in5K, 0.0, 1e-9);
}

TEST(DayBalance, ReversedFlowsBecomeSources)
{
    DayBalanceInput in;
    in.ThetaI = 21;
    in.Flows = {{100, 25, false}, {50, 25, true}};
    in.SolarSources = 10;
    in.InternalGains = 1000;
    in.A = 2;
    DayBalanceOutcome h = BalanceDay(in);
    EXPECT_EQ(h.QT, 0.0);
    EXPECT_EQ(h.QV, 0.0);
    EXPECT_NEAR(h.QI, 150 * 4 * 24.0 + 1000, 1e-9);
    EXPECT_EQ(h.Eta, 0.0);
    EXPECT_EQ(h.Demand, 0.0);
    in.Cooling = true;
    h = BalanceDay(in);
    EXPECT_NEAR(h.Demand, h.QS + h.QI, 1e-9);  // every source is cooling load
    in.Flows = {{100, 15, false}};
    h = BalanceDay(in);
    EXPECT_GT(h.Eta, 0.0);
    EXPECT_NEAR(h.Demand, (1 - h.Eta) * (h.QS + h.QI), 1e-9);
}

TEST(DayBalance, TheStoreKeepsItsBalanceWhenItsElementsAreFlaggedForTheTable)
{
    // The envelope step flags every element of a zone that is not cooled for the Fx table; the
    // store's outside elements keep their outside-air cases and its slab the slab method.
    auto b = buero::Office();
    for (const auto& element : b->GetZone("z_B")->GetConstructionElements()) {
        element->GetTemperatureCorrection().SetFxFromTable(true);
        element->GetTemperatureCorrection().SetFxCase(element->Tilt() > 0 ? 0 : 1);
    }
    b->GetConstructionElement("B_G")->GetTemperatureCorrection().SetFxCase(10);
    // A further office zone without elements stays out of the balance.
    b->AddZone("z_leer", "Leer")->GetBoundaryConditions().UseProfile("p_Buero");
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(buero::Parameters());
    nav->CalculateForDIN18599Ver2018(*b);
    const Years y = YearsOf(*b->GetZone("z_A"));
    EXPECT_NEAR(y.heating, 12629.18, 0.1);
    EXPECT_NEAR(y.cooling, 403.38, 0.1);
}

TEST(DayBalance, TheLawsProceduresReduceTheHeatingBySetback)
{
    buero::Options continuous;
    continuous.modeOp = 0, continuous.modeNonOp = 0;
    auto b = buero::Office(continuous);
    auto geg = TKernelGEG20::Create();
    geg->Connect();
    auto p = buero::Parameters();
    referenz::AddTestRows(*p);
    geg->SetMethodParameters(p);
    referenz::CalculateToTheReferenceSystems([&] { geg->CalculateForGEG20(*b); });
    EXPECT_NEAR(YearsOf(*b->GetZone("z_A")).heating, 12629.18, 0.1);  // as with modes 1/1
}

TEST(DayBalance, AlternativeLowHeatingHoldsTheZoneAt17Degrees)
{
    auto b = buero::Office();
    b->GetZone("z_A")->GetBoundaryConditions().SetAlternativeLowHeating(true);
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(buero::Parameters());
    nav->CalculateForDIN18599Ver2018(*b);
    P2ResultsZone& r = *b->GetZone("z_A")->GetResultsZone();
    EXPECT_NEAR(r.GetHeatingLoad().Load1(), (167.137 + 66.392) * (17 + 12) / 1000, 1e-4);
    // 17 °C less the setback of a January usage day, which stays under its cap here.
    EXPECT_NEAR(r.GetMonthlyBalances()->Item(0).GetUsageDay().InsideTemperature(),
                17 - 0.25 * 13 / 24 * std::exp(-28.904 / 200) * 17, 1e-3);
}

TEST(DayBalance, HeatTheServicesLeaveInAZoneIsAnUncontrolledSource)
{
    BalanceBuilding b;
    b.Constants.CouplingMinimum = 5, b.Constants.CoolingA0 = 1, b.Constants.CoolingTau0 = 16;
    BalanceZone room;
    room.Outside = {100, 100};
    room.Area = 100, room.Volume = 300, room.Capacity = 5000;
    room.Air.Area = 100, room.Air.Volume = 300;
    room.AnnualUsageDays = 250;
    BalanceZone cellar;
    cellar.Conditioned = false;
    cellar.Outside = {50, 50};
    b.Zones = {room, cellar};
    b.Links.push_back({0, 1, 20});
    b.ThetaE.fill(0.0);
    const auto before = CalculateDayBalances(b);
    b.Zones[0].ServiceGains.fill(2400);  // Wh/d
    b.Zones[1].ServiceGains.fill(2400);  // 100 W
    const auto after = CalculateDayBalances(b);
    // The cellar warms by 100 W over its 70 W/K, and the room loses less toward it.
    const double warmer = after[1].Months[0].ThetaU[0] - before[1].Months[0].ThetaU[0];
    EXPECT_NEAR(warmer, 100.0 / 70.0, 1e-9);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const DayBalanceOutcome& was = before[0].Months[0].Day[std::size_t(d)].Balance[0];
        const DayBalanceOutcome& is = after[0].Months[0].Day[std::size_t(d)].Balance[0];
        EXPECT_NEAR(is.QI - was.QI, 2400, 1e-6);  // on usage and non-usage days alike
        EXPECT_NEAR(was.QT - is.QT, 20 * warmer * 24, 1e-6);
        EXPECT_LT(is.Demand, was.Demand);
    }
}

TEST(DayBalance, AModelRunAgainTakesTheGainsOfItsOwnRunOnly)
{
    auto b = buero::Office();
    const std::shared_ptr<MethodParameters> p = buero::Parameters();
    P0Zone* office = b->GetZone("z_A");
    const auto heatingOf = [&](const std::map<P0Zone*, ZoneHeatingOutcome>& outcomes) {
        double year = 0;
        for (double m : outcomes.at(office).NetHeating)
            year += m;
        return year;
    };
    ZoneResults fresh, again;
    std::map<std::string, std::array<double, MonthCount>> gains;
    gains["z_A"].fill(50.0);  // kWh a month
    const double plain = heatingOf(CalculateDayBalanceZones(*b, *b->GetClimaticZone(), *p, {{office, &fresh}}));
    const double warmed =
        heatingOf(CalculateDayBalanceZones(*b, *b->GetClimaticZone(), *p, {{office, &fresh}}, false, &gains));
    DayBalanceRun run = BuildDayBalanceModel(*b, *b->GetClimaticZone(), *p);
    EXPECT_DOUBLE_EQ(heatingOf(CalculateDayBalanceZones(*p, run, {{office, &again}}, &gains)), warmed);
    EXPECT_DOUBLE_EQ(heatingOf(CalculateDayBalanceZones(*p, run, {{office, &again}})), plain);
    EXPECT_LT(warmed, plain);
}
