// The hot-water chain of the reference box: demand split by days, the store's standby loss, a
// solar system with external yields credited up to the store's need, the electric back-up and
// the solar pump, weighed as primary energy; and a store inside a zone heats that zone.

#include "BoxFixture.h"

#include "../kernel/TestKlimaT1.h"
#include "calc/KernelTabellen.h"
#include "calc/Standardwerte.h"
#include "kernel/Balance.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Navigator.h"
#include "kernel/SystemsChain.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

using namespace k18599;

namespace {

// The fixture rows of the worked case: 12 kWh/(m²a), store at 60 °C in a 20 °C room.
std::shared_ptr<MethodParameters> ParametersW()
{
    auto p = t1::Parameters();
    const auto rows = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/tww/"));
    p->DHWDemand = rows->DHWDemand;
    p->DHWDistribution = rows->DHWDistribution;
    p->DHWStorage = rows->DHWStorage;
    p->DHWGenerators = rows->DHWGenerators;
    return p;
}

// The hot-water side of case W on a building whose zone covers its own demand.
std::shared_ptr<BuildingSystems> SystemsW(const std::string& zone, float july = 100, int storePlace = 0)
{
    auto s = std::make_shared<BuildingSystems>();
    Circuit* circuit = s->DHWCircuits.Create<Circuit>("circDHW_10", "Kreis");
    circuit->Distributions.Create<DHWDistribution>("distDHW_10", "Kreis")->CirculationKind = 1;
    circuit->Emissions.Create<DHWEmission>("emisDHW_11", "Zapfstellen")->Zones.push_back({zone, 1.0f});
    auto* unit = s->DHWUnits.Create<DHWUnit>("unitDHW_2", "Einheit");
    unit->Distributions.Create<DHWDistribution>("udistDHW_2", "Einheit");
    s->Links.AddUnitCircuitLink("unitDHW_2", "circDHW_10", 1.0f);
    s->TypeObjects.Create<DHWStorageType>("wstorType_12", "Speicher")->StorageKind = 1;
    auto* store = unit->Storages.Create<DHWStorage>("wstor_12", "Speicher");
    store->SetType("wstorType_12");
    store->StandbyLoss.Set(1.8f);
    store->StandbyLoss.isDefault = false;
    store->GetLocation().SetLocationKind(storePlace);
    if (storePlace == 2)
        store->GetLocation().AddLocationZone(zone);
    unit->Generators.Create<Generator>("wgen2_13", "Durchlauferhitzer")->Kind = GeneratorKind::ElectricDHWHeater;
    auto* solar = unit->Generators.Create<SolarGenerator>("wgen4_14", "Solar");
    solar->Kind = GeneratorKind::SolarThermal;
    solar->EnergyCarrierID = "id_Environmental";
    solar->SolarPumpPower = 40;
    auto yields = CoP0MonthlyValue();
    for (int m = 0; m < MonthCount; ++m) {
        yields->SetItem(m, m == 6 ? july : 100);
        solar->SolarPumpHours.SetItem(m, 100);
    }
    solar->SetDHWYields(std::move(yields));
    return s;
}

struct TBoxW : TBox {
    TBoxW()
    {
        EXPECT_EQ(Steps(), QString());
        Building().SetClimaticZone(t1::ClimateT1());
        DHWDemand& d = KernelZone(zone).GetBoundaryConditions().AddDHWDemand("dhw_1", "TW-Bedarf");
        d.SetParameterID("w_Test");
        d.SetCoveringZoneID(ZoneID());
        Building().CreateUserEnergySource("strom_test", "Strom", 3, 0, 1.8f, 1.8f, 1);
        Building().GetSettings().SetElectricityEnergySourceID("strom_test");
    }
    std::string ZoneID() const { return "z_" + std::to_string(zone); }
    double Sum(const MonthSeries& s) const
    {
        double sum = 0;
        for (double v : s)
            sum += v;
        return sum;
    }
};

}  // namespace

TEST(TWKette, WorkedCaseMonthByMonth)
{
    struct TCase {
        float july;
        double julyCredited, backup, final;
    } cases[] = {{100, 100, 1304, 1352}, {250, 212.67, 1191.33, 1239.33}};
    for (const TCase& c : cases) {
        TBoxW box;
        const auto systems = SystemsW(box.ZoneID(), c.july);
        SystemsChainState state;
        CalculateDHWChain(box.Building(), *systems, *ParametersW(), state);
        const MonthSeries& demand = state.DHWDemand.at(box.ZoneID());
        EXPECT_NEAR(demand[0], 163.07, 0.02);
        EXPECT_NEAR(demand[1], 147.29, 0.02);
        EXPECT_NEAR(box.Sum(demand), 1920, 0.1);
        const MonthSeries& power = state.FinalEnergy.at("strom_test");
        // July: demand and 31 days of 1,6 kWh standby need 212,67; the rest of the yield is lost.
        const double julyNeed = 163.07 + 49.6;
        EXPECT_NEAR(power[6], julyNeed - c.julyCredited + 4.0, 0.02);
        EXPECT_NEAR(power[1], 147.29 + 1.6 * 28 - 100 + 4.0, 0.02);
        EXPECT_NEAR(box.Sum(power), c.final, 0.1);
        EXPECT_NEAR(box.Sum(state.AuxiliaryElectricity), 48, 0.01);
        EXPECT_NEAR(box.Sum(power) - box.Sum(state.AuxiliaryElectricity), c.backup, 0.1);
        EXPECT_TRUE(state.ZoneGains.empty());  // the store stands outside the zones

        // What the read-back reads: the unit delivers demand and store loss, the solar system
        // what the store took of its yield, the heater the rest.
        const auto* unit = systems->DHWUnits.FindAs<DHWUnit>("unitDHW_2");
        EXPECT_NEAR(unit->Delivered, 1920 + 584, 0.1);
        const StorageResults& store = unit->Storages.Item(0)->Results;
        EXPECT_EQ(store.Count, 1);
        EXPECT_FLOAT_EQ(store.Volume, 0);  // no volume given
        EXPECT_FLOAT_EQ(store.StandbyLoss, 1.8f);
        EXPECT_NEAR(store.LossEnergy, 584, 0.01);
        const auto* solar = unit->Generators.FindAs<SolarGenerator>("wgen4_14");
        EXPECT_NEAR(solar->DHWYield[6], c.julyCredited, 0.02);
        EXPECT_NEAR(solar->TotalYield[6], c.julyCredited, 0.02);
        EXPECT_FLOAT_EQ(solar->HeatingYield[6], 0);
        EXPECT_NEAR(solar->AnnualDHWYield, 1100 + c.julyCredited, 0.1);
        const GeneratorResults& heater = unit->Generators.Find("wgen2_13")->Results;
        EXPECT_NEAR(heater.DHWHeat, c.backup, 0.1);
        EXPECT_FLOAT_EQ(heater.DHWShare, 1);
        EXPECT_FLOAT_EQ(heater.HeatingShare, 0);
        EXPECT_NEAR(solar->AnnualDHWYield + heater.DHWHeat, unit->Delivered, 0.1);
    }
}

// A circuit pipe without insulation: its loss is asked of the unit and kept for the rating.
TEST(TWKette, ACircuitPipeKeepsItsLossAndFractions)
{
    TBoxW box;
    const auto systems = SystemsW(box.ZoneID());
    auto* type = systems->TypeObjects.Create<DHWPipeType>("pipeDHWType_20", "Leitung");
    type->InsulationStandard = 3;
    auto* pipe = systems->DHWCircuits.Item(0)->Distributions.Item(0)->Pipes.Create<DHWPipe>("pipeDHWV_20", "Leitung");
    pipe->SetType(type->ID());
    pipe->Length.Set(10);
    pipe->Length.isDefault = false;
    pipe->UValue.Set(0.2f);
    pipe->UValue.isDefault = false;
    auto p = ParametersW();
    // Test rows: pipes at 50 °C around the clock in a 20 °C room.
    p->DHWDistribution = {{"t_Betrieb", 1, NAN, NAN, 24}, {"theta_w_m", 1, NAN, NAN, 50}, {"theta_amb", 0, NAN, NAN, 20}};
    SystemsChainState state;
    CalculateDHWChain(box.Building(), *systems, *p, state);
    const double annual = 0.2 * 10 * 30 * 24 * 365 / 1000.0;
    EXPECT_NEAR(pipe->Results.LossEnergy, annual, 0.01);
    EXPECT_FLOAT_EQ(pipe->Results.Fraction1, 0);
    EXPECT_FLOAT_EQ(pipe->Results.Fraction2, 1);
    EXPECT_NEAR(systems->DHWUnits.FindAs<DHWUnit>("unitDHW_2")->Delivered, 1920 + 584 + annual, 0.1);
}

TEST(TWKette, WorkedCaseThroughTheKernel)
{
    for (const auto& [july, primary] : {std::pair{100.0f, 2433.6}, std::pair{250.0f, 2230.80}}) {
        TBoxW box;
        box.Building().SetSystems(SystemsW(box.ZoneID(), july));
        auto kernel = TKernelNavigator2018::Create();
        kernel->Connect();
        kernel->SetMethodParameters(ParametersW());
        ASSERT_NO_THROW(kernel->CalculateForDIN18599Ver2018(box.Building()));
        EXPECT_NEAR(box.Building().GetPrimaryEnergyResults().Total(), primary, 0.1);
    }
}

TEST(TWKette, AStoreInAZoneHeatsItAndMissingFiguresStop)
{
    TBoxW box;
    const auto inZone = SystemsW(box.ZoneID(), 100, 2);
    SystemsChainState state;
    CalculateDHWChain(box.Building(), *inZone, *ParametersW(), state);
    ASSERT_EQ(state.ZoneGains.count(box.ZoneID()), 1u);
    EXPECT_NEAR(state.ZoneGains.at(box.ZoneID())[0], 1.6 * 31, 0.01);
    EXPECT_NEAR(box.Sum(state.ZoneGains.at(box.ZoneID())), 584, 0.1);

    const auto message = [&](const std::function<void(MethodParameters&)>& change) {
        auto p = ParametersW();
        change(*p);
        SystemsChainState s;
        try {
            CalculateDHWChain(box.Building(), *inZone, *p, s);
        } catch (const KernelError& e) {
            return e.Message();
        }
        return std::string();
    };
    EXPECT_EQ(message([](MethodParameters& p) { p.DHWDemand.clear(); }),
              "Für w_Test fehlen die Standardwerte (Trinkwarmwasser.adb).");
    EXPECT_EQ(message([](MethodParameters& p) { p.DHWStorage.clear(); }),
              "Für theta_s fehlen die Standardwerte (TWSpeicher.adb).");
    // A store without its own standby loss needs the table's figure for its kind and volume.
    inZone->DHWUnits.Item(0)->Storages.FindAs<DHWStorage>("wstor_12")->StandbyLoss.isDefault = true;
    EXPECT_EQ(message([](MethodParameters&) {}), "Für q_BS fehlen die Standardwerte (TWSpeicher.adb).");
}

// Generators whose methods need standard values the data files do not hold yet stop the unit
// with a message that names them: those in the unit, and a heating generator that serves it.
TEST(TWKette, HeatingSideSuppliersWaitForTheirStandardValues)
{
    TBoxW box;
    const auto run = [&](const BuildingSystems& systems) {
        SystemsChainState state;
        try {
            CalculateDHWChain(box.Building(), systems, *ParametersW(), state);
        } catch (const KernelError& e) {
            return e.Message();
        }
        return std::string();
    };
    const auto boiler = SystemsW(box.ZoneID());
    boiler->DHWUnits.Item(0)->Generators.Create<DHWFromHeatingBoiler>("wgen1_15", "Heizkessel");
    EXPECT_EQ(run(*boiler), "Für den TW-Erzeuger \"Heizkessel\" fehlen die Standardwerte (TWErzeuger.adb).");
    const auto station = SystemsW(box.ZoneID());
    station->DHWUnits.Item(0)->Generators.Create<FreshWaterStation>("wgen18_15", "Station");
    EXPECT_EQ(run(*station), "Für den TW-Erzeuger \"Station\" fehlen die Standardwerte (TWErzeuger.adb).");

    // A unit whose only supplier is a heat pump of the heating side.
    auto served = std::make_shared<BuildingSystems>();
    Circuit* circuit = served->DHWCircuits.Create<Circuit>("circDHW_10", "Kreis");
    circuit->Distributions.Create<DHWDistribution>("distDHW_10", "Kreis")->CirculationKind = 1;
    circuit->Emissions.Create<DHWEmission>("emisDHW_11", "Zapfstellen")->Zones.push_back({box.ZoneID(), 1.0f});
    served->DHWUnits.Create<DHWUnit>("unitDHW_2", "Einheit");
    served->Links.AddUnitCircuitLink("unitDHW_2", "circDHW_10", 1.0f);
    auto* hp = served->HeatingUnits.Create("unitH_5", "Heizung")->Generators.Create<HeatPump>("hgen8_6", "WP");
    hp->SetDHWUnitID("unitDHW_2");
    EXPECT_EQ(run(*served), "Für den Wärmeerzeuger \"WP\" fehlen die Standardwerte (TWErzeuger.adb).");
    hp->SetDHWUnitID("unitDHW_9");
    EXPECT_EQ(run(*served), "Die TW-Erzeugungseinheit \"Einheit\" hat keinen Erzeuger, der den Wärmebedarf deckt.");
}

// The systems page and the reports read a standard pipe length and U-value as the calculation
// worked them out: before a calculation the kernel's own value, after it the length per m² of the
// zones' floor area; a length of the user's stays.
TEST(TWKette, APipesStandardLengthReadsWhatTheCalculationUsed)
{
    TBoxW box;
    const auto systems = SystemsW(box.ZoneID());
    Distribution* d = systems->DHWCircuits.Item(0)->Distributions.Item(0);
    d->Pipes.Create<DHWPipe>("pipeDHWV_20", "Verteilleitung");
    auto* own = d->Pipes.Create<DHWPipe>("pipeDHWS_21", "Strang");
    own->PipeKind = 1;
    own->Length.Set(7);
    own->Length.isDefault = false;

    TMemTable rows;
    rows.SetFields(QStringLiteral("`ID` int; `Typ` int; `Funktion` int; `SubTyp` int; `SBNr` int; `W1` float"));
    rows.Open();
    for (const auto& [id, subTyp] : {std::pair{20, 1}, std::pair{21, 2}}) {
        rows.Append();
        rows.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        rows.FieldByName(QStringLiteral("Typ")).SetAsInteger(1);
        rows.FieldByName(QStringLiteral("Funktion")).SetAsInteger(4);
        rows.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
        rows.FieldByName(QStringLiteral("SBNr")).SetAsInteger(10);
        if (id == 21)
            rows.FieldByName(QStringLiteral("W1")).SetAsFloat(7);
        rows.Post();
    }
    auto read = [&](int id) {
        EXPECT_TRUE(rows.Locate(QStringLiteral("ID"), id));
        return GetEDefaultValues18599(rows, *systems, true);
    };
    EXPECT_EQ(read(20)[0], 0.0f);
    EXPECT_EQ(read(21)[0], 7.0f);

    auto p = ParametersW();
    // Test rows: 0,2 m of distribution pipe and 0,1 m of riser per m² floor area, U 0,3 W/(mK).
    p->DHWDistribution = {{"t_Betrieb", 1, NAN, NAN, 24}, {"theta_w_m", 1, NAN, NAN, 50},
                          {"theta_amb", 0, NAN, NAN, 20}, {"L", 0, NAN, NAN, 0.2f},
                          {"L", 1, NAN, NAN, 0.1f},      {"U", -1, NAN, NAN, 0.3f}};
    SystemsChainState state;
    CalculateDHWChain(box.Building(), *systems, *p, state);
    double area = 0;
    for (const auto& zone : box.Building().GetZones())
        area += zone->GetGeometry().NetFloorArea();
    ASSERT_GT(area, 0);
    EXPECT_NEAR(read(20)[0], 0.2 * area, 1e-3);
    EXPECT_NEAR(read(20)[1], 0.3, 1e-6);
    EXPECT_EQ(read(21)[0], 7.0f);
    EXPECT_NEAR(read(21)[1], 0.3, 1e-6);
}
