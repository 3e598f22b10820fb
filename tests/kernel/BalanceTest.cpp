#include "kernel/Balance.h"
#include "kernel/Navigator.h"

#include "TestBueroZweiZonen.h"
#include "TestBoxT1.h"
#include "TestKlimaT1.h"
#include "TestReferenzwerte.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>

using namespace k18599;

namespace {

using t1::ClimateT1;
using t1::Parameters;
using t1::Box;
using t1::BoxOptions;

struct Calculated {
    std::shared_ptr<DIN18599Building> building;
    P0Zone* zone;
};

Calculated Calculate(std::shared_ptr<DIN18599Building> b, std::shared_ptr<MethodParameters> p = Parameters())
{
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(std::move(p));
    nav->CalculateForDIN18599Ver2018(*b);
    return {b, b->GetZone("z_1")};
}

using t1::MonthTotals;
using t1::TotalsOf;

}  // namespace

TEST(Balance, UtilisationFactorFollowsTheTimeConstant)
{
    struct Case { double tau, gamma, eta; };
    for (const Case c : {Case{48, 0.5, 0.96774}, Case{48, 1.0, 0.8}, Case{48, 2.0, 0.48387}, Case{16, 0.5, 0.85714},
                         Case{48, 0.0, 1.0}, Case{48, 1e-9, 1.0}, Case{48, 1.0 + 1e-12, 0.8}})
        EXPECT_NEAR(UtilisationFactor(c.gamma, c.tau, 1.0, 16.0), c.eta, 5e-6) << c.tau << " " << c.gamma;
}

TEST(Balance, TheBoxUnderClimateT1GivesTheReferenceBalance)
{
    auto [b, z] = Calculate(Box());
    P2ResultsZone& r = *z->GetResultsZone();
    // 0,05 W/(m²K) on 340 m² toward outside air and on the slab's 100 m² weighted by its Fx 0,60
    // (the figures below were worked again when the slab's bridges stopped counting in full).
    EXPECT_NEAR(r.GetTransmission().HT(), 152.68, 1e-3);
    EXPECT_NEAR(r.GetTransmission().HWB(), 20.00, 1e-3);
    const DayTypeBalance& jan = r.GetMonthlyBalances()->Item(0).GetUsageDay();
    EXPECT_NEAR(jan.VentilationCoefficient(), 77.52, 1e-3);
    EXPECT_FLOAT_EQ(jan.InsideTemperature(), 20.0f);
    EXPECT_NEAR(TimeConstant(14400, r.GetTransmission().HT(), jan.VentilationCoefficient()), 62.5543, 1e-3);
    EXPECT_NEAR(HeatingLoad(r.GetTransmission().HT(), jan.VentilationCoefficient(), 20, -12), 7366.4, 1e-3);
    EXPECT_NEAR(std::max(r.GetHeatingLoad().Load1(), r.GetHeatingLoad().Load2()), 7.3664, 1e-5);  // kW

    const auto& expected = t1::ReferenceMonths();
    MonthTotals year{};
    for (int m = 0; m < MonthCount; ++m) {
        const MonthTotals got = TotalsOf(*z, m);
        const MonthTotals& want = expected[std::size_t(m)];
        EXPECT_NEAR(got.QT, want.QT, 0.02) << m;
        EXPECT_NEAR(got.QV, want.QV, 0.02) << m;
        EXPECT_NEAR(got.QSsink, want.QSsink, 0.02) << m;
        EXPECT_NEAR(got.QS, want.QS, 0.02) << m;
        EXPECT_NEAR(got.QI, want.QI, 0.02) << m;
        EXPECT_NEAR(got.eta, want.eta, 1e-5) << m;
        EXPECT_NEAR(got.Qhb, want.Qhb, 0.02) << m;
        EXPECT_GT(got.eta, 0.0) << m;
        EXPECT_LE(got.eta, 1.0) << m;
        EXPECT_NEAR(b->GetNetEnergyResults().Heating().Month(m), want.Qhb, 0.02) << m;
        year.QT += got.QT, year.QV += got.QV, year.QSsink += got.QSsink, year.QS += got.QS, year.QI += got.QI;
        year.Qhb += got.Qhb;
    }
    EXPECT_NEAR(year.QT, 14312.83, 0.1);
    EXPECT_NEAR(year.QV, 7267.03, 0.1);
    EXPECT_NEAR(year.QSsink, 169.43, 0.1);
    EXPECT_NEAR(year.QS, 4986.18, 0.1);
    EXPECT_NEAR(year.QI, 2628.00, 0.1);
    EXPECT_NEAR(year.Qhb, 15821.35, 0.1);
    EXPECT_NEAR(b->GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);
    EXPECT_NEAR(year.Qhb / 160.0, 98.88, 0.05);

    // Every day is a usage day; the other day type has no days and holds nothing.
    for (int m = 0; m < MonthCount; ++m) {
        EXPECT_FLOAT_EQ(z->GetResultsParameter().GetUsageDays().Month(m), float(DaysOfMonth[std::size_t(m)]));
        EXPECT_FLOAT_EQ(z->GetResultsParameter().GetNonUsageDays().Month(m), 0.0f);
        const DayTypeBalance& other = r.GetMonthlyBalances()->Item(m).GetNonUsageDay();
        EXPECT_FLOAT_EQ(other.TransmissionSinks() + other.VentilationSinks() + other.SolarSources() +
                            other.SolarSinks() + other.InternalSources(), 0.0f);
    }
    EXPECT_FLOAT_EQ(z->GetResultsParameter().FacadeArea(), 216.0f);
    EXPECT_FLOAT_EQ(z->GetConstructionElement("b_B")->GetResultsParameter()->Fx(), 0.60f);
}

TEST(Balance, TheVariationsOfTheBoxMoveTheAnnualDemand)
{
    // Worked again with the slab's bridges weighted by its Fx, as the reference balance.
    const auto annual = [](const Calculated& c) { return c.building->GetNetEnergyResults().Heating().Annual(); };
    EXPECT_NEAR(annual(Calculate(Box({0.14f, 14400.0f}))), 13122.91, 0.1);
    EXPECT_NEAR(annual(Calculate(Box(), Parameters(90.0f))), 14063.55, 0.1);
    EXPECT_NEAR(annual(Calculate(Box({0.28f, 8000.0f}))), 15999.38, 0.1);
}

TEST(Balance, AMonthAsWarmAsTheSetPointNeedsNoHeating)
{
    MonthInput in;
    in.HT = 100, in.HV = 50, in.tau = 40, in.a0 = 1, in.tau0 = 16, in.hours = 720, in.internalGains = 100;
    in.thetaI = 20;
    for (const double thetaE : {20.0, 23.0}) {
        in.thetaE = thetaE;
        const MonthOutcome out = BalanceMonth(in);
        EXPECT_EQ(out.eta, 0.0) << thetaE;
        EXPECT_EQ(out.Qhb, 0.0) << thetaE;
    }
}

TEST(Balance, ThermalBridgesByCodeAndFxByBoundary)
{
    struct Surcharge { int32_t code; float own, expected; };
    for (const Surcharge c : {Surcharge{0, 0.5f, 0}, Surcharge{1, 0.5f, 0.10f}, Surcharge{2, 0.5f, 0.15f},
                              Surcharge{3, 0.5f, 0.05f}, Surcharge{7, 0.5f, 0.03f}, Surcharge{4, 0.5f, 0.5f},
                              Surcharge{5, 0.5f, 0}})
        EXPECT_FLOAT_EQ(ThermalBridgeSurchargeOf(c.code, c.own, Parameters()->BalanceConstants), c.expected) << c.code;

    // Adiabatic boundaries carry nothing, not even their bridges; code 5 counts its own bridges
    // and zone mode 5 its loss.
    auto b = Box();
    P0Zone* z = b->GetZone("z_1");
    const TransmissionCoefficients before = ZoneTransmission(*b, *z, *Parameters());
    P2ConstructionElement* inner = z->AddConstructionElement("b_I", "Trennwand");
    inner->SetConstructionID("aufbau_1");
    inner->SetArea(50);
    inner->SetThermalBridgeSurcharge(1);
    inner->SetBoundary(5, z);
    P2ConstructionElement* roof = z->GetConstructionElement("b_D");
    roof->SetThermalBridgeSurcharge(5);
    auto bridge = std::make_unique<CoP2LinearThermalBridge>();
    bridge->SetID("wb_1");
    bridge->SetLength(40);
    bridge->SetPsi(0.1f);
    roof->GetLinearThermalBridges().Add(std::move(bridge));
    z->SetThermalBridgeMode(5);
    z->SetThermalBridgeLoss(3.0f);
    const TransmissionCoefficients after = ZoneTransmission(*b, *z, *Parameters());
    EXPECT_NEAR(after.HWB, before.HWB - 0.05 * 100 + 0.1 * 40 + 3.0, 1e-4);
    EXPECT_NEAR(after.HT - after.HWB, before.HT - before.HWB, 1e-4);

    // An element toward an unconditioned zone counts for the conditioned side, wherever it is held.
    P0Zone* cellar = b->AddUnconditionedZone("z_2", "Keller");
    P2ConstructionElement* ceiling = cellar->AddConstructionElement("b_K", "Kellerdecke");
    ceiling->SetConstructionID("aufbau_3");
    ceiling->SetArea(20);
    ceiling->SetBoundaryZones(2, z, cellar);
    ceiling->GetTemperatureCorrection().SetFxCase(10);
    const TransmissionCoefficients withCellar = ZoneTransmission(*b, *z, *Parameters());
    EXPECT_NEAR(withCellar.HT - after.HT, 0.60 * 0.35 * 20, 1e-4);
    EXPECT_NEAR(ZoneTransmission(*b, *cellar, *Parameters()).HT, 0.0, 1e-9);

    // A case the table does not hold stops with it.
    z->GetConstructionElement("b_B")->GetTemperatureCorrection().SetFxCase(11);
    try {
        ZoneTransmission(*b, *z, *Parameters());
        FAIL();
    } catch (const KernelError& e) {
        EXPECT_EQ(e.Message(), "Für das Bauteil \"Bodenplatte\" ist kein Temperatur-Korrekturfaktor Fx vorhanden (Fall 11).");
    }
}

// Both balances count the thermal bridges by one rule: the surcharge of every element of the
// envelope weighted by the Fx its transmission takes, and the zone's own detailed loss. So the
// box gives one H_T as a dwelling (one day type) and as an office (day types).
TEST(Balance, TheBoxHasOneHTAsResidentialAndAsNonResidential)
{
    struct Transmission { double ht, hwb; };
    const auto calculate = [](bool residential, bool detailed) {
        auto p = Parameters();
        buero::AddFixtureRows(*p);
        FxRow unheated;  // a test row toward an unheated space
        unheated.FxCase = 3, unheated.FxHeating = unheated.FxCooling = 0.5f;
        p->Fx.push_back(unheated);
        UsageProfileRow office;
        office.Key = "n01_SingleOffice";
        office.HeatingSetpoint = 20.0f;
        office.UsageDaysPerYear = 250.0f;
        p->Profiles.push_back(office);
        auto b = Box();
        P0Zone* z = b->GetZone("z_1");
        // As the envelope step flags the elements of a zone that is not cooled.
        z->GetConstructionElement("b_B")->GetTemperatureCorrection().SetFxFromTable(true);
        P2ConstructionElement* attic = z->AddConstructionElement("b_A", "Wand zum Dachraum");
        attic->SetConstructionID("aufbau_1");
        attic->SetArea(20);
        attic->SetTilt(90);
        attic->SetThermalBridgeSurcharge(3);
        attic->SetBoundary(1, z);
        attic->GetTemperatureCorrection().SetFxFromTable(true);
        attic->GetTemperatureCorrection().SetFxCase(3);
        if (detailed) {
            z->SetThermalBridgeMode(5);
            z->SetThermalBridgeLoss(3.0f);
        }
        if (!residential) {
            z->GetBoundaryConditions().UseProfile("n01_SingleOffice");
            z->GetVentilation().SetResidential(false);
            z->GetGeometry().SetNetVolume(456);
        }
        Calculate(b, p);
        const auto& t = z->GetResultsZone()->GetTransmission();
        return Transmission{t.HT(), t.HWB()};
    };
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed);
        const Transmission dwelling = calculate(true, detailed), office = calculate(false, detailed);
        // 0,05 W/(m²K) on the 340 m² toward outside air, on the slab's 100 m² by its Fx 0,60 and
        // on the attic wall's 20 m² by its Fx 0,50.
        const double hwb = 0.05 * 340 + 0.05 * 0.60 * 100 + 0.05 * 0.50 * 20 + (detailed ? 3.0 : 0.0);
        EXPECT_NEAR(dwelling.hwb, hwb, 1e-3);
        EXPECT_NEAR(office.hwb, hwb, 1e-3);
        EXPECT_NEAR(dwelling.ht, 152.68 + 0.50 * 0.28 * 20 + 0.05 * 0.50 * 20 + (detailed ? 3.0 : 0.0), 1e-3);
        EXPECT_NEAR(office.ht, dwelling.ht, 1e-3);
    }
}

TEST(Balance, AnElementFlaggedForTheTableFacesOutsideAirByItsCase)
{
    // The envelope step flags every element of a zone that is not cooled for the table; only
    // the cases of walls and roofs toward outside air mean outside air.
    std::vector<FxRow> table(1);
    table[0].FxCase = 3, table[0].FxHeating = 0.8f;  // a test row toward an unheated space
    struct Case { bool fromTable; int32_t fxCase; bool outside; float fx; };
    for (const Case c : {Case{false, 3, true, 1.0f}, Case{true, 0, true, 1.0f}, Case{true, 1, true, 1.0f},
                         Case{true, 3, false, 0.8f}}) {
        P2ConstructionElement e("b_1", "Wand");
        e.SetBoundary(1, nullptr);
        e.GetTemperatureCorrection().SetFxFromTable(c.fromTable);
        e.GetTemperatureCorrection().SetFxCase(c.fxCase);
        EXPECT_EQ(FacesOutsideAir(e), c.outside) << c.fxCase;
        EXPECT_FLOAT_EQ(ElementFx(e, table), c.fx) << c.fxCase;
    }
}

TEST(Balance, FxRowsMatchTheirRangesOfBPrimeAndR)
{
    std::vector<FxRow> table(2);
    table[0].FxCase = 10, table[0].BMax = 5, table[0].FxHeating = 0.7f;
    table[1].FxCase = 10, table[1].BMin = 5, table[1].RMin = 1, table[1].FxHeating = 0.5f;
    EXPECT_FLOAT_EQ(FindFxRow(table, 10, 4.99f, 0)->FxHeating, 0.7f);
    EXPECT_FLOAT_EQ(FindFxRow(table, 10, 5.0f, 1.0f)->FxHeating, 0.5f);
    EXPECT_EQ(FindFxRow(table, 10, 5.0f, 0.5f), nullptr);
    EXPECT_EQ(FindFxRow(table, 12, 1.0f, 0), nullptr);
}

TEST(Balance, VentilationFollowsVolumeAndAirChange)
{
    EXPECT_NEAR(VentilationVolume(true, 600, 0, 3, Parameters()->BalanceConstants), 456, 1e-4);
    EXPECT_NEAR(VentilationVolume(true, 600, 0, 4, Parameters()->BalanceConstants), 480, 1e-4);
    EXPECT_DOUBLE_EQ(VentilationVolume(false, 600, 500, 2, Parameters()->BalanceConstants), 500);
    EXPECT_DOUBLE_EQ(AirChangeRate(1.0, 0.07, 0.5, 0), 0.5);
    EXPECT_DOUBLE_EQ(AirChangeRate(10.0, 0.07, 0.5, 0.2), 0.7 + 0.2);  // leaky: no window share
}

TEST(Balance, WithoutTheDesignValueOnlyTheHeatingLoadIsLeftOutWithAWarning)
{
    struct Sink : IEventSink {
        std::vector<EventArgument> warnings;
        void DoOnDIN18599KernelWarning(const EventArgument& a) override { warnings.push_back(a); }
        void DoOnDIN18599KernelError(const EventArgument&) override {}
    } sink;
    auto b = Box();
    CoP10ClimaticZone climate = ClimateT1();
    climate.GetDimensioningParameterA().SetDesignValue(std::numeric_limits<float>::quiet_NaN());
    b->SetClimaticZone(climate);
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->GetEventHandling()->Connect(sink);
    nav->SetMethodParameters(Parameters());
    nav->CalculateForDIN18599Ver2018(*b);
    EXPECT_NEAR(b->GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);  // the reference balance
    ASSERT_NE(b->GetZone("z_1")->GetResultsZone(), nullptr);
    EXPECT_FLOAT_EQ(b->GetZone("z_1")->GetResultsZone()->GetHeatingLoad().Load1(), 0.0f);
    ASSERT_EQ(sink.warnings.size(), 1u);
    EXPECT_EQ(sink.warnings[0].MessageText,
              "Der Klimazone \"T1\" fehlt der Auslegungswert A (Norm-Außentemperatur): die Heizlast wird nicht "
              "berechnet.");
}

TEST(Balance, MissingFiguresStopTheCalculationWithTheirName)
{
    // An airtightness category without its n50, an unknown profile, a zone without its own wind
    // shielding coefficient e (outside the free mode) while the balance constants lack its row.
    auto category = Box();
    category->GetZone("z_1")->GetVentilation().SetAirtightnessCategory(2);
    auto profile = Box();
    profile->GetZone("z_1")->GetBoundaryConditions().UseProfile("w09_Unbekannt");
    auto wind = Box();
    wind->GetZone("z_1")->SetWindProtectionE(0);
    struct Case { std::shared_ptr<DIN18599Building> b; const char* message; };
    for (const Case& c : {
             Case{category, "Der Luftwechsel n50 der Dichtheitskategorie II ist nicht vorhanden."},
             Case{profile, "Das Nutzungsprofil \"w09_Unbekannt\" der Zone \"Wohnen\" ist nicht vorhanden."},
             Case{wind, "Für e_wind fehlen die Standardwerte (Bilanzparameter.adb)."},
         }) {
        try {
            Calculate(c.b);
            ADD_FAILURE() << c.message;
        } catch (const KernelError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // The failed calculation left no results behind.
        EXPECT_EQ(c.b->GetZone("z_1")->GetResultsZone(), nullptr);
    }
}

TEST(Balance, EachConstantOfTheBalanceWithoutItsRowStopsWithItsName)
{
    // The box needs every one of these rows: its windows fall back on F_w without their own, its
    // walls and roof radiate to the sky, its elements carry the category-A surcharge.
    for (const char* key : {"a_H0", "tau_H0", "F_w", "h_r_eps", "dtheta_er", "F_f_bis45", "F_f_ueber45", "dU_WB_A",
                            "f_Ve_bis3", "n_hyg_Wohnen"}) {
        auto p = Parameters();
        std::erase_if(p->BalanceConstants, [&](const BalanceConstantRow& r) { return r.Key == key; });
        auto b = Box();
        for (const auto& element : b->GetZone("z_1")->GetConstructionElements())
            for (const auto& window : element->GetWindows())
                window->SetFw(0);
        try {
            Calculate(b, p);
            ADD_FAILURE() << key;
        } catch (const KernelError& e) {
            EXPECT_EQ(e.Message(), std::string("Für ") + key + " fehlen die Standardwerte (Bilanzparameter.adb).");
        }
        EXPECT_EQ(b->GetZone("z_1")->GetResultsZone(), nullptr) << key;
    }
    // The residential profiles ship without set point and gains.
    struct Case { float setpoint, gains; const char* what; };
    for (const Case c : {Case{NAN, 45.0f, "Solltemperatur Heizen"}, Case{20.0f, NAN, "interne Wärmegewinne"}}) {
        auto p = Parameters();
        p->Profiles[0].HeatingSetpoint = c.setpoint;
        p->Profiles[0].InternalGains = c.gains;
        try {
            Calculate(Box(), p);
            ADD_FAILURE() << c.what;
        } catch (const KernelError& e) {
            EXPECT_EQ(e.Message(), std::string("Für das Nutzungsprofil \"w01_ResidentialBuilding_EFH\" (") + c.what +
                                       ") fehlen die Standardwerte (Nutzungsprofile.adb).");
        }
    }
    // A window with its own F_w needs no row.
    auto p = Parameters();
    std::erase_if(p->BalanceConstants, [](const BalanceConstantRow& r) { return r.Key == "F_w"; });
    EXPECT_NEAR(Calculate(Box(), p).building->GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);
}

TEST(Balance, AZoneWithoutItsOwnWindShieldingTakesTheRowOfTheConstants)
{
    auto p = Parameters();
    p->BalanceConstants.push_back({"e_wind", 0.07f, "-", "Testfall"});
    auto b = Box();
    b->GetZone("z_1")->SetWindProtectionE(0);
    Calculate(b, p);
    EXPECT_NEAR(b->GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);  // the reference balance
}

TEST(Balance, LawProceduresUseTheReferenceClimateWhenTheBuildingHasNone)
{
    auto p = Parameters();
    CoP10ClimaticZone reference = ClimateT1();
    reference.SetID(ReferenceClimateID);
    p->GetClimateData().Add(reference);
    referenz::AddTestRows(*p);

    auto geg = TKernelGEG24::Create();
    geg->Connect();
    geg->SetMethodParameters(p);
    auto b = Box({0.28f, 14400.0f, false});
    referenz::CalculateToTheReferenceSystems([&] { geg->CalculateForGEG24(*b); });
    EXPECT_NEAR(b->GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);  // the reference balance

    // A free calculation without a climate has no balance.
    auto free = Box({0.28f, 14400.0f, false});
    Calculate(free, p);
    EXPECT_FLOAT_EQ(free->GetNetEnergyResults().Heating().Annual(), 0.0f);
    EXPECT_FLOAT_EQ(free->GetZone("z_1")->GetResultsZone()->GetTransmission().HT(), 0.0f);
}

TEST(Balance, ANonResidentialZoneTakesItsOutdoorAirAndItsGainsOnUsageDays)
{
    auto p = Parameters();
    buero::AddFixtureRows(*p);
    UsageProfileRow office;
    office.Key = "n01_SingleOffice";
    office.HeatingSetpoint = 21.0f;
    office.InternalGains = 30.0f;
    office.EquipmentGains = 43.0f;
    office.OutdoorAirRate = 4.0f;
    office.UsageDaysPerYear = 250.0f;
    p->Profiles.push_back(office);
    auto b = Box();
    P0Zone* z = b->GetZone("z_1");
    z->GetBoundaryConditions().UseProfile("n01_SingleOffice");
    z->GetVentilation().SetResidential(false);
    z->GetGeometry().SetNetVolume(456);
    z->GetConstructionElement("b_B")->GetTemperatureCorrection().SetFxFromTable(true);
    Calculate(b, p);
    // A catalogue row without operating hours is used all day, on its usage days.
    const MonthBalance& jan = z->GetResultsZone()->GetMonthlyBalances()->Item(0);
    EXPECT_NEAR(z->GetResultsParameter().GetUsageDays().Month(0), 31 * 250.0 / 365, 1e-4);
    EXPECT_NEAR(jan.GetUsageDay().InternalSources(), 73.0 * 160 / 1000, 1e-4);
    EXPECT_EQ(jan.GetNonUsageDay().InternalSources(), 0.0f);
    // n = max(n50·e, 4 m³/(h m²) · 160 m² / 456 m³): the outdoor air rules.
    EXPECT_NEAR(jan.GetUsageDay().VentilationCoefficient(), 0.34 * 640, 1e-3);
    EXPECT_NEAR(jan.GetNonUsageDay().VentilationCoefficient(), 0.34 * 456 * (0.07 + 0.08), 1e-3);
    EXPECT_FLOAT_EQ(jan.GetUsageDay().InsideTemperature(), 21.0f);
}
