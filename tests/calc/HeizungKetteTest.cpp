// The heating chain through the kernel: the box under T1 heated by two emissions on one circuit
// and two direct-electric units, with the emission figures of the test's own table rows.

#include "../kernel/TestBoxT1.h"
#include "../kernel/TestBueroZweiZonen.h"
#include "calc/KernelTabellen.h"
#include "calc/RueckgabeAnlagen.h"
#include "kernel/Heating.h"
#include "kernel/Navigator.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace k18599;

namespace {

std::shared_ptr<MethodParameters> ParametersH()
{
    auto p = t1::Parameters();
    p->Heating = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/heizung/"))->Heating;
    return p;
}

struct TCaseH {
    std::shared_ptr<DIN18599Building> b = t1::Box();
    std::shared_ptr<BuildingSystems> s = std::make_shared<BuildingSystems>();
    HeatingCircuit* circuit = nullptr;
    HeatingDistribution* distribution = nullptr;
    HeatingUnit *a = nullptr, *bUnit = nullptr;

    TCaseH()
    {
        b->CreateUserEnergySource("power", "Strom", 3, 0, 2, 1.8f, 1).SetCO2EmissionFactor(560);
        b->GetSettings().SetElectricityEnergySourceID("power");
        circuit = s->HeatingCircuits.Create<HeatingCircuit>("circH_1", "Raumheizung");
        circuit->UserTemperatures = true;
        circuit->FlowTemperature = 55;
        circuit->ReturnTemperature = 45;
        distribution = circuit->Distributions.Create<HeatingDistribution>("distH_1", "Raumheizung");
        distribution->HydraulicBalancing = 2;
        Emission(1, 0.6f, [](HeatEmissionType& t) {
            t.ControlType = 3;
            t.Location = 1;
        });
        Emission(2, 0.4f, [](HeatEmissionType& t) {
            t.ControlType = 4;
            t.System = 0;
            t.Insulation = 1;
        });
        a = Unit("unitH_2", "A", 0.7f);
        bUnit = Unit("unitH_3", "B", 0.3f);
        b->SetSystems(s);
    }
    template <typename F>
    void Emission(int kind, float share, F settings)
    {
        const std::string n = std::to_string(kind);
        auto* t = s->TypeObjects.Create<HeatEmissionType>("emisH" + n + "Type_1" + n, "Art " + n);
        t->Kind = kind;
        settings(*t);
        auto* e = circuit->Emissions.Create<HeatEmission>("emisH" + n + "_1" + n, "Art " + n);
        e->SetType(t->ID());
        e->AddZone("z_1", share);
    }
    HeatingUnit* Unit(const std::string& id, const std::string& name, float fraction)
    {
        auto* u = s->HeatingUnits.Create<HeatingUnit>(id, name);
        u->Generators.Create("hgen1_" + id, "Direktheizung " + name)->Kind = GeneratorKind::DirectElectric;
        s->Links.AddUnitCircuitLink(id, "circH_1", fraction);
        return u;
    }
    void Calculate(std::shared_ptr<MethodParameters> p = ParametersH())
    {
        auto nav = TKernelNavigator2018::Create();
        nav->Connect();
        nav->SetMethodParameters(std::move(p));
        nav->CalculateForDIN18599Ver2018(*b);
    }
};

double Sum(const HeatingMonths& m)
{
    return std::accumulate(m.begin(), m.end(), 0.0);
}

std::string FailureOf(TCaseH& h, std::shared_ptr<MethodParameters> p = ParametersH())
{
    try {
        h.Calculate(std::move(p));
    } catch (const KernelError& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TEST(HeizungKette, EmissionExpenditureFollowsTheTableRowOfItsSettings)
{
    const auto p = ParametersH();
    struct TCase {
        int kind, control, location, system, insulation;
        double e;
    } cases[] = {{1, 3, 1, 0, 0, 1.10}, {2, 4, 0, 0, 1, 1.13}};
    for (const TCase& c : cases) {
        HeatEmissionType t("t", "Übergabe");
        t.Kind = c.kind;
        t.ControlType = c.control;
        t.Location = c.location;
        t.System = c.system;
        t.Insulation = c.insulation;
        EXPECT_NEAR(EmissionExpenditure(FindEmissionRow(p->Heating.Emission, t, 2)), c.e, 1e-6) << c.kind;
    }
    HeatEmissionType other("t", "Heizkörper");
    other.Kind = 1;
    other.KindName = "freie Heizflächen";
    other.ControlType = 5;
    try {
        FindEmissionRow(p->Heating.Emission, other, 2);
        FAIL();
    } catch (const KernelError& e) {
        EXPECT_EQ(e.Message(), "Für die Übergabe \"Heizkörper\" (freie Heizflächen) fehlen die Standardwerte (Uebergabe.adb).");
    }
}

TEST(HeizungKette, WorkedCaseHGivesFinalPrimaryEnergyAndCO2)
{
    TCaseH h;
    // The box demand with the slab's thermal bridges weighted by its Fx (worked again: 1,112 × Q_h,b).
    h.Calculate();
    struct TMonth {
        int m;
        double kWh;
    } months[] = {{0, 3405.64}, {3, 1218.39}, {6, 0.06}, {11, 3277.22}};
    for (const TMonth& m : months)
        EXPECT_NEAR(h.a->FinalEnergy[std::size_t(m.m)] + h.bUnit->FinalEnergy[std::size_t(m.m)], m.kWh, 0.02) << m.m;
    EXPECT_NEAR(h.b->GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);
    EXPECT_NEAR(Sum(h.circuit->EmissionLoss), 1771.99, 0.1);
    EXPECT_NEAR(Sum(h.a->FinalEnergy), 12315.34, 0.1);
    EXPECT_NEAR(Sum(h.bUnit->FinalEnergy), 5278.00, 0.1);
    const auto& carriers = h.b->GetEnergyResults().GetEnergyCarriers();
    ASSERT_EQ(carriers.Count(), 1);
    EXPECT_EQ(carriers.Item(0)->ID(), "power");
    EXPECT_NEAR(carriers.Item(0)->GetTotals().Total().Annual(), 17593.34, 0.1);
    EXPECT_NEAR(h.b->GetPrimaryEnergyResults().Total(), 31668.00, 0.1);
    EXPECT_NEAR(h.b->GetEmissionResults().CO2(), 9852.27, 0.5);
    // Nothing is placed in the zone: one pass.
    EXPECT_EQ(h.b->Results().Law.IterationSteps, 1);
}

// What the read-back of the systems reads: each generator's part of its unit's heat, the circuit's
// design temperature and the heat it asks; a second generator in a unit halves the parts.
TEST(HeizungKette, WorkedCaseHLeavesTheGeneratorHeatAndTheCircuitRating)
{
    TCaseH h;
    // The box demand with the slab's thermal bridges weighted by its Fx (worked again: 1,112 × Q_h,b).
    Generator& a = *h.a->Generators.Item(0);
    a.UserCode = 37;
    h.Calculate();
    struct TUnit {
        HeatingUnit* unit;
        double heat;
    } units[] = {{h.a, 12315.34}, {h.bUnit, 5278.00}};
    for (const TUnit& u : units) {
        const GeneratorResults& r = u.unit->Generators.Item(0)->Results;
        EXPECT_NEAR(r.HeatingHeat, u.heat, 0.1) << u.unit->Name();
        EXPECT_NEAR(Sum(u.unit->Delivered), u.heat, 0.1) << u.unit->Name();
        EXPECT_FLOAT_EQ(r.HeatingShare, 1);
        EXPECT_FLOAT_EQ(r.DHWHeat, 0);
        EXPECT_FLOAT_EQ(r.DHWShare, 0);
        EXPECT_FLOAT_EQ(r.NominalPower, 0);  // a direct-electric heater has no nominal power of its own
    }
    EXPECT_EQ(a.Results.TypeCode, "37");
    EXPECT_EQ(h.bUnit->Generators.Item(0)->Results.TypeCode, "");
    EXPECT_FLOAT_EQ(h.circuit->DesignTemperature, 55);
    EXPECT_NEAR(h.circuit->Weight, 17593.34, 0.1);

    TCaseH two;
    two.a->Generators.Create("hgen1_unitH_2b", "Direktheizung A2")->Kind = GeneratorKind::DirectElectric;
    two.Calculate();
    for (const auto& g : two.a->Generators) {
        EXPECT_NEAR(g->Results.HeatingHeat, 12315.34 / 2, 0.1) << g->Name();
        EXPECT_FLOAT_EQ(g->Results.HeatingShare, 1);
    }
}

// The two fractions of a pipe by its insulation class, as the roadmap rates them.
TEST(HeizungKette, PipeFractionsFollowTheInsulationClass)
{
    struct TCase {
        int insulation;
        float first, second;
        int heating, hotWater;
    } cases[] = {{0, 1, 0, 1, 1}, {1, 0, 0, 5, 3}, {2, 0, 0, 5, 3}, {3, 0, 1, 5, 5}, {6, 0, 1, 5, 5}};
    for (const TCase& c : cases) {
        HeatingPipe pipe("p", "Leitung");
        SetPipeResults(pipe, c.insulation, 12.5);
        EXPECT_FLOAT_EQ(pipe.Results.Fraction1, c.first) << c.insulation;
        EXPECT_FLOAT_EQ(pipe.Results.Fraction2, c.second) << c.insulation;
        EXPECT_FLOAT_EQ(pipe.Results.LossEnergy, 12.5f);
        EXPECT_EQ(HeizRohrKlasse(pipe.Results.Fraction1, pipe.Results.Fraction2), c.heating) << c.insulation;
        EXPECT_EQ(WWRohrKlasse(pipe.Results.Fraction1, pipe.Results.Fraction2), c.hotWater) << c.insulation;
    }
}

TEST(HeizungKette, APipeInTheZoneFeedsItsLossBackAndTheIterationConverges)
{
    TCaseH h;
    auto* type = h.s->TypeObjects.Create<HeatingPipeType>("pipeHType_5", "Verteiler");
    auto* pipe = h.distribution->Pipes.Create<HeatingPipe>("pipeHV_5", "Verteiler");
    pipe->SetType(type->ID());
    pipe->Length.Set(80);
    pipe->Length.isDefault = false;  // U from the insulation class's row
    pipe->GetLocation().SetLocationKind(2);
    pipe->GetLocation().AddLocationZone("z_1");
    h.Calculate();

    const LawResults& law = h.b->Results().Law;
    EXPECT_GT(law.IterationSteps, 1);
    EXPECT_LE(law.IterationSteps, 10);
    EXPECT_TRUE(law.Converged);
    const int last = law.IterationSteps - 1;
    EXPECT_LT(std::fabs(law.HeatingPerIteration[std::size_t(last)] - law.HeatingPerIteration[std::size_t(last - 1)]),
              0.1);
    // 0,2 W/(mK) · 80 m · (50 − 20) K in a month of demand.
    EXPECT_NEAR(pipe->Loss[0], 0.2 * 80 * 30 * 24 * 31 / 1000.0, 1e-4);
    const double qhb = h.b->GetNetEnergyResults().Heating().Annual();
    // The gain lowers the demand, by less than the loss itself (not all of it is used).
    EXPECT_LT(qhb, 15821.35 - 0.5 * Sum(pipe->Loss));
    EXPECT_GT(qhb, 15821.35 - Sum(pipe->Loss));
    // The units cover emission input and pipe losses.
    EXPECT_NEAR(Sum(h.a->FinalEnergy) + Sum(h.bUnit->FinalEnergy), Sum(h.circuit->EmissionInput) + Sum(pipe->Loss),
                0.1);
    // The read-back's figures are those of the last pass.
    EXPECT_NEAR(pipe->Results.LossEnergy, Sum(pipe->Loss), 0.01);
    EXPECT_FLOAT_EQ(pipe->Results.Fraction1, 1);
    EXPECT_NEAR(h.circuit->Weight, Sum(h.circuit->Demand), 0.1);
    EXPECT_NEAR(h.a->Generators.Item(0)->Results.HeatingHeat, Sum(h.a->FinalEnergy), 0.1);
}

TEST(HeizungKette, MissingStandardValuesStopWithTheirFile)
{
    {
        TCaseH h;
        EXPECT_EQ(FailureOf(h, t1::Parameters()),
                  "Für die Übergabe \"Art 1\" fehlen die Standardwerte (Uebergabe.adb).");
    }
    {
        TCaseH h;
        h.a->Generators.Item(0)->Kind = GeneratorKind::ElectricHeatPump;
        EXPECT_EQ(FailureOf(h), "Für den Wärmeerzeuger \"Direktheizung A\" fehlen die Standardwerte (Erzeuger.adb).");
    }
    {
        // Kinds without a method here say so instead of asking for values.
        TCaseH h;
        h.a->Generators.Item(0)->Kind = GeneratorKind::Boiler;
        EXPECT_EQ(FailureOf(h), "Die Berechnung von Heizkesseln (\"Direktheizung A\") nach DIN V 18599-5 ist in "
                                "diesem Programm nicht enthalten.");
    }
    {
        TCaseH h;
        h.distribution->Pipes.Create<HeatingPipe>("pipeHV_5", "Steigstrang");
        EXPECT_EQ(FailureOf(h), "Für die Heizungsleitung \"Steigstrang\" (Länge) fehlen die Standardwerte (Verteilung.adb).");
    }
    {
        TCaseH h;
        h.distribution->Pumps.Create<HeatingPump>("pumpH_6", "Pumpe");
        EXPECT_EQ(FailureOf(h), "Für die Heizkreispumpe \"Pumpe\" fehlen die Standardwerte (Verteilung.adb).");
    }
}

TEST(HeizungKette, PumpAndBufferStoreAddElectricityAndLosses)
{
    TCaseH h;
    auto* pump = h.distribution->Pumps.Create<HeatingPump>("pumpH_6", "Pumpe");
    pump->Value1.Set(25);
    pump->Value1.isDefault = false;
    auto* store = h.a->Storages.Create<BufferStorage>("hstor_7", "Puffer");
    store->Value1.Set(500);
    store->Value1.isDefault = false;  // the standby loss from the volume's row
    // A figure of an earlier run the chain does not compute is not kept.
    pump->Results = {0.3f, 2};
    h.Calculate();
    EXPECT_NEAR(pump->Electricity[0], 25 * 24 * 31 / 1000.0, 1e-9);
    EXPECT_NEAR(store->Loss[0], 1.5 * 31, 1e-6);
    // A direct-electric unit covers its store's loss as well; the pump draws the same carrier.
    const double final = h.b->GetEnergyResults().GetEnergyCarriers().Item(0)->GetTotals().Total().Annual();
    EXPECT_NEAR(final, 17593.34 + Sum(pump->Electricity) + Sum(store->Loss), 0.1);

    const StorageResults& r = store->Results;
    EXPECT_EQ(r.Count, 1);
    EXPECT_FLOAT_EQ(r.Volume, 500);
    EXPECT_FLOAT_EQ(r.StandbyLoss, 1.5f);
    EXPECT_NEAR(r.LossEnergy, Sum(store->Loss), 0.01);
    // The unit's heat and its generator's carry the store's loss.
    EXPECT_NEAR(Sum(h.a->Delivered), Sum(h.a->FinalEnergy), 0.1);
    EXPECT_NEAR(h.a->Generators.Item(0)->Results.HeatingHeat, 12315.34 + Sum(store->Loss), 0.1);
    EXPECT_FLOAT_EQ(pump->Results.Index, 0);
    EXPECT_FLOAT_EQ(pump->Results.Weight, 0);
}

// Two heated zones on one circuit and one direct-electric unit: each zone's final and primary
// energy month by month is its part of the unit's draw, the zones' parts make up the building's,
// and each zone's year is the part its heating results hold.
TEST(HeizungKette, TheZonesFinalAndPrimaryEnergyAreTheirPartsOfTheDraws)
{
    buero::Options o;
    o.storeHeated = true;
    std::shared_ptr<DIN18599Building> b = buero::Office(o);
    b->CreateUserEnergySource("power", "Strom", 3, 0, 2, 1.8f, 1);
    b->GetSettings().SetElectricityEnergySourceID("power");
    auto s = std::make_shared<BuildingSystems>();
    auto* circuit = s->HeatingCircuits.Create<HeatingCircuit>("circH_1", "Raumheizung");
    circuit->UserTemperatures = true;
    circuit->FlowTemperature = 55;
    circuit->ReturnTemperature = 45;
    auto* type = s->TypeObjects.Create<HeatEmissionType>("emisH1Type_11", "Heizkörper");
    type->Kind = 1;
    type->ControlType = 3;
    type->Location = 1;
    auto* e = circuit->Emissions.Create<HeatEmission>("emisH1_11", "Heizkörper");
    e->SetType(type->ID());
    e->AddZone("z_A", 1.0f);
    e->AddZone("z_B", 1.0f);
    auto* u = s->HeatingUnits.Create<HeatingUnit>("unitH_2", "Einheit");
    u->Generators.Create("hgen1_unitH_2", "Direktheizung")->Kind = GeneratorKind::DirectElectric;
    s->Links.AddUnitCircuitLink("unitH_2", "circH_1", 1.0f);
    b->SetSystems(s);
    auto p = buero::Parameters();
    p->Heating = ParametersH()->Heating;
    auto nav = TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(p);
    nav->CalculateForDIN18599Ver2018(*b);

    const DetailResults& building = b->GetDetailResults();
    const DetailResults* za = b->GetZone("z_A")->GetDetailResults();
    const DetailResults* zb = b->GetZone("z_B")->GetDetailResults();
    ASSERT_TRUE(za && zb);
    ASSERT_GT(za->Of(dbFinal, duHeating).Annual(), 100);
    ASSERT_GT(zb->Of(dbFinal, duHeating).Annual(), 100);
    for (int m = 0; m < 12; ++m) {
        const double all = building.Of(dbFinal, duHeating).Month(m);
        EXPECT_NEAR(za->Of(dbFinal, duHeating).Month(m) + zb->Of(dbFinal, duHeating).Month(m), all, 1e-3 + 1e-5 * all) << m;
        for (const DetailResults* z : {za, zb})
            EXPECT_NEAR(z->Of(dbPrimary, duHeating).Month(m), 1.8 * z->Of(dbFinal, duHeating).Month(m), 1e-3) << m;
    }
    for (const char* id : {"z_A", "z_B"}) {
        const P0Zone& zone = *b->GetZone(id);
        EXPECT_NEAR(zone.GetDetailResults()->Of(dbFinal, duHeating).Annual(), zone.GetHeatingResults()->GetEnergy(0).F(),
                    0.01 + 1e-5 * zone.GetHeatingResults()->GetEnergy(0).F())
            << id;
    }
}
