// The systems step in the pipeline of the reference box: a variant without systems rows is
// refused and stays dirty; with rows the step empties and rebuilds the systems side and its
// description, tells the user which rows are not yet transferred and the kernel calculates.

#include "BoxPipelineFixture.h"

#include "calc/BerichtKernel.h"
#include "calc/KernelTabellen.h"
#include "platform/os/Numbers.h"
#include "kernel/Balance.h"
#include "kernel/DHW.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <map>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

using TBoxMitTechnik = TBoxPipeline;

// The box with the fixture rows of hot water (12 kWh/(m²a) in dwellings, the store at 60 °C in a
// 20 °C room) and a unit 2 that supplies circuit 10 with its tapping points in the zone.
struct TBoxTW : TBoxMitTechnik {
    TBoxTW()
    {
        const auto tables = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/tww/"));
        k18599::MethodParameters& parameters = *kernel->m_KernelNavigator->GetMethodParameters();
        parameters.DHWDemand = tables->DHWDemand;
        parameters.DHWStorage = tables->DHWStorage;
        Technik(2, 1, 2, 1, "Einheit");
        Technik(10, 1, 1, 1, "Kreis", 0, {{"I1", 1}, {"EEH1ID", 2}, {"EEH1D", 100.0}});
        Technik(11, 1, 3, 1, "Zapfstellen", 10, {{"Zone", zone}, {"UDeckung", 100.0}});
    }
};

}  // namespace

TEST(SystemPipeline, AVariantWithoutSystemsIsRefusedAndStaysDirty)
{
    TBoxMitTechnik p;
    p.Run();
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    EXPECT_TRUE(p.messages.contains(Q("3FEHLER: Es wurde noch keine Technik eingegeben."))) << p.messages.join(Q("\n")).toStdString();
}

TEST(SystemPipeline, AFullRunRebuildsTheSystemsDescriptionAndCalculates)
{
    TBoxMitTechnik p;
    p.Technik(57, 3, 6, 6, "Elektroheizung", 20);
    p.Technik(10, 3, 1, 1, "Heizkreis");
    p.Feld(10, "EEH1ID", 20);
    p.Feld(10, "EEH1D", 100.0);
    p.Technik(20, 3, 2, 1, "Erzeugungseinheit");
    // Every circuit has its emitter, or the checks before the kernel stop the run.
    p.Technik(11, 3, 3, 1, "Heizkörper", 10);
    p.Feld(11, "Zone", p.zone);
    p.Feld(11, "UDeckung", 100);
    for (int run = 0; run < 2; ++run) {
        p.Run();
        EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
        EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
        // Every row of this system belongs to a family that transfers it.
        EXPECT_EQ(p.messages.filter(Q("noch nicht in die Berechnung")).size(), 0);
        const TBerechnungsListen& lists = p.steps->Beschreibung[0];
        EXPECT_EQ(lists.HBerechnung.filter(QRegularExpression(Q("^@"))),
                  (QStringList{Q("@:H;k;001;10"), Q("@:H;g;001;20"), Q("@:H;U;001;11"), Q("@:H;E;006;57")}));
        EXPECT_TRUE(lists.HBerechnung.contains(U("#FHeizung Übergabe freie Heizflächen: Heizkörper")));
        EXPECT_TRUE(lists.HBerechnung.contains(U("#FElektro-Heizung: Elektroheizung")));
        EXPECT_EQ(lists.TWBerechnung, QStringList());
        EXPECT_EQ(p.doc.PResultsData[0].MaxHKTemp, 1);
    }
    EXPECT_GT(p.steps->Gebaeude.Building(0).GetNetEnergyResults().Heating().Annual(), 0);
}

TEST(SystemPipeline, TenModulesOnTheBoxYieldUnderTheClimate)
{
    TBoxMitTechnik p;
    p.Technik(56, 3, 2, 1, "Erzeugungseinheit");
    p.Technik(57, 3, 6, 6, "Elektroheizung", 56);
    p.Technik(10, 3, 1, 1, "Heizkreis", 0, {{"EEH1ID", 56}, {"EEH1D", 100.0}});
    p.Technik(11, 3, 3, 1, "Heizkörper", 10, {{"Zone", p.zone}, {"UDeckung", 100}});
    p.Technik(60, 5, 2, 1, "Reg-Einheit");
    p.Technik(61, 5, 6, 1, "PV Süd", 60,
              {{"I1", 0}, {"I2", 1}, {"I3", 10}, {"I4", 5}, {"I5", 90}, {"W1", 1.7}, {"Baujahr", 2020}});
    p.Run();
    EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    EXPECT_NEAR(p.doc.PResultsData[0].PV_TotalNominalPower, 3094, 1e-2);
    k18599::ProducedElectricity& produced = p.steps->Gebaeude.Building(0).GetEnergyResults().GetProducedTotal();
    EXPECT_NEAR(produced.Photovoltaic().Annual(), 1415.13, 0.1);
    EXPECT_NEAR(produced.Photovoltaic().Month(5), 142.01, 0.02);
}

namespace {

// The hot-water rows of the box: a 300 l store, an instantaneous heater and a solar system whose
// yield is 100 kWh a month (july in July) with its pump running 100 h a month.
void HotWaterRows(TBoxTW& p, int july)
{
    const char* const gains =
        "[DHW]\nGAIN1=100\nGAIN2=100\nGAIN3=100\nGAIN4=100\nGAIN5=100\nGAIN6=100\nGAIN7=%1\nGAIN8=100\n"
        "GAIN9=100\nGAIN10=100\nGAIN11=100\nGAIN12=100\n";
    p.Technik(12, 1, 5, 2, "Speicher", 2, {{"W1", 300.0}, {"W4", 200.0}, {"W2", 1.8}, {"Zone", 3}});
    p.Technik(13, 1, 6, 2, "Durchlauferhitzer", 2, {{"I1", 1}, {"Zone", 3}});
    QString pumpHours;
    for (int m = 1; m <= 12; ++m)
        pumpHours += Q("M%1=100\n").arg(m);
    p.Technik(14, 1, 6, 4, "Solar", 2,
              {{"UseWPData", true}, {"WPData", QString::fromLatin1(gains).arg(july)}, {"W3", 40.0},
               {"W4", 1.0}, {"MonthlyValuesList", Q("[W4]\n") + pumpHours}});
}

}  // namespace

TEST(SystemPipeline, TheHotWaterOfTheBoxFromItsRowsToPrimaryEnergy)
{
    for (const auto& [july, primary] : {std::pair{100, 2433.6}, std::pair{250, 2230.80}}) {
        TBoxTW p;
        HotWaterRows(p, july);
        p.Run();
        EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
        EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
        EXPECT_NEAR(p.steps->Gebaeude.Building(0).GetPrimaryEnergyResults().Total(), primary, 0.1);
        // The heater's and the solar system's records share the unit's heat (demand 1 920 and
        // the store's 584 kWh); the store of 300 l with 1,8 kWh/d rates class 3, and its loss
        // comes off the generator heat.
        const double solar = july == 100 ? 1200 : 1312.67;
        std::map<QString, double> shares;
        for (const TWarmwasseranlageDaten& record : p.doc.PPersistentData[0].XMLWarmwasseranlagenDaten)
            shares[record.strObjectID] = record.ag;
        ASSERT_EQ(shares.size(), 2u);
        EXPECT_NEAR(shares[Q("wgen4_14")], solar / 2504, 1e-4);
        EXPECT_NEAR(shares[Q("wgen2_13")], 1 - solar / 2504, 1e-4);
        const TPCommonDaten& d = p.doc.PResultsData[0];
        EXPECT_NEAR(d.Qsolw, solar, 0.1);
        EXPECT_FLOAT_EQ(d.fWWSpeicherVolumen, 300);
        EXPECT_FLOAT_EQ(d.e_Vert_x[1], 4);
        EXPECT_FLOAT_EQ(d.e_Vert_n[1], 1);
        EXPECT_NEAR(d.Qtw_p_g, -584, 0.01);
    }
}

TEST(SystemPipeline, TheHeatingOfTheBoxFromItsRowsToPrimaryEnergy)
{
    // Two emissions 60/40 on one circuit at 55/45 °C, supplied 70/30 by two units with one
    // direct-electric heater each; the emission figures are the test's own table rows.
    TBoxMitTechnik p;
    TMemTable& t = p.Tables().EnergieTabelle;
    const auto row = [&](int id, int typ, int funktion, int subTyp, const char* name, int sbNr, TFieldValues values) {
        p.Technik(id, typ, funktion, subTyp, name, sbNr);
        t.Locate(Q("ID"), id);
        TBox::Set(t, values);
    };
    row(2, 3, 2, 1, "Einheit A", 0, {});
    row(3, 3, 2, 1, "Einheit B", 0, {});
    row(4, 3, 6, 6, "Elektroheizung A", 2, {{"I1", 1}});
    row(5, 3, 6, 6, "Elektroheizung B", 3, {{"I1", 1}});
    row(10, 3, 1, 1, "Raumheizung", 0,
        {{"W1", 55.0}, {"W2", 45.0}, {"I5", 2}, {"EEH1ID", 2}, {"EEH1D", 70.0}, {"EEH2ID", 3}, {"EEH2D", 30.0}});
    row(11, 3, 3, 1, "Heizkörper", 10, {{"Zone", p.zone}, {"UDeckung", 60}, {"I1", 3}, {"I2", 1}});
    row(12, 3, 3, 2, "Fußbodenheizung", 10, {{"Zone", p.zone}, {"UDeckung", 40}, {"I1", 4}, {"I2", 0}, {"I3", 1}});
    p.Run();
    EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    k18599::DIN18599Building& b = p.steps->Gebaeude.Building(0);
    // The box demand with the slab's thermal bridges weighted by its Fx, as the kernel's reference balance.
    EXPECT_NEAR(b.GetNetEnergyResults().Heating().Annual(), 15821.35, 0.1);
    const auto& carriers = b.GetEnergyResults().GetEnergyCarriers();
    ASSERT_EQ(carriers.Count(), 1);
    EXPECT_NEAR(carriers.Item(0)->GetTotals().Total().Annual(), 17593.34, 0.1);
    // The shipped electricity figures: f_p 1,8 and 560 g/kWh.
    EXPECT_NEAR(b.GetPrimaryEnergyResults().Total(), 31668.00, 0.1);
    EXPECT_NEAR(b.GetEmissionResults().CO2(), 9852.27, 0.5);
    EXPECT_EQ(p.doc.PResultsData[0].MaxHKTemp, 2);

    // The certificate's heating records carry each heater's share of the heat, and the circuit
    // at 55 °C rates 1.
    std::map<QString, double> shares;
    for (const THeizanlageDaten& record : p.doc.PPersistentData[0].XMLHeizanlagenDaten)
        shares[record.strObjectID] = record.ag;
    ASSERT_EQ(shares.size(), 2u);
    std::vector<double> ag;
    for (const auto& [id, share] : shares)
        ag.push_back(share);
    EXPECT_NEAR(ag[0] + ag[1], 1.0, 1e-6);
    EXPECT_NEAR(std::max(ag[0], ag[1]), 0.7, 1e-4);
    const TPCommonDaten& d = p.doc.PResultsData[0];
    EXPECT_FLOAT_EQ(d.e_Vert_x[4], 1);
    EXPECT_FLOAT_EQ(d.e_Vert_n[4], 1);
}

// A hot-water heat pump reaches the kernel, whose method waits for its standard values: the run
// stops with a message that names the generator and the data file.
TEST(SystemPipeline, AHotWaterHeatPumpStopsAtItsMissingStandardValues)
{
    TBoxTW p;
    p.Technik(13, 1, 6, 12, "WP", 2, {{"Zone", 3}});
    p.Run();
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    EXPECT_EQ(p.messages.filter(U("Für den TW-Erzeuger \"WP\" fehlen die Standardwerte (TWErzeuger.adb).")).size(), 1)
        << p.messages.join(Q("\n")).toStdString();
}

// The carriers of the box with heating and hot water from their rows to the economy record: a
// direct-electric heater behind radiators with a circuit pump, and a hot-water unit with a store,
// a circulation pump and a solar system with its pump, all on electricity. The kernel keeps what
// each draws by use and month; the read-back books it by use, and the year sums equal the annual
// figures:
//   heating, month m: Σ heaters' input (the units' FinalEnergy[m]) + the pump's 40 W × 24 h × days;
//   hot water: 1 352 kWh a year, as the box with its hot water alone (2 433,6 kWh primary energy
//   at f_p 1,8), of which the circulation and solar pumps are the auxiliary energy;
//   electricity, month m: the sum of both, Qstrom[m]; Qbstrom = ETREndenergie = Σ months.
TEST(SystemPipeline, TheCarrierResultsKeepUsesAndMonthsThroughTheReadBack)
{
    TBoxTW p;
    HotWaterRows(p, 100);
    p.Technik(20, 3, 2, 1, "Einheit", 0);
    p.Technik(21, 3, 6, 6, "Elektroheizung", 20, {{"I1", 1}});
    p.Technik(30, 3, 1, 1, "Raumheizung", 0, {{"W1", 55.0}, {"W2", 45.0}, {"EEH1ID", 20}, {"EEH1D", 100.0}});
    p.Technik(31, 3, 3, 1, "Heizkörper", 30, {{"Zone", p.zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    p.Technik(32, 3, 4, 4, "Pumpe", 30, {{"W1", 40.0}, {"W7", 7.0}, {"I1", 1}, {"I2", 2}, {"B1", true}});
    p.Run();
    EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();

    k18599::DIN18599Building& b = p.steps->Gebaeude.Building(0);
    const auto& carriers = b.GetEnergyResults().GetEnergyCarriers();
    ASSERT_EQ(carriers.Count(), 1);
    k18599::EnergyCarrierResult& power = *carriers.Item(0);
    const k18599::BuildingSystems& systems = *b.GetSystems();
    const auto* unit = dynamic_cast<const k18599::HeatingUnit*>(systems.FindHeatingUnit("unitH_20"));
    ASSERT_NE(unit, nullptr);
    const auto* pump = dynamic_cast<const k18599::HeatingPump*>(
        systems.HeatingCircuits.Item(0)->Distributions.Item(0)->Pumps.Item(0));
    ASSERT_NE(pump, nullptr);
    const int heating = int(k18599::EnergyUse::Heating), dhw = int(k18599::EnergyUse::DHW);
    double year = 0, heatingYear = 0, pumpYear = 0;
    for (int m = 0; m < 12; ++m) {
        const auto i = std::size_t(m);
        EXPECT_NEAR(pump->Electricity[i], 40 * 24 * k18599::DaysOfMonth[i] / 1000.0, 1e-9) << m;
        EXPECT_NEAR(power.GetUseMonths(heating).Final().Month(m), unit->FinalEnergy[i], 0.01) << m;
        EXPECT_NEAR(power.GetUseMonths(heating).Auxiliary().Month(m), pump->Electricity[i], 0.001) << m;
        const double month = power.GetTotals().Total().Month(m);
        EXPECT_NEAR(month,
                    unit->FinalEnergy[i] + pump->Electricity[i] + power.GetUseMonths(dhw).Final().Month(m) +
                        power.GetUseMonths(dhw).Auxiliary().Month(m),
                    0.01)
            << m;
        EXPECT_NEAR(p.doc.PResultsData[0].Qstrom[i], month, 0.01) << m;
        // Primary energy and CO2 of a use and month follow the carrier's factors.
        EXPECT_NEAR(power.GetUseMonths(heating).Primary().Month(m),
                    1.8 * (unit->FinalEnergy[i] + pump->Electricity[i]), 0.05) << m;
        EXPECT_NEAR(power.GetUseMonths(heating).CO2().Month(m),
                    0.56 * (unit->FinalEnergy[i] + pump->Electricity[i]), 0.05) << m;
        year += month;
        heatingYear += unit->FinalEnergy[i];
        pumpYear += pump->Electricity[i];
    }
    EXPECT_NEAR(power.GetTotals().Total().Annual(), year, 0.1);
    EXPECT_NEAR(power.GetUseMonths(heating).Final().Annual(), heatingYear, 0.1);
    const double dhwAll = double(power.GetUseMonths(dhw).Final().Annual()) + power.GetUseMonths(dhw).Auxiliary().Annual();
    EXPECT_NEAR(dhwAll, 2433.6 / 1.8, 0.1);
    EXPECT_GT(power.GetUseMonths(dhw).Auxiliary().Annual(), 0);
    EXPECT_NEAR(year, heatingYear + pumpYear + dhwAll, 0.1);

    const TOekoDaten& o = p.doc.OekoDaten[0];
    const TPCommonDaten& d = p.doc.PResultsData[0];
    EXPECT_TRUE(o.ETRUsed[10]);
    EXPECT_NEAR(o.ETREndenergie[10], year, 0.1);
    EXPECT_NEAR(d.Qbstrom, year, 0.1);
    EXPECT_TRUE(o.ETRHeizungUsed[10]);
    EXPECT_NEAR(o.ETRHeizung[10], heatingYear, 0.1);
    EXPECT_TRUE(o.ETRWWUsed[10]);
    EXPECT_NEAR(o.ETRWW[10], power.GetUseMonths(dhw).Final().Annual(), 0.1);
    EXPECT_TRUE(o.ETRHilfsUsed[10]);
    EXPECT_NEAR(o.ETRHilfsHeizung[10], pumpYear, 0.01);
    EXPECT_NEAR(o.ETRHilfsWW[10], power.GetUseMonths(dhw).Auxiliary().Annual(), 0.01);
    EXPECT_NEAR(o.ETRHilfsenergie[10], pumpYear + power.GetUseMonths(dhw).Auxiliary().Annual(), 0.01);
    EXPECT_FLOAT_EQ(o.ETRfp[10], 1.8f);
    // The building's final and primary energy by use read back into the record.
    EXPECT_NEAR(d.Qtwe, power.GetUseMonths(dhw).Final().Annual(), 0.1);
    EXPECT_NEAR(d.Qtwhe, power.GetUseMonths(dhw).Auxiliary().Annual(), 0.01);
    EXPECT_NEAR(d.Qhe, heatingYear, 0.1);
    EXPECT_NEAR(d.Qhhe, pumpYear, 0.01);
    EXPECT_NEAR(d.Qhp + d.Qtwp, 1.8 * year, 0.5);
}

namespace {

// Each month of a part against the chain's own figures of that month.
struct TErwartet {
    double B = 0, Ce = 0, D = 0, S = 0, Outg = 0, Reg = 0, F = 0, Hilfs = 0;
};

void ExpectPart(const TBKErgebnisse& e, int m, const TErwartet& x, const char* what)
{
    const TBKEnergie& p = e.Monat(m).Teil(0);
    const struct {
        const char* name;
        float value;
        double expected;
    } rows[] = {{"b", p.B, x.B},       {"ce", p.Ce, x.Ce},     {"d", p.D, x.D},   {"s", p.S, x.S},
                {"outg", p.Outg, x.Outg}, {"reg", p.Reg, x.Reg}, {"f", p.F, x.F},
                {"aux", e.Monat(m).Hilfsenergie(0), x.Hilfs}};
    for (const auto& r : rows)
        EXPECT_NEAR(r.value, r.expected, 1e-3 + 1e-5 * std::fabs(r.expected)) << what << " " << r.name << " month " << m;
}

// The year of every field is the sum of its months.
void ExpectYearIsSumOfMonths(const TBKErgebnisse& e, const char* what)
{
    double sums[9] = {}, aux = 0;
    for (int m = 0; m < 12; ++m) {
        const TBKEnergie& p = e.Monat(m).Teil(0);
        const float v[9] = {p.B, p.Ce, p.D, p.S, p.Outg, p.G, p.Reg, p.F, p.Total};
        for (int k = 0; k < 9; ++k)
            sums[k] += v[k];
        aux += e.Monat(m).Hilfsenergie(0);
    }
    const TBKEnergie& y = e.Jahr().Teil(0);
    const float v[9] = {y.B, y.Ce, y.D, y.S, y.Outg, y.G, y.Reg, y.F, y.Total};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(v[k], sums[k], 0.01 + 1e-6 * std::fabs(sums[k])) << what << " field " << k;
    EXPECT_NEAR(e.Jahr().Hilfsenergie(0), aux, 0.01) << what;
}

}  // namespace

// The box with the whole chain from its rows: radiators on a circuit with a pump and a pipe in
// the zone, a unit with a buffer store and a direct-electric heater; hot water through a
// circulation network (pipe outside the envelope, pump) to a unit with a store, a solar system
// and an instantaneous heater. Every result set of a circuit and unit the read-back gives equals
// the chain's own figures, month by month, and its year is the sum of its months.
TEST(SystemPipeline, TheResultSetsOfCircuitsAndUnitsAreTheChainsOwnFigures)
{
    TBoxTW p;
    // Invented figures of the circulation network, for this test only: 24 h/d of circulation,
    // water at 55 °C, unheated surroundings at 10 °C.
    k18599::MethodParameters& parameters = *p.kernel->m_KernelNavigator->GetMethodParameters();
    parameters.DHWDistribution = {{"t_Betrieb", 0, NAN, NAN, 24}, {"theta_w_m", 0, NAN, NAN, 55},
                                  {"theta_amb", 1, NAN, NAN, 10}};
    HotWaterRows(p, 100);
    p.Feld(10, "I1", 0);  // with circulation pipes
    p.Technik(15, 1, 4, 1, "TW-Verteiler", 10, {{"W1", 20.0}, {"W2", 0.3}, {"ZoneList", Q(";2;")}});
    p.Technik(16, 1, 4, 4, "Zirkulationspumpe", 10, {{"W1", 30.0}});
    p.Technik(20, 3, 2, 1, "Einheit", 0);
    p.Technik(21, 3, 6, 6, "Elektroheizung", 20, {{"I1", 1}});
    p.Technik(22, 3, 5, 1, "Puffer", 20, {{"W1", 500.0}, {"Zone", 2}});
    p.Technik(30, 3, 1, 1, "Raumheizung", 0, {{"W1", 55.0}, {"W2", 45.0}, {"EEH1ID", 20}, {"EEH1D", 100.0}});
    p.Technik(31, 3, 3, 1, "Heizkörper", 30, {{"Zone", p.zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    p.Technik(32, 3, 4, 4, "Pumpe", 30, {{"W1", 40.0}, {"W7", 7.0}, {"I1", 1}, {"I2", 2}, {"B1", true}});
    p.Technik(33, 3, 4, 1, "Verteiler", 30, {{"W1", 30.0}, {"I1", 0}, {"ZoneList", Q(";%1;").arg(p.zone)}});
    p.Run();
    EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();

    k18599::DIN18599Building& b = p.steps->Gebaeude.Building(0);
    const TBKGebaeude view(std::shared_ptr<const k18599::DIN18599Building>(std::shared_ptr<void>(), &b));
    const k18599::BuildingSystems& s = *b.GetSystems();
    auto& power = *b.GetEnergyResults().GetEnergyCarriers().Item(0);
    const int heating = int(k18599::EnergyUse::Heating), dhw = int(k18599::EnergyUse::DHW);

    // Heating: the circuit hands on the zone's demand, its emission and pipe losses; the unit
    // adds its store's loss and draws it all.
    const auto* circuit = dynamic_cast<const k18599::HeatingCircuit*>(s.FindHeatingCircuit("circH_30"));
    const auto* unit = dynamic_cast<const k18599::HeatingUnit*>(s.FindHeatingUnit("unitH_20"));
    ASSERT_TRUE(circuit && unit);
    const auto* pipe = dynamic_cast<const k18599::HeatingPipe*>(circuit->Distributions.Item(0)->Pipes.Item(0));
    const auto* pump = dynamic_cast<const k18599::HeatingPump*>(circuit->Distributions.Item(0)->Pumps.Item(0));
    const auto* store = dynamic_cast<const k18599::BufferStorage*>(unit->Storages.Item(0));
    ASSERT_TRUE(pipe && pump && store);
    const TBKErgebnisse hk = view.Heizkreis("circH_30").Ergebnisse(), he = view.Heizeinheit("unitH_20").Ergebnisse();
    const k18599::MonthlyValues& qhb = b.GetNetEnergyResults().Heating();
    for (int m = 0; m < 12; ++m) {
        const auto i = std::size_t(m);
        TErwartet c;
        c.B = qhb.Month(m);  // the one radiator covers the zone
        c.Ce = circuit->EmissionLoss[i];
        c.D = pipe->Loss[i];
        c.Outg = c.B + c.Ce + c.D;
        c.Hilfs = pump->Electricity[i];
        ExpectPart(hk, m, c, "Heizkreis");
        EXPECT_NEAR(c.Outg, circuit->Demand[i], 1e-3);
        TErwartet u = c;
        u.S = store->Loss[i];
        u.Outg = c.Outg + u.S;
        u.F = power.GetUseMonths(heating).Final().Month(m);
        u.Hilfs = power.GetUseMonths(heating).Auxiliary().Month(m);
        ExpectPart(he, m, u, "Heizeinheit");
        EXPECT_NEAR(he.Monat(m).Teil(0).F, unit->FinalEnergy[i], 1e-3);
    }
    EXPECT_GT(hk.Jahr().Teil(0).D, 0);
    EXPECT_GT(he.Jahr().Teil(0).S, 0);
    ExpectYearIsSumOfMonths(hk, "Heizkreis");
    ExpectYearIsSumOfMonths(he, "Heizeinheit");
    // The radiator's record and the circuit's design data.
    const TBKUebergabewerte transfer = view.Heizkreis("circH_30").Uebergabe("emisH1_31").Uebergabewerte();
    EXPECT_NEAR(transfer.Abgabe, qhb.Annual(), 0.1);
    EXPECT_NEAR(transfer.Verlust, hk.Jahr().Teil(0).Ce, 0.1);
    const TBKAuslegung design = view.Heizkreis("circH_30").Auslegung();
    EXPECT_FLOAT_EQ(design.Mittel, 50);
    EXPECT_FLOAT_EQ(design.Uebertemperatur, 50 - 20);  // the box's profile heats to 20 °C

    // Hot water: the circuit hands on the zone's demand and its pipe's loss; the unit adds the
    // store, takes the sun first and draws the rest.
    const TBKErgebnisse wk = view.TWKreis("circDHW_10").Ergebnisse(), we = view.TWEinheit("unitDHW_2").Ergebnisse();
    const auto* dhwUnit = s.FindDHWUnit("unitDHW_2");
    ASSERT_NE(dhwUnit, nullptr);
    const k18599::SolarGenerator* solar = nullptr;
    for (const auto& g : dhwUnit->Generators)
        if (const auto* found = dynamic_cast<const k18599::SolarGenerator*>(g.get()))
            solar = found;
    ASSERT_NE(solar, nullptr);
    const auto* dhwStore = dhwUnit->Storages.Item(0);
    const auto* dhwPump = dynamic_cast<const k18599::DHWPump*>(s.FindDHWCircuit("circDHW_10")->Distributions.Item(0)->Pumps.Item(0));
    ASSERT_NE(dhwPump, nullptr);
    const double area = b.GetZones().Item(0)->GetGeometry().NetFloorArea();
    for (int m = 0; m < 12; ++m) {
        const auto i = std::size_t(m);
        const double share = k18599::DaysOfMonth[i] / 365.0;
        TErwartet c;
        c.B = 12 * area * share;
        c.D = 0.3 * 20 * (55 - 10) * 24 * k18599::DaysOfMonth[i] / 1000.0;
        c.Outg = c.B + c.D;
        c.Hilfs = 30 * 24 * k18599::DaysOfMonth[i] / 1000.0;
        ExpectPart(wk, m, c, "TW-Kreis");
        TErwartet u = c;
        u.S = dhwStore->Results.LossEnergy * share;
        u.Outg = c.Outg + u.S;
        u.Reg = solar->DHWYield[i];
        u.F = power.GetUseMonths(dhw).Final().Month(m);
        u.Hilfs = power.GetUseMonths(dhw).Auxiliary().Month(m);
        ExpectPart(we, m, u, "TW-Einheit");
        // The instantaneous heater (e_g 1) draws what the sun leaves.
        EXPECT_NEAR(u.F, u.Outg - u.Reg, 1e-3) << m;
    }
    EXPECT_NEAR(dhwPump->AuxiliaryEnergy, wk.Jahr().Hilfsenergie(0), 0.01);
    // The circulation network's design heat loss is its pipe's at the mean water temperature;
    // spread and use times are no part of the chain's method.
    const TBKTWVerteilungswerte circulation =
        view.TWKreis("circDHW_10").Verteilung(s.FindDHWCircuit("circDHW_10")->Distributions.Item(0)->ID()).TWVerteilungswerte();
    EXPECT_NEAR(circulation.Auslegungsverlust, 0.3 * 20 * (55 - 10), 1e-3);
    EXPECT_TRUE(IsNotComputedMark(circulation.Spreizung));
    EXPECT_NEAR(we.Jahr().Teil(0).Reg, solar->AnnualDHWYield, 0.01);
    EXPECT_NEAR(solar->AnnualDHWCoverage, solar->AnnualDHWYield / we.Jahr().Teil(0).Outg, 1e-5);
    ExpectYearIsSumOfMonths(wk, "TW-Kreis");
    ExpectYearIsSumOfMonths(we, "TW-Einheit");

    // The one zone takes the whole of both chains, in its results and in the record.
    const TPCommonDaten& d = p.doc.PResultsData[0];
    const k18599::P0Zone& zone = *b.GetZones().Item(0);
    const k18599::P58ResultsEnergy& zh = zone.GetHeatingResults()->GetEnergy(0);
    const TBKEnergie& uh = he.Jahr().Teil(0);
    const struct {
        const char* name;
        double zone, chain, record;
    } rows[] = {{"h b", zh.B(), uh.B, d.H_Procs.b},
                {"h ce", zh.Ce(), uh.Ce, d.H_Procs.ce},
                {"h d", zh.D(), uh.D, d.H_Procs.D},
                {"h s", zh.S(), uh.S, d.H_Procs.s},
                {"h outg", zh.Outg(), uh.Outg, d.H_Procs.outg},
                {"h f", zh.F(), uh.F, d.H_Procs.f},
                {"h aux", zone.GetHeatingResults()->GetAuxiliary(0).Aux(), he.Jahr().Hilfsenergie(0), d.H_Procs.aux},
                {"w b", zone.GetDHWResults()->GetEnergy().B(), we.Jahr().Teil(0).B, d.DHW_Procs.b},
                {"w d", zone.GetDHWResults()->GetEnergy().D(), we.Jahr().Teil(0).D, d.DHW_Procs.D},
                {"w s", zone.GetDHWResults()->GetEnergy().S(), we.Jahr().Teil(0).S, d.DHW_Procs.s},
                {"w outg", zone.GetDHWResults()->GetEnergy().Outg(), we.Jahr().Teil(0).Outg, d.DHW_Procs.outg},
                {"w reg", zone.GetDHWResults()->GetEnergy().Reg(), we.Jahr().Teil(0).Reg, d.DHW_Procs.reg},
                {"w f", zone.GetDHWResults()->GetEnergy().F(), we.Jahr().Teil(0).F, d.DHW_Procs.f},
                {"w aux", zone.GetDHWResults()->Aux(), we.Jahr().Hilfsenergie(0), d.DHW_Procs.aux}};
    for (const auto& r : rows) {
        EXPECT_NEAR(r.zone, r.chain, 0.05 + 1e-5 * r.chain) << r.name;
        EXPECT_NEAR(r.record, r.chain, 0.05 + 1e-5 * r.chain) << r.name;
    }
    // So do its final and primary energy by use, month by month, and its carrier.
    const k18599::DetailResults& building = b.GetDetailResults();
    const k18599::DetailResults* own = zone.GetDetailResults();
    ASSERT_NE(own, nullptr);
    for (k18599::DetailBalance balance : {k18599::dbFinal, k18599::dbFinalIn, k18599::dbPrimary})
        for (k18599::DetailUse use : {k18599::duHeating, k18599::duDHW, k18599::duAuxHeating, k18599::duAuxDHW})
            for (int m = 0; m < 12; ++m)
                EXPECT_NEAR(own->Of(balance, use).Month(m), building.Of(balance, use).Month(m),
                            1e-3 + 1e-5 * building.Of(balance, use).Month(m))
                    << "balance " << balance << " use " << use << " month " << m;
    EXPECT_GT(own->Of(k18599::dbPrimary, k18599::duHeating).Annual(), own->Of(k18599::dbFinal, k18599::duHeating).Annual());
    ASSERT_EQ(own->Carriers().size(), 1u);
    EXPECT_EQ(own->Carriers()[0].CarrierID, power.ID());
}
