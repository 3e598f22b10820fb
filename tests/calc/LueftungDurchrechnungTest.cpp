// The reference box with a central supply-and-exhaust unit: the kernel credits the unit's heat
// recovery in the zone balance when the building's airtightness allows it and draws its fans'
// electricity, given the systems side directly and through the whole pipeline. The figures
// worked by hand are in the fixture file.

#include "BoxPipelineFixture.h"

#include "kernel/Balance.h"
#include "kernel/Navigator.h"
#include "kernel/SystemsChain.h"
#include "kernel/Ventilation.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

std::map<QString, double> FallA()
{
    QFile file(Q(TRV_FIXTURE_DIR "kernel/LueftungFallA.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, double> values;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.trimmed().split(QLatin1Char(';'));
        bool ok = false;
        const double v = parts.size() == 2 ? parts[1].toDouble(&ok) : 0;
        if (ok)
            values[parts[0]] = v;
    }
    return values;
}

// The box with the zone's mechanical air change 0,4 1/h.
struct TLueftungsBox : TBox {
    TLueftungsBox()
    {
        TMemTable& z = Tables().ZonenTabelle;
        z.Locate(Q("ID"), zone);
        Set(z, {{"nmechzul", 0.4}, {"VentilationType", 1}});
    }
};

// A central unit of efficiency eta serving the zone fully, with two fans of 15 W.
std::shared_ptr<BuildingSystems> Systems(const std::string& zone, float eta, bool heatRecovery = true)
{
    auto s = std::make_shared<BuildingSystems>();
    auto* circuit = s->ResidentialAirCircuits.Create<ResidentialAirCircuit>("circACH_1", "Luftkreis");
    auto* unit = s->VentilationUnits.Create<ResidentialVentilationUnit>("unitAC_2", "Gerät");
    unit->SetHeatRecoveryOn(heatRecovery);
    unit->SetYearRoundOperation(2);
    SetOwnValue(*unit, unit->HeatRecoveryEfficiency, "HeatRecoveryEfficiency", eta);
    s->Links.AddUnitCircuitLink("unitAC_2", "circACH_1", 1);
    circuit->Emissions.Create<AirEmission>("emisACH_3", "Zuluft")->AddZoneDomain(zone, "RVDomain_1", 1);
    auto* fans = circuit->Distributions.Create<ResidentialAirDistribution>("distACH_1", "Verteilung")
                     ->Pumps.Create<ResidentialFans>("pumpWLA_4", "Ventilatoren");
    fans->SetFanCount(2);
    SetOwnValue(*fans, fans->FanPower, "FanPower", 15);
    return s;
}

void ExpectFallA(P0Zone& z, double year, const std::map<QString, double>& a)
{
    P2ResultsZone& r = *z.GetResultsZone();
    const double hv = r.GetMonthlyBalances()->Item(0).GetUsageDay().VentilationCoefficient();
    EXPECT_NEAR(hv, a.at(Q("HV")), 1e-3);
    EXPECT_NEAR(TimeConstant(z.HeatCapacity(), r.GetTransmission().HT(), hv), a.at(Q("tau")), 1e-3);
    EXPECT_NEAR(r.GetHeatingLoad().Load1() * 1000, a.at(Q("Heizlast")), 0.01);
    double sum = 0;
    for (int m = 0; m < MonthCount; ++m) {
        const double qhb = t1::TotalsOf(z, m).Qhb;
        EXPECT_NEAR(qhb, a.at(Q("M") + QString::number(m + 1)), 0.02) << m;
        sum += qhb;
    }
    EXPECT_NEAR(sum, a.at(Q("Jahr")), 0.1);
    EXPECT_NEAR(year, a.at(Q("Jahr")), 0.1);
}

QString Calculate(TBox& box)
{
    auto kernel = TKernelNavigator2018::Create();
    kernel->Connect();
    kernel->SetMethodParameters(t1::Parameters());
    try {
        kernel->CalculateForDIN18599Ver2018(box.Building());
    } catch (const KernelError& e) {
        return QString::fromStdString(e.Message());
    }
    return {};
}

}  // namespace

TEST(LueftungDurchrechnung, TheKernelCreditsTheHeatRecoveryOfTheZonesUnit)
{
    const auto a = FallA();
    TLueftungsBox box;
    ASSERT_EQ(box.Steps(), QString());
    box.Building().SetClimaticZone(t1::ClimateT1());
    const std::string zone = "z_" + std::to_string(box.zone);
    box.Building().SetSystems(Systems(zone, 0.8f));
    ASSERT_EQ(Calculate(box), QString());
    EXPECT_FLOAT_EQ(box.KernelZone(box.zone).GetVentilation().HeatRecoveryCredit(), 0.8f);
    EXPECT_EQ(box.Building().GetSystems()->VentilationUnits.FindAs<ResidentialVentilationUnit>("unitAC_2")
                  ->Results.HeatRecovery, 80);
    ExpectFallA(box.KernelZone(box.zone), box.AnnualDemand(), a);

    // Withdrawn heat recovery: the air change of the box without the unit.
    box.Building().SetSystems(Systems(zone, 0));
    ASSERT_EQ(Calculate(box), QString());
    EXPECT_NEAR(box.KernelZone(box.zone).GetResultsZone()->GetMonthlyBalances()->Item(0).GetUsageDay()
                    .VentilationCoefficient(), a.at(Q("HVohneWRG")), 1e-3);
    EXPECT_NEAR(box.AnnualDemand(), a.at(Q("JahrOhneWRG")), 0.1);
}

TEST(LueftungDurchrechnung, FansDrawAllYearOrInTheHeatingMonthsAndNeedAPowerOrItsStandard)
{
    const auto a = FallA();
    DIN18599Building building;
    building.GetSettings().SetElectricityEnergySourceID("id_Electrical");
    MethodParameters parameters;
    auto systems = Systems("z_1", 0.8f);
    SystemsChainState state;
    state.HeatingDemand["z_1"] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1};
    const auto annual = [&state] {
        double sum = 0;
        for (double m : state.FinalEnergy["id_Electrical"])
            sum += m;
        return sum;
    };
    CalculateVentilationFans(building, *systems, parameters, state);
    EXPECT_NEAR(annual(), a.at(Q("Ventilatoren")), 1e-6);
    EXPECT_NEAR(state.AuxiliaryElectricity[6], 2 * 15 * 24 * 31 / 1000.0, 1e-9);

    state.ClearPassOutputs();
    systems->VentilationUnits.FindAs<ResidentialVentilationUnit>("unitAC_2")->SetYearRoundOperation(1);
    CalculateVentilationFans(building, *systems, parameters, state);
    EXPECT_NEAR(annual(), 2 * 15 * 24 * (31 + 28 + 31 + 30 + 31 + 30 + 31) / 1000.0, 1e-6);
    EXPECT_EQ(state.AuxiliaryElectricity[6], 0);

    auto* fans = systems->ResidentialAirCircuits.Item(0)->Distributions.Item(0)->Pumps.FindAs<ResidentialFans>("pumpWLA_4");
    fans->FanPower.isDefault = true;
    try {
        CalculateVentilationFans(building, *systems, parameters, state);
        ADD_FAILURE() << "a fan without power needs the standard";
    } catch (const KernelError& e) {
        EXPECT_EQ(e.Message(), "Für die Ventilatoren \"Ventilatoren\" fehlen die Standardwerte (Lueftung.adb).");
    }
}

TEST(LueftungDurchrechnung, AUnitWithoutItsOwnEfficiencyAndAnAirHandlingUnitStopWithoutTheirStandards)
{
    DIN18599Building building;
    building.AddZone("z_1", "Wohnen");
    MethodParameters parameters;
    auto systems = Systems("z_1", 0.8f);
    auto* unit = systems->VentilationUnits.FindAs<ResidentialVentilationUnit>("unitAC_2");
    unit->HeatRecoveryEfficiency.isDefault = true;
    const auto message = [&] {
        try {
            ApplyVentilationSystems(building, *systems, parameters);
        } catch (const KernelError& e) {
            return e.Message();
        }
        return std::string();
    };
    EXPECT_EQ(message(), "Für die Wärmerückgewinnung der Lüftungsanlage \"Gerät\" fehlen die Standardwerte "
                         "(Lueftung.adb).");
    // A standard typed in is taken; without heat recovery none is needed.
    parameters.VentilationStandards.push_back({"eta_WRG", 1, 0, 0.5f});
    EXPECT_EQ(message(), "");
    EXPECT_FLOAT_EQ(building.GetZone("z_1")->GetVentilation().HeatRecoveryCredit(), 0.5f);
    EXPECT_EQ(unit->Results.HeatRecovery, 50);
    parameters.VentilationStandards.clear();
    unit->SetHeatRecoveryOn(false);
    EXPECT_EQ(message(), "");
    EXPECT_FLOAT_EQ(building.GetZone("z_1")->GetVentilation().HeatRecoveryCredit(), 0.0f);
    EXPECT_EQ(unit->Results.HeatRecovery, 0);

    auto* ahu = systems->AirHandlingUnits.Create<AirHandlingGenerationUnit>("unitAC_9", "RLT");
    EXPECT_EQ(message(), "Für die RLT-Erzeugungseinheit \"RLT\" fehlen die Standardwerte (RLT.adb).");

    // With its standard row (test data) the unit keeps its recovery and its steam humidifier.
    parameters.AirHandlingStandards.push_back({"SFP", 2, 0, 1.5f});
    ahu->SetHeatRecoveryPart(1);
    ahu->SetHeatRecoveryEfficiency(0.6f);
    ahu->SetSteamHumidifier(0, "id_Electrical");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(ahu->Results.HeatRecovery, 60);
    EXPECT_GT(ahu->Results.SteamHumidifier, 0.01f);
    EXPECT_EQ(ahu->Results.HeatingRegister, 0);
}

namespace {

// The box through the whole pipeline with its ventilation rows and the zone's mechanical air
// change 0,4 1/h.
struct TLueftungsPipeline : TBoxPipeline {
    TLueftungsPipeline()
    {
        TMemTable& z = Tables().ZonenTabelle;
        z.Locate(Q("ID"), zone);
        Set(z, {{"nmechzul", 0.4}, {"VentilationType", 1}});
        Technik(70, 2, 1, 1, "Luftkreis", 0, {{"EEH1ID", 71}, {"EEH1D", 100}});
        Technik(71, 2, 2, 1, "Lüftungsgerät", 0, {{"I1", 0}, {"B4", 1}, {"B6", 1}, {"W5", 0.8}});
        Technik(72, 2, 3, 2, "Zuluft Wohnen", 70, {{"Zone", zone}, {"UDeckung", 100}});
        Technik(73, 2, 4, 5, "Ventilatoren", 70, {{"I2", 2}, {"W1", 15.0}});
    }
    double Electricity()
    {
        for (const auto& c : steps->Gebaeude.Building(0).GetEnergyResults().GetEnergyCarriers())
            if (c->ID() == "id_Electrical")
                return c->GetTotals().Total().Annual();
        return 0;
    }
};

}  // namespace

TEST(LueftungDurchrechnung, ThePipelineCalculatesTheWorkedCaseAndWithdrawsTheRecoveryWithoutAirtightnessProof)
{
    const auto a = FallA();
    TLueftungsPipeline p;
    p.Run();
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    EXPECT_FLOAT_EQ(p.doc.PResultsData[0].Wirkungsgrad_Lueftungsanlage, 0.8f);
    P0Zone& z = *p.steps->Gebaeude.Building(0).GetZone("z_" + std::to_string(p.zone));
    ExpectFallA(z, p.steps->Gebaeude.Building(0).GetNetEnergyResults().Heating().Annual(), a);
    EXPECT_NEAR(p.Electricity(), a.at(Q("Ventilatoren")), 0.01);
    EXPECT_TRUE(p.steps->Beschreibung[0].LBerechnung.contains(U("#FErzeugungseinheit Wohnungslüftungsanlage: Lüftungsgerät")));
    // The certificate's ventilation record: a unit with heat recovery.
    const auto recovery = [&p] {
        const auto& records = p.doc.PPersistentData[0].XMLLueftungsanlagenDaten;
        return records.size() == 1 ? records[0].Rueckwaermzahl : -1.0;
    };
    EXPECT_EQ(recovery(), 50);

    // Category II: the rule withdraws the recovery; the zone keeps its own measured n50 1,0.
    p.Variant({{"DKategorie", 2}});
    TMemTable& zones = p.Tables().ZonenTabelle;
    zones.Locate(Q("ID"), p.zone);
    TBox::Set(zones, {{"ZoneUseDichtheit", true}, {"ZoneDKategorie", 5}, {"ZoneN50", 1.0}});
    p.Run();
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(p.messages.contains(U("2WARNUNG: Die Wärmerückgewinnung der WLA wird nicht angesetzt, da kein "
                                      "Nachweis der Dichtheit gemäß GEG §26 bzw KfW FAQ durchgeführt wurde. "
                                      "(Dichtheits-Kategorie Gebäude)")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_EQ(p.doc.PResultsData[0].Wirkungsgrad_Lueftungsanlage, 0.0f);
    EXPECT_EQ(recovery(), 0);
    P0Zone& withdrawn = *p.steps->Gebaeude.Building(0).GetZone("z_" + std::to_string(p.zone));
    EXPECT_NEAR(withdrawn.GetResultsZone()->GetMonthlyBalances()->Item(0).GetUsageDay().VentilationCoefficient(),
                a.at(Q("HVohneWRG")), 1e-3);
    EXPECT_NEAR(p.steps->Gebaeude.Building(0).GetNetEnergyResults().Heating().Annual(), a.at(Q("JahrOhneWRG")), 0.1);
}
