#include "model/datenmodul.h"

#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray fileHash(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& name, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

bool isBracedGUID(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    return re.match(text).hasMatch();
}

// Every test works on its own folders without a seed (an empty catalogue) and with empty shipped
// databases; the shipped seed has tests of its own.
class DatenmodulTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TDataFolders folders;
    TScriptedPrompt prompt;
    std::unique_ptr<TPromptScope> scope;
    std::unique_ptr<TData> data;
    QStringList messages;

    void SetUp() override
    {
        const QString root = dir.path() + QLatin1Char('/');
        folders.DBPath = root + QStringLiteral("db/");
        folders.StandardPath = root + QStringLiteral("res/Default/");
        folders.PLZPath = root + QStringLiteral("res/");
        folders.ArchivPath = root + QStringLiteral("machine/Archiv Energieausweise/");
        folders.TxtPath = root + QStringLiteral("txt/");
        folders.SeedFile.clear();
        writeFile(folders.StandardPath + TData::CatalogueFileName);
        writeFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        Settings().SetValue(eixDelBaustoff, false);
        Settings().SetSwitchDebug(false);
        scope = std::make_unique<TPromptScope>(&prompt);
        SetMOutSink([this](int, const QString& line) { messages << line; });
    }

    void TearDown() override
    {
        data.reset();
        SetMOutSink(nullptr);
        Settings().SetValue(eixDelBaustoff, false);
        Settings().SetSwitchDebug(false);
    }

    TData& Open()
    {
        data = std::make_unique<TData>();
        data->Open(folders);
        return *data;
    }

    TData& Reopen()
    {
        data.reset();
        return Open();
    }

    QString CatalogueFile() const { return folders.DBPath + TData::CatalogueFileName; }

    // A raw connection beside the module, for preparing and inspecting files.
    std::unique_ptr<TSqliteDatabase> Raw(const QString& file) const
    {
        return std::make_unique<TSqliteDatabase>(file, TSqliteDatabase::omReadWriteCreate);
    }

    static qint64 Count(const TSqliteDatabase& db, const QString& table)
    {
        TSqliteStatement st(db, QStringLiteral("SELECT count(*) FROM %1").arg(SqlIdentifier(table)));
        st.Step();
        return st.ColumnInt64(0);
    }

    static void AddRow(TMemTable& t, const QList<QPair<QString, QVariant>>& values)
    {
        TDetachedEvents quiet(t);  // rows of the test's own, as the shipped catalogue would hold them
        t.Append();
        for (const auto& [name, value] : values)
            t.SetFieldValue(name, value);
        t.Post();
    }

    static bool Has(TMemTable& t, const QString& field, const QVariant& value)
    {
        return t.Lookup(field, {value}) != NoRow;
    }
};

TEST_F(DatenmodulTest, FirstStartCreatesTheCatalogueFileFromTheEmptySeed)
{
    ASSERT_FALSE(QFileInfo::exists(CatalogueFile()));
    Open();
    ASSERT_TRUE(QFileInfo::exists(CatalogueFile()));
    EXPECT_TRUE(data->BSTTabelle.Active());
    EXPECT_EQ(data->BSTTabelle.FieldCount(), 27);
    EXPECT_EQ(data->TabellenTabelle.FieldCount(), 66);
    EXPECT_EQ(data->AdsTableEAW.FieldCount(), 12);
    EXPECT_EQ(data->BSTTabelle.IndexName(), QStringLiteral("NAME"));
    data.reset();

    auto raw = Raw(CatalogueFile());
    const QStringList columns = raw->ColumnNames(QStringLiteral("Baustoff"));
    ASSERT_EQ(columns.size(), 28);
    EXPECT_EQ(columns.first(), TSqliteTable::RowKeyColumn);
    EXPECT_EQ(columns[1], QStringLiteral("Baustoff"));
    EXPECT_EQ(columns[5], QStringLiteral("Diffusion min."));
    for (const char* table : {"Bauteil", "baustein", "Fenster", "Tarif", "WB", "Grafik", "Formel", "Tabelle", "UP",
                                 "Sondernachweis", "BSTLCA", "FensterQNG", "Anlagen"})
        EXPECT_TRUE(raw->TableExists(table)) << table;
    TSqliteStatement version(*raw, QStringLiteral("SELECT \"Version\" FROM \"SchemaVersion\""));
    ASSERT_TRUE(version.Step());
    EXPECT_EQ(version.ColumnInt64(0), TData::SchemaVersion);
    EXPECT_FALSE(version.Step());
    EXPECT_TRUE(QFileInfo::exists(folders.ArchivPath + TData::ArchivFileName));
}

TEST_F(DatenmodulTest, AnExistingCatalogueFileIsKeptAndAShippedSeedIsCopiedOnlyOnce)
{
    const QString seed = dir.filePath(QStringLiteral("seed.sqlite"));
    {
        auto raw = Raw(seed);
        raw->Exec(QStringLiteral("CREATE TABLE \"Formel\" (\"Formel\" TEXT, \"Hint\" TEXT)"));
        raw->Exec(QStringLiteral("INSERT INTO \"Formel\" VALUES ('A*B', 'Fläche')"));
    }
    QFile(seed).setPermissions(QFileDevice::ReadOwner);  // shipped files may be read only
    folders.SeedFile = seed;
    Open();
    ASSERT_EQ(data->FormelTabelle.RecordCount(), 1);
    data->FormelTabelle.Append();
    data->FormelTabelle.SetFieldValue(QStringLiteral("Formel"), QStringLiteral("C+D"));
    data->FormelTabelle.Post();
    Reopen();
    EXPECT_EQ(data->FormelTabelle.RecordCount(), 2);
    EXPECT_TRUE(Has(data->FormelTabelle, QStringLiteral("Hint"), QStringLiteral("Fläche")));
    data.reset();
    EXPECT_EQ(Count(*Raw(seed), QStringLiteral("Formel")), 1);
}

TEST_F(DatenmodulTest, ACurrentCatalogueOpensWhileAnotherProgramHoldsAWriteLock)
{
    Open();
    data.reset();
    // A backup tool or a second user holding a transaction on the shared file.
    auto other = Raw(CatalogueFile());
    other->Exec(QStringLiteral("BEGIN IMMEDIATE"));
    TSqliteStatement read(*other, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    read.Step();
    EXPECT_NO_THROW(Open());
    EXPECT_TRUE(data->IsOpen());
    EXPECT_FALSE(data->CatalogueReadOnly());
    other->Exec(QStringLiteral("COMMIT"));
}

TEST_F(DatenmodulTest, AWriteProtectedCatalogueOpensReadOnly)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write every file";
    Open();
    data.reset();
    QFile::setPermissions(CatalogueFile(), QFile::ReadOwner);
    Open();
    EXPECT_TRUE(data->CatalogueReadOnly());
    EXPECT_TRUE(data->FormelTabelle.ReadOnly());
    data.reset();
    QFile::setPermissions(CatalogueFile(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DatenmodulTest, MissingColumnsAreAddedOnOpenAndOldRowsKeepTheirValues)
{
    {
        QDir().mkpath(folders.DBPath);
        auto raw = Raw(CatalogueFile());
        raw->Exec(QStringLiteral("CREATE TABLE \"Fenster\" (\"Fenster\" TEXT, \"Ug\" REAL, \"Extra\" TEXT)"));
        raw->Exec(QStringLiteral("INSERT INTO \"Fenster\" VALUES ('Alt', 1.1, 'fremd')"));
    }
    Open();
    ASSERT_EQ(data->FenstDBTabelle.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(data->FenstDBTabelle.FieldByName(QStringLiteral("Ug")).AsFloat(), 1.1);
    EXPECT_TRUE(data->FenstDBTabelle.FieldByName(QStringLiteral("tD65")).IsNull());
    data->FenstDBTabelle.Edit();
    data->FenstDBTabelle.SetFieldValue(QStringLiteral("tD65"), 0.5);
    data->FenstDBTabelle.Post();
    Reopen();
    EXPECT_DOUBLE_EQ(data->FenstDBTabelle.FieldByName(QStringLiteral("tD65")).AsFloat(), 0.5);
    EXPECT_EQ(data->FenstDBTabelle.FieldByName(QStringLiteral("Fenster")).AsString(), QStringLiteral("Alt"));
    data.reset();
    auto raw = Raw(CatalogueFile());
    const QStringList columns = raw->ColumnNames(QStringLiteral("Fenster"));
    EXPECT_TRUE(columns.contains(QStringLiteral("GUID")));
    TSqliteStatement extra(*raw, QStringLiteral("SELECT \"Extra\" FROM \"Fenster\""));
    ASSERT_TRUE(extra.Step());
    EXPECT_EQ(extra.ColumnText(0), QStringLiteral("fremd"));
}

TEST_F(DatenmodulTest, ShippedDatabasesAreReadOnlyAndNeverTouched)
{
    const QString standard = folders.StandardPath + TData::CatalogueFileName;
    const QString plz = folders.PLZPath + TData::PLZFileName;
    {
        auto raw = Raw(standard);
        raw->Exec(QStringLiteral("CREATE TABLE \"Grafik\" (\"Bezeichnung\" TEXT, \"Fix\" INTEGER)"));
        raw->Exec(QStringLiteral("INSERT INTO \"Grafik\" VALUES ('Endenergie', 1)"));
        auto rawPlz = Raw(plz);
        rawPlz->Exec(QStringLiteral("CREATE TABLE \"PLZ\" (\"Postleitzahl\" INTEGER, \"Ortsname\" TEXT, \"Bundesland\" INTEGER)"));
        rawPlz->Exec(QStringLiteral("INSERT INTO \"PLZ\" VALUES (99084, 'Erfurt', 16), (1067, 'Dresden', 14)"));
    }
    const QByteArray standardHash = fileHash(standard), plzHash = fileHash(plz);
    QFile(standard).setPermissions(QFileDevice::ReadOwner);
    QFile(plz).setPermissions(QFileDevice::ReadOwner);

    for (int pass = 0; pass < 2; ++pass) {
        pass == 0 ? Open() : Reopen();
        ASSERT_EQ(data->StandardGrafikenTabelle.RecordCount(), 1);
        EXPECT_TRUE(data->StandardGrafikenTabelle.FieldByName(QStringLiteral("Fix")).AsBoolean());
        EXPECT_THROW(data->StandardGrafikenTabelle.Edit(), EBaseException);
        EXPECT_EQ(data->StandardGrafikenTabelle.State(), dsBrowse);
        EXPECT_THROW(data->PLZTabelle.Append(), EBaseException);
        ASSERT_EQ(data->PLZTabelle.RecordCount(), 2);
        EXPECT_EQ(data->PLZTabelle.FieldByName(QStringLiteral("Postleitzahl")).AsInteger(), 1067);
        EXPECT_EQ(data->StandardTabellenTabelle.RecordCount(), 0);
    }
    data.reset();
    EXPECT_EQ(fileHash(standard), standardHash);
    EXPECT_EQ(fileHash(plz), plzHash);
    const QStringList beside = QDir(folders.PLZPath).entryList(QDir::Files) + QDir(folders.StandardPath).entryList(QDir::Files);
    EXPECT_EQ(beside, (QStringList{TData::PLZFileName, TData::CatalogueFileName}));
}

TEST_F(DatenmodulTest, AMissingShippedDatabaseFailsTheOpenWithAGermanMessage)
{
    QFile::remove(folders.PLZPath + TData::PLZFileName);
    data = std::make_unique<TData>();
    try {
        data->Open(folders);
        FAIL() << "opened without the postcode database";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Datenbank "))) << e.what();
    }
    EXPECT_FALSE(data->IsOpen());
}

struct TDeleteCase {
    const char* name;
    TMemTable TData::*table;
    QString nameField;
    QString nameValue;
    QList<QPair<QString, QVariant>> flags;
    bool delBaustoff;
    bool debug;
    QList<TModalResult> answers;
    QStringList asked;  // a text beginning "Soll" is a question, any other a refusal
    bool deleted;
};

QString question(const QString& lead, const QString& name)
{
    return lead + QStringLiteral(" \"") + name + QStringLiteral("\" endgültig gelöscht werden?");
}

TEST_F(DatenmodulTest, DeleteRulesAskOrRefusePerTableAndTheOutcomeSurvivesAReopen)
{
    const QString matRefusal = QStringLiteral(
        "QIV-Baustoffe können standardmäßig nicht gelöscht werden. (Unter \"Extras\" - \"Optionen\" kann dies umgestellt werden.)");
    const QString typ = QStringLiteral("Typ");
    const QList<TDeleteCase> cases = {
        {"shipped material, protected", &TData::BSTTabelle, "Baustoff", "Ziegel", {{typ, 2}}, false, false, {}, {matRefusal}, false},
        {"shipped material, setting on", &TData::BSTTabelle, "Baustoff", "Ziegel", {{typ, 2}}, true, false, {mrYes},
         {question("Soll der Baustoff", "Ziegel")}, true},
        {"shipped material, debug, No", &TData::BSTTabelle, "Baustoff", "Ziegel", {{typ, 2}}, false, true, {mrNo},
         {question("Soll der Baustoff", "Ziegel")}, false},
        {"user material", &TData::BSTTabelle, "Baustoff", "Lehm", {{typ, 0}}, false, false, {mrYes},
         {question("Soll der Baustoff", "Lehm")}, true},
        {"construction", &TData::BauteilTabelle, "Name", "Außenwand", {}, false, false, {mrYes},
         {question("Soll das Bauteil", "Außenwand")}, true},
        {"construction, No", &TData::BauteilTabelle, "Name", "Außenwand", {}, false, false, {mrNo},
         {question("Soll das Bauteil", "Außenwand")}, false},
        {"window build-up", &TData::FenstDBTabelle, "Fenster", "3-fach", {}, false, false, {mrYes},
         {question("Soll der Fensteraufbau", "3-fach")}, true},
        {"standard thermal bridge", &TData::WBTabelle, "Bezeichnung", "Attika", {{"DIN", 1}}, false, false, {},
         {QStringLiteral("DIN-Wärmebrücken können nicht gelöscht werden.")}, false},
        {"standard thermal bridge, debug", &TData::WBTabelle, "Bezeichnung", "Attika", {{"DIN", 1}}, false, true, {mrYes},
         {question("Soll die Wärmebrücke", "Attika")}, true},
        {"standard chart", &TData::GrafikTabelle, "Bezeichnung", "Endenergie", {{"Fix", true}}, false, false, {},
         {QStringLiteral("Standard-Grafiken können nicht gelöscht werden.")}, false},
        {"standard chart, debug", &TData::GrafikTabelle, "Bezeichnung", "Endenergie", {{"Fix", true}}, false, true, {mrYes},
         {question("Soll die Grafik", "Endenergie")}, true},
        {"standard table, debug", &TData::TabellenTabelle, "Bezeichnung", "Bauteile", {{"Fix", true}}, false, true, {},
         {QStringLiteral("Standard-Tabellen können nicht gelöscht werden.")}, false},
        {"standard table, setting on", &TData::TabellenTabelle, "Bezeichnung", "Bauteile", {{"Fix", true}}, true, false,
         {mrYes}, {question("Soll die Tabelle", "Bauteile")}, true},
        {"standard usage profile", &TData::NutzungTabelle, "Bezeichnung", "Büro", {{typ, 1}}, true, true, {},
         {QStringLiteral("DIN-Nutzungsprofile können nicht gelöscht werden.")}, false},
        {"user usage profile", &TData::NutzungTabelle, "Bezeichnung", "Werkstatt", {{typ, 0}}, false, false, {}, {}, true},
        {"generator", &TData::AnlagenDBTabelle, "Bezeichnung", "Brennwert", {}, false, false, {mrYes},
         {question("Soll der Erzeuger", "Brennwert")}, true},
    };
    for (const TDeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folders.DBPath).removeRecursively();
        Open();
        TMemTable& t = (*data).*c.table;
        QList<QPair<QString, QVariant>> values = c.flags;
        values.append({c.nameField, c.nameValue});
        AddRow(t, values);
        AddRow(t, {{c.nameField, QStringLiteral("Andere")}});
        ASSERT_TRUE(t.Locate(c.nameField, c.nameValue));
        Settings().SetValue(eixDelBaustoff, c.delBaustoff);
        Settings().SetSwitchDebug(c.debug);
        TScriptedPrompt answers;
        TPromptScope scoped(&answers);
        for (TModalResult r : c.answers)
            answers.Answer(r);
        if (c.deleted)
            EXPECT_NO_THROW(t.Delete());
        else
            EXPECT_THROW(t.Delete(), EAbort);
        EXPECT_EQ(answers.AskedTexts(), c.asked);
        for (const TPromptRequest& r : answers.Asked()) {
            const bool isQuestion = r.text.startsWith(QStringLiteral("Soll"));
            EXPECT_EQ(r.caption, isQuestion ? QStringLiteral("Bestätigung") : QStringLiteral("Fehler"));
            EXPECT_EQ(r.buttons, isQuestion ? mbYesNo : TMsgDlgButtons(mbOK));
        }
        EXPECT_EQ(t.State(), dsBrowse);
        EXPECT_EQ(Has(t, c.nameField, c.nameValue), !c.deleted);
        Settings().SetValue(eixDelBaustoff, false);
        Settings().SetSwitchDebug(false);
        Reopen();
        TMemTable& again = (*data).*c.table;
        EXPECT_EQ(Has(again, c.nameField, c.nameValue), !c.deleted);
        EXPECT_TRUE(Has(again, c.nameField, QStringLiteral("Andere")));
        data.reset();
    }
}

TEST_F(DatenmodulTest, DeletingAMaterialOrWindowBuildUpTakesItsLifeCycleRowsInOneTransaction)
{
    Open();
    AddRow(data->BSTTabelle, {{"Baustoff", "Ziegel"}, {"GUID", "{A}"}});
    AddRow(data->BSTTabelle, {{"Baustoff", "Lehm"}, {"GUID", "{B}"}});
    AddRow(data->BSTTabelle, {{"Baustoff", "Ohne"}});
    for (const char* guid : {"{A}", "{A}", "{B}", "{B}", ""})
        AddRow(data->BSTLCALookup, {{"BSTGUID", guid}, {"VersionID", 1}});
    AddRow(data->FenstDBTabelle, {{"Fenster", "2-fach"}, {"GUID", "{W}"}});
    AddRow(data->FenstDBTabelle, {{"Fenster", "3-fach"}, {"GUID", "{V}"}});
    for (const char* guid : {"{W}", "{V}", "{V}"})
        AddRow(data->FensterQNGTabelle, {{"AufbauGUID", guid}, {"Typ", 1}});

    // A failing delete in the file keeps both the material and its life-cycle rows.
    Raw(CatalogueFile())->Exec(QStringLiteral(
        "CREATE TRIGGER keep BEFORE DELETE ON \"Baustoff\" BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Ziegel")));
    prompt.Answer(mrYes);
    EXPECT_THROW(data->BSTTabelle.Delete(), ESqliteError);
    EXPECT_TRUE(Has(data->BSTTabelle, QStringLiteral("Baustoff"), QStringLiteral("Ziegel")));
    EXPECT_EQ(data->BSTLCALookup.RecordCount(), 5);
    EXPECT_EQ(Count(*Raw(CatalogueFile()), QStringLiteral("BSTLCA")), 5);
    Raw(CatalogueFile())->Exec(QStringLiteral("DROP TRIGGER keep"));

    // A delete without the rule (through a twin) does not pick up the failed one's question.
    ASSERT_TRUE(data->BSTLookup.Locate(QStringLiteral("Baustoff"), QStringLiteral("Ziegel")));
    data->BSTLookup.Delete();
    EXPECT_EQ(data->BSTLCALookup.RecordCount(), 5);

    for (const char* name : {"Lehm", "Ohne"}) {  // a material without GUID has no life-cycle rows
        ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QString::fromUtf8(name)));
        prompt.Answer(mrYes);
        data->BSTTabelle.Delete();
    }
    ASSERT_TRUE(data->FenstDBTabelle.Locate(QStringLiteral("Fenster"), QStringLiteral("3-fach")));
    prompt.Answer(mrYes);
    data->FenstDBTabelle.Delete();
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            Reopen();
        EXPECT_EQ(data->BSTTabelle.RecordCount(), 0);
        EXPECT_EQ(data->BSTLCALookup.RecordCount(), 3);
        EXPECT_FALSE(Has(data->BSTLCALookup, QStringLiteral("BSTGUID"), QStringLiteral("{B}")));
        EXPECT_EQ(data->FensterQNGTabelle.Rows(rsIgnoreMasterLink).size(), 1);
        EXPECT_EQ(data->FensterQNGTabelle.Rows(rsIgnoreMasterLink).first().AsString(0), QStringLiteral("{W}"));
    }
    data.reset();
    EXPECT_EQ(Count(*Raw(CatalogueFile()), QStringLiteral("BSTLCA")), 3);
    EXPECT_EQ(Count(*Raw(CatalogueFile()), QStringLiteral("FensterQNG")), 1);
}

TEST_F(DatenmodulTest, DeletingATextModuleDeletesOnlyItsOwnFileInTheTextFolder)
{
    writeFile(folders.TxtPath + QStringLiteral("Einleitung.rtf"), "text");
    writeFile(folders.TxtPath + QStringLiteral("Einleitung.BAK"), "alt");
    writeFile(folders.TxtPath + QStringLiteral("Schluss.rtf"), "text");
    const QString outside = dir.filePath(QStringLiteral("geheim.rtf"));
    writeFile(outside, "fremd");
    Open();
    TMemTable& t = data->BausteinTabelle;
    AddRow(t, {{"Baustein", "Einleitung"}, {"Filename", "Einleitung.rtf"}});
    AddRow(t, {{"Baustein", "Schluss"}, {"Filename", "Schluss.rtf"}});
    AddRow(t, {{"Baustein", "Import"}, {"Filename", "../geheim.rtf"}});

    ASSERT_TRUE(t.Locate(QStringLiteral("Baustein"), QStringLiteral("Einleitung")));
    prompt.Answer(mrYes).Answer(mrYes);
    t.Delete();
    EXPECT_EQ(prompt.AskedTexts(),
              (QStringList{question("Soll der Testbaustein", "Einleitung"),
                           QStringLiteral("Soll die zugehörige Textdatei Einleitung.rtf auch gelöscht werden?")}));
    EXPECT_FALSE(QFileInfo::exists(folders.TxtPath + QStringLiteral("Einleitung.rtf")));
    EXPECT_FALSE(QFileInfo::exists(folders.TxtPath + QStringLiteral("Einleitung.BAK")));

    ASSERT_TRUE(t.Locate(QStringLiteral("Baustein"), QStringLiteral("Schluss")));
    prompt.Answer(mrYes).Answer(mrNo);
    t.Delete();
    EXPECT_TRUE(QFileInfo::exists(folders.TxtPath + QStringLiteral("Schluss.rtf")));

    // A name from an import that leads out of the text folder: the row goes, the file stays.
    ASSERT_TRUE(t.Locate(QStringLiteral("Baustein"), QStringLiteral("Import")));
    prompt.Answer(mrYes).Answer(mrYes);
    t.Delete();
    EXPECT_TRUE(QFileInfo::exists(outside));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("../geheim.rtf")));

    Reopen();
    EXPECT_EQ(data->BausteinTabelle.RecordCount(), 0);
}

TEST_F(DatenmodulTest, AStandardUsageProfileCannotBeEdited)
{
    Open();
    AddRow(data->NutzungTabelle, {{"Bezeichnung", "Büro"}, {"Typ", 1}});
    EXPECT_THROW(data->NutzungTabelle.Edit(), EAbort);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("DIN-Nutzungsprofile können nicht geändert werden.")});
    EXPECT_EQ(prompt.Asked().first().caption, QStringLiteral("Fehler"));
    EXPECT_EQ(data->NutzungTabelle.State(), dsBrowse);
}

TEST_F(DatenmodulTest, PostingStampsTheUserChangeOnceAndKeepsItAfterReopen)
{
    Open();
    AddRow(data->BauteilTabelle, {{"Name", "Dach"}, {"Update", 2}, {"GUID", "{D}"}});
    TMemTable* t = &data->BauteilTabelle;
    for (int pass = 0; pass < 2; ++pass) {
        t->Edit();
        t->SetFieldValue(QStringLiteral("UWert"), 0.2 + pass);
        t->Post();
        EXPECT_EQ(t->FieldByName(QStringLiteral("Update")).AsInteger(), 3);
        Reopen();
        t = &data->BauteilTabelle;
        EXPECT_EQ(t->FieldByName(QStringLiteral("Update")).AsInteger(), 3);
        EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("UWert")).AsFloat(), 0.2 + pass);
    }
}

TEST_F(DatenmodulTest, ADetachedStampSkipsOnePostOnly)
{
    Open();
    TMemTable& t = data->TarifTabelle;
    AddRow(t, {{"Bezeichnung", "Grundversorgung"}, {"Update", 0}});
    data->DetachBeforePost(t);
    t.Edit();
    t.SetFieldValue(QStringLiteral("TGas"), 0.12);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Update")).AsInteger(), 0);
    t.Edit();
    t.SetFieldValue(QStringLiteral("TGas"), 0.13);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Update")).AsInteger(), 1);
    Reopen();
    EXPECT_EQ(data->TarifTabelle.FieldByName(QStringLiteral("Update")).AsInteger(), 1);
}

TEST_F(DatenmodulTest, NewAndPostedRowsGetTheirGUIDsTypeAndDate)
{
    Open();
    for (TMemTable* t : {&data->BSTTabelle, &data->FenstDBTabelle, &data->AnlagenDBTabelle}) {
        t->Append();
        EXPECT_TRUE(isBracedGUID(t->FieldByName(QStringLiteral("GUID")).AsString())) << t->Name().toStdString();
        t->Cancel();
    }
    // A new special proof takes the module's today; every post marks it as the user's.
    data->Heute = [] { return QDate(2026, 3, 14); };
    data->SondernachweisTabelle.Append();
    EXPECT_EQ(data->SondernachweisTabelle.FieldByName(QStringLiteral("Date")).AsDate(), QDate(2026, 3, 14));
    data->SondernachweisTabelle.SetFieldValue(QStringLiteral("Bezeichnung"), QStringLiteral("Kommune"));
    data->SondernachweisTabelle.Post();
    EXPECT_EQ(data->SondernachweisTabelle.FieldByName(QStringLiteral("Update")).AsInteger(), 1);
    data->SondernachweisTabelle.Delete();

    // A construction and a material posted without GUID get one; a text module becomes "T".
    data->BauteilTabelle.Append();
    data->BauteilTabelle.SetFieldValue(QStringLiteral("Name"), QStringLiteral("Decke"));
    data->BauteilTabelle.Post();
    AddRow(data->BSTTabelle, {{"Baustoff", "Kalk"}});
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Kalk")));
    data->BSTTabelle.Edit();
    data->BSTTabelle.SetFieldValue(QStringLiteral("Dichte"), 1800);
    data->BSTTabelle.Post();
    EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Baustoff")).AsString(), QStringLiteral("Kalk"));
    data->BausteinTabelle.Append();
    data->BausteinTabelle.SetFieldValue(QStringLiteral("Baustein"), QStringLiteral("Anhang"));
    data->BausteinTabelle.SetFieldValue(QStringLiteral("Typ"), QStringLiteral("X"));
    data->BausteinTabelle.Post();

    Reopen();
    EXPECT_TRUE(isBracedGUID(data->BauteilTabelle.FieldByName(QStringLiteral("GUID")).AsString()));
    EXPECT_TRUE(isBracedGUID(data->BSTTabelle.FieldByName(QStringLiteral("GUID")).AsString()));
    EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Update")).AsInteger(), 1);
    EXPECT_EQ(data->BausteinTabelle.FieldByName(QStringLiteral("Typ")).AsString(), QStringLiteral("T"));
    // Defaults of the column lists reach the file.
    EXPECT_TRUE(data->BausteinTabelle.FieldByName(QStringLiteral("SValid")).AsBoolean());
    EXPECT_FALSE(data->BausteinTabelle.FieldByName(QStringLiteral("Pagecount")).AsBoolean());
}

TEST_F(DatenmodulTest, PostingAMaterialKeepsTheCursorOnItWhenItsNameMovesIt)
{
    Open();
    AddRow(data->BSTTabelle, {{"Baustoff", "Beton"}});
    AddRow(data->BSTTabelle, {{"Baustoff", "Mörtel"}});
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Beton")));
    data->BSTTabelle.Edit();
    data->BSTTabelle.SetFieldValue(QStringLiteral("Baustoff"), QStringLiteral("Zement"));
    data->BSTTabelle.Post();
    EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Baustoff")).AsString(), QStringLiteral("Zement"));
    data->BSTTabelle.First();
    EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Baustoff")).AsString(), QStringLiteral("Mörtel"));
}

TEST_F(DatenmodulTest, DoubleRecordCopiesAMaterialAsAUserRowWithANewGUID)
{
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "normal");
        QDir(folders.DBPath).removeRecursively();
        Open();
        AddRow(data->BSTTabelle, {{"Baustoff", "Ziegel"}, {"Typ", 2}, {"GUID", "{ALT}"}, {"Dichte", 1400}});
        Settings().SetSwitchDebug(debug);
        data->DoubleRecord(&data->BSTTabelle, true, true);
        Settings().SetSwitchDebug(false);
        EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Baustoff")).AsString(), QStringLiteral("Ziegel (Kopie)"));
        Reopen();
        ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Ziegel (Kopie)")));
        TMemTable& t = data->BSTTabelle;
        EXPECT_TRUE(isBracedGUID(t.FieldByName(QStringLiteral("GUID")).AsString()));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Typ")).AsInteger(), debug ? 2 : 0);
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Dichte")).AsFloat(), 1400);
        EXPECT_EQ(t.FieldByName(QStringLiteral("Update")).AsInteger(), 1);
        EXPECT_TRUE(Has(t, QStringLiteral("GUID"), QStringLiteral("{ALT}")));
        EXPECT_EQ(t.RecordCount(), 2);
        data.reset();
    }
}

TEST_F(DatenmodulTest, DoubleRecordPostsAPendingEditFirstAndKeepsTheGUIDWithoutTheFlag)
{
    Open();
    AddRow(data->BauteilTabelle, {{"Name", "Wand"}, {"GUID", "{WAND}"}});
    data->BauteilTabelle.Edit();
    data->BauteilTabelle.SetFieldValue(QStringLiteral("UWert"), 0.28);
    data->DoubleRecord(&data->BauteilTabelle, false, false);
    data->DoubleRecord(nullptr, true, true);
    Reopen();
    TMemTable& t = data->BauteilTabelle;
    ASSERT_EQ(t.RecordCount(), 2);
    for (t.First(); !t.Eof(); t.Next()) {
        EXPECT_EQ(t.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Wand"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GUID")).AsString(), QStringLiteral("{WAND}"));
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("UWert")).AsFloat(), 0.28);
    }
}

TEST_F(DatenmodulTest, CopyRecordAppendingADuplicateGUIDGivesTheCopyAFreshOne)
{
    Open();
    // A project's window build-up table: the catalogue's columns and a few of its own.
    TMemTable project(QStringLiteral("FensterTabelle"));
    project.SetFields(QStringLiteral("`ID` int; `Fenster` atext 100; `Ug` float; `GUID` atext 50"));
    project.Open();
    AddRow(data->FenstDBTabelle, {{"Fenster", "3-fach"}, {"GUID", "{F3}"}, {"Ug", 0.6}});
    AddRow(project, {{"ID", 7}, {"Fenster", "alt"}, {"GUID", "{f3}"}});

    CopyRecord(&data->FenstDBTabelle, &project, true, QStringLiteral("A"));
    EXPECT_EQ(project.RecordCount(), 2);
    const QString fresh = project.FieldByName(QStringLiteral("GUID")).AsString();
    EXPECT_TRUE(isBracedGUID(fresh));
    EXPECT_DOUBLE_EQ(project.FieldByName(QStringLiteral("Ug")).AsFloat(), 0.6);
    // Without the flag the GUID is kept; mode "E" writes into the current row.
    CopyRecord(&data->FenstDBTabelle, &project, false, QStringLiteral("A"));
    EXPECT_EQ(project.FieldByName(QStringLiteral("GUID")).AsString(), QStringLiteral("{F3}"));
    ASSERT_TRUE(project.Locate(QStringLiteral("ID"), 7));
    CopyRecord(&data->FenstDBTabelle, &project, true, QStringLiteral("E"));
    EXPECT_EQ(project.FieldByName(QStringLiteral("Fenster")).AsString(), QStringLiteral("3-fach"));
    EXPECT_EQ(project.FieldByName(QStringLiteral("GUID")).AsString(), QStringLiteral("{F3}"));
    EXPECT_EQ(project.RecordCount(), 3);
    CopyRecord(nullptr, &project, true, QStringLiteral("A"));
    EXPECT_EQ(project.RecordCount(), 3);

    // Back into the catalogue, which holds the GUID already.
    ASSERT_TRUE(project.Locate(QStringLiteral("ID"), 7));
    CopyRecord(&project, &data->FenstDBTabelle, true, QStringLiteral("A"));
    const QString back = data->FenstDBTabelle.FieldByName(QStringLiteral("GUID")).AsString();
    EXPECT_NE(back, QStringLiteral("{F3}"));
    Reopen();
    EXPECT_EQ(data->FenstDBTabelle.RecordCount(), 2);
    EXPECT_TRUE(Has(data->FenstDBTabelle, QStringLiteral("GUID"), back));
    EXPECT_TRUE(Has(data->FenstDBTabelle, QStringLiteral("GUID"), QStringLiteral("{F3}")));
}

TEST_F(DatenmodulTest, DuplicateMaterialGUIDsAreRepairedAtOpenWithAMessage)
{
    {
        QDir().mkpath(folders.DBPath);
        auto raw = Raw(CatalogueFile());
        raw->Exec(QStringLiteral("CREATE TABLE \"Baustoff\" (\"Baustoff\" TEXT, \"GUID\" TEXT, \"Update\" INTEGER)"));
        raw->Exec(QStringLiteral("INSERT INTO \"Baustoff\" VALUES ('Beton', '{G1}', 0), ('Gips', '{g1}', 0), "
                                 "('Kies', '{G2}', 0), ('Sand', '', 0), ('Torf', '', 0)"));
    }
    Open();
    EXPECT_EQ(prompt.AskedTexts(),
              QStringList{QStringLiteral("Der Baustoff \"Gips\" hat keine eindeutige GUID, es wird eine neue GUID vergeben. "
                                         "Beim Import von Projekten aus Version 17 sollte die Verwendung des Baustoffes "
                                         "überprüft werden.")});
    EXPECT_EQ(prompt.Asked().first().buttons, TMsgDlgButtons(mbOK));
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            Reopen();
            EXPECT_EQ(prompt.Asked().size(), 1);  // repaired for good
        }
        TMemTable& t = data->BSTTabelle;
        ASSERT_TRUE(t.Locate(QStringLiteral("Baustoff"), QStringLiteral("Gips")));
        EXPECT_TRUE(isBracedGUID(t.FieldByName(QStringLiteral("GUID")).AsString()));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Update")).AsInteger(), 1);
        ASSERT_TRUE(t.Locate(QStringLiteral("Baustoff"), QStringLiteral("Beton")));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GUID")).AsString(), QStringLiteral("{G1}"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Update")).AsInteger(), 0);
        ASSERT_TRUE(t.Locate(QStringLiteral("Baustoff"), QStringLiteral("Sand")));
        EXPECT_TRUE(t.FieldByName(QStringLiteral("GUID")).IsNull());
    }
}

TEST_F(DatenmodulTest, AFailedWriteLeavesTheRowInEditStateAndTheFileUnchanged)
{
    Open();
    AddRow(data->BauteilTabelle, {{"Name", "Wand"}, {"UWert", 0.3}, {"Update", 0}});
    Raw(CatalogueFile())->Exec(QStringLiteral(
        "CREATE TRIGGER nein BEFORE UPDATE ON \"Bauteil\" BEGIN SELECT RAISE(ABORT, 'gesperrt'); END; "
        "CREATE TRIGGER nichts BEFORE INSERT ON \"Bauteil\" BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    const QByteArray before = fileHash(CatalogueFile());
    TMemTable& t = data->BauteilTabelle;

    t.Edit();
    t.SetFieldValue(QStringLiteral("UWert"), 0.2);
    try {
        t.Post();
        FAIL() << "posted against a refusing file";
    } catch (const ESqliteError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Der Datensatz konnte nicht"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("gesperrt")));
    }
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("UWert")).AsFloat(), 0.2);  // the buffer is kept
    ASSERT_EQ(t.Store().AllRows().size(), 1);
    EXPECT_DOUBLE_EQ(t.Store().AllRows().first().AsFloat(t.FieldIndex(QStringLiteral("UWert"))), 0.3);
    t.Cancel();

    t.Append();
    t.SetFieldValue(QStringLiteral("Name"), QStringLiteral("Neu"));
    EXPECT_THROW(t.Post(), ESqliteError);
    EXPECT_EQ(t.State(), dsInsert);
    t.Cancel();
    EXPECT_EQ(t.Store().RowCount(), 1);
    EXPECT_EQ(fileHash(CatalogueFile()), before);

    Raw(CatalogueFile())->Exec(QStringLiteral("DROP TRIGGER nein; DROP TRIGGER nichts"));
    Reopen();
    EXPECT_EQ(data->BauteilTabelle.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(data->BauteilTabelle.FieldByName(QStringLiteral("UWert")).AsFloat(), 0.3);
    EXPECT_EQ(data->BauteilTabelle.FieldByName(QStringLiteral("Update")).AsInteger(), 0);
}

TEST_F(DatenmodulTest, TextThatLooksLikeSqlIsStoredAsText)
{
    Open();
    const QString evil = QStringLiteral("x'); DROP TABLE \"Baustoff\"; --");
    data->BSTTabelle.Append();
    data->BSTTabelle.SetFieldValue(QStringLiteral("Baustoff"), evil);
    data->BSTTabelle.SetFieldValue(QStringLiteral("Diffusion min."), 5);
    data->BSTTabelle.Post();
    Reopen();
    ASSERT_EQ(data->BSTTabelle.RecordCount(), 1);
    EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Baustoff")).AsString(), evil);
    EXPECT_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Diffusion min.")).AsInteger(), 5);
}

TEST_F(DatenmodulTest, ArchiveDocumentsAreReadOnDemandAndSurviveEditsOfTheRow)
{
    Open();
    const QByteArray pdf("%PDF-1.4\0binary", 15);
    data->AdsTableEAW.Append();
    data->AdsTableEAW.SetFieldValue(QStringLiteral("PrjName"), QStringLiteral("Haus A"));
    data->AdsTableEAW.SetFieldValue(QStringLiteral("Datum"), QDateTime(QDate(2025, 5, 1), QTime(10, 30)));
    data->AdsTableEAW.SetFieldValue(QStringLiteral("EAW_PDF"), pdf);
    data->AdsTableEAW.SetFieldValue(QStringLiteral("EAW_XML"), QByteArray("<EAW/>"));
    data->AdsTableEAW.Post();
    Reopen();
    TMemTable& t = data->AdsTableEAW;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("EAW_PDF")).IsNull());  // not loaded at open
    EXPECT_EQ(data->ArchivBlob(QStringLiteral("EAW_PDF")), pdf);
    t.Edit();
    t.SetFieldValue(QStringLiteral("PrjName"), QStringLiteral("Haus B"));
    t.Post();
    Reopen();
    EXPECT_EQ(data->AdsTableEAW.FieldByName(QStringLiteral("PrjName")).AsString(), QStringLiteral("Haus B"));
    EXPECT_EQ(data->AdsTableEAW.FieldByName(QStringLiteral("Datum")).AsDateTime(), QDateTime(QDate(2025, 5, 1), QTime(10, 30)));
    EXPECT_EQ(data->ArchivBlob(QStringLiteral("EAW_PDF")), pdf);
    EXPECT_EQ(data->ArchivBlob(QStringLiteral("EAW_XML")), QByteArray("<EAW/>"));
}

TEST_F(DatenmodulTest, DataIsEqualComparesWindowsByTheirEffectiveUw)
{
    Open();
    const QString windowColumns = QStringLiteral(
        "`ID` int t1; `AufbauID` int; `Uw` float; `UseStandardUw` bool; `Bezeichnung` atext 40; `Ort` text 40; "
        "`Notiz` memo; `Bild` blob");
    TMemTable srcWin, dstWin, srcAufbau, dstAufbau;
    for (TMemTable* t : {&srcWin, &dstWin}) {
        t->SetFields(windowColumns);
        t->SetTag(3);
        t->Open();
    }
    for (TMemTable* t : {&srcAufbau, &dstAufbau}) {
        t->SetFields(QStringLiteral("`ID` int; `Uw` float"));
        t->Open();
    }
    AddRow(srcAufbau, {{"ID", 10}, {"Uw", 1.1}});
    AddRow(dstAufbau, {{"ID", 10}, {"Uw", 1.1}});
    AddRow(srcWin, {{"ID", 1}, {"AufbauID", 10}, {"Uw", 1.3}, {"UseStandardUw", true}, {"Bezeichnung", "Süd "},
                    {"Notiz", "n"}, {"Bild", QByteArray("\x01\x02", 2)}});
    AddRow(dstWin, {{"ID", 2}, {"AufbauID", 10}, {"Uw", 0.9}, {"UseStandardUw", true}, {"Bezeichnung", "Süd"},
                    {"Notiz", "n"}, {"Bild", QByteArray("\x01\x02", 2)}});

    EXPECT_TRUE(DataIsEqual(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(DataIsEqual(&srcWin, nullptr, nullptr, nullptr));
    EXPECT_TRUE(DataIsEqual(&srcWin, &dstWin, &dstAufbau, &srcAufbau));

    struct TChange {
        const char* what;
        TMemTable* table;
        QString field;
        QVariant value;
        bool equal;
    };
    const QList<TChange> changes = {
        {"build-up Uw within 0,000001", &dstAufbau, "Uw", 1.1000005, true},
        {"build-up Uw beyond", &dstAufbau, "Uw", 1.10001, false},
        {"own Uw without the standard value", &dstWin, "UseStandardUw", false, false},
        {"blank after single-byte text", &dstWin, "Bezeichnung", "Süd   ", true},
        {"blank after Unicode text", &dstWin, "Ort", "Süd ", false},
        {"memo", &dstWin, "Notiz", "m", false},
        {"blob", &dstWin, "Bild", QByteArray("\x01\x03", 2), false},
        {"tag 1 column", &dstWin, "ID", 99, true},
    };
    for (const TChange& c : changes) {
        SCOPED_TRACE(c.what);
        const QVariant old = c.table->FieldValue(c.field);
        c.table->Edit();
        c.table->SetFieldValue(c.field, c.value);
        c.table->Post();
        EXPECT_EQ(DataIsEqual(&srcWin, &dstWin, &dstAufbau, &srcAufbau), c.equal);
        c.table->Edit();
        c.table->SetFieldValue(c.field, old);
        c.table->Post();
    }
}

TEST_F(DatenmodulTest, DataIsEqualOfCatalogueRowsIgnoresTaggedColumnsAlsoAfterReopen)
{
    Open();
    AddRow(data->BSTTabelle, {{"Baustoff", "Holz"}, {"Dichte", 500}, {"Typ", 2}, {"GUID", "{H1}"}, {"Update", 0}});
    AddRow(data->BSTTabelle, {{"Baustoff", "Holz"}, {"Dichte", 500.0000004}, {"Typ", 0}, {"GUID", "{H2}"}, {"Update", 1}});
    AddRow(data->BSTTabelle, {{"Baustoff", "Holz"}, {"Dichte", 501}, {"GUID", "{H3}"}});
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            Reopen();
        ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("GUID"), QStringLiteral("{H1}")));
        ASSERT_TRUE(data->BSTLookup.Locate(QStringLiteral("GUID"), QStringLiteral("{H2}")));
        EXPECT_TRUE(DataIsEqual(&data->BSTTabelle, &data->BSTLookup, nullptr, nullptr));
        ASSERT_TRUE(data->BSTLookup.Locate(QStringLiteral("GUID"), QStringLiteral("{H3}")));
        EXPECT_FALSE(DataIsEqual(&data->BSTTabelle, &data->BSTLookup, nullptr, nullptr));
    }
}

TEST_F(DatenmodulTest, AufbauIsEqualToleratesSmallNumberDifferencesAndIgnoresTaggedColumns)
{
    Open();
    AddRow(data->BauteilTabelle, {{"Name", "Wand"}, {"UWert", 0.25}, {"Kategorie", 3}, {"Update", 1}, {"BSTMemo", "{}"}});
    TMemTable project(QStringLiteral("AufbauTabelle"));
    project.SetFields(QStringLiteral(
        "`Name` atext 200; `UWert` float; `Kategorie` int t-1; `Update` int t1; `BSTMemo` amemo; `Extra` int"));
    project.Open();
    AddRow(project, {{"Name", "Wand"}, {"UWert", 0.25004}, {"Kategorie", 5}, {"Update", 0}, {"BSTMemo", "{}"}, {"Extra", 1}});

    struct TCase {
        const char* what;
        QString field;
        QVariant value;
        bool equal;
    };
    const QList<TCase> cases = {
        {"as stored", "UWert", 0.25004, true},
        {"within 0,0001", "UWert", 0.2501, true},
        {"beyond 0,0001", "UWert", 0.2502, false},
        {"name", "Name", "Wand 2", false},
        {"build-up text", "BSTMemo", "{\"Layers\":[]}", false},
    };
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            Reopen();
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.what);
            const QVariant old = project.FieldValue(c.field);
            project.Edit();
            project.SetFieldValue(c.field, c.value);
            project.Post();
            EXPECT_EQ(AufbauIsEqual(&data->BauteilTabelle, &project), c.equal);
            project.Edit();
            project.SetFieldValue(c.field, old);
            project.Post();
        }
    }
    EXPECT_FALSE(AufbauIsEqual(nullptr, &project));
    EXPECT_FALSE(AufbauIsEqual(&data->BauteilTabelle, nullptr));
}

TEST_F(DatenmodulTest, LookUpCopiesAndDetailsFollowTheirMaterials)
{
    Open();
    AddRow(data->BSTTabelle, {{"Baustoff", "beton"}, {"GUID", "{B}"}});
    AddRow(data->BSTTabelle, {{"Baustoff", "Asphalt"}, {"GUID", "{A}"}});
    for (const char* guid : {"{A}", "{B}", "{B}"})
        AddRow(data->BSTLCALookup, {{"BSTGUID", guid}});
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            Reopen();
        ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("GUID"), QStringLiteral("{B}")));
        EXPECT_EQ(data->BSTLCATabelle.RecordCount(), 2);
        if (pass == 1) {  // the twins start on their first row; the copies are taken at open
            EXPECT_EQ(data->BSTLookup.FieldByName(QStringLiteral("Baustoff")).AsString(), QStringLiteral("Asphalt"));
            EXPECT_EQ(data->BSTLookup3.RecordCount(), 2);
            EXPECT_EQ(data->BSTLookup3.IndexName(), QStringLiteral("Baustoff"));
            ASSERT_TRUE(data->BSTLookup4.Locate(QStringLiteral("Baustoff"), QStringLiteral("BETON"), loCaseInsensitive));
            // Both look-up copies also have the case-insensitive index on the GUID.
            for (TMemTable* twin : {&data->BSTLookup4, &data->BSTLookup5}) {
                const auto& defs = twin->IndexDefs();
                const auto guid = std::find_if(defs.begin(), defs.end(),
                                               [](const TIndexDef& d) { return d.name == QLatin1String("GUID"); });
                ASSERT_NE(guid, defs.end()) << twin->Name().toStdString();
                EXPECT_EQ(guid->fields, QStringList{QStringLiteral("GUID")});
                EXPECT_TRUE(guid->options & ixCaseInsensitive);
            }
            data->BSTLookup3.Last();
            EXPECT_EQ(data->BSTLookup3.FieldByName(QStringLiteral("GUID")).AsString(), QStringLiteral("{B}"));
            EXPECT_EQ(data->BSTLCALookup3.RecordCount(), 2);
        }
    }
    data->Close();
    EXPECT_FALSE(data->IsOpen());
    EXPECT_FALSE(data->BSTTabelle.Active());
    EXPECT_FALSE(data->AdsTableEAW.Active());

    // The same module opens again, with its twins and copies.
    data->Open(folders);
    EXPECT_EQ(data->BSTLookup2.RecordCount(), 2);
    EXPECT_EQ(data->BSTLookup5.RecordCount(), 2);
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("GUID"), QStringLiteral("{A}")));
    EXPECT_EQ(data->BSTLCATabelle.RecordCount(), 1);
    EXPECT_EQ(data->BSTLCALookup3.RecordCount(), 1);
}

TEST_F(DatenmodulTest, RowsCopiedIntoACatalogueInBulkReachTheFileWithTheirFirstPost)
{
    Open();
    data->kbmMemTableImport.CopyStructure(data->TarifTabelle);
    AddRow(data->kbmMemTableImport, {{"Bezeichnung", "Import 1"}});
    AddRow(data->kbmMemTableImport, {{"Bezeichnung", "Import 2"}});
    data->TarifTabelle.CopyRowsFrom(data->kbmMemTableImport);
    ASSERT_TRUE(data->TarifTabelle.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Import 1")));
    data->TarifTabelle.Edit();
    data->TarifTabelle.SetFieldValue(QStringLiteral("TGas"), 0.1);
    data->TarifTabelle.Post();
    ASSERT_TRUE(data->TarifTabelle.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Import 2")));
    data->TarifTabelle.Delete();  // tariffs are deleted without a question
    Reopen();
    ASSERT_EQ(data->TarifTabelle.RecordCount(), 1);
    EXPECT_EQ(data->TarifTabelle.FieldByName(QStringLiteral("Bezeichnung")).AsString(), QStringLiteral("Import 1"));
    EXPECT_DOUBLE_EQ(data->TarifTabelle.FieldByName(QStringLiteral("TGas")).AsFloat(), 0.1);
}

} // namespace
