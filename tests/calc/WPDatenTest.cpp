// Heat-pump performance data into the kernel's generator: the grid of the INI form per mode and
// the DIN EN 14825 test points of the table form.

#include "SystemsFixture.h"
#include "calc/systems/WPDaten.h"
#include "kernel/Systems.h"
#include "model/IniList.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

TIniList Ini(const char* text)
{
    TIniList ini;
    ini.LoadFromStrings(QString::fromUtf8(text).split(QLatin1Char('\n')));
    return ini;
}

std::vector<std::string> Names(const k18599::Generator& g, int mode)
{
    std::vector<std::string> names;
    if (const auto* points = g.ModeData(mode))
        for (const auto& p : *points)
            names.push_back(p.Name);
    return names;
}

}  // namespace

TEST(WPDaten, AModeWithoutPairSectionsTakesTheDefaults)
{
    k18599::Generator g("hgen8_5", "WP");
    LoadHeatPumpModeData(Ini("[SingleStage]\nSINKCOUNT=1\nSOURCECOUNT=1\n"), g, 0, Q("SingleStage"));
    ASSERT_EQ(Names(g, 0), std::vector<std::string>{"data_H11"});
    const k18599::HeatPumpDataPoint& p = g.ModeData(0)->front();
    EXPECT_EQ(p.Text, "Daten H11");
    EXPECT_FLOAT_EQ(p.Sink, 35);
    EXPECT_FLOAT_EQ(p.Source, -7);
    EXPECT_FLOAT_EQ(p.COP, 3);
    EXPECT_FLOAT_EQ(p.PHI, 0.6f);

    // A missing section adds nothing; missing counts give the two by two grid.
    LoadHeatPumpModeData(Ini("[SingleStage]\nSINKCOUNT=1\n"), g, 1, Q("MultiStageMin"));
    EXPECT_EQ(g.ModeData(1), nullptr);
    LoadHeatPumpModeData(Ini("[MultiStageMin]\nSINK1=40\n"), g, 1, Q("MultiStageMin"));
    EXPECT_EQ(Names(g, 1), (std::vector<std::string>{"data_H11", "data_H12", "data_H21", "data_H22"}));
    EXPECT_FLOAT_EQ(g.ModeData(1)->at(3).Sink, 50);
    EXPECT_FLOAT_EQ(g.ModeData(1)->at(3).Source, 2);
    EXPECT_FLOAT_EQ(g.ModeData(1)->at(0).Sink, 40);
}

TEST(WPDaten, CountsAreHeldToTheGridThatTheDialogsWrite)
{
    struct TCase {
        const char* ini;
        std::size_t points;
    } cases[] = {
        {"[SingleStage]\nSINKCOUNT=9\nSOURCECOUNT=9\n", 15},
        {"[SingleStage]\nSINKCOUNT=0\nSOURCECOUNT=5\n", 0},
        {"[SingleStage]\nSINKCOUNT=-1\nSOURCECOUNT=-1\n", 0},
        {"[SingleStage]\nSINKCOUNT=3\nSOURCECOUNT=5\n", 15},
    };
    for (const TCase& c : cases) {
        k18599::Generator g("hgen8_5", "WP");
        LoadHeatPumpModeData(Ini(c.ini), g, 0, Q("SingleStage"));
        EXPECT_EQ(g.ModeData(0) ? g.ModeData(0)->size() : 0u, c.points) << c.ini;
        if (c.points == 15) {
            EXPECT_FLOAT_EQ(g.ModeData(0)->back().Source, 20);
        }
    }
}

TEST(WPDaten, ARelativeOutputAboveOneStopsOnlyWhereOutputsAreRelative)
{
    const QString stop = U("Wärmepumpe (Erzeugung): Die relative Heizleistung kann nicht größer als 1 sein.");
    struct TCase {
        const char* phi;
        bool relative;
        QString failure;
    } cases[] = {{"1,00001", true, {}}, {"1,0001", true, stop}, {"1,5", false, {}}};
    for (const TCase& c : cases) {
        k18599::Generator g("hgen8_5", "WP");
        g.RelativeCapacity = c.relative;
        const QByteArray text = QByteArray("[SingleStage]\nSINKCOUNT=1\nSOURCECOUNT=1\n\n[SingleStage_SINK1_SOURCE1]\n"
                                           "COP=4,5\nPHI=") + c.phi + "\n";
        EXPECT_EQ(CalcFailure([&] { LoadHeatPumpModeData(Ini(text.constData()), g, 0, Q("SingleStage")); }), c.failure)
            << c.phi;
    }
}

TEST(WPDaten, HotWaterPointsCarryTheirOwnNamesAndTheConstant)
{
    k18599::Generator g("wgen6_5", "WP");
    LoadHeatPumpModeData(Ini("[DHW]\nSINKCOUNT=1\nSOURCECOUNT=2\n\n[DHW_SINK1_SOURCE2]\nCOP=2,5\n"), g, 5, Q("DHW"));
    ASSERT_EQ(Names(g, 5), (std::vector<std::string>{"data_DHW11", "data_DHW12"}));
    EXPECT_EQ(g.ModeData(5)->at(1).Text, "Daten DHW12");
    EXPECT_FLOAT_EQ(g.ModeData(5)->at(1).COP, 2.5f);
    for (const auto& p : *g.ModeData(5))
        EXPECT_FLOAT_EQ(p.Extra, 49.0f);
}

TEST(WPDaten, TheTestPointsOfAStoredTableRowReachTheGenerator)
{
    TMemTable table(Q("WPDataTable"));
    MakeWPDataTable(table);
    table.Append();
    table.FieldByName(Q("Theta_VL_WTOL")).SetAsInteger(65);
    table.FieldByName(Q("Theta_e_rated_nTn")).SetAsInteger(-10);
    table.FieldByName(Q("Theta_e_tlc")).SetAsInteger(-15);
    table.FieldByName(Q("strName")).SetAsString(U("Luft/Wasser-Wärmepumpe; 8 kW"));
    float v = 1;
    for (const char* s : {"_nTn", "_mTn"})
        for (const char* x : {"A", "B", "C", "F"})
            for (const char* head : {"P_", "Theta_VL_", "COP_"})
                table.FieldByName(QString::fromLatin1(head) + QString::fromLatin1(x) + QString::fromLatin1(s))
                    .SetAsFloat(v++);
    for (const char* f : {"Theta_e_A", "Theta_e_B", "Theta_e_C", "Theta_e_F_nTn", "Theta_e_F_mTn", "Phi_Geb_A",
                          "Phi_Geb_B", "Phi_Geb_C", "Phi_Geb_F_nTn", "Phi_Geb_F_mTn"})
        table.FieldByName(QString::fromLatin1(f)).SetAsFloat(v++ / 100);
    table.Post();

    k18599::Generator g("hgen8_5", "WP");
    SetHeatPump14825Data(g, WPDataTableText(table));
    const k18599::HeatPumpData14825* d = g.Data14825();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FlowTemperatureLimit, 65);
    EXPECT_EQ(d->RatedOutdoorTemperature, -10);
    EXPECT_EQ(d->LowestOutdoorTemperature, -15);
    EXPECT_EQ(d->Name, "Luft/Wasser-Wärmepumpe; 8 kW");
    ASSERT_EQ(d->LowTemperaturePoints.size(), 4u);
    ASSERT_EQ(d->MediumTemperaturePoints.size(), 4u);
    const auto& b = d->LowTemperaturePoints[1];
    EXPECT_EQ(b.Name, "B");
    EXPECT_FLOAT_EQ(b.Power, 4);
    EXPECT_FLOAT_EQ(b.FlowTemperature, 5);
    EXPECT_FLOAT_EQ(b.COP, 6);
    EXPECT_FLOAT_EQ(b.OutdoorTemperature, 0.26f);  // Theta_e_B, shared by both applications
    EXPECT_FLOAT_EQ(b.LoadRatio, 0.31f);
    const auto& fm = d->MediumTemperaturePoints[3];
    EXPECT_EQ(fm.Name, "F");
    EXPECT_FLOAT_EQ(fm.Power, 22);
    EXPECT_FLOAT_EQ(fm.OutdoorTemperature, 0.29f);  // Theta_e_F_mTn
    EXPECT_FLOAT_EQ(fm.LoadRatio, 0.34f);           // Phi_Geb_F_mTn
    EXPECT_FLOAT_EQ(d->MediumTemperaturePoints[1].OutdoorTemperature, 0.26f);
}

TEST(WPDaten, TestDataThatHoldNoTableRowStop)
{
    const QString stop = U("Wärmepumpe (Erzeugung): Die Daten nach DIN EN 14825 sind ungültig.");
    TMemTable empty(Q("WPDataTable"));
    MakeWPDataTable(empty);
    for (const QString& text : {QString(), Q("x"), WPDataTableText(empty), Q("\"Theta_VL_WTOL\"\n\"keine Zahl\"\n")}) {
        k18599::Generator g("hgen8_5", "WP");
        EXPECT_EQ(CalcFailure([&] { SetHeatPump14825Data(g, text); }), stop) << text.toStdString();
        EXPECT_EQ(g.Data14825(), nullptr);
    }
}
