// The shipped seed catalogue, opened as the catalogue of a fresh installation: it holds exactly
// what its text sources say, and its rows are physically and formally sound.

#include "model/CatalogueSeed.h"
#include "model/LayerText.h"
#include "platform/db/CsvDialect.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The literal is joined to the macro at compile time, so TRV_SOURCE_RESOURCE_DIR has to be a
// string literal that ends in a slash. Source files are found by plain concatenation too, hence
// the trailing slash here.
const QString kSourceFolder = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "seed/");
const QString kSeedFile = QStringLiteral(TRV_SOURCE_RESOURCE_DIR "DB/Kataloge.sqlite");

// Creates the parent folders first, because QFile::open does not. An existing file of that name is
// truncated. A failed ASSERT leaves only this helper, so the calling test is marked as failed but
// runs on.
void writeEmptyFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The pattern fixes the length as well: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
// Only upper-case digits match, so a lower-case GUID is refused.
bool isBracedGUID(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    return re.match(text).hasMatch();
}

// A row as text, column by column, in the stored form of its values.
QString rowText(const TMemTable& table, const TRowRef& row)
{
    QStringList parts;
    for (int i = 0; i < table.FieldCount(); ++i) {
        const QVariant v = row.Value(i);
        // Null gets a text of its own; otherwise a null cell and an empty string would compare as
        // equal.
        if (v.isNull())
            parts << QStringLiteral("<null>");
        else if (v.typeId() == QMetaType::Double)
            parts << CsvFloatText(v.toDouble());
        else
            parts << v.toString();
    }
    return parts.join(QLatin1Char('|'));
}

QStringList rowTexts(const TMemTable& table)
{
    QStringList texts;
    for (const TRowRef& row : table.Rows(rsAllRows))
        texts << rowText(table, row);
    // Sorting makes the comparison independent of the order in which rows are stored. Duplicates
    // stay in the list, so a row that occurs twice on one side only is still noticed.
    texts.sort();
    return texts;
}

class SeedCatalogue : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last: the temporary folder goes only after the
    // catalogue in it has been closed.
    QTemporaryDir dir;
    TDataFolders folders;
    TScriptedPrompt prompt;
    std::unique_ptr<TPromptScope> scope;
    std::unique_ptr<TData> data;
    QStringList messages;

    // Lays out a fresh installation below the temporary folder. The database folder is only named,
    // not filled, so the catalogue found there later was put there by Open.
    void SetUp() override
    {
        const QString root = dir.path() + QLatin1Char('/');
        folders.DBPath = root + QStringLiteral("db/");
        folders.StandardPath = root + QStringLiteral("res/Default/");
        folders.PLZPath = root + QStringLiteral("res/");
        folders.ArchivPath = root + QStringLiteral("machine/Archiv Energieausweise/");
        folders.TxtPath = root + QStringLiteral("txt/");
        folders.SeedFile = kSeedFile;
        // Empty files stand in at these two places, with content coming from SeedFile alone. A
        // test that finds rows in the catalogue thus knows that they came from the seed.
        writeEmptyFile(folders.StandardPath + TData::CatalogueFileName);
        writeEmptyFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        // Prompt and message sink are in place before Open, so questions and messages that arise
        // while opening are caught as well.
        scope = std::make_unique<TPromptScope>(&prompt);
        // The lambda holds a pointer to this fixture, so the sink must not outlive it; TearDown
        // takes it away again.
        SetMOutSink([this](int, const QString& line) { messages << line; });
        data = std::make_unique<TData>();
        data->Open(folders);
    }

    void TearDown() override
    {
        // The data is closed while the sink is still set, so messages raised on closing go to a
        // list that still exists. Only then is the sink cleared.
        data.reset();
        SetMOutSink(nullptr);
    }

    // Walks the table with its own cursor and hands the check that same table, standing on the
    // current row. The check must not move the cursor of t. A return or a failed ASSERT inside the
    // check ends the work on that row only; the loop goes on with the next.
    template <typename Check>
    void ForEachRow(TMemTable& t, Check check)
    {
        for (t.First(); !t.Eof(); t.Next())
            check(t);
    }
};

// Covers the path from the seed file to the opened tables. A prompt or a message counts as a
// failure even if the data arrived, since a first start has to be silent.
TEST_F(SeedCatalogue, OpensAsAFreshInstallationsCatalogueWithoutQuestionsOrMessages)
{
    EXPECT_TRUE(QFileInfo::exists(folders.DBPath + TData::CatalogueFileName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompt.Asked().isEmpty());
    // A lower bound, so materials can be added to the seed without touching this test; the tariff
    // below is held to exactly one row.
    EXPECT_GE(data->BSTTabelle.RecordCount(), 150);
    EXPECT_GT(data->NutzungTabelle.RecordCount(), 0);
    EXPECT_GT(data->BauteilTabelle.RecordCount(), 0);
    EXPECT_GT(data->FenstDBTabelle.RecordCount(), 0);
    EXPECT_EQ(data->TarifTabelle.RecordCount(), 1);
    // The lookup is compared by row count with the material table it goes with, so a lookup left
    // empty or filled only in part shows here.
    EXPECT_EQ(data->BSTLookup3.RecordCount(), data->BSTTabelle.RecordCount());
}

TEST_F(SeedCatalogue, HoldsExactlyWhatItsTextSourcesSay)
{
    QSet<const TMemTable*> seeded;
    // Carried from one source to the next: empty until the material source has been read, then
    // passed to the loads that follow. Construction rows name their materials, so the material
    // source has to come before them in SeedSources().
    TSeedMaterials materials;
    for (const TSeedSource& source : SeedSources()) {
        // Each source names its table as a pointer to a member of TData, so the loop reaches the
        // tables without a case for each.
        TMemTable& table = data.get()->*source.table;
        seeded.insert(&table);
        TMemTable rows(QStringLiteral("SeedRows"));
        // The source text is loaded afresh into a scratch table, with the opened catalogue table
        // as the model, so both sides have the same columns when they are turned into text.
        LoadSeedSource(table, kSourceFolder + source.fileName, rows, materials);
        // The materials are taken from the rows just read from the text, not from the database, so
        // the expected side does not depend on the catalogue being tested.
        if (source.table == &TData::BSTTabelle)
            materials = SeedMaterials(rows);
        const QStringList expected = rowTexts(rows);
        const QStringList actual = rowTexts(table);
        // An ASSERT, because the loop below indexes both lists with the size of the expected one
        // and would run past the end of a shorter actual list.
        ASSERT_EQ(actual.size(), expected.size()) << source.fileName.toStdString();
        for (int i = 0; i < expected.size(); ++i)
            ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << source.fileName.toStdString();
    }
    // These tables are expected to be empty in a fresh catalogue. The list is kept by hand: a
    // table that is given a seed source has to leave it.
    for (TMemTable* other : {&data->WBTabelle, &data->FormelTabelle,
                             &data->SondernachweisTabelle, &data->BSTLCATabelle,
                             &data->FensterQNGTabelle, &data->AnlagenDBTabelle})
        EXPECT_EQ(other->Store().RowCount(), 0) << other->Name().toStdString();
}

// The ranges are wide plausibility limits, meant to catch a wrong unit or a shifted column, not to
// confirm single values.
TEST_F(SeedCatalogue, MaterialsHaveDesignValuesWithinPhysicalRanges)
{
    QSet<QString> names;
    ForEachRow(data->BSTTabelle, [&](TMemTable& t) {
        const QString name = t.FieldByName(QStringLiteral("Baustoff")).AsString();
        SCOPED_TRACE(name.toStdString());
        // Names are compared in lower case, so two materials that differ only in capitals count as
        // duplicates.
        EXPECT_FALSE(names.contains(name.toLower()));
        names.insert(name.toLower());
        EXPECT_EQ(t.FieldByName(QStringLiteral("Typ")).AsInteger(), 2);
        EXPECT_EQ(t.FieldByName(QStringLiteral("Update")).AsInteger(), 0);
        const int kategorie = t.FieldByName(QStringLiteral("Kategorie")).AsInteger();
        EXPECT_GE(kategorie, 0);
        EXPECT_LE(kategorie, 12);  // the material types
        EXPECT_GT(t.FieldByName(QStringLiteral("Norm")).AsInteger(), 0);
        EXPECT_FALSE(t.FieldByName(QStringLiteral("Abkuerzung")).AsString().isEmpty());
        // The flag decides which figure describes the material: with it set, the row is judged by
        // its thermal resistance, otherwise by its conductivity. The figure not in use is left
        // unchecked.
        if (t.FieldByName(QStringLiteral("LAM verwenden")).AsBoolean()) {
            const double r = t.FieldByName(QStringLiteral("Waermewiderstand")).AsFloat();
            EXPECT_GT(r, 0.0);
            EXPECT_LT(r, 1.0);
        } else {
            const double lambda = t.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).AsFloat();
            EXPECT_GE(lambda, 0.015);
            EXPECT_LE(lambda, 400.0);
        }
        const double rho = t.FieldByName(QStringLiteral("Dichte")).AsFloat();
        EXPECT_GT(rho, 0.0);
        EXPECT_LE(rho, 12000.0);
        const double c = t.FieldByName(QStringLiteral("Waermekapazitaet")).AsFloat();
        EXPECT_GE(c, 0.1);
        EXPECT_LE(c, 5.0);  // kJ/(kg K); the calculation would take larger values for J/(kg K)
        const int muMin = t.FieldByName(QStringLiteral("Diffusion min.")).AsInteger();
        const int muMax = t.FieldByName(QStringLiteral("Diffusion max.")).AsInteger();
        // The three comparisons form a chain, 1 <= min <= max <= 1000000, which bounds both
        // factors and also catches a swapped pair.
        EXPECT_GE(muMin, 1);
        EXPECT_LE(muMin, muMax);
        EXPECT_LE(muMax, 1000000);
        // The constant sd value is looked at only where the row says it is used; other rows may
        // hold anything there.
        if (t.FieldByName(QStringLiteral("Sd verwenden")).AsBoolean()) {
            const double sd = t.FieldByName(QStringLiteral("Sd (const.)")).AsFloat();
            EXPECT_GT(sd, 0.0);
            EXPECT_LE(sd, 1500.0);
        }
    });
}

TEST_F(SeedCatalogue, GUIDsAreUniqueAndOfTheirColumnsForm)
{
    // Shared by all three calls below, so a GUID may not recur in another table either, not just
    // within its own.
    QSet<QString> seen;
    auto check = [&](TMemTable& t, int length) {
        ForEachRow(t, [&](TMemTable& row) {
            const QString guid = row.FieldByName(QStringLiteral("GUID")).AsString();
            SCOPED_TRACE(guid.toStdString());
            // A short GUID is filled up before the pattern is applied. With length 30 the text
            // ends after 5 digits of the last group; right(38 - 30) takes all 8 characters of
            // "0000000}", which adds 7 digits and the brace and gives a full 38.
            if (length == 38)
                EXPECT_TRUE(isBracedGUID(guid));
            else
                EXPECT_TRUE(isBracedGUID(guid.left(length) + QStringLiteral("0000000}").right(38 - length)));
            // Needed besides the pattern: left(length) cuts off an overlong text, which could then
            // still match.
            EXPECT_EQ(guid.size(), length);
            // Compared in upper case, so the same GUID in other capitals is still a duplicate.
            EXPECT_FALSE(seen.contains(guid.toUpper()));
            seen.insert(guid.toUpper());
        });
    };
    check(data->BSTTabelle, 38);
    check(data->FenstDBTabelle, 38);
    check(data->BauteilTabelle, 30);  // the construction catalogue's GUIDs have 30 characters
}

TEST_F(SeedCatalogue, UsageProfilesOfTheStandardHoldTheirBoundaryConditions)
{
    QSet<QString> keys;
    ForEachRow(data->NutzungTabelle, [&](TMemTable& t) {
        SCOPED_TRACE(t.FieldByName(QStringLiteral("Bezeichnung")).AsString().toStdString());
        EXPECT_EQ(t.FieldByName(QStringLiteral("Typ")).AsInteger(), 1);
        const QString key = t.FieldByName(QStringLiteral("strObjectID")).AsString();
        EXPECT_FALSE(key.isEmpty());
        EXPECT_LE(key.size(), 50);
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
        // Columns that a profile has to fill. Those without a value in residential profiles, whose
        // keys begin with w, are worked out per column inside the loop.
        for (const char* column : {"UPBeginNutz", "UPEndNutz", "UPBeginV", "UPEndV", "UPBeginH", "UPEndH", "UPAnnualOpDays",
                                   "UPAnnualOpHoursDay", "UPAnnualOpHoursNight", "UPAnnualOpDaysHVC", "UPTempHSoll",
                                   "UPTempCSoll", "UPTempHMin", "UPTempCMax", "UPDeltaTempNA", "UPHumiRequ", "UPVa",
                                   "UPEm", "UPQip", "UPQifac"}) {
            // The residential profiles ship without set points and gains: no public source.
            const bool unsourced = key.startsWith(QLatin1Char('w')) &&
                                   QByteArrayList{"UPTempHSoll", "UPTempCSoll", "UPTempHMin", "UPTempCMax",
                                                  "UPDeltaTempNA", "UPQip"}
                                       .contains(column);
            // Checks both directions: a missing value fails where one is required, and a value
            // fails where the column is expected to be null. A figure added to a residential
            // profile therefore needs a change here too.
            EXPECT_EQ(t.FieldByName(QString::fromLatin1(column)).IsNull(), unsourced) << column;
        }
        // The yearly usage hours are the daily usage time on every usage day, split into day and night.
        const QTime begin = t.FieldByName(QStringLiteral("UPBeginNutz")).AsTime();
        const QTime end = t.FieldByName(QStringLiteral("UPEndNutz")).AsTime();
        // 7:00 to 18:00 gives 11 hours. 21:00 to 8:00 gives -13 and 0:00 to 0:00 gives 0, which
        // the correction below turns into 11 and 24.
        int hours = (end.msecsSinceStartOfDay() - begin.msecsSinceStartOfDay()) / 3600000;
        if (hours <= 0)
            hours += 24;  // over midnight, or the whole day
        const int days = t.FieldByName(QStringLiteral("UPAnnualOpDays")).AsInteger();
        EXPECT_GT(days, 0);
        EXPECT_LE(days, 365);
        // For the single office 11 hours on 250 days make 2750, which the data set splits into
        // 2543 by day and 207 by night.
        EXPECT_EQ(t.FieldByName(QStringLiteral("UPAnnualOpHoursDay")).AsInteger() +
                      t.FieldByName(QStringLiteral("UPAnnualOpHoursNight")).AsInteger(),
                  hours * days);
        // Leaves the check for this row only. The set points compared below are null in these
        // profiles, so there is nothing to compare.
        if (key.startsWith(QLatin1Char('w')))
            return;
        const int heat = t.FieldByName(QStringLiteral("UPTempHSoll")).AsInteger();
        EXPECT_GE(heat, 12);
        EXPECT_LE(heat, 24);
        // Special care heats and cools to the same 24 °C; the sports hall's design minimum lies
        // above its set point, so the minimum is not compared with the set point.
        EXPECT_GE(t.FieldByName(QStringLiteral("UPTempCSoll")).AsInteger(), heat);
        // Together with the line above this keeps the order heating set point <= cooling set point
        // <= maximum temperature.
        EXPECT_GE(t.FieldByName(QStringLiteral("UPTempCMax")).AsInteger(), t.FieldByName(QStringLiteral("UPTempCSoll")).AsInteger());
    });
    // Pins the size of the set: 45 keys, of which 43 begin with n, leaving two others. A profile
    // added or dropped has to be reflected here.
    EXPECT_EQ(keys.size(), 45);
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const QString& k) { return k.startsWith(QLatin1Char('n')); }), 43);
}

// Figures by which the rows of the data set can be told apart: a shifted or misassigned column
// or row shows here.
TEST_F(SeedCatalogue, UsageProfilesCarryTheDistinctiveFiguresOfTheDataSet)
{
    // The type of the expected value selects the comparison: a QTime is read as time, an int as
    // integer, anything else as floating point. A whole number in a fractional column is therefore
    // written as 43.0, not 43.
    struct TCase {
        const char* key;
        const char* column;
        QVariant expected;
    };
    const TCase cases[] = {
        {"n01_SingleOffice", "UPBeginNutz", QTime(7, 0)},
        {"n01_SingleOffice", "UPEndNutz", QTime(18, 0)},
        {"n01_SingleOffice", "UPAnnualOpDays", 250},
        {"n01_SingleOffice", "UPEm", 500},
        {"n01_SingleOffice", "UPTempHSoll", 21},
        {"n01_SingleOffice", "UPTempCSoll", 24},
        {"n01_SingleOffice", "UPKa", 0.84},
        {"n01_SingleOffice", "UPQifac", 43.0},
        {"n01_SingleOffice", "UPBeginV", QTime(5, 0)},  // 13 operating hours ending with the usage
        {"n07_RetailRefrigerated", "UPQifac", -170.0},
        {"n14_Kitchen", "UPQifac", 1800.0},
        {"n21_DataCentre", "UPQifac", 1800.0},
        {"n22_1_HallHeavyWork", "UPTempHSoll", 15},
        {"n22_2_HallMediumWork", "UPTempHSoll", 17},
        {"n22_3_HallLightWork", "UPTempHSoll", 20},
        {"n41_Warehouse", "UPTempHSoll", 12},
        {"n09_LectureHall", "UPQip", 420.0},
        {"n27_Exhibition", "UPHumiRequ", 2},
        {"n18_Ancillary", "UPVa", 0.15},  // the column keeps its fraction
        {"n11_HotelRoom", "UPBeginNutz", QTime(21, 0)},  // −3: 21:00 of the day before
        {"n11_HotelRoom", "UPEndNutz", QTime(8, 0)},
        {"n13_Restaurant", "UPEndNutz", QTime(0, 0)},  // 24: midnight
        {"n32_CarParkPrivate", "UPBeginH", QTime(7, 0)},  // no heating: equal begin and end
        {"n32_CarParkPrivate", "UPEndH", QTime(7, 0)},
        {"n27_Exhibition", "UPBeginV", QTime(0, 0)},  // air handling all day
        {"n27_Exhibition", "UPEndV", QTime(0, 0)},
    };
    TMemTable& t = data->NutzungTabelle;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.column);
        // Locate moves the cursor to the profile, and the field below is read from that row.
        // Without the ASSERT a misspelt key would go on to compare figures of some other row.
        ASSERT_TRUE(t.Locate(QStringLiteral("strObjectID"), QString::fromLatin1(c.key)));
        const TField& field = t.FieldByName(QString::fromLatin1(c.column));
        if (c.expected.typeId() == QMetaType::QTime)
            EXPECT_EQ(field.AsTime(), c.expected.toTime());
        else if (c.expected.typeId() == QMetaType::Int)
            EXPECT_EQ(field.AsInteger(), c.expected.toInt());
        else
            EXPECT_DOUBLE_EQ(field.AsFloat(), c.expected.toDouble());
    }
}

// Ties the committed UP.csv to the data set it is generated from. Whoever changes the data set has
// to regenerate and commit the file, or this test fails.
TEST_F(SeedCatalogue, UsageProfileSourceIsTheGeneratorsOutputOfTheDataSet)
{
    QFile committed(kSourceFolder + QStringLiteral("UP.csv"));
    // Opened without the Text flag, so line endings are compared as they stand in the file.
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    EXPECT_EQ(GenerateUsageProfileSource(kSourceFolder, QStringLiteral(TRV_SOURCE_RESOURCE_DIR)).toStdString(),
              QString::fromUtf8(committed.readAll()).toStdString());
}

// Each case spoils one figure of an otherwise valid row and expects the full message, including
// the line number.
TEST_F(SeedCatalogue, AFigureOfTheDataSetThatDoesNotConvertIsRefusedWithItsLine)
{
    // The text in from is replaced wherever it occurs, so it has to be long enough to occur just
    // once in the row below. That is why "7,18,11," carries its neighbours along.
    struct TCase {
        const char* from;
        const char* to;
        const char* expected;
    };
    // Consistent in itself, so that only the replaced figure can be at fault: 7 to 18 o'clock are
    // 11 hours, and 11 times 250 days is 2543 + 207.
    const char* n01 = "n01,Einzelbüro,7,18,11,250,2543,207,13,250,13,500,0.8,0.84,0.3,0.9,0.7,1,21,24,4,20,26,1,4,2.5,0.3,0.7,30,43";
    const TCase cases[] = {
        {"26,1,4,2.5", "26,3,4,2.5", "Zeile 2: Die Feuchteanforderung 3 ist unbekannt."},
        {"7,18,11,", "7,18,10,", "Zeile 2: 10 Nutzungsstunden passen nicht zur Nutzungszeit 7 bis 18 Uhr."},
        {"n01,", "n99,", "Zeile 2: Das Profil \"n99\" steht nicht in userprofile.adb."},
        {",21,24,", ",21.5,24,", "Zeile 2: Der Wert \"21.5\" der Spalte theta_i_h_soll ist keine ganze Zahl."},
        {",0.84,", ",x,", "Zeile 2: Der Wert \"x\" der Spalte k_A ist keine Zahl."},
        {"13,500", "25,500", "Zeile 2: 25 Betriebsstunden der Spalte t_h_op_d liegen nicht in einem Tag."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.expected);
        QTemporaryDir folder;
        ASSERT_TRUE(QFile::copy(kSourceFolder + QStringLiteral("UP.csv"), folder.filePath(QStringLiteral("UP.csv"))));
        QFile set(folder.filePath(QStringLiteral("usage-profiles-iwu.csv")));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        QFile original(kSourceFolder + QStringLiteral("usage-profiles-iwu.csv"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        set.write(original.readLine());  // the header
        set.write(QString::fromUtf8(n01).replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to)).toUtf8() + "\n");
        // Closing writes out the buffered text before the generator opens the file by its path.
        set.close();
        try {
            GenerateUsageProfileSource(folder.path(), QStringLiteral(TRV_SOURCE_RESOURCE_DIR));
            // Reached only if nothing was thrown; without it an accepted row would let the case
            // pass unnoticed.
            ADD_FAILURE() << "the broken row was taken";
        } catch (const ECsvError& e) {
            EXPECT_EQ(e.Message().toStdString(), "usage-profiles-iwu.csv: " + std::string(c.expected));
        }
    }
}

TEST_F(SeedCatalogue, ConstructionBuildUpsReferOnlyToShippedMaterials)
{
    // Counts the constructions that are expected to have layers. If every row were a flat-rate
    // one, the layer checks would never run, and the final comparison catches that.
    int withLayers = 0;
    ForEachRow(data->BauteilTabelle, [&](TMemTable& t) {
        SCOPED_TRACE(t.FieldByName(QStringLiteral("Name")).AsString().toStdString());
        const QString memo = t.FieldByName(QStringLiteral("BSTMemo")).AsString();
        if (t.FieldByName(QStringLiteral("Kategorie")).AsInteger() == 3) {
            EXPECT_TRUE(memo.isEmpty());  // flat-rate values carry no layers
            return;
        }
        ++withLayers;
        const std::vector<TLayerData> layers = LayersFromJsonAll(memo);
        // A memo that yields no layers would otherwise pass, because the loop below would have
        // nothing to check.
        EXPECT_FALSE(layers.empty());
        for (const TLayerData& layer : layers) {
            EXPECT_GT(layer.Dicke, 0.0f);
            const QString guid = layer.BSTData[0].GUID;
            // The layer holds the material by GUID, so the link is tested through the lookup table
            // and without regard to capitals. NoRow means that the material is not in the
            // catalogue.
            EXPECT_NE(data->BSTLookup.Lookup(QStringLiteral("GUID"), {guid}, loCaseInsensitive), NoRow) << guid.toStdString();
        }
    });
    EXPECT_GT(withLayers, 0);
}

TEST_F(SeedCatalogue, WindowBuildUpsAndTheTariffAreComplete)
{
    ForEachRow(data->FenstDBTabelle, [&](TMemTable& t) {
        const QString name = t.FieldByName(QStringLiteral("Fenster")).AsString();
        SCOPED_TRACE(name.toStdString());
        const double ug = t.FieldByName(QStringLiteral("Ug")).AsFloat();
        const double uf = t.FieldByName(QStringLiteral("Uf")).AsFloat();
        EXPECT_GT(ug, 0.1);
        EXPECT_LE(ug, 6.0);
        EXPECT_GT(uf, 0.1);
        EXPECT_LE(uf, 7.0);
        const double g = t.FieldByName(QStringLiteral("g")).AsFloat();
        EXPECT_GE(g, 0.0);
        EXPECT_LE(g, 0.95);
        if (name.contains(QStringLiteral("Pauschalwert"))) {
            // With equal values for glass and frame and no edge loss, the value of the whole
            // window is the same for any frame share: at 2.7 each, 70 % glass and 30 % frame give
            // 2.7 again.
            EXPECT_DOUBLE_EQ(ug, uf);
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Psig")).AsFloat(), 0.0);
            EXPECT_TRUE(name.contains(QStringLiteral("Baujahr")));
        }
    });
    TMemTable& tarif = data->TarifTabelle;
    // Puts the cursor on the one tariff row, from which the fields below are read.
    tarif.First();
    EXPECT_TRUE(tarif.FieldByName(QStringLiteral("Datum")).AsDate().isValid());
    // A price of zero would look like free energy rather than a gap, so each of these has to be
    // positive.
    for (const char* price : {"TGas", "TOel", "TFGas", "TPellets", "THolz", "SArbeitspHT", "SArbeitspNT", "FArbeitspreis"})
        EXPECT_GT(tarif.FieldByName(QString::fromLatin1(price)).AsFloat(), 0.0) << price;
}

// Compares table contents after opening, not the bytes of the two database files, which may differ
// for the same rows.
TEST_F(SeedCatalogue, GeneratorRebuildsTheSameContent)
{
    const QString rebuilt = dir.filePath(QStringLiteral("rebuilt/Kataloge.sqlite"));
    // The target lies in a subfolder that does not exist yet, so it is created before the build.
    QDir().mkpath(QFileInfo(rebuilt).absolutePath());
    BuildCatalogueSeed(kSourceFolder, rebuilt);
    QTemporaryDir other;
    TDataFolders f = folders;
    // A database folder of its own makes the second TData start from the rebuilt seed; with the
    // shared folder it would meet the catalogue that SetUp has already installed there. The other
    // folders can be shared.
    f.DBPath = other.path() + QStringLiteral("/db/");
    f.SeedFile = rebuilt;
    TData second;
    second.Open(f);
    for (const TSeedSource& source : SeedSources())
        EXPECT_EQ(rowTexts(second.*source.table), rowTexts(data.get()->*source.table)) << source.fileName.toStdString();
}

TEST_F(SeedCatalogue, ABrokenSourceNamesItsFileLineAndFault)
{
    // A null line marks the case that alters the header instead of appending a row. The null
    // pointer in the table below makes such a QByteArray, which differs from an empty one.
    struct TCase {
        const char* file;
        QByteArray line;
        const char* expected;
    };
    // Construction layers are written as a thickness followed by the material name, as in "100
    // Unbekannter Baustoff". The first case has an unknown name, the second has no thickness; both
    // use the 30-character GUID form, so the GUID is not what is at fault.
    const TCase cases[] = {
        {"Bauteil.csv", "{AAAAAAAA-AAAA-AAAA-AAAA-AAAAA;Testwand;1;0;;;0.13;0.04;0;True;0;100 Unbekannter Baustoff\n",
         "Der Baustoff \"Unbekannter Baustoff\" ist nicht ausgeliefert."},
        {"Bauteil.csv", "{AAAAAAAA-AAAA-AAAA-AAAA-AAAAA;Testwand;1;0;;;0.13;0.04;0;True;0;Nadelholz (Fichte, Kiefer, Tanne)\n",
         "beginnt nicht mit ihrer Dicke"},
        {"Tarif.csv", "Ein Tarifname, der länger als dreißig Zeichen ist;01.01.2026\n", "Spalte Bezeichnung ist länger als 30 Zeichen"},
        {"UP.csv", nullptr, "Die Spalte UPTempSoll hat die Tabelle nicht."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.expected);
        QTemporaryDir folder;
        // The build reads the whole set of sources, so the others are copied unchanged and just
        // one is spoilt.
        for (const TSeedSource& source : SeedSources())
            QFile::copy(kSourceFolder + source.fileName, folder.filePath(source.fileName));
        QFile f(folder.filePath(QString::fromLatin1(c.file)));
        if (c.line.isNull()) {  // a misspelt column in the header
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QByteArray text = f.readAll();
            f.close();
            text.replace("UPTempHSoll", "UPTempSoll");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        } else {
            // The row is added at the end, which relies on the shipped file ending in a line
            // break; otherwise it would run into the last row.
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(c.line);
        }
        f.close();
        const QString target = folder.filePath(QStringLiteral("out.sqlite"));
        try {
            BuildCatalogueSeed(folder.path(), target);
            ADD_FAILURE() << "the broken source was taken";
        } catch (const ECsvError& e) {
            // The message has to begin with the file and the word for line, while the line number
            // itself is left open, since it shifts as the sources grow.
            EXPECT_TRUE(e.Message().startsWith(QString::fromLatin1(c.file) + QStringLiteral(": Zeile "))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.expected))) << e.Message().toStdString();
        }
        // A failed build must not leave a database behind that could be taken for a finished seed.
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

} // namespace

namespace {

// A reference file of the resource folder with the columns the check needs; false when the file
// is missing.
bool loadReference(TMemTable& t, const QString& file, const QString& columns, const TCsvStreamFormat& format)
{
    // The name is resolved without regard to capitals, so the file is found on case-sensitive file
    // systems even if it is spelled differently there.
    const QString path = ResolveFileNoCase(QStringLiteral(TRV_SOURCE_RESOURCE_DIR), file);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The columns have to be defined before the table is opened, and the table has to be open
    // before rows are loaded into it.
    t.SetFields(columns);
    t.Open();
    LoadTableFromCsvFile(t, path, format);
    return true;
}

TEST_F(SeedCatalogue, AgreesWithTheReferenceTablesOfTheResourceFolder)
{
    TMemTable types(QStringLiteral("Typ"));
    ASSERT_TRUE(loadReference(types, QStringLiteral("Typ.adb"), QStringLiteral("`Nr.` int; `Aussen` float; `Innen` float"),
                              CsvFormatReferenceANSI()));
    ForEachRow(data->BauteilTabelle, [&](TMemTable& t) {
        SCOPED_TRACE(t.FieldByName(QStringLiteral("Name")).AsString().toStdString());
        // Leaves the types table on the row of this construction's type; the two comparisons below
        // read from there. It is a different table from t, so the running loop is not disturbed.
        ASSERT_TRUE(types.Locate(QStringLiteral("Nr."), t.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger()));
        // Inner and outer surface values are stored with each construction but belong to its type,
        // so they have to match the reference exactly.
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Ai")).AsFloat(), types.FieldByName(QStringLiteral("Innen")).AsFloat());
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Aa")).AsFloat(), types.FieldByName(QStringLiteral("Aussen")).AsFloat());
    });

    // The two references are read with different formats, one as UTF-8 and one as ANSI; the format
    // has to suit the file.
    TMemTable materialTypes(QStringLiteral("BSTTyp")), norms(QStringLiteral("BSTNorm"));
    ASSERT_TRUE(loadReference(materialTypes, QStringLiteral("BSTTyp.adb"), QStringLiteral("`Nr` int; `Typ` atext 60"),
                              CsvFormatReferenceUTF8()));
    ASSERT_TRUE(loadReference(norms, QStringLiteral("BSTNorm.adb"), QStringLiteral("`Nr` int; `Norm` atext 60"),
                              CsvFormatReferenceANSI()));
    ForEachRow(data->BSTTabelle, [&](TMemTable& t) {
        SCOPED_TRACE(t.FieldByName(QStringLiteral("Baustoff")).AsString().toStdString());
        // Here the row found is not used: it is enough that the number exists in the reference.
        EXPECT_TRUE(materialTypes.Locate(QStringLiteral("Nr"), t.FieldByName(QStringLiteral("Kategorie")).AsInteger()));
        EXPECT_TRUE(norms.Locate(QStringLiteral("Nr"), t.FieldByName(QStringLiteral("Norm")).AsInteger()));
    });

    TMemTable profiles(QStringLiteral("userprofile"));
    ASSERT_TRUE(loadReference(profiles, QStringLiteral("userprofile.adb"),
                              QStringLiteral("`strName` text 100; `strObjectID` atext 100"), CsvFormatReferenceUTF8()));
    ForEachRow(data->NutzungTabelle, [&](TMemTable& t) {
        const QString key = t.FieldByName(QStringLiteral("strObjectID")).AsString();
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(profiles.Locate(QStringLiteral("strObjectID"), key));
        // The key links the two tables, and the displayed name has to be the same in both, letter
        // for letter.
        EXPECT_EQ(profiles.FieldByName(QStringLiteral("strName")).AsString(), t.FieldByName(QStringLiteral("Bezeichnung")).AsString());
    });
}

} // namespace
