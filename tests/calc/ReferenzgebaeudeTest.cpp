// The shipped figures of the law's reference buildings and of the envelope balance, and the
// envelope part of a proof calculated with them.

#include "calc/KernelTabellen.h"

#include "../kernel/TestBueroZweiZonen.h"

#include "kernel/Balance.h"
#include "kernel/Navigator.h"
#include "kernel/ReferenceBuilding.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace k18599;

namespace {

const QString kShipped = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/");

const MethodParameters& Shipped()
{
    static const std::shared_ptr<MethodParameters> p = LoadKernelTables(kShipped);
    return *p;
}

const char* const Later = " (Text von 2020; spätere Fassung hier nicht geprüft)";

std::string Anlage(const char* kind, const char* nr)
{
    const std::string k = kind;
    if (k == "WG")
        return std::string("GEG 2020, Anlage 1 Nr. ") + nr + " (BGBl. I 2020, 1767 - 1768)";
    if (k == "NWG")
        return std::string("GEG 2020, Anlage 2 Nr. ") + nr + " (BGBl. I 2020, 1769 - 1773)";
    return std::string("GEG 2020, Anlage 3 Nr. ") + nr + " (BGBl. I 2020, 1774)";
}

// The Quelle of every row of a shipped kernel file, in file order.
std::vector<std::string> SourcesOf(const char* file, const char* columns)
{
    TMemTable t(QStringLiteral("T"));
    t.SetFields(QString::fromLatin1(columns));
    t.Open();
    LoadTableFromCsvFile(t, kShipped + QString::fromLatin1(file), CsvFormatReferenceUTF8());
    std::vector<std::string> sources;
    for (t.First(); !t.Eof(); t.Next())
        sources.push_back(t.FieldByName(QStringLiteral("Quelle")).AsString().toStdString());
    return sources;
}

}  // namespace

// Every row of the reference buildings as the 2020 text gives it; the later law versions carry
// the same rows, marked as the 2020 text.
TEST(Referenzgebaeude, TheShippedRowsAreThoseOfTheLawsText)
{
    struct Row {
        const char *kind, *band, *bauteil;
        int category;
        const char* quantity;
        float value;
        const char* anlage;  // "WG", "NWG" or "A3"
        const char* nr;
    };
    const char *H = "ab 19", *L = "12 bis 19";
    const std::vector<Row> rows = {
        {"WG", "", "Bauteil", 1, "U", 0.28f, "WG", "1.1"},
        {"WG", "", "Bauteil", 2, "U", 0.35f, "WG", "1.2"},
        {"WG", "", "Bauteil", 3, "U", 0.20f, "WG", "1.3"},
        {"WG", "", "Bauteil", 4, "U", 1.8f, "WG", "1.7"},
        {"WG", "", "Bauteil", 7, "U", 1.8f, "WG", "1.7"},
        {"WG", "", "Fenster", 3, "U", 1.4f, "WG", "1.5"}, {"WG", "", "Fenster", 3, "g", 0.60f, "WG", "1.5"},
        {"WG", "", "Fenster", 4, "U", 1.4f, "WG", "1.5"}, {"WG", "", "Fenster", 4, "g", 0.60f, "WG", "1.5"},
        {"WG", "", "Fenster", 5, "U", 2.7f, "WG", "1.6"}, {"WG", "", "Fenster", 5, "g", 0.64f, "WG", "1.6"},
        {"WG", "", "Fenster", 6, "U", 1.3f, "WG", "1.4"}, {"WG", "", "Fenster", 6, "g", 0.60f, "WG", "1.4"},
        {"WG", "", "Fenster", 7, "U", 1.3f, "WG", "1.4"}, {"WG", "", "Fenster", 7, "g", 0.60f, "WG", "1.4"},
        {"WG", "", "Fenster", 8, "U", 1.4f, "WG", "1.5"}, {"WG", "", "Fenster", 8, "g", 0.60f, "WG", "1.5"},
        {"WG", "", "Fenster", 9, "U", 1.4f, "WG", "1.5"}, {"WG", "", "Fenster", 9, "g", 0.60f, "WG", "1.5"},
        {"WG", "", "Waermebruecken", 0, "dU", 0.05f, "WG", "2"},
        {"WG", "", "Luftdichtheit", 0, "Kategorie", 1, "WG", "4"},
        {"WG", "", "Sonnenschutz", 0, "vorhanden", 0, "WG", "5"},
        {"WG", "", "Kuehlung", 0, "vorhanden", 0, "WG", "8"},
        {"WG", "", "Gebaeudeautomation", 0, "Klasse", 3, "WG", "10"},
        // Non-residential: at least 19 °C, then 12 to below 19 °C.
        {"NWG", H, "Bauteil", 1, "U", 0.28f, "NWG", "1.1"}, {"NWG", L, "Bauteil", 1, "U", 0.35f, "NWG", "1.1"},
        {"NWG", H, "Bauteil", 2, "U", 0.35f, "NWG", "1.3"}, {"NWG", L, "Bauteil", 2, "U", 0.35f, "NWG", "1.3"},
        {"NWG", H, "Bauteil", 3, "U", 0.20f, "NWG", "1.4"}, {"NWG", L, "Bauteil", 3, "U", 0.35f, "NWG", "1.4"},
        {"NWG", H, "Bauteil", 4, "U", 1.8f, "NWG", "1.10"}, {"NWG", L, "Bauteil", 4, "U", 2.9f, "NWG", "1.10"},
        {"NWG", H, "Bauteil", 7, "U", 1.8f, "NWG", "1.10"}, {"NWG", L, "Bauteil", 7, "U", 2.9f, "NWG", "1.10"},
        {"NWG", H, "Fenster", 1, "U", 1.4f, "NWG", "1.2"}, {"NWG", L, "Fenster", 1, "U", 1.9f, "NWG", "1.2"},
        {"NWG", H, "Fenster", 1, "g", 0.48f, "NWG", "1.2"}, {"NWG", L, "Fenster", 1, "g", 0.60f, "NWG", "1.2"},
        {"NWG", H, "Fenster", 1, "tau", 0.72f, "NWG", "1.2"}, {"NWG", L, "Fenster", 1, "tau", 0.78f, "NWG", "1.2"},
        {"NWG", H, "Fenster", 2, "U", 1.4f, "NWG", "1.2"}, {"NWG", L, "Fenster", 2, "U", 1.9f, "NWG", "1.2"},
        {"NWG", H, "Fenster", 2, "g", 0.35f, "NWG", "1.14"}, {"NWG", L, "Fenster", 2, "g", 0.35f, "NWG", "1.14"},
        {"NWG", H, "Fenster", 2, "tau", 0.58f, "NWG", "1.14"}, {"NWG", L, "Fenster", 2, "tau", 0.58f, "NWG", "1.14"},
        {"NWG", H, "Fenster", 3, "U", 2.7f, "NWG", "1.5"}, {"NWG", L, "Fenster", 3, "U", 2.7f, "NWG", "1.5"},
        {"NWG", H, "Fenster", 3, "g", 0.63f, "NWG", "1.5"}, {"NWG", L, "Fenster", 3, "g", 0.63f, "NWG", "1.5"},
        {"NWG", H, "Fenster", 3, "tau", 0.76f, "NWG", "1.5"}, {"NWG", L, "Fenster", 3, "tau", 0.76f, "NWG", "1.5"},
        {"NWG", H, "Fenster", 4, "U", 2.4f, "NWG", "1.6"}, {"NWG", L, "Fenster", 4, "U", 2.4f, "NWG", "1.6"},
        {"NWG", H, "Fenster", 4, "g", 0.55f, "NWG", "1.6"}, {"NWG", L, "Fenster", 4, "g", 0.55f, "NWG", "1.6"},
        {"NWG", H, "Fenster", 4, "tau", 0.48f, "NWG", "1.6"}, {"NWG", L, "Fenster", 4, "tau", 0.48f, "NWG", "1.6"},
        {"NWG", H, "Fenster", 5, "U", 2.7f, "NWG", "1.7"}, {"NWG", L, "Fenster", 5, "U", 2.7f, "NWG", "1.7"},
        {"NWG", H, "Fenster", 5, "g", 0.64f, "NWG", "1.7"}, {"NWG", L, "Fenster", 5, "g", 0.64f, "NWG", "1.7"},
        {"NWG", H, "Fenster", 5, "tau", 0.59f, "NWG", "1.7"}, {"NWG", L, "Fenster", 5, "tau", 0.59f, "NWG", "1.7"},
        {"NWG", H, "Fenster", 6, "U", 1.3f, "NWG", "1.8"}, {"NWG", L, "Fenster", 6, "U", 1.9f, "NWG", "1.8"},
        {"NWG", H, "Fenster", 6, "g", 0.60f, "NWG", "1.8"}, {"NWG", L, "Fenster", 6, "g", 0.60f, "NWG", "1.8"},
        {"NWG", H, "Fenster", 6, "tau", 0.78f, "NWG", "1.8"}, {"NWG", L, "Fenster", 6, "tau", 0.78f, "NWG", "1.8"},
        {"NWG", H, "Fenster", 7, "U", 1.3f, "NWG", "1.8"}, {"NWG", L, "Fenster", 7, "U", 1.9f, "NWG", "1.8"},
        {"NWG", H, "Fenster", 7, "g", 0.35f, "NWG", "1.14"}, {"NWG", L, "Fenster", 7, "g", 0.35f, "NWG", "1.14"},
        {"NWG", H, "Fenster", 7, "tau", 0.62f, "NWG", "1.14"}, {"NWG", L, "Fenster", 7, "tau", 0.62f, "NWG", "1.14"},
        {"NWG", H, "Fenster", 8, "U", 1.4f, "NWG", "1.9"}, {"NWG", L, "Fenster", 8, "U", 1.9f, "NWG", "1.9"},
        {"NWG", H, "Fenster", 8, "g", 0.60f, "NWG", "1.9"}, {"NWG", L, "Fenster", 8, "g", 0.60f, "NWG", "1.9"},
        {"NWG", H, "Fenster", 8, "tau", 0.78f, "NWG", "1.9"}, {"NWG", L, "Fenster", 8, "tau", 0.78f, "NWG", "1.9"},
        {"NWG", H, "Fenster", 9, "U", 1.4f, "NWG", "1.9"}, {"NWG", L, "Fenster", 9, "U", 1.9f, "NWG", "1.9"},
        {"NWG", H, "Fenster", 9, "g", 0.35f, "NWG", "1.14"}, {"NWG", L, "Fenster", 9, "g", 0.35f, "NWG", "1.14"},
        {"NWG", H, "Fenster", 9, "tau", 0.62f, "NWG", "1.14"}, {"NWG", L, "Fenster", 9, "tau", 0.62f, "NWG", "1.14"},
        {"NWG", H, "Waermebruecken", 0, "dU", 0.05f, "NWG", "1.11"},
        {"NWG", L, "Waermebruecken", 0, "dU", 0.1f, "NWG", "1.11"},
        {"NWG", H, "Luftdichtheit", 0, "Kategorie", 1, "NWG", "1.12"},
        {"NWG", L, "Luftdichtheit", 0, "Kategorie", 1, "NWG", "1.12"},
        {"NWG", H, "Mittelwert", 1, "Umax", 0.28f, "A3", "1"}, {"NWG", L, "Mittelwert", 1, "Umax", 0.50f, "A3", "1"},
        {"NWG", H, "Mittelwert", 2, "Umax", 1.5f, "A3", "2"}, {"NWG", L, "Mittelwert", 2, "Umax", 2.8f, "A3", "2"},
        {"NWG", H, "Mittelwert", 3, "Umax", 1.5f, "A3", "3"}, {"NWG", L, "Mittelwert", 3, "Umax", 3.0f, "A3", "3"},
        {"NWG", H, "Mittelwert", 4, "Umax", 2.5f, "A3", "4"}, {"NWG", L, "Mittelwert", 4, "Umax", 3.1f, "A3", "4"},
    };
    const std::vector<ReferenceBuildingRow>& shipped = Shipped().ReferenceBuilding;
    EXPECT_EQ(shipped.size(), 3 * rows.size());
    for (const char* law : {"GEG 2020", "GEG 2023", "GEG 2024"})
        for (const Row& r : rows) {
            const auto it = std::find_if(shipped.begin(), shipped.end(), [&](const ReferenceBuildingRow& s) {
                return s.Law == law && s.Kind == r.kind && s.Band == r.band && s.Bauteil == r.bauteil &&
                       s.Category == r.category && s.Quantity == r.quantity;
            });
            const std::string what = std::string(law) + " " + r.kind + " " + r.band + " " + r.bauteil + " " +
                                     std::to_string(r.category) + " " + r.quantity;
            ASSERT_NE(it, shipped.end()) << what;
            EXPECT_FLOAT_EQ(it->Value, r.value) << what;
            EXPECT_EQ(it->Source, Anlage(r.anlage, r.nr) + (std::string(law) == "GEG 2020" ? "" : Later)) << what;
        }
}

TEST(Referenzgebaeude, TheShippedEnvelopeFiguresCarryTheirAddresses)
{
    const MethodParameters& p = Shipped();
    // n50 by category; category I with air handling in its second column.
    ASSERT_EQ(p.Airtightness.size(), 4u);
    const float n50[] = {2, 4, 6, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.Airtightness[std::size_t(i)].Category, i + 1);
        EXPECT_FLOAT_EQ(p.Airtightness[std::size_t(i)].N50, n50[i]);
        EXPECT_EQ(std::isnan(p.Airtightness[std::size_t(i)].N50AirHandling), i != 0);
    }
    EXPECT_FLOAT_EQ(p.Airtightness[0].N50AirHandling, 1.0f);
    for (const std::string& source : SourcesOf("Luftdichtheit.adb", LuftdichtheitSpalten))
        EXPECT_EQ(source, "https://effizienzr.de/wie-dicht-ist-pflicht-und-wer-legt-das-fest/ (\"nach DIN V 18599\", "
                          "Ausgabe nicht genannt; eine Quelle)");

    // Fx by case, B' and R: the printed rows 1 to 12; cooling has no public figure.
    struct FxCaseRow {
        int fxCase;
        float b, r, fx;
    };
    const FxCaseRow fx[] = {
        {0, 0, 0, 1.0f},     {1, 0, 0, 1.0f},     {2, 0, 0, 0.8f},     {3, 0, 0, 0.5f},     {4, 0, 0, 0.5f},
        {5, 0, 0, 0.8f},     {6, 0, 0, 0.7f},     {7, 0, 0, 0.5f},     {22, 0, 0, 0.8f},    {8, 4.9f, 0.9f, 0.30f},
        {8, 4.9f, 1.1f, 0.45f}, {8, 5, 0.5f, 0.25f}, {8, 9.9f, 2, 0.40f}, {8, 10, 0.5f, 0.20f}, {8, 20, 3, 0.35f},
        {9, 7, 0.5f, 0.40f}, {9, 12, 1.5f, 0.60f}, {10, 3, 0.5f, 0.45f}, {10, 3, 1.5f, 0.60f}, {10, 7, 0.5f, 0.40f},
        {10, 7, 1.5f, 0.50f}, {10, 15, 0.5f, 0.25f}, {10, 15, 1.5f, 0.35f},
    };
    EXPECT_EQ(p.Fx.size(), 23u);
    for (const FxCaseRow& c : fx) {
        const FxRow* row = FindFxRow(p.Fx, c.fxCase, c.b, c.r);
        ASSERT_NE(row, nullptr) << c.fxCase << " " << c.b << " " << c.r;
        EXPECT_FLOAT_EQ(row->FxHeating, c.fx) << c.fxCase << " " << c.b << " " << c.r;
        EXPECT_TRUE(std::isnan(row->FxCooling));
    }
    // Each row names the line of the printed table it is typed from.
    const std::map<int, const char*> lines = {{0, "1"}, {1, "2"},  {2, "3"},  {3, "5"},  {4, "5"},  {5, "7"},
                                              {6, "8"}, {7, "9"},  {22, "4"}, {8, "10"}, {9, "11"}, {10, "12"}};
    const std::vector<std::string> fxSources = SourcesOf("Fx.adb", FxSpalten);
    ASSERT_EQ(fxSources.size(), p.Fx.size());
    for (std::size_t i = 0; i < p.Fx.size(); ++i)
        EXPECT_EQ(fxSources[i], std::string("KALKSANDSTEIN – Wärmeschutz (01/2009), Tafel 12 \"Temperaturkorrekturfaktoren "
                                            "Fx für erdberührte Bauteile (aus DIN V 18599-2 bzw. DIN V 4108-6)\", Zeile ") +
                                    lines.at(p.Fx[i].FxCase) +
                                    ": https://www.yumpu.com/de/document/view/27580207/pdf-download-kalksandstein/30; "
                                    "eine Quelle")
            << i;
    // The cases the printed copy leaves out stay empty.
    for (int c : {11, 12, 13, 14, 15, 16, 19})
        EXPECT_EQ(FindFxRow(p.Fx, c, 3, 0.5f), nullptr) << c;

    // The constants of the balances: those a public document prints carry their value and source
    // (the heating utilisation pair is printed for DIN V 4108-6 only); every other key ships
    // without a value, so that the calculation stops at it by name.
    const std::map<std::string, float> printed = {
        {"a_H0", 1.0f},          {"tau_H0", 16.0f},      {"dU_WB_ohne", 0.10f}, {"dU_WB_Innendaemmung", 0.15f},
        {"dU_WB_A", 0.05f},      {"dU_WB_B", 0.03f},     {"f_Ve_bis3", 0.76f},  {"f_Ve_ab4", 0.80f},
        {"n_hyg_Wohnen", 0.5f}};
    const std::vector<std::string> sources = SourcesOf("Bilanzparameter.adb", BilanzparameterSpalten);
    ASSERT_EQ(sources.size(), p.BalanceConstants.size());
    std::size_t valued = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const BalanceConstantRow& row = p.BalanceConstants[i];
        const auto known = printed.find(row.Key);
        if (known == printed.end()) {
            EXPECT_TRUE(std::isnan(row.Value)) << row.Key;
            EXPECT_EQ(sources[i], "keine öffentliche Quelle") << row.Key;
            continue;
        }
        ++valued;
        EXPECT_FLOAT_EQ(row.Value, known->second) << row.Key;
        EXPECT_NE(sources[i].find("https://"), std::string::npos) << row.Key;
    }
    EXPECT_EQ(valued, printed.size());
    EXPECT_EQ(p.BalanceConstants[1].Key, "tau_H0");
    EXPECT_EQ(p.BalanceConstants[1].Section, "DIN V 4108-6 Tabelle 12");
    EXPECT_EQ(sources[1], "DIN V 4108-6:2003-06 Tabelle 12 (monatlich), nach "
                          "https://geweb.de/OWS/Programm/ows_lerneinheit?lp=2144&s=7; eine Quelle");
    for (const char* key : {"F_w", "h_r_eps", "C_wirk_mittel", "theta_h_alternativ", "e_wind"})
        EXPECT_TRUE(std::any_of(p.BalanceConstants.begin(), p.BalanceConstants.end(),
                                [&](const BalanceConstantRow& r) { return r.Key == key; }))
            << key;
}

namespace {

struct Kernel {
    std::unique_ptr<TKernelGEG20> geg20 = TKernelGEG20::Create();
    std::unique_ptr<TKernelNavigator2018> nav2018 = TKernelNavigator2018::Create();
    std::shared_ptr<MethodParameters> parameters = std::make_shared<MethodParameters>(Shipped());
    Kernel()
    {
        for (KernelWrapper* w : std::initializer_list<KernelWrapper*>{geg20.get(), nav2018.get()}) {
            w->Connect();
            w->SetMethodParameters(parameters);
        }
    }
    // Most balance constants and the residential profile's set point and gains have no public
    // source: the office case's own test figures stand in.
    void AddBalanceConstants()
    {
        parameters->BalanceConstants = buero::Parameters()->BalanceConstants;
        for (UsageProfileRow& row : parameters->Profiles)
            if (row.Residential)
                row.HeatingSetpoint = 20.0f, row.InternalGains = 45.0f;
    }
};

// An outside wall (reference category 1) of 40 m² with a window (category 6) of 6 m² in zone,
// of its own U-values.
void AddFacade(DIN18599Building& b, P0Zone& zone, float wallU, float windowU)
{
    const std::string id = zone.ID();
    b.AddConstruction("aufbau_" + id, "Außenwand", wallU)->SetAbsorption(0.6f);
    P0WindowType* type = b.AddWindowType("ftyp_" + id, "Fenster");
    type->SetU(windowU);
    type->SetG(0.5f);
    type->SetFrameFactor(0.7f);
    P2ConstructionElement* wall = zone.AddConstructionElement("b_" + id, "Außenwand");
    wall->SetConstructionID("aufbau_" + id);
    wall->SetReferenceCategory(1);
    wall->SetArea(40);
    wall->SetBoundary(1, &zone);
    wall->SetOrientation(1);
    wall->SetTilt(90);
    P0Window* window = wall->AddWindow("f_" + id, "Fenster");
    window->SetWindowTypeID("ftyp_" + id);
    window->SetReferenceCategory(6);
    window->SetArea(6);
}

// A dwelling of one zone: its own thermal-bridge loss of 12 W/K, a window with sun protection.
std::shared_ptr<DIN18599Building> Dwelling(float wallU = 0.8f, float windowU = 2.8f)
{
    auto b = std::make_shared<DIN18599Building>();
    b->GetEnEVRelatedInput().GetLawData().Input.Residential1 = DimensionSet{2.5f, 10, 8, 2};
    P0Zone* z = b->AddZone("z_1", "Wohnen");
    z->GetBoundaryConditions().UseProfile("w01_ResidentialBuilding_EFH");
    z->GetVentilation().SetResidential(true);
    z->GetVentilation().SetAirtightnessCategory(3);
    z->GetGeometry().SetNetFloorArea(100);
    z->GetGeometry().SetGrossVolume(300);
    z->GetGeometry().SetNetVolume(240);
    z->SetThermalBridgeMode(5);
    z->SetThermalBridgeLoss(12);
    AddFacade(*b, *z, wallU, windowU);
    z->GetConstructionElement("b_z_1")->GetWindow("f_z_1")->SetSunProtectionID("sp_1");
    return b;
}

}  // namespace

TEST(Referenzgebaeude, TheDwellingsReferenceTakesAnlage1AndItsEnvelopeIsProved)
{
    Kernel k;
    auto b = Dwelling();
    std::shared_ptr<DIN18599Building> ref = FormReferenceBuilding(*b, "GEG 2020", "WG", *k.parameters);
    P0Zone& zone = *ref->GetZone("z_1");
    P2ConstructionElement& wall = *zone.GetConstructionElement("b_z_1");
    EXPECT_FLOAT_EQ(ref->GetConstruction(wall.ConstructionID())->U(), 0.28f);
    EXPECT_FLOAT_EQ(wall.ThermalBridgeSurchargeValue(), 0.05f);
    const P0Window& window = *wall.GetWindow("f_z_1");
    EXPECT_FLOAT_EQ(ref->GetWindowType(window.WindowTypeID())->U(), 1.3f);
    EXPECT_FLOAT_EQ(ref->GetWindowType(window.WindowTypeID())->G(), 0.60f);
    EXPECT_TRUE(window.SunProtectionID().empty());  // Nr. 5: no sun protection
    // Nr. 4: category I, n50 2 1/h (window ventilation).
    EXPECT_EQ(zone.GetVentilation().AirtightnessCategory(), 1);
    EXPECT_FLOAT_EQ(float(N50Of(zone, *k.parameters)), 2.0f);

    // H_T' of the building: (0,8·40 + 2,8·6 + 12) / 46 = 60,8 / 46 = 1,32174 W/(m²K); of the
    // reference: (0,28·40 + 1,3·6 + 0,05·46) / 46 = 21,3 / 46 = 0,46304 W/(m²K).
    EXPECT_NEAR(SpecificTransmissionLoss(*b, *k.parameters), 60.8 / 46, 1e-5);
    EXPECT_NEAR(SpecificTransmissionLoss(*ref, *k.parameters), 21.3 / 46, 1e-5);

    // The shipped files give the residential profile no set point: the balance stops, the
    // envelope part is kept.
    try {
        k.geg20->CalculateForGEG20(*b);
        ADD_FAILURE();
    } catch (const KernelError& e) {
        EXPECT_STREQ(e.what(), "Für das Nutzungsprofil \"w01_ResidentialBuilding_EFH\" (Solltemperatur Heizen) fehlen "
                               "die Standardwerte (Nutzungsprofile.adb).");
    }
    EXPECT_NEAR(b->Results().Law.HTPrime, 60.8 / 46, 1e-5);
    EXPECT_NEAR(b->Results().Law.HTPrimeReference, 21.3 / 46, 1e-5);

    // With them the proof reaches the reference systems and stops there; the free mode
    // calculates as before.
    k.AddBalanceConstants();
    try {
        k.geg20->CalculateForGEG20(*b);
        ADD_FAILURE();
    } catch (const KernelError& e) {
        EXPECT_STREQ(e.what(), "Die Berechnung von Brennwertkesseln (Referenzgebäude nach GEG 2020, Anlage 1 Nr. 6) "
                               "nach DIN V 18599-5 ist in diesem Programm nicht enthalten.");
    }
    EXPECT_NEAR(b->Results().Law.HTPrimeReference, 21.3 / 46, 1e-5);
    EXPECT_GT(b->GetNetEnergyResults().Heating().Annual(), 0.0f);
    EXPECT_NE(k.nav2018->CalculateForDIN18599Ver2018(*b), nullptr);
}

// A building of the reference's own envelope meets the requirement at 1,0 × H_T' of its
// reference, and fails it just above.
TEST(Referenzgebaeude, TheEnvelopeRequirementHoldsAtItsLimit)
{
    Kernel k;
    for (const auto& [wallU, met] : {std::pair{0.28f, true}, std::pair{0.2801f, false}}) {
        auto b = Dwelling(wallU, 1.3f);
        P0Zone& z = *b->GetZone("z_1");
        z.SetThermalBridgeMode(0);
        P2ConstructionElement& wall = *z.GetConstructionElement("b_z_1");
        wall.SetThermalBridgeSurcharge(4);
        wall.SetThermalBridgeSurchargeValue(0.05f);
        auto ref = FormReferenceBuilding(*b, "GEG 2020", "WG", *k.parameters);
        EXPECT_EQ(EnvelopeRequirementMet(SpecificTransmissionLoss(*b, *k.parameters),
                                         SpecificTransmissionLoss(*ref, *k.parameters), 1.0),
                  met)
            << wallU;
    }
}

namespace {

// An office (21 °C) and a hall (15 °C), each with its facade.
std::shared_ptr<DIN18599Building> OfficeAndHall(float officeWallU, float hallWallU)
{
    auto b = std::make_shared<DIN18599Building>();
    b->GetEnEVRelatedInput().GetLawData().Input.NonResidential1 = DimensionSet{3, 20, 10, 1};
    for (const auto& [id, profile, wallU, windowU] :
         {std::tuple{"z_1", "n01_SingleOffice", officeWallU, 1.3f}, std::tuple{"z_2", "n22_1_HallHeavyWork", hallWallU, 2.8f}}) {
        P0Zone* z = b->AddZone(id, profile);
        z->GetBoundaryConditions().UseProfile(profile);
        z->GetGeometry().SetNetFloorArea(100);
        z->GetGeometry().SetGrossVolume(400);
        z->GetGeometry().SetNetVolume(300);
        AddFacade(*b, *z, wallU, windowU);
    }
    return b;
}

}  // namespace

TEST(Referenzgebaeude, ANonResidentialReferenceTakesTheRowsOfEachZonesTemperature)
{
    Kernel k;
    auto b = OfficeAndHall(0.28f, 0.5f);
    auto ref = FormReferenceBuilding(*b, "GEG 2020", "NWG", *k.parameters);
    struct Expected {
        const char* zone;
        float wallU, windowU, tau, surcharge;
    } const expected[] = {{"z_1", 0.28f, 1.3f, 0.78f, 0.05f}, {"z_2", 0.35f, 1.9f, 0.78f, 0.1f}};
    for (const Expected& e : expected) {
        P2ConstructionElement& wall = *ref->GetZone(e.zone)->GetConstructionElement(std::string("b_") + e.zone);
        EXPECT_FLOAT_EQ(ref->GetConstruction(wall.ConstructionID())->U(), e.wallU) << e.zone;
        EXPECT_FLOAT_EQ(wall.ThermalBridgeSurchargeValue(), e.surcharge) << e.zone;
        const P0WindowType& t = *ref->GetWindowType(wall.GetWindow(std::string("f_") + e.zone)->WindowTypeID());
        EXPECT_FLOAT_EQ(t.U(), e.windowU) << e.zone;
        EXPECT_FLOAT_EQ(t.G(), 0.60f) << e.zone;
        EXPECT_FLOAT_EQ(t.TauD65(), e.tau) << e.zone;
        EXPECT_EQ(ref->GetZone(e.zone)->GetVentilation().AirtightnessCategory(), 1) << e.zone;
    }
}

// The mean U-values of group A (office) and B (hall) at their maxima pass; just above fails.
TEST(Referenzgebaeude, TheMeanUValuesHoldAtTheirMaxima)
{
    Kernel k;
    struct Case {
        float officeWallU, hallWallU;
        bool met;
    } const cases[] = {{0.28f, 0.50f, true}, {0.2801f, 0.50f, false}, {0.28f, 0.5001f, false}};
    for (const Case& c : cases) {
        auto b = OfficeAndHall(c.officeWallU, c.hallWallU);
        LawResults r;
        CalculateMeanUValues(*b, "GEG 2020", *k.parameters, r);
        EXPECT_EQ(r.MeanUMet, c.met) << c.officeWallU << " " << c.hallWallU;
        EXPECT_FLOAT_EQ(r.MeanUGroupA.Opaque.MeanU, c.officeWallU);
        EXPECT_FLOAT_EQ(r.MeanUGroupA.Opaque.MeanUAllowed, 0.28f);
        EXPECT_FLOAT_EQ(r.MeanUGroupA.Transparent.MeanUAllowed, 1.5f);
        EXPECT_FLOAT_EQ(r.MeanUGroupB.Opaque.MeanUAllowed, 0.50f);
        EXPECT_FLOAT_EQ(r.MeanUGroupB.Transparent.MeanU, 2.8f);
        EXPECT_FLOAT_EQ(r.MeanUGroupB.Transparent.MeanUAllowed, 2.8f);
    }
    // Through the proof: the verdict is kept when the calculation stops at the reference systems.
    k.AddBalanceConstants();
    auto b = OfficeAndHall(0.2801f, 0.5f);
    try {
        k.geg20->CalculateForGEG20(*b);
        ADD_FAILURE();
    } catch (const KernelError& e) {
        EXPECT_STREQ(e.what(), "Die Berechnung von Brennwertkesseln (Referenzgebäude nach GEG 2020, Anlage 2 Nr. 4.1) "
                               "nach DIN V 18599-5 ist in diesem Programm nicht enthalten.");
    }
    EXPECT_FALSE(b->Results().Law.MeanUMet);
    EXPECT_FLOAT_EQ(b->Results().Law.MeanUGroupA.Opaque.MeanU, 0.2801f);
}

namespace {

struct Messages {
    QStringList lines;
    Messages()
    {
        SetMOutSink([this](int level, const QString& line) { lines << QString::number(level) + line; });
    }
    ~Messages() { SetMOutSink(nullptr); }
};

void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

// A user's copy of a kernel file in his data folder is read over the shipped one, key by key:
// the fixture's wind shielding (invented test values) lets the dwelling's proof pass the stop it
// meets with the shipped files alone.
TEST(Referenzgebaeude, OwnValuesFromTheDataFolderPassAStop)
{
    Messages m;
    const QString own = QStringLiteral(TRV_FIXTURE_DIR "kernel/eigene/");
    auto p = LoadKernelTables(kShipped, own);
    for (const char* file : {"Bilanzparameter.adb", "Nutzungsprofile.adb"})
        EXPECT_TRUE(m.lines.contains(QStringLiteral("1HINWEIS: Eigene Werte aus \"") + own + QString::fromUtf8(file) +
                                     QStringLiteral("\" verwendet.")))
            << file << m.lines.join(QLatin1Char('\n')).toStdString();
    // The user's rows replace the shipped rows of their keys; the other shipped rows stay.
    const MethodParameters& shipped = Shipped();
    ASSERT_EQ(p->BalanceConstants.size(), shipped.BalanceConstants.size());
    EXPECT_EQ(p->BalanceConstants[0].Key, "a_H0");
    EXPECT_FLOAT_EQ(BalanceConstant(p->BalanceConstants, "e_wind"), 0.07f);
    EXPECT_FLOAT_EQ(p->FindProfile("w01_ResidentialBuilding_EFH")->InternalGains, 45.0f);
    EXPECT_TRUE(std::isnan(p->FindProfile("w02_ResidentialBuilding_MFH")->InternalGains));

    auto geg20 = TKernelGEG20::Create();
    geg20->Connect();
    geg20->SetMethodParameters(p);
    auto b = Dwelling();
    try {
        geg20->CalculateForGEG20(*b);
        ADD_FAILURE();
    } catch (const KernelError& e) {
        EXPECT_NE(std::string(e.what()).find("ist in diesem Programm nicht enthalten."), std::string::npos) << e.what();
    }
    // The program's stop says where own values can be kept.
    EXPECT_EQ(MitEigenenWerten(QStringLiteral("Für e_wind fehlen die Standardwerte (Bilanzparameter.adb).")),
              QStringLiteral("Für e_wind fehlen die Standardwerte (Bilanzparameter.adb). Eigene Werte können als ") +
                  KernelTabellenBenutzerOrdner() + QStringLiteral("Bilanzparameter.adb hinterlegt werden."));
    EXPECT_EQ(MitEigenenWerten(QStringLiteral("Etwas anderes.")), QStringLiteral("Etwas anderes."));
}

// A copy replaces the shipped row of its key and adds the others; a copy with a bad row is
// refused whole, naming its line, and the shipped rows stay.
TEST(Referenzgebaeude, AUserCopyReplacesByKeyAndABadCopyIsRefusedWhole)
{
    const QByteArray header = "\"Kategorie\",\"Bezeichnung\",\"n50\",\"n50RLT\",\"Quelle\"\r\n";
    struct Case {
        const char* name;
        QByteArray rows;
        const char* refusal;  // nullptr: taken
    } const cases[] = {
        {"ersetzt", "2,\"II\",3.5,,\"Testdaten\"\r\n", nullptr},
        {"außerhalb des Bereichs", "2,\"II\",3.5,,\"Testdaten\"\r\n3,\"III\",-1,,\"Testdaten\"\r\n",
         "Zeile 3, Spalte \"n50\": -1,0000 liegt außerhalb des zulässigen Bereichs 0,0000 bis –."},
        {"kein Wert", "2,\"II\",viel,,\"Testdaten\"\r\n", "Zeile 2, Spalte \"n50\": \"viel\" ist kein gültiger Wert."},
        {"doppelt", "2,\"II\",3.5,,\"Testdaten\"\r\n2,\"II\",3.6,,\"Testdaten\"\r\n",
         "Zeile 3: Der Schlüssel (2) kommt doppelt vor."},
        {"unbekannte Spalte", QByteArray(), "Zeile 1: Die Spalte \"n51\" gehört nicht zur Datei Luftdichtheit.adb."},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Luftdichtheit.adb");
        Write(path, c.rows.isEmpty() ? QByteArray("\"Kategorie\",\"n51\"\r\n2,3\r\n") : header + c.rows);
        Messages m;
        auto p = LoadKernelTables(kShipped, dir.path());
        ASSERT_EQ(p->Airtightness.size(), 4u) << c.name;
        if (!c.refusal) {
            EXPECT_FLOAT_EQ(p->Airtightness[1].N50, 3.5f) << c.name;
            EXPECT_FLOAT_EQ(p->Airtightness[0].N50, 2.0f) << c.name;
            continue;
        }
        EXPECT_FLOAT_EQ(p->Airtightness[1].N50, 4.0f) << c.name;
        const QString line = m.lines.isEmpty() ? QString() : m.lines.last();
        EXPECT_TRUE(line.startsWith(QStringLiteral("3FEHLER: Die eigene Datei \"") + path)) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString::fromUtf8(c.refusal))) << c.name << ": " << line.toStdString();
    }
}
