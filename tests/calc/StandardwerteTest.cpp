// The values the kernel used for a systems row, read back from the kernel objects, and the report
// lines that list them.

#include "SystemsFixture.h"

#include "calc/Standardwerte.h"
#include "HeizerzeugerFixture.h"
#include "calc/systems/Strom.h"
#include "calc/systems/TWKreise.h"
#include "kernel/Cooling.h"
#include "kernel/Objects.h"
#include "kernel/SystemsChain.h"
#include "kernel/DHW.h"
#include "kernel/Electricity.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Ventilation.h"
#include "platform/db/CsvStream.h"
#include "platform/os/Numbers.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)

namespace {

using k18599::Value;

struct TStandardwerte : TSystemProjekt {
    TMemTable& Energie() { return Tables(1).EnergieTabelle; }
    // The values of the systems row with that identity.
    TEResults Read(int id, bool wohngebaeude = true)
    {
        EXPECT_TRUE(Energie().Locate(Q("ID"), id));
        return GetEDefaultValues18599(Energie(), systems, wohngebaeude);
    }
    static Value<float> Standard(float v) { return Value<float>(v); }
    static Value<float> User(float v)
    {
        Value<float> value(0.0f);
        value.Set(v);
        value.isDefault = false;
        return value;
    }
};

TEResults Values(std::initializer_list<std::pair<int, float>> set)
{
    TEResults r{};
    for (const auto& [k, v] : set)
        r[std::size_t(k)] = v;
    return r;
}

}  // namespace

// Rows the kernel holds nothing for: unlisted rows give zeros, a heating unit its row's design
// temperatures, a heating pipe 1.0 in its first value, a pump nothing.
TEST(Standardwerte, RowsWithoutKernelObjectsGiveTheirFixedValuesOrZeros)
{
    TStandardwerte p;
    struct TFall {
        int typ, funktion, subTyp;
        TSystemFelder felder;
        TEResults erwartet;
    };
    const TFall faelle[] = {
        {0, 0, 0, {}, {}},
        {3, 6, 6, {{"SBNr", 1}}, {}},
        {9, 1, 1, {}, {}},
        {3, 2, 1, {{"W1", 0.0}, {"W2", 45.0}}, Values({{0, 70.0f}, {1, 45.0f}})},
        {3, 2, 1, {}, Values({{0, 70.0f}, {1, 55.0f}})},
        {3, 2, 1, {{"W1", 80.0}, {"W2", 60.0}}, Values({{0, 80.0f}, {1, 60.0f}})},
        {3, 4, 2, {{"SBNr", 1}}, Values({{0, 1.0f}})},
        {3, 4, 4, {{"SBNr", 1}}, {}},
        {1, 4, 1, {{"SBNr", 1}}, {}},
        {5, 6, 1, {{"I3", 10}, {"W1", 1.7}}, {}},
    };
    int id = 100;
    for (const TFall& f : faelle) {
        p.Row(1, ++id, f.typ, f.funktion, f.subTyp, Q("Zeile"), f.felder);
        EXPECT_EQ(p.Read(id), f.erwartet) << f.typ << "/" << f.funktion << "/" << f.subTyp;
    }
}

// Ten mono-crystalline modules of 1,7 m² built 2020: the kernel's peak power per area, per module,
// in all and the module area; without modules nothing.
TEST(Standardwerte, PhotovoltaicsFromThePeakPowerTheTransferGaveTheKernel)
{
    TStandardwerte p;
    RegisterStromHandlers(p.handlers);
    p.Row(1, 1, 5, 2, 1, Q("Reg-Einheit"), {{"I1", 1}, {"I2", 2}});
    p.Row(1, 2, 5, 6, 1, Q("PV"),
          {{"SBNr", 1}, {"I1", 0}, {"I2", 1}, {"I3", 10}, {"I4", 5}, {"I5", 90}, {"W1", 1.7}, {"Baujahr", 2020}});
    ASSERT_EQ(p.Failure(1), QString());
    const TEResults r = p.Read(2);
    EXPECT_NEAR(r[1], 0.182, 1e-4);
    EXPECT_NEAR(r[4], 309.4, 0.01);
    EXPECT_NEAR(r[5], 3.094, 1e-4);
    EXPECT_NEAR(r[6], 17.0, 1e-4);
    EXPECT_EQ(r[0], 0.0f);

    p.Energie().Edit();
    p.Energie().FieldByName(Q("I3")).SetAsInteger(0);
    p.Energie().Post();
    EXPECT_EQ(p.Read(2), TEResults{});
}

// A heating pipe and pump of a unit's distribution: a value the user gave, else the standard the
// kernel holds; the pump's first value is its type's.
TEST(Standardwerte, HeatingDistributionReadsUserValuesAndStandards)
{
    TStandardwerte p;
    auto* unit = p.systems.HeatingUnits.Create<k18599::HeatingUnit>("unitH_4", "Einheit");
    auto* d = unit->Distributions.Create<k18599::HeatingDistribution>("udistH_4", "Verteilung");
    auto* pipe = d->Pipes.Create<k18599::HeatingPipe>("pipeHS_11", "Strang");
    pipe->Length = TStandardwerte::Standard(23.5f);
    pipe->U = TStandardwerte::User(0.3f);
    auto* type = p.systems.TypeObjects.Create<k18599::HeatingPumpType>("pumpHType_12", "Pumpe");
    type->Value1 = TStandardwerte::User(45.0f);
    auto* pump = d->Pumps.Create<k18599::HeatingPump>("pumpH_12", "Pumpe");
    pump->Value2 = TStandardwerte::Standard(2.0f);
    pump->Value8 = TStandardwerte::Standard(8.0f);

    p.Row(1, 11, 3, 4, 2, Q("Strang"), {{"SBNr", 4}, {"W2", 0.3}});
    p.Row(1, 12, 3, 4, 4, Q("Pumpe"), {{"SBNr", 4}, {"W1", 45.0}});
    // The circuit look-ups fail before the unit's distribution is found; the pipe's length counts.
    EXPECT_EQ(p.Read(11), Values({{0, 23.5f}, {1, 0.3f}}));
    EXPECT_EQ(p.Read(12), Values({{0, 45.0f}, {1, 2.0f}, {7, 8.0f}}));

    // A heating circuit of that number is found first, the unit's distribution last.
    auto* circuit = p.systems.HeatingCircuits.Create<k18599::HeatingCircuit>("circH_4", "Kreis");
    circuit->Distributions.Create<k18599::HeatingDistribution>("distH_4", "Kreisverteilung");
    EXPECT_EQ(p.Read(11), Values({{0, 23.5f}, {1, 0.3f}}));
    p.Row(1, 13, 3, 4, 1, Q("fehlt"), {{"SBNr", 4}});
    EXPECT_EQ(p.Read(13), Values({{0, 1.0f}}));
}

// Hot water: the distribution found last is the unit's, so a pipe of the circuit's distribution
// is not found while the unit has one; stores and boilers read their values.
TEST(Standardwerte, HotWaterDistributionStoresAndBoilers)
{
    TStandardwerte p;
    auto* circuit = p.systems.DHWCircuits.Create<k18599::Circuit>("circDHW_3", "TW-Kreis");
    auto* cd = circuit->Distributions.Create<k18599::DHWDistribution>("distDHW_3", "Kreisverteilung");
    cd->RunningTime = TStandardwerte::Standard(24.0f);
    auto* circuitPipe = cd->Pipes.Create<k18599::DHWPipe>("pipeDHWV_21", "Kreisleitung");
    circuitPipe->Length = TStandardwerte::Standard(30.0f);
    p.Row(1, 3, 1, 1, 1, Q("TW-Kreis"));
    p.Row(1, 21, 1, 4, 1, Q("Kreisleitung"), {{"SBNr", 3}});
    EXPECT_EQ(p.Read(3), Values({{0, 24.0f}}));
    EXPECT_EQ(p.Read(21), Values({{0, 30.0f}}));

    auto* unit = p.systems.DHWUnits.Create<k18599::DHWUnit>("unitDHW_3", "TW-Einheit");
    auto* ud = unit->Distributions.Create<k18599::DHWDistribution>("udistDHW_3", "Einheitsverteilung");
    EXPECT_EQ(p.Read(21), TEResults{});
    auto* branch = ud->Pipes.Create<k18599::DHWPipe>("pipeDHWA_22", "Stich");
    branch->Length = TStandardwerte::User(4.0f);
    branch->UValue = TStandardwerte::Standard(0.255f);
    branch->DecentralDeviceCount = Value<int32_t>(3);
    p.Row(1, 22, 1, 4, 3, Q("Stich"), {{"SBNr", 3}, {"W1", 4.0}});
    EXPECT_EQ(p.Read(22), Values({{0, 4.0f}, {1, 0.255f}, {2, 3.0f}}));

    // A bivalent store (SubTyp 2) shows its solar part volume, an indirectly heated one does not.
    for (int id : {23, 33}) {
        auto* store = unit->Storages.Create<k18599::DHWStorage>("wstor_" + std::to_string(id), "Speicher");
        store->Volume = TStandardwerte::User(300.0f);
        store->StandbyLoss = TStandardwerte::Standard(1.8f);
        store->SolarPartVolume = TStandardwerte::Standard(150.0f);
        p.Row(1, id, 1, 5, id == 23 ? 2 : 1, Q("Speicher"), {{"SBNr", 3}, {"W1", 300.0}});
    }
    EXPECT_EQ(p.Read(23), Values({{0, 300.0f}, {1, 1.8f}, {3, 150.0f}}));
    EXPECT_EQ(p.Read(33), Values({{0, 300.0f}, {1, 1.8f}}));

    auto* boiler = unit->Generators.Create<k18599::DHWBoiler>("wgen5_24", "Kessel");
    boiler->StandbyLossQB70 = TStandardwerte::Standard(1.1f);
    boiler->NominalPower = TStandardwerte::User(18.0f);
    p.Row(1, 24, 1, 6, 7, Q("Kessel"), {{"SBNr", 3}, {"W8", 18.0}});
    EXPECT_EQ(p.Read(24), Values({{0, 1.1f}, {7, 18.0f}}));
}

// A solar row of a combined system is found in the heating unit it supports, whether its UID
// names that unit or the heating-support row.
TEST(Standardwerte, CombinedSolarSystemIsFoundInItsHeatingUnit)
{
    TStandardwerte p;
    p.systems.DHWUnits.Create<k18599::DHWUnit>("unitDHW_3", "TW-Einheit");
    auto* heating = p.systems.HeatingUnits.Create<k18599::HeatingUnit>("unitH_5", "H-Einheit");
    auto* g = heating->Generators.Create<k18599::SolarGenerator>("hgen5_31", "Solar");
    g->CollectorArea = TStandardwerte::User(12.0f);
    auto* type = p.systems.TypeObjects.Create<k18599::SolarType>("hgen5Type_31", "Solar");
    type->SolarTypeValue6 = TStandardwerte::Standard(0.8f);
    p.Row(1, 5, 3, 2, 1, Q("H-Einheit"));
    p.Row(1, 40, 3, 6, 5, Q("Heizungsunterstützung"), {{"SBNr", 5}});
    const TEResults erwartet = Values({{0, 12.0f}, {5, 0.8f}});
    p.Row(1, 31, 1, 6, 4, Q("Solar"), {{"SBNr", 3}, {"UID", 5}, {"W1", 12.0}});
    EXPECT_EQ(p.Read(31), erwartet);
    p.Energie().Edit();
    p.Energie().FieldByName(Q("UID")).SetAsInteger(40);
    p.Energie().Post();
    EXPECT_EQ(p.Read(31), erwartet);
}

// The report lists what is neither 0 nor -1 with the description's decimals, and marks the
// values the user left to the kernel.
TEST(Standardwerte, ReportLinesMarkTheKernelsValues)
{
    TStandardwerte p;
    p.Row(1, 7, 1, 5, 2, Q("Speicher"), {{"W1", 300.0}});
    TMemTable beschreibung;
    beschreibung.SetFields(Q("`WNr` int; `Prec` int; `Einh` atext 20; `Label` atext 50; `Text` atext 100"));
    beschreibung.Open();
    struct TBeschreibung {
        int wnr, prec;
        const char *einh, *label, *text;
    };
    for (const TBeschreibung& b : {TBeschreibung{1, 0, "l", "V", "Volumen"}, TBeschreibung{2, 2, "kWh/d", "qB", "Verlust"},
                                   TBeschreibung{3, 1, "W", "P", "Pumpe"}, TBeschreibung{4, 1, "l", "Vs", "Solarteil"}}) {
        beschreibung.Append();
        beschreibung.FieldByName(Q("WNr")).SetAsInteger(b.wnr);
        beschreibung.FieldByName(Q("Prec")).SetAsInteger(b.prec);
        beschreibung.FieldByName(Q("Einh")).SetAsString(QString::fromUtf8(b.einh));
        beschreibung.FieldByName(Q("Label")).SetAsString(QString::fromUtf8(b.label));
        beschreibung.FieldByName(Q("Text")).SetAsString(QString::fromUtf8(b.text));
        beschreibung.Post();
    }
    ASSERT_TRUE(p.Energie().Locate(Q("ID"), 7));
    const QString text = StandardwertZeilen(Values({{0, 300.0f}, {1, 1.8456f}, {2, -1.0f}}),
                                            beschreibung.Store().AllRows(), p.Energie().CurrentRecord());
    EXPECT_EQ(text, Q("Volumen V:\t") + FormatFloat(300, 0) + Q(" l\r") + Q("Verlust qB:\t") + FormatFloat(1.85, 2) +
                        Q(" kWh/d|U*\r"));
}

// Cooling: a circuit's and a unit's temperatures, and a circuit pump found through the circuit of
// its SBNr and the distribution its UID names, with the nine values of its type.
TEST(Standardwerte, CoolingCircuitsUnitsAndPumps)
{
    TStandardwerte p;
    auto* room = p.systems.ChilledWaterCircuits.Create<k18599::CoolingCircuit>("circC_50", "Kaltwasser");
    room->FlowTemperature = 14;
    room->ReturnTemperature = 18;
    auto* dwelling = p.systems.DwellingCoolingCircuits.Create<k18599::CoolingCircuit>("circC_51", "Wohnung");
    dwelling->FlowTemperature = 16;
    auto* unit = p.systems.CoolingUnits.Create<k18599::CoolingUnit>("unitC_52", "Kälte");
    unit->ChilledWaterFlowTemperature = 6;
    unit->CoolingWaterReturnTemperature = 33;
    auto* d = room->Distributions.Create<k18599::CoolingDistribution>("cdist_53", "Verteilung");
    auto* type = p.systems.TypeObjects.Create<k18599::CoolingPumpType>("cpumpType_54", "Pumpe");
    type->PumpTypeValue[0] = TStandardwerte::User(120.0f);
    type->PumpTypeValue[8] = k18599::Value<float>(0.5f);
    d->Pumps.Create<k18599::CoolingPump>("cpump_54", "Pumpe");

    p.Row(1, 50, 4, 1, 1, Q("Kaltwasser"));
    p.Row(1, 51, 4, 1, 3, Q("Wohnung"));
    p.Row(1, 52, 4, 2, 1, Q("Kälte"));
    p.Row(1, 54, 4, 4, 4, Q("Pumpe"), {{"SBNr", 50}, {"UID", 53}, {"W1", 120.0}});
    p.Row(1, 55, 4, 4, 4, Q("Pumpe ohne Verteilung"), {{"SBNr", 50}, {"UID", 99}});
    EXPECT_EQ(p.Read(50), Values({{0, 14.0f}, {1, 18.0f}}));
    EXPECT_EQ(p.Read(51), Values({{0, 16.0f}}));
    EXPECT_EQ(p.Read(52), Values({{0, 6.0f}, {3, 33.0f}}));
    EXPECT_EQ(p.Read(54), Values({{0, 120.0f}, {8, 0.5f}}));
    EXPECT_EQ(p.Read(55), TEResults{});
}

// The air-handling unit's twelve values with the kernel's standards where the row is empty, and a
// residential unit's heat recovery under the improved standard.
TEST(Standardwerte, VentilationUnits)
{
    TStandardwerte p;
    auto* ahu = p.systems.AirHandlingUnits.Create<k18599::AirHandlingGenerationUnit>("unitAC_60", "RLT");
    ahu->SetUnitValueB(1500);
    ahu->SetMinimumAirFlow(800);
    auto* flat = p.systems.VentilationUnits.Create<k18599::ResidentialVentilationUnit>("unitAC_61", "WLA");
    flat->HeatRecoveryEfficiency = k18599::Value<float>(0.8f);
    flat->SetImprovedRecoveryDefault(true);
    flat->SetFrostProtectionTemperature(-3);
    p.Row(1, 60, 2, 2, 2, Q("RLT"), {{"W2", 1500.0}, {"W11", 800.0}});
    p.Row(1, 61, 2, 2, 1, Q("WLA"));
    EXPECT_EQ(p.Read(60), Values({{0, 1200.0f}, {1, 1500.0f}, {2, 0.6f}, {3, 0.6f}, {8, 24.0f}, {9, 20.0f}, {10, 800.0f}}));
    const TEResults r = p.Read(61);
    EXPECT_EQ(r[3], -3.0f);
    EXPECT_NEAR(r[4], 0.88f, 1e-6);
}

// An emission row reads its type: the second value, for kind 5 also the third, for kind 13 the
// first two.
TEST(Standardwerte, HeatingEmissionsReadTheirType)
{
    TStandardwerte p;
    auto* circuit = p.systems.HeatingCircuits.Create<k18599::HeatingCircuit>("circH_2", "Kreis");
    for (int kind : {1, 5, 13}) {
        const std::string id = std::to_string(70 + kind);
        auto* type = p.systems.TypeObjects.Create<k18599::HeatEmissionType>("emisH" + std::to_string(kind) + "Type_" + id, "T");
        type->Value1 = k18599::Value<float>(1.0f);
        type->Value2 = k18599::Value<float>(2.0f);
        type->Value3 = k18599::Value<float>(3.0f);
        circuit->Emissions.Create<k18599::HeatEmission>("emisH" + std::to_string(kind) + "_" + id, "E");
        p.Row(1, 70 + kind, 3, 3, kind, Q("Übergabe"), {{"SBNr", 2}});
    }
    EXPECT_EQ(p.Read(71), Values({{1, 2.0f}}));
    EXPECT_EQ(p.Read(75), Values({{1, 2.0f}, {2, 3.0f}}));
    EXPECT_EQ(p.Read(83), Values({{0, 1.0f}, {1, 2.0f}}));
}

// The generators and the battery, one case per row kind: a filled field reads the user's value,
// an empty one what the kernel holds; a kernel value the program never sets reads the kernel's
// own; a chiller's EER and PLV_AV read the figures the last calculation used. A row whose object
// is missing or of another kind gives zeros.
TEST(Standardwerte, GeneratorsAndBatteryReadTheirProperties)
{
    using namespace k18599;
    using S = TStandardwerte;
    TStandardwerte p;
    auto* dhw = p.systems.DHWUnits.Create<DHWUnit>("unitDHW_1", "TW");
    auto* heat = p.systems.HeatingUnits.Create<HeatingUnit>("unitH_2", "H");
    auto* cool = p.systems.CoolingUnits.Create<CoolingUnit>("unitC_3", "K");

    auto* chp = dhw->Generators.Create<CHPUnit>("wgen8_10", "BHKW");
    chp->SetCoverageShareKappa(0.4f);
    chp->SetOverallEfficiency(0.85f);
    auto* wpType = p.systems.TypeObjects.Create<DHWHeatPumpType>("wgen6Type_11", "WP");
    wpType->TypeValueW1 = S::User(3.0f);
    wpType->SecondaryCircuitPower = S::Standard(25.0f);
    wpType->SecondaryVolumeFlow = S::Standard(0.7f);
    auto* wp = dhw->Generators.Create<DHWHeatPump>("wgen6_11", "WP");
    wp->GeneratorValueW10 = S::Standard(5.0f);
    wp->TemperatureLevel = 55;
    p.systems.TypeObjects.Create<FreshWaterStationType>("wgen18Type_12", "FWS")->StationValueW1 = S::Standard(2.5f);
    dhw->Generators.Create<FreshWaterStation>("wgen18_12", "FWS");

    auto* stove = p.systems.TypeObjects.Create<StoveType>("hgen12Type_20", "Ofen");
    stove->SetStoveValue1(0.6f);
    stove->SetStoveValue2(0.3f);
    heat->Generators.Create<Stove>("hgen12_20", "Ofen");
    auto* gasType = p.systems.TypeObjects.Create<HeatPumpType>("hgen15Type_21", "GWP");
    gasType->SetPrimaryCircuitPower(150);
    gasType->SetRegainedFuelShare(0.2f);
    heat->Generators.Create<HeatPump>("hgen15_21", "GWP")->SetBivalenceTemperature(-5);
    p.systems.TypeObjects.Create<SorptionHeatPumpType>("hgen23Type_22", "SWP");
    heat->Generators.Create<SorptionHeatPump>("hgen23_22", "SWP")->SetNominalPower(12);
    auto* cell = heat->Generators.Create<CHPUnit>("hgen7_23", "BZ");
    cell->SetFuelCellValue(8, 1.5f);
    cell->SetFuelCellValue(12, 4.0f);
    cell->SetAdditionalNetworkLosses(0.1f);
    // The type of row 24 is a boiler's in the kernel: a type of another kind ends the read.
    p.systems.TypeObjects.Create<BoilerType>("hgen12Type_24", "Kessel");
    heat->Generators.Create<Stove>("hgen12_24", "Ofen");

    auto* water = cool->Generators.Create<CompressionChiller>("cgen1_30", "KM");
    water->EERGiven = true;
    water->EER = 4.2f;
    water->UsedEER = 3.9f;
    water->UsedPLV_AV = 1.1f;
    auto* room = cool->Generators.Create<CompressionChiller>("cgen3_31", "RKG");
    room->UsedEER = 3.0f;
    room->RoomUnitValueW3 = 7.0f;
    auto* flat = cool->Generators.Create<ResidentialCoolingGenerator>("cgen7_32", "WK");
    flat->UsedEER = 3.5f;
    flat->PLV_AVGiven = true;
    flat->PLV_AV = 1.2f;
    cool->Generators.Create<ResidentialCoolingGenerator>("cgen7_33", "passiv")->ResidentialValue = {1, 2, 3, 4, 5};

    auto* battery = CreateBattery(p.systems.Electricity, "Bat_40", "Batterie");
    battery->StorageCapacity = S::User(10.0f);
    battery->BatteryValueW2 = S::Standard(0.9f);

    struct TFall {
        int id, typ, funktion, subTyp, sbnr;
        TEResults erwartet;
    };
    const TFall faelle[] = {
        {10, 1, 6, 8, 1, Values({{0, 0.4f}, {2, 0.85f}})},
        {11, 1, 6, 13, 1, Values({{0, 3.0f}, {2, 25.0f}, {6, 0.7f}, {9, 5.0f}, {11, 55.0f}})},
        {12, 1, 6, 18, 1, Values({{0, 2.5f}})},
        {13, 1, 6, 8, 1, {}},  // no such generator
        {20, 3, 6, 12, 2, Values({{0, 0.6f}, {1, 0.3f}})},
        {21, 3, 6, 16, 2, Values({{1, 150.0f}, {7, 0.2f}, {9, -5.0f}})},
        {22, 3, 6, 23, 2, Values({{10, 12.0f}})},
        {23, 3, 6, 26, 2, Values({{7, 1.5f}, {9, 0.1f}, {11, 4.0f}})},
        {24, 3, 6, 12, 2, {}},
        {30, 4, 6, 1, 3, Values({{0, 4.2f}, {1, 1.1f}})},
        {31, 4, 6, 3, 3, Values({{0, 3.0f}, {2, 7.0f}})},
        {32, 4, 6, 7, 3, Values({{4, 1.2f}, {5, 3.5f}})},
        {33, 4, 6, 9, 3, Values({{0, 1.0f}, {1, 2.0f}, {2, 3.0f}, {3, 4.0f}})},
        {34, 4, 6, 2, 3, {}},  // the unit holds no "cgen2_34"
        {40, 5, 5, 1, 0, Values({{0, 10.0f}, {1, 0.9f}})},
        {41, 5, 5, 1, 0, {}},
    };
    for (const TFall& f : faelle) {
        p.Row(1, f.id, f.typ, f.funktion, f.subTyp, Q("Erzeuger"), {{"SBNr", f.sbnr}});
        EXPECT_EQ(p.Read(f.id), f.erwartet) << f.id;
    }
}

// The air emission of an air-handling circuit, and the ducts and fans of a residential circuit,
// which only residential projects look up; a duct is found by the prefix of its sub-kind.
TEST(Standardwerte, AirEmissionResidentialDuctsAndFans)
{
    using namespace k18599;
    using S = TStandardwerte;
    TStandardwerte p;
    auto* circuit = p.systems.AirCircuits.Create<AirCircuit>("circACH_5", "Luftkreis");
    p.systems.TypeObjects.Create<AirEmissionType>("emistypeACH_50", "Übergabe")->TypeValue = S::Standard(0.9f);
    circuit->Emissions.Create<AirEmission>("emisACH_50", "Übergabe")->EmissionValue = S::User(1.1f);
    auto* flat = p.systems.ResidentialAirCircuits.Create<ResidentialAirCircuit>("circACH_6", "WLA");
    auto* d = flat->Distributions.Create<ResidentialAirDistribution>("distACH_6", "Kanäle");
    const std::pair<int, const char*> kanaele[] = {{2, "pipeWLAS_"}, {3, "pipeWLAA_"}, {4, "pipeWLAAb_"}, {6, "pipeWLAV_"}};
    for (const auto& [subTyp, prefix] : kanaele) {
        auto* duct = d->Pipes.Create<AirDuct>(prefix + std::to_string(60 + subTyp), "Kanal");
        duct->DuctValue = S::Standard(float(subTyp));
        duct->DuctValueW2 = S::User(0.5f);
        p.Row(1, 60 + subTyp, 2, 4, subTyp, Q("Kanal"), {{"SBNr", 6}, {"W2", 0.5}});
    }
    d->Pumps.Create<ResidentialFans>("pumpWLA_65", "Ventilatoren")->FanPower = S::Standard(35.0f);
    p.Row(1, 65, 2, 4, 5, Q("Ventilatoren"), {{"SBNr", 6}});
    d->Pipes.Create<AirDuct>("pipeWLAS_67", "Strang")->DuctValue = S::Standard(9.0f);
    p.Row(1, 67, 2, 4, 3, Q("Anbindekanal"), {{"SBNr", 6}});
    p.Row(1, 50, 2, 3, 1, Q("Übergabe"), {{"SBNr", 5}});

    EXPECT_EQ(p.Read(50, false), Values({{0, 0.9f}, {1, 1.1f}}));
    for (const auto& [subTyp, prefix] : kanaele) {
        EXPECT_EQ(p.Read(60 + subTyp), Values({{0, float(subTyp)}, {1, 0.5f}})) << prefix;
        EXPECT_EQ(p.Read(60 + subTyp, false), TEResults{}) << prefix;
    }
    EXPECT_EQ(p.Read(65), Values({{0, 35.0f}}));
    EXPECT_EQ(p.Read(65, false), TEResults{});
    EXPECT_EQ(p.Read(67), TEResults{});
}

// The shipped list of standard values keeps its columns and kinds of source, and every data file
// it names is shipped beside it.
TEST(Standardwerte, ShippedListNamesItsSources)
{
    const QString folder = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/");
    TMemTable t;
    t.SetFields(QString::fromLatin1(StandardwerteSpalten));
    t.Open();
    LoadTableFromCsvFile(t, folder + Q("Standardwerte.adb"), CsvFormatReferenceUTF8());
    ASSERT_GT(t.RecordCount(), 0);
    const QStringList herkuenfte = {Q("fest"), Q("Datei"), Q("abgeleitet"), Q("Kernel")};
    for (t.First(); !t.Eof(); t.Next()) {
        const QString was = t.FieldByName(Q("Objekt")).AsString() + Q(".") + t.FieldByName(Q("Eigenschaft")).AsString();
        const QString herkunft = t.FieldByName(Q("Herkunft")).AsString();
        const QString quelle = t.FieldByName(Q("Quelle")).AsString();
        EXPECT_TRUE(herkuenfte.contains(herkunft)) << was.toStdString();
        if (herkunft == Q("fest")) {
            EXPECT_FALSE(quelle.isEmpty()) << was.toStdString();
        }
        if (herkunft == Q("Datei")) {
            EXPECT_TRUE(QFileInfo::exists(folder + quelle)) << was.toStdString();
        }
        const QString feld = t.FieldByName(Q("Feld")).AsString();
        EXPECT_TRUE(feld.isEmpty() || QRegularExpression(Q("^W([1-9]|1[0-2])$")).match(feld).hasMatch())
            << was.toStdString();
    }
}

// Through the transfer: the property a field sets is the one the read-back finds, a filled field
// with the user's value, an empty one with the kernel's own; kernel values the program never
// sets read the kernel's own too.
TEST(Standardwerte, GeneratorRowsThroughTheTransfer)
{
    THeizProjekt p;
    RegisterTWWaermepumpen(p.handlers);
    p.Unit(10);
    p.DHWUnit(30);
    p.Generator(19, 3, {{"Energie", 2}}, Q("Kessel"));
    p.Generator(20, 12, {{"Energie", 2}, {"W1", 0.7}}, Q("Ofen"));
    p.Generator(21, 15, {{"Energie", 2}, {"W2", 150.0}, {"W8", 0.3}, {"W10", -4.0}}, Q("GWP"));
    p.Generator(22, 23, {{"Energie", 2}, {"W11", 12.0}}, Q("SWP"));
    p.Generator(23, 26, {{"Energie", 2}, {"W9", 1.5}, {"W10", 0.2}, {"W12", 4.0}}, Q("BZ"));
    p.Row(1, 40, 1, 6, 13, Q("TW-WP"), {{"SBNr", 30}, {"W1", 3.0}, {"W10", 2.0}, {"W12", 55.0}});
    p.Row(1, 41, 1, 6, 8, Q("TW-BHKW"), {{"SBNr", 30}, {"Energie", 2}, {"W1", 0.5}, {"W3", 0.9}});
    ASSERT_EQ(p.Failure(1), QString());
    const std::pair<int, TEResults> faelle[] = {
        {20, Values({{0, 0.7f}})},
        {21, Values({{1, 150.0f}, {7, 0.3f}, {9, -4.0f}})},
        {22, Values({{10, 12.0f}})},
        {23, Values({{8, 1.5f}, {9, 0.2f}, {11, 4.0f}})},
        {40, Values({{0, 3.0f}, {9, 2.0f}, {11, 55.0f}})},
        {41, Values({{0, 0.5f}, {2, 0.9f}})},
    };
    for (const auto& [id, erwartet] : faelle) {
        ASSERT_TRUE(p.Tables(1).EnergieTabelle.Locate(Q("ID"), id));
        EXPECT_EQ(GetEDefaultValues18599(p.Tables(1).EnergieTabelle, p.systems, true), erwartet) << id;
    }
}

// A chiller without its own EER and PLV_AV shows 0 before a calculation and afterwards the
// standards the calculation took from the cooling table; the user's EER stays.
TEST(Standardwerte, ChillerShowsTheEfficiencyTheCalculationUsed)
{
    using namespace k18599;
    TStandardwerte p;
    DIN18599Building building;
    building.AddZone("z_1", "Büro");
    building.CreateUserEnergySource("id_Electrical", "Strom", 3, 0, 1.8f, 1.8f, 1);
    building.GetSettings().SetElectricityEnergySourceID("id_Electrical");
    BuildingSystems& s = p.systems;
    auto* circuit = s.ChilledWaterCircuits.Create<CoolingCircuit>("circC_1", "Kreis");
    s.TypeObjects.Create<CoolingEmissionType>("emisCType_2", "Decke");
    auto* emission = circuit->Emissions.Create<CoolingEmission>("emisC_2", "Decke");
    emission->SetType("emisCType_2");
    emission->AddZone("z_1", 1.0f);
    auto* unit = s.CoolingUnits.Create<CoolingUnit>("unitC_3", "Einheit");
    for (int id : {4, 5}) {
        auto* type = s.TypeObjects.Create<CoolingGeneratorType>("cgen1Type_" + std::to_string(id), "KKM");
        type->CompressionKind = type->CompressorKind = type->RecoolingKind = 0;
        type->CompressorControl = 2;
        unit->Generators.Create<CompressionChiller>("cgen1_" + std::to_string(id), "KKM")->SetType(type->ID());
        p.Row(1, id, 4, 6, 1, Q("Kältemaschine"), {{"SBNr", 3}});
    }
    auto* own = unit->Generators.FindAs<CompressionChiller>("cgen1_5");
    own->EER = 4.0f;
    own->EERGiven = true;
    s.Links.AddUnitCircuitLink("unitC_3", "circC_1", 1.0f);
    SystemsChainState state;
    state.CoolingDemand["z_1"].fill(300);
    EXPECT_EQ(p.Read(4), TEResults{});
    EXPECT_EQ(p.Read(5), Values({{0, 4.0f}}));

    // Test figures of the cooling table.
    MethodParameters parameters;
    parameters.Cooling = {{"Uebergabe", "0", 0.0f}, {"Verteilung", "0", 0.0f}, {"EER", "0/0/2/-1/0", 2.5f},
                          {"PLV_AV", "0/0/2/-1/0", 1.1f}};
    CalculateCoolingChain(building, s, parameters, state);
    EXPECT_EQ(p.Read(4), Values({{0, 2.5f}, {1, 1.1f}}));
    EXPECT_EQ(p.Read(5), Values({{0, 4.0f}, {1, 1.1f}}));
}
