/*
 * Checks that LoadKernelTables turns a folder of .adb files into the rows the calculation kernel
 * expects. The folder is either the shipped resource folder, a fixture folder, or a temporary one
 * the test fills with a few hand-written lines. Some tests stop at the loaded rows, while others
 * hand the tables to a kernel and look at its results or at the text of its exception. The tests
 * share only the helpers in the anonymous namespace, and each loads its own tables, so they can
 * run in any order.
 */
#include "calc/KernelLink.h"
#include "calc/KernelTabellen.h"

#include "../kernel/TestBoxT1.h"
#include "../kernel/TestBueroZweiZonen.h"

#include "kernel/Navigator.h"
#include "platform/db/FieldDef.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// The macro is joined to "kernel/" as a neighbouring literal, so it has to be a string literal
// that ends in a separator. The slash at the end lets the tests append a bare file name.
const QString kShipped = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/");

// Takes the column names from the first line only. Quotes are dropped before the split at commas,
// so this works only while no column name contains a comma. A file that cannot be opened gives an
// empty list, which then differs from the declared columns and fails the comparison.
QStringList HeaderOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // readLine keeps the line end. Without trimmed() the last column name would carry it and match
    // nothing.
    QString line = QString::fromUtf8(f.readLine()).trimmed();
    line.remove(QLatin1Char('"'));
    return line.split(QLatin1Char(','));
}

// Runs a column declaration through the parser and keeps just the names in their declared order,
// so a comparison with HeaderOf covers spelling and order but not the field types.
QStringList NamesOf(const char* columns)
{
    QStringList names;
    for (const TFieldDef& d : ParseColumnList(QString::fromLatin1(columns)))
        names << d.name;
    return names;
}

// Has to return void because ASSERT_TRUE leaves the function with a plain return. That return ends
// only this helper, not the test that called it. WriteOnly truncates, so a second call for the
// same path replaces the file, and the QFile destructor flushes and closes it before the loader
// reads it.
void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A climate of its temperature row, the design row A and the first cases of its S rows.
QByteArray Climate(int cases)
{
    QByteArray t = "\"ID\",\"Name\",\"Art\",\"Fall\",\"Orientierung\",\"Neigung\",\"Jahr\",\"M1\",\"M2\",\"M3\",\"M4\","
                   "\"M5\",\"M6\",\"M7\",\"M8\",\"M9\",\"M10\",\"M11\",\"M12\"\r\n";
    // Fall, Orientierung and Neigung stay empty here, so 9.5 lands in Jahr and the twelve monthly
    // values follow, with 19 in M7.
    t += "\"c_X\",\"X\",\"T\",,,,9.5,0,1,5,9,14,17,19,18,14,9,4,1\r\n";
    // Jahr holds -12 and M1 to M9 hold 1 to 9. M10 to M12 are left empty, so this row also shows
    // that a design row may have blank months.
    t += "\"c_X\",\"X\",\"A\",,,,-12,1,2,3,4,5,6,7,8,9,,,\r\n";
    // Each S row ends with its own case number in M12, which lets a test tell from one December
    // value which row was picked. Orientation and inclination come from the kernel's own case
    // functions, so the rows agree with its numbering.
    for (int i = 0; i < cases; ++i)
        t += "\"c_X\",\"X\",\"S\"," + QByteArray::number(i) + "," + QByteArray::number(k18599::CaseOrientation(i)) +
             "," + QByteArray::number(k18599::CaseInclination(i)) + ",100,1,2,3,4,5,6,7,8,9,10,11," +
             QByteArray::number(i) + "\r\n";
    return t;
}

}  // namespace

TEST(KernelTabellen, TheShippedFilesCarryTheirColumnsAndLoad)
{
    // Both lists must agree in names and order, so a column added or moved in a declaration needs
    // the same change in the shipped file. EXPECT rather than ASSERT lets one run report every
    // file that differs.
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Klimazonen.adb")), NamesOf(KlimazonenSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Fx.adb")), NamesOf(FxSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Luftdichtheit.adb")), NamesOf(LuftdichtheitSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Nutzungsprofile.adb")), NamesOf(NutzungsprofileSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Bilanzparameter.adb")), NamesOf(BilanzparameterSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Sonnenschutz.adb")), NamesOf(SonnenschutzSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Verschattung.adb")), NamesOf(VerschattungSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Uebergabe.adb")), NamesOf(UebergabeSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Verteilung.adb")), NamesOf(VerteilungSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Speicher.adb")), NamesOf(SpeicherSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Erzeuger.adb")), NamesOf(ErzeugerSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Referenzgebaeude.adb")), NamesOf(ReferenzgebaeudeSpalten));
    EXPECT_EQ(HeaderOf(kShipped + QStringLiteral("Anforderungen.adb")), NamesOf(AnforderungenSpalten));

    const auto p = LoadKernelTables(kShipped);
    const k18599::UsageProfileRow* efh = p->FindProfile("w01_ResidentialBuilding_EFH");
    // ASSERT ends the test on a null pointer, before the next line dereferences it.
    ASSERT_NE(efh, nullptr);
    EXPECT_TRUE(efh->Residential);
    ASSERT_NE(p->FindProfile("n01_SingleOffice"), nullptr);
    EXPECT_FALSE(p->FindProfile("n01_SingleOffice")->Residential);
    // The reference values of the law's text (their rows are pinned by the reference building's tests).
    EXPECT_FALSE(p->ReferenceBuilding.empty());
}

TEST(KernelTabellen, AClimateIsReadCompleteOrRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    Write(folder + QStringLiteral("Klimazonen.adb"), Climate(k18599::IrradianceCaseCount));
    const auto p = LoadKernelTables(folder);
    // The zone is a reference into the tables held by p, so p has to stay alive while z is used.
    const k18599::CoP10ClimaticZone& z = p->GetClimateData().FindClimaticZone("c_X");
    // Months count from zero: index 6 is M7, which Climate fills with 19.
    EXPECT_FLOAT_EQ(z.GetTemperature().Month(6), 19.0f);
    EXPECT_FLOAT_EQ(z.GetTemperature().Annual(), 9.5f);
    EXPECT_FLOAT_EQ(z.GetDimensioningParameterA().DesignValue(), -12.0f);
    // Index 8 is M9, the last month filled in the A row.
    EXPECT_FLOAT_EQ(z.GetDimensioningParameterA().DesignValues()[8], 9.0f);
    // Orientation 8 at 90 degrees is case 32, and month 11 is M12, where Climate wrote the case
    // number. Any other row would give a different figure.
    EXPECT_FLOAT_EQ(k18599::Irradiance(z, 8, 90.0f, 11), 32.0f);
    EXPECT_TRUE(p->Fx.empty());  // absent files give empty tables

    // Climate(32) writes cases 0 to 31, so 32 is the first one missing and the number the message
    // has to name.
    Write(folder + QStringLiteral("Klimazonen.adb"), Climate(32));
    try {
        LoadKernelTables(folder);
        // FAIL() records the failure and returns from the test. It does not throw, so the handler
        // below sees only what the loader throws.
        FAIL();
    } catch (const EInternException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Der Klimazone \"c_X\" fehlen die Strahlungswerte des Falls 32 oder sie sind falsch zugeordnet."));
    }
}

TEST(KernelTabellen, TheFactoryHandsEveryWrapperTheSameTables)
{
    QTemporaryDir dir;
    Write(dir.path() + QStringLiteral("/Luftdichtheit.adb"), "\"Kategorie\",\"Bezeichnung\",\"n50\"\r\n1,\"I\",2.5\r\n");
    // The folder is passed without a trailing slash here, unlike the path used in the climate
    // test.
    std::unique_ptr<IKernel> kernel = TKernelWrappersFactory({}, dir.path()).CreateKernel();
    // The wrappers are members of the concrete class, so the interface pointer is cast down. k
    // does not own anything; kernel must outlive it.
    auto* k = dynamic_cast<TKernelWrappers*>(kernel.get());
    ASSERT_NE(k, nullptr);
    const auto& tables = k->m_KernelNavigator->GetMethodParameters();
    ASSERT_EQ(tables->Airtightness.size(), 1u);
    EXPECT_FLOAT_EQ(tables->Airtightness[0].N50, 2.5f);
    // The element type is spelled out so that each pointer converts to the common base
    // KernelWrapper*. The comparison is between the pointers to the tables, so a wrapper with its
    // own equal copy would fail.
    for (k18599::KernelWrapper* w : std::initializer_list<k18599::KernelWrapper*>{
             k->m_KernelNavigator2018.get(), k->m_KernelNavigator2025.get(), k->m_GEG20.get(), k->m_GEG23.get(),
             k->m_GEG24.get(), k->m_BEG23LCA.get()})
        EXPECT_EQ(w->GetMethodParameters(), tables);
}

TEST(KernelTabellen, TheOfficeFixtureFilesGiveTheRowsOfTheWorkedCase)
{
    // The same rows are built twice, from the fixture files and in code by AddFixtureRows, and
    // compared by index. A change on one side, even of the row order, has to be made on the other.
    const auto p = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/"));
    k18599::MethodParameters want;
    buero::AddFixtureRows(want);
    // The sizes are asserted first because the loop indexes both vectors with the same i.
    ASSERT_EQ(p->BalanceConstants.size(), want.BalanceConstants.size());
    for (std::size_t i = 0; i < want.BalanceConstants.size(); ++i) {
        EXPECT_EQ(p->BalanceConstants[i].Key, want.BalanceConstants[i].Key);
        EXPECT_FLOAT_EQ(p->BalanceConstants[i].Value, want.BalanceConstants[i].Value);
    }
    ASSERT_EQ(p->SunProtection.size(), want.SunProtection.size());
    for (std::size_t i = 0; i < want.SunProtection.size(); ++i) {
        EXPECT_EQ(p->SunProtection[i].Cooling, want.SunProtection[i].Cooling);
        EXPECT_EQ(p->SunProtection[i].Orientation, want.SunProtection[i].Orientation);
        for (int m = 0; m < k18599::MonthCount; ++m)
            EXPECT_FLOAT_EQ(p->SunProtection[i].Share[std::size_t(m)], want.SunProtection[i].Share[std::size_t(m)]);
    }
    ASSERT_EQ(p->Shading.size(), want.Shading.size());
    for (std::size_t i = 0; i < want.Shading.size(); ++i) {
        EXPECT_EQ(p->Shading[i].Kind, want.Shading[i].Kind);
        EXPECT_FLOAT_EQ(p->Shading[i].Angle, want.Shading[i].Angle);
        EXPECT_FLOAT_EQ(p->Shading[i].Heating, want.Shading[i].Heating);
        EXPECT_FLOAT_EQ(p->Shading[i].Cooling, want.Shading[i].Cooling);
    }
    // The shipped files have no rows: a non-residential zone stops with the first missing one.
    auto office = buero::Office();
    // The kernel is connected, then given its tables, then asked to calculate; the GEG 2020 test
    // below keeps the same order.
    auto nav = k18599::TKernelNavigator2018::Create();
    nav->Connect();
    nav->SetMethodParameters(LoadKernelTables(kShipped));
    try {
        nav->CalculateForDIN18599Ver2018(*office);
        ADD_FAILURE() << "calculated without the balance constants";
    } catch (const k18599::KernelError& e) {
        // The whole text is pinned, including the key of the missing constant. If the balance came
        // to look up another constant first, the message would name that one instead.
        EXPECT_STREQ(e.what(), "Für c_Absenkung fehlen die Standardwerte (Bilanzparameter.adb).");
    }
}

// The kernel's profile table is generated from the seed catalogue; a stale copy would calculate
// with other figures than the catalogue the user picks from.
TEST(KernelTabellen, TheShippedUsageProfilesAreThoseOfTheSeedCatalogue)
{
    QFile f(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "seed/UP.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Stays empty until the first line that is neither blank nor a # comment; that line becomes
    // the header and the lines after it are profiles.
    QStringList header;
    const auto p = LoadKernelTables(kShipped);
    int rows = 0;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = l.split(QLatin1Char(';'));
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        // Looks a cell up by column name, so the column order of the catalogue does not matter.
        // value() returns an empty string for an index out of range, so a line with too few cells
        // reads as having empty ones.
        const auto cell = [&](const char* name) { return cells.value(header.indexOf(QLatin1String(name))); };
        // The caller states what an empty cell stands for, since this differs by column: an empty
        // UPAnnualOpDays is expected as 365 days, an empty UPVa as 0.
        const auto number = [&](const char* name, float unset) {
            const QString c = cell(name);
            return c.isEmpty() ? unset : c.toFloat();
        };
        const std::string key = cell("strObjectID").toStdString();
        SCOPED_TRACE(key);
        const k18599::UsageProfileRow* row = p->FindProfile(key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Name, cell("Bezeichnung").toStdString());
        // The first letter of the key decides: w01_ResidentialBuilding_EFH must be residential,
        // n01_SingleOffice must not.
        EXPECT_EQ(row->Residential, key.front() == 'w');
        // A set point, and residential gains, left empty stay unset: the balance stops at them.
        const auto same = [](float actual, float expected) {
            // NaN marks an unset value and compares unequal even to itself, so EXPECT_FLOAT_EQ
            // would fail on two unset values. They need this branch of their own.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(actual));
            else
                EXPECT_FLOAT_EQ(actual, expected);
        };
        same(row->HeatingSetpoint, number("UPTempHSoll", NAN));
        // An empty cell is expected as NaN for a residential profile but as 0 for a
        // non-residential one.
        same(row->InternalGains, number("UPQip", row->Residential ? NAN : 0.0f));
        EXPECT_FLOAT_EQ(row->EquipmentGains, number("UPQifac", 0));
        EXPECT_FLOAT_EQ(row->OutdoorAirRate, number("UPVa", 0));
        EXPECT_FLOAT_EQ(row->UsageDaysPerYear, number("UPAnnualOpDays", 365));
        EXPECT_FLOAT_EQ(row->SetbackLimit, number("UPDeltaTempNA", 0));
        // Cooling set point and usage plane height are compared only where the catalogue gives
        // them; for an empty cell nothing is demanded of the loaded value.
        if (!cell("UPTempCSoll").isEmpty()) {
            EXPECT_FLOAT_EQ(row->CoolingSetpoint, number("UPTempCSoll", 0));
        }
        if (!cell("UPHNe").isEmpty()) {
            EXPECT_FLOAT_EQ(row->UsagePlaneHeight, number("UPHNe", 0));
        }
        ++rows;
    }
    // The loop finds catalogue rows that the kernel table lacks. The count covers the other
    // direction, a profile in the table that the catalogue no longer has.
    EXPECT_EQ(std::size_t(rows), p->Profiles.size());

    // The hours of the day: "07:00" to "18:00" of the single office, "00:00" to "00:00" all day.
    const k18599::UsageProfileRow* office = p->FindProfile("n01_SingleOffice");
    ASSERT_NE(office, nullptr);
    EXPECT_FLOAT_EQ(office->UsageStart, 7.0f);
    EXPECT_FLOAT_EQ(office->UsageEnd, 18.0f);
    EXPECT_FLOAT_EQ(office->HeatingStart, 5.0f);
    EXPECT_FLOAT_EQ(office->VentilationEnd, 18.0f);
    const k18599::UsageProfileRow* efh = p->FindProfile("w01_ResidentialBuilding_EFH");
    ASSERT_NE(efh, nullptr);
    EXPECT_FLOAT_EQ(efh->UsageStart, 0.0f);
    // "00:00" reads as 0 when it is the start but as 24 when it is the end, so the day lasts 24
    // hours instead of none.
    EXPECT_FLOAT_EQ(efh->UsageEnd, 24.0f);
}

TEST(KernelTabellen, ReferenceValuesLoadWithTheirSourceAndRowsWithoutValueAreLeftOut)
{
    QTemporaryDir dir;
    // Test data, not the law's figures.
    Write(dir.path() + QStringLiteral("/Referenzgebaeude.adb"),
          "\"Gesetz\",\"Gebaeudeart\",\"Bauteil\",\"Kategorie\",\"Kennwert\",\"Wert\",\"Einheit\",\"Quelle\"\r\n"
          "\"GEG 2024\",\"WG\",\"Bauteil\",1,\"U\",0.5,\"W/(m2K)\",\"Testdaten\"\r\n"
          "\"GEG 2024\",\"WG\",\"Fenster\",6,\"g\",,,\"Testdaten\"\r\n");
    const auto p = LoadKernelTables(dir.path());
    // The file has two rows, but the second leaves Wert and Einheit empty and is dropped. Loading
    // it as 0 would make a missing figure look like a real one.
    ASSERT_EQ(p->ReferenceBuilding.size(), 1u);
    const k18599::ReferenceBuildingRow& row = p->ReferenceBuilding[0];
    EXPECT_EQ(row.Law, "GEG 2024");
    EXPECT_EQ(row.Kind, "WG");
    EXPECT_EQ(row.Bauteil, "Bauteil");
    EXPECT_EQ(row.Category, 1);
    EXPECT_EQ(row.Quantity, "U");
    EXPECT_FLOAT_EQ(row.Value, 0.5f);
    EXPECT_EQ(row.Unit, "W/(m2K)");
    EXPECT_EQ(row.Source, "Testdaten");
}

// Every shipped requirement factor with the section of the law it is typed from.
TEST(KernelTabellen, TheShippedRequirementFactorsCarryTheirSections)
{
    const auto p = LoadKernelTables(kShipped);
    struct Row {
        const char *law, *kind, *quantity;
        float factor;
        const char* source;  // the beginning of the source
    };
    const Row rows[] = {
        {"GEG 2020", "WG Neubau", "Qp", 0.75f, "GEG 2020, § 15 Abs. 1 (BGBl. I 2020, 1728)"},
        {"GEG 2020", "WG Neubau", "HT", 1.0f, "GEG 2020, § 16 (BGBl. I 2020, 1728)"},
        {"GEG 2020", "NWG Neubau", "Qp", 0.75f, "GEG 2020, § 18 Abs. 1 (BGBl. I 2020, 1728)"},
        {"GEG 2020", "NWG Neubau", "Um", 1.0f, "GEG 2020, § 19 mit Anlage 3"},
        {"GEG 2020", "WG Bestand", "Qp", 1.4f, "GEG 2020, § 50 Abs. 1 Nr. 1 Buchst. a"},
        {"GEG 2020", "WG Bestand", "HTmax", 1.4f, "GEG 2020, § 50 Abs. 1 Nr. 1 Buchst. b"},
        {"GEG 2020", "NWG Bestand", "Qp", 1.4f, "GEG 2020, § 50 Abs. 1 Nr. 2 Buchst. a"},
        {"GEG 2020", "NWG Bestand", "Um", 1.25f, "GEG 2020, § 50 Abs. 1 Nr. 2 Buchst. b"},
        {"GEG 2020", "NWG Bestand", "Um Zuschlag", 1.4f, "GEG 2020, § 50 Abs. 1 Nr. 2 Buchst. b"},
        {"GEG 2020", "WG Anbau", "HT", 1.2f, "GEG 2020, § 51 Abs. 1 Nr. 1"},
        {"GEG 2020", "NWG Anbau", "Um", 1.25f, "GEG 2020, § 51 Abs. 1 Nr. 2"},
        {"GEG 2023", "WG Neubau", "Qp", 0.55f, "GEG in der ab 1.1.2023 geltenden Fassung"},
        {"GEG 2024", "WG Neubau", "Qp", 0.55f, "GEG 2024, § 15 Abs. 1; Text: https://www.geg-info.de/"},
        {"GEG 2024", "WG Neubau", "HT", 1.0f, "GEG 2024 (zuletzt geändert"},
    };
    // Rows are matched by position, so the order of Anforderungen.adb counts too. A row added to
    // the file needs its entry at the same place in this list.
    ASSERT_EQ(p->Requirements.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const k18599::RequirementRow& r = p->Requirements[i];
        SCOPED_TRACE(rows[i].source);
        EXPECT_EQ(r.Law, rows[i].law);
        EXPECT_EQ(r.Kind, rows[i].kind);
        EXPECT_EQ(r.Quantity, rows[i].quantity);
        EXPECT_FLOAT_EQ(r.Factor, rows[i].factor);
        // Only the beginning is compared, so the file may carry a longer source text than the
        // list.
        EXPECT_TRUE(r.Source.starts_with(rows[i].source)) << r.Source;
    }
    // 0.75 is exact in binary, so plain equality with the returned optional works here.
    EXPECT_EQ(k18599::RequirementFactor(p->Requirements, "GEG 2020", "WG Neubau", "Qp"), 0.75f);
    // The table has this kind for GEG 2020 and this law for WG Neubau, yet neither may stand in: a
    // combination without its own row gives no value.
    EXPECT_FALSE(k18599::RequirementFactor(p->Requirements, "GEG 2023", "NWG Neubau", "Qp").has_value());
}

// Reference rows and factors typed into the files of a data folder (invented test data, not the
// law's figures) let the law calculator fill the GEG part of the box: H_T' of building and
// reference, and the allowed H_T' by the factor.
TEST(KernelTabellen, RowsOfADataFolderLetTheProofFillItsGEGPart)
{
    QTemporaryDir dir;
    Write(dir.path() + QStringLiteral("/Referenzgebaeude.adb"),
          "\"Gesetz\",\"Gebaeudeart\",\"Bauteil\",\"Kategorie\",\"Kennwert\",\"Wert\",\"Einheit\",\"Quelle\"\r\n"
          "\"GEG 2020\",\"WG\",\"Bauteil\",1,\"U\",0.2,\"W/(m2K)\",\"Testdaten\"\r\n"
          "\"GEG 2020\",\"WG\",\"Waermebruecken\",0,\"dU\",0.05,\"W/(m2K)\",\"Testdaten\"\r\n");
    Write(dir.path() + QStringLiteral("/Anforderungen.adb"),
          "\"Gesetz\",\"Art\",\"Kennwert\",\"Faktor\",\"Quelle\"\r\n"
          "\"GEG 2020\",\"WG Neubau\",\"HT\",0.9,\"Testdaten\"\r\n");
    const auto loaded = LoadKernelTables(dir.path());
    ASSERT_EQ(loaded->ReferenceBuilding.size(), 2u);
    ASSERT_EQ(loaded->Requirements.size(), 1u);
    // Starts from the complete parameters of the box and replaces just the two tables under test,
    // so the rest of the calculation has its inputs.
    auto parameters = t1::Parameters();
    parameters->ReferenceBuilding = loaded->ReferenceBuilding;
    parameters->Requirements = loaded->Requirements;
    // The stand-in for the reference systems, which the program has no method for.
    parameters->ReferenceSystems = [](k18599::DIN18599Building&, const std::string&, const std::string&) {};
    auto geg20 = k18599::TKernelGEG20::Create();
    geg20->Connect();
    geg20->SetMethodParameters(parameters);
    auto b = t1::Box();
    b->GetEnEVRelatedInput().GetLawData().Input.Residential1 = k18599::DimensionSet{3, 10, 10, 2};
    // Category 1 ties these four elements to the "Bauteil" row with Kategorie 1, whose U of 0.2
    // was written above.
    for (const char* id : {"b_S", "b_O", "b_W", "b_N"})
        b->GetZone("z_1")->GetConstructionElement(id)->SetReferenceCategory(1);
    const auto ref = geg20->CalculateForGEG20(*b);
    ASSERT_NE(ref, nullptr);
    const k18599::GEGSubResults& part = b->GetResultsGEG().GetResidential();
    EXPECT_GT(part.HTBuilding(), part.ReferenceHT());
    EXPECT_GT(part.ReferenceHT(), 0.0f);
    // Checks the relation to the typed factor 0.9 instead of a fixed figure, so it still holds if
    // the dimensions of the box change.
    EXPECT_FLOAT_EQ(part.AllowedHT(), 0.9f * part.ReferenceHT());
    // No factor for the primary energy: no allowed value.
    EXPECT_EQ(part.AllowedPrimaryEnergy(), 0.0f);

    // Without the rows the proof stops with the named message.
    parameters->ReferenceBuilding.clear();
    // The calculator is not given its parameters again: it is expected to see the emptied table
    // through the object it already holds. A new box keeps the results of the first run out of
    // this one.
    auto other = t1::Box();
    other->GetEnEVRelatedInput().GetLawData().Input.Residential1 = k18599::DimensionSet{3, 10, 10, 2};
    other->GetZone("z_1")->GetConstructionElement("b_S")->SetReferenceCategory(1);
    try {
        geg20->CalculateForGEG20(*other);
        ADD_FAILURE();
    } catch (const k18599::KernelError& e) {
        // Only the end of the message is pinned, which names the file to fill; the part before it
        // may change freely.
        EXPECT_TRUE(std::string(e.what()).ends_with("fehlen die Standardwerte (Referenzgebaeude.adb).")) << e.what();
    }
}
