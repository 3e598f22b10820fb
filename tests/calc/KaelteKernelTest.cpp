// The cooling chain of the kernel: the zones' cooling demand through emission, distribution and
// storage to the generators, what they and the pumps draw, and the stop where a standard value
// is missing.

#include "calc/BerichtKernel.h"
#include "calc/KernelTabellen.h"
#include "kernel/Balance.h"
#include "kernel/CarrierBalance.h"
#include "kernel/Cooling.h"
#include "kernel/Events.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"
#include "platform/os/FormatText.h"
#include "platform/os/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace k18599;

namespace {

// One zone cooled by a room circuit with one emission, fed by one chilled-water unit with a
// water-cooled compression chiller; 300 kWh of cooling demand a month.
struct TKaelteKette {
    TKaelteKette()
    {
        building.AddZone("z_1", "Büro");
        building.CreateUserEnergySource("id_Electrical", "Strom", 3, 0, 1.8f, 1.8f, 1);
        building.GetSettings().SetElectricityEnergySourceID("id_Electrical");
        auto* circuit = systems.ChilledWaterCircuits.Create<CoolingCircuit>("circC_1", "Kreis");
        systems.TypeObjects.Create<CoolingEmissionType>("emisCType_2", "Decke");
        auto* emission = circuit->Emissions.Create<CoolingEmission>("emisC_2", "Decke");
        emission->SetType("emisCType_2");
        emission->AddZone("z_1", 1.0f);
        unit = systems.CoolingUnits.Create<CoolingUnit>("unitC_3", "Einheit");
        auto* type = systems.TypeObjects.Create<CoolingGeneratorType>("cgen1Type_4", "KKM");
        type->CompressionKind = 0;
        type->CompressorKind = 0;
        type->CompressorControl = 2;
        type->RecoolingKind = 0;
        chiller = unit->Generators.Create<CompressionChiller>("cgen1_4", "KKM");
        chiller->SetType("cgen1Type_4");
        systems.Links.AddUnitCircuitLink("unitC_3", "circC_1", 1.0f);
        state.CoolingDemand["z_1"].fill(300);
    }
    double Final(const std::string& carrier) const
    {
        double sum = 0;
        for (const CarrierDraw& d : state.Draws())
            if (d.CarrierID == carrier)
                sum += d.FinalEnergy;
        return sum;
    }
    // The message the chain stopped with; empty when it ran through.
    std::string Failure(const MethodParameters& parameters)
    {
        try {
            CalculateCoolingChain(building, systems, parameters, state);
        } catch (const KernelError& e) {
            return e.Message();
        }
        return {};
    }
    // The report's view of the building with its systems.
    TBKGebaeude View()
    {
        building.SetSystems(std::shared_ptr<BuildingSystems>(std::shared_ptr<void>(), &systems));
        return TBKGebaeude(std::shared_ptr<const DIN18599Building>(std::shared_ptr<void>(), &building));
    }
    DIN18599Building building;
    BuildingSystems systems;
    CoolingUnit* unit = nullptr;
    CompressionChiller* chiller = nullptr;
    SystemsChainState state;
};

}  // namespace

TEST(KaelteKette, AWaterCooledChillerDrawsTheColdOverItsSeasonalEfficiency)
{
    // The worked case: EER 3,0 and PLV_AV 1,2 from the row, losses 0 from the fixture table.
    const auto parameters = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/"));
    TKaelteKette k;
    k.chiller->EER = 3.0f;
    k.chiller->EERGiven = true;
    k.chiller->PLV_AV = 1.2f;
    k.chiller->PLV_AVGiven = true;
    CalculateCoolingChain(k.building, k.systems, *parameters, k.state);
    for (int m = 0; m < 12; ++m)
        EXPECT_NEAR(k.state.FinalEnergy.at("id_Electrical")[std::size_t(m)], 300 / 3.6, 1e-4) << m;
    EXPECT_NEAR(k.Final("id_Electrical"), 1000.00, 0.005);
    SumEnergyCarriers(k.building, k.state.Draws());
    EXPECT_NEAR(k.building.GetPrimaryEnergyResults().Total(), 1800.00, 0.01);
}

TEST(KaelteKette, LossesPumpsAndStandardEfficiencyFollowTheTable)
{
    // Invented figures of the test, one per step.
    MethodParameters parameters;
    parameters.Cooling = {{"Uebergabe", "0", 0.0f},   {"Verteilung", "0", 0.1f},  {"Speicher", "2", 0.05f},
                          {"Pumpe", "1/3", 0.01f},    {"Pumpe", "0/0", 0.02f},    {"EER", "0/0/2/-1/0", 2.5f},
                          {"PLV_AV", "0/0/2/-1/0", 1.0f}};
    TKaelteKette k;
    k.unit->StorageKind = 2;
    auto* pump = k.unit->PrimaryPumps.Create<CoolingPump>("cpumpPRI_5", "Primär");
    pump->OperationMode = 3;
    k.systems.ChilledWaterCircuits.Find("circC_1")->Distributions.Create<CoolingDistribution>("cdist_6", "Verteilung")
        ->Pumps.Create<CoolingPump>("cpump_7", "Verteilerpumpe");
    CalculateCoolingChain(k.building, k.systems, parameters, k.state);
    const double distributed = 3600 * 1.1, stored = distributed * 1.05;
    const double pumps = distributed * 0.02 + stored * 0.01;
    double aux = 0;
    for (double m : k.state.AuxiliaryElectricity)
        aux += m;
    EXPECT_NEAR(aux, pumps, 1e-3);
    EXPECT_NEAR(k.Final("id_Electrical"), stored / 2.5 + pumps, 1e-3);
}

namespace {

// Invented figures of the test, one per step: emission 5 %, distribution 10 %, store 5 %, the
// pumps 2 % and 1 % of the cold they move, SEER 2,5.
MethodParameters Verluste()
{
    MethodParameters parameters;
    parameters.Cooling = {{"Uebergabe", "0", 0.05f}, {"Verteilung", "0", 0.1f},  {"Speicher", "2", 0.05f},
                          {"Pumpe", "1/3", 0.01f},   {"Pumpe", "0/0", 0.02f},     {"EER", "0/0/2/-1/0", 2.5f},
                          {"PLV_AV", "0/0/2/-1/0", 1.0f}};
    return parameters;
}

void MitSpeicherUndPumpen(TKaelteKette& k)
{
    k.unit->StorageKind = 2;
    k.unit->PrimaryPumps.Create<CoolingPump>("cpumpPRI_5", "Primär")->OperationMode = 3;
    k.systems.ChilledWaterCircuits.Find("circC_1")->Distributions.Create<CoolingDistribution>("cdist_6", "Verteilung")
        ->Pumps.Create<CoolingPump>("cpump_7", "Verteilerpumpe");
}

}  // namespace

// The room circuit's and the unit's result sets hold the chain's own figures month by month: the
// circuit the zone's cold with the losses of emission and distribution and its pump, the unit
// the store, the cold it delivers and what its chiller and pumps draw; room cooling is the whole
// of both, air handling a formed 0, and the unit's generation losses and renewable cold, which
// the chain does not form, read as not computed.
TEST(KaelteKette, TheResultSetsOfTheCircuitAndTheUnitAreTheChainsOwnFigures)
{
    TKaelteKette k;
    MitSpeicherUndPumpen(k);
    CalculateCoolingChain(k.building, k.systems, Verluste(), k.state);
    const TBKGebaeude view = k.View();
    const TBKErgebnisse kreis = view.Raumkuehlkreis("circC_1").Ergebnisse();
    const TBKErgebnisse einheit = view.Kaelteeinheit("unitC_3").Ergebnisse();
    const double b = 300, ce = b * 0.05, d = (b + ce) * 0.1, outg = b + ce + d;
    const double s = outg * 0.05, delivered = outg + s;
    const struct {
        const char* name;
        const TBKErgebnisse& set;
        std::array<double, 6> energies;  // b, ce, d, s, outg, f
        double aux;
    } rows[] = {{"Kreis", kreis, {b, ce, d, 0, outg, 0}, outg * 0.02},
                {"Einheit", einheit, {b, ce, d, s, delivered, delivered / 2.5}, outg * 0.02 + delivered * 0.01}};
    for (const auto& r : rows)
        for (int part : {0, 2}) {
            for (int m = 0; m < 12; ++m) {
                const TBKEnergie& e = r.set.Monat(m).Teil(part);
                const std::array<float, 6> got{e.B, e.Ce, e.D, e.S, e.Outg, e.F};
                for (std::size_t i = 0; i < 6; ++i)
                    EXPECT_NEAR(got[i], r.energies[i], 1e-3) << r.name << " part " << part << " field " << i << " month " << m;
                EXPECT_NEAR(r.set.Monat(m).Hilfsenergie(part), r.aux, 1e-4) << r.name << " month " << m;
            }
            EXPECT_NEAR(r.set.Jahr().Teil(part).Outg, 12 * r.energies[4], 0.01) << r.name;
            EXPECT_NEAR(r.set.Jahr().Hilfsenergie(part), 12 * r.aux, 1e-3) << r.name;
            EXPECT_FLOAT_EQ(r.set.Jahr().Teil(1).B, 0) << r.name;  // no air handling
        }
    EXPECT_FLOAT_EQ(kreis.Jahr().Teil(2).G, 0);  // a circuit generates nothing
    for (int part : {0, 2}) {
        EXPECT_TRUE(IsNotComputedMark(einheit.Jahr().Teil(part).G));
        EXPECT_TRUE(IsNotComputedMark(einheit.Monat(6).Teil(part).Reg));
    }
    // What the emission gave the zone and lost.
    const TBKUebergabewerte transfer = view.Raumkuehlkreis("circC_1").Uebergabe("emisC_2").Uebergabewerte();
    EXPECT_NEAR(transfer.Abgabe, 12 * b, 0.01);
    EXPECT_NEAR(transfer.Verlust, 12 * ce, 0.01);
}

// Without cooling demand the chain forms the sets with a real 0, which prints as 0; a set no
// calculation formed prints "–".
TEST(KaelteKette, ARealZeroOfColdPrintsZeroAndASetNeverFormedPrintsADash)
{
    const auto zahl = [](float v) { return FormatText(QStringLiteral("%.0n"), {FmtArg(double(v))}); };
    TKaelteKette ohneBedarf;
    MitSpeicherUndPumpen(ohneBedarf);
    ohneBedarf.state.CoolingDemand["z_1"].fill(0);
    CalculateCoolingChain(ohneBedarf.building, ohneBedarf.systems, Verluste(), ohneBedarf.state);
    TKaelteKette nieBerechnet;
    const struct {
        const char* name;
        TKaelteKette& k;
        QString expected;
    } cases[] = {{"ohne Kältebedarf", ohneBedarf, QStringLiteral("0")}, {"nie berechnet", nieBerechnet, NotComputedText()}};
    for (const auto& c : cases) {
        const TBKGebaeude view = c.k.View();
        for (const TBKObjekt& o : {view.Raumkuehlkreis("circC_1"), view.Kaelteeinheit("unitC_3")}) {
            const TBKErgebnissatz year = o.Ergebnisse().Jahr();
            for (float v : {year.Teil(2).B, year.Teil(2).Outg, year.Teil(2).F, year.Teil(0).F, year.Hilfsenergie(2)})
                EXPECT_EQ(zahl(v), c.expected) << c.name << " " << o.ID();
        }
    }
}

TEST(KaelteKette, AMissingFigureOrUnitStopsWithAGermanMessage)
{
    // The shipped table has its columns only: the chain stops where it needs a figure.
    const auto shipped = LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/"));
    EXPECT_TRUE(shipped->Cooling.empty());
    struct TCase {
        std::vector<CoolingStandardRow> rows;
        bool userFigures, linked;
        std::string message;
    } cases[] = {
        {{}, true, true, "Für Uebergabe 0 fehlen die Standardwerte (Kaelte.adb)."},
        {{{"Uebergabe", "0", 0}}, false, true, "Für EER 0/0/2/-1/0 fehlen die Standardwerte (Kaelte.adb)."},
        {{{"Uebergabe", "0", 0}, {"EER", "0/0/2/-1/0", 3}}, false, true,
         "Für PLV_AV 0/0/2/-1/0 fehlen die Standardwerte (Kaelte.adb)."},
        {{{"Uebergabe", "0", 0}}, true, false, "Der Kältekreis \"Kreis\" ist keiner Kälte-Erzeugungseinheit zugeordnet."},
    };
    for (const TCase& c : cases) {
        MethodParameters parameters;
        parameters.Cooling = c.rows;
        TKaelteKette k;
        k.chiller->EERGiven = k.chiller->PLV_AVGiven = c.userFigures;
        k.chiller->EER = 3;
        k.chiller->PLV_AV = 1;
        if (!c.linked)
            k.systems.Links.Clear();
        EXPECT_EQ(k.Failure(parameters), c.message);
    }
}

TEST(KaelteKette, AResidentialCircuitsFansAndPumpsRunTheHoursOfItsCoolingMonths)
{
    // Invented figures of the test: no losses, the user's EER and PLV_AV.
    MethodParameters parameters;
    parameters.Cooling = {{"UebergabeWohnung", "0/1", 0.0f}, {"Verteilung", "2", 0.0f}};
    DIN18599Building building;
    building.AddZone("z_1", "Wohnen");
    building.CreateUserEnergySource("id_Electrical", "Strom", 3, 0, 1.8f, 1.8f, 1);
    building.GetSettings().SetElectricityEnergySourceID("id_Electrical");
    BuildingSystems systems;
    auto* circuit = systems.DwellingCoolingCircuits.Create<CoolingCircuit>("circC_1", "Wohnungskühlung");
    circuit->Kind = CoolingCircuitKind::Residential;
    auto* d = circuit->Distributions.Create<CoolingDistribution>("distC_1", "Wohnungskühlung");
    d->FanPower = 40;
    d->PumpPower = 25;
    auto* type = systems.TypeObjects.Create<CoolingEmissionType>("emisCType_2", "Fußboden");
    type->Residential = true;
    type->TransferKind = 0;
    type->FanKind = 1;
    auto* emission = circuit->Emissions.Create<CoolingEmission>("emisC_2", "Fußboden");
    emission->SetType("emisCType_2");
    emission->AddZone("z_1", 1.0f);
    auto* unit = systems.CoolingUnits.Create<CoolingUnit>("unitC_3", "Einheit");
    systems.TypeObjects.Create<CoolingGeneratorType>("cgen7Type_4", "WP-Kühlung");
    auto* g = unit->Generators.Create<ResidentialCoolingGenerator>("cgen7_4", "WP-Kühlung");
    g->SetType("cgen7Type_4");
    g->EER = 4;
    g->PLV_AV = 1;
    g->EERGiven = g->PLV_AVGiven = true;
    systems.Links.AddUnitCircuitLink("unitC_3", "circC_1", 1.0f);
    SystemsChainState state;
    // Cold in June, July and August only.
    state.CoolingDemand["z_1"] = {0, 0, 0, 0, 0, 200, 400, 200, 0, 0, 0, 0};
    CalculateCoolingChain(building, systems, parameters, state);
    for (int m = 0; m < 12; ++m) {
        const double hours = (m >= 5 && m <= 7) ? 24.0 * DaysOfMonth[std::size_t(m)] : 0.0;
        EXPECT_NEAR(state.AuxiliaryElectricity[std::size_t(m)], 0.065 * hours, 1e-9) << m;
        EXPECT_NEAR(state.FinalEnergy.at("id_Electrical")[std::size_t(m)],
                    0.065 * hours + state.CoolingDemand["z_1"][std::size_t(m)] / 4, 1e-9)
            << m;
    }
}

TEST(KaelteKette, AnAbsorptionChillerNeverCountsWithoutItsDrivingHeat)
{
    // Whatever figures the table holds, the chiller's driving heat is not delivered by the heating:
    // the chain stops with a message instead of drawing only the auxiliaries' electricity.
    struct TCase {
        std::vector<CoolingStandardRow> rows;
        std::string message;
    } cases[] = {
        {{{"Uebergabe", "0", 0}}, "Für Absorption 80/0 fehlen die Standardwerte (Kaelte.adb)."},
        {{{"Uebergabe", "0", 0}, {"Absorption", "80/0", 0.02f}},
         "Für Antriebswaerme 80/0 fehlen die Standardwerte (Kaelte.adb)."},
        {{{"Uebergabe", "0", 0}, {"Absorption", "80/0", 0.02f}, {"Antriebswaerme", "80/0", 1.4f}},
         "Die Absorptionskältemaschine \"Absorber\" wird mit Wärme aus der Heizung angetrieben; diese Antriebswärme "
         "wird in der Bilanz noch nicht berechnet, daher kann die Kälteerzeugung nicht berechnet werden."},
    };
    for (const TCase& c : cases) {
        MethodParameters parameters;
        parameters.Cooling = c.rows;
        TKaelteKette k;
        k.unit->Generators.Clear();
        auto* type = k.systems.TypeObjects.Create<CoolingGeneratorType>("cgen4Type_5", "Absorber");
        type->GeneratorClass = 1;
        type->HeatingMediumFlowTemperature = 80;
        type->RecoolingKind = 0;
        k.unit->Generators.Create<AbsorptionChiller>("cgen4_5", "Absorber")->SetType("cgen4Type_5");
        EXPECT_EQ(k.Failure(parameters), c.message);
    }
}
