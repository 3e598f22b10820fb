/*
 * Runs the variant operations (create, rename, delete, save, sort, combine, clear investments) on
 * a sample project and checks what they leave behind. A variant is a registry line, a row in the
 * variant table and a table set, tied together by its number, and the tests compare these after
 * success and after failure. TVariantenWechsel changes the active variant and TVariantOps changes
 * the set of variants, both on the same document. Dialog answers must be set before a click method
 * is called, because the dialogs run inside it. Refusals appear as texts in the scripted prompt or
 * as an EGUIException.
 */
#include "project/VariantOps.h"

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "project/VariantenWechsel.h"

#include "SampleProjekt.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The ini section with the registry. Its lines read name=number/heading, for example "A=1/A
// Bericht", and their order is the order of the variants.
const QString Section = QStringLiteral("VARIANTEN");

// Decodes the literal as UTF-8, so that umlauts in expected texts compare correctly.
QString S(const char* text) { return QString::fromUtf8(text); }

// The window as the variant operations see it: scripted dialogs, recorded hooks.
class TFenster : public IVariantenFenster, public IVariantOpsFenster {
public:
    // Once armed, this throws out of the page change, which lets a test break off a creation
    // part-way.
    void RunPageChange() override
    {
        if (failPageChange)
            EInternException::Throw(S("Seitenwechsel gescheitert"));
    }
    void VariantListsChanged() override { ++listsChanged; }
    void ResetSystemsFilter() override { log << S("ResetSystemsFilter"); }
    void RefreshComponentEditor() override { log << S("RefreshComponentEditor"); }
    // An unset answer stands for a cancelled dialog: the result is false and the input is left
    // untouched.
    bool AskNeueVariante(const QStringList&, TNeueVarEingabe& in) override
    {
        if (!neu)
            return false;
        in = *neu;
        return true;
    }
    bool AskRename(const QString&, const QString&, QString& name, QString& heading) override
    {
        if (!rename)
            return false;
        name = rename->first;
        heading = rename->second;
        return true;
    }
    // Cannot be cancelled; it hands over whatever kombi holds, so a test fills that field before
    // VarKombiClick.
    bool AskKombi(const QStringList&, TKombiEingabe& in) override
    {
        in = kombi;
        return true;
    }
    // The dialog returns nothing. The callback gets the shown names and has to carry out the moves
    // itself through the operations object.
    void RunSortDialog(const QStringList& names) override
    {
        if (sort)
            sort(names);
    }
    // Compares the whole string, so openFiles needs the full path with its extension.
    bool IsOpenInProjectWindow(const QString& fileName) override { return openFiles.contains(fileName); }

    bool failPageChange = false;
    int listsChanged = 0;
    // Keeps the hook calls in the order they arrive, so a test can check the sequence as well as
    // the calls.
    QStringList log;
    std::optional<TNeueVarEingabe> neu;
    std::optional<QPair<QString, QString>> rename;
    TKombiEingabe kombi;
    std::function<void(const QStringList&)> sort;
    QStringList openFiles;
};

// Calculates nothing and notes each request as variant/mode/components/lca. "2/1/0/0" is a run for
// variant 2 in mode 1 without components.
class TCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        runs << QStringLiteral("%1/%2/%3/%4").arg(variant).arg(int(mode)).arg(components).arg(int(lca));
    }
    QStringList runs;
};

// The IDs are sorted, so two tables compare equal whatever their row order. Duplicates are kept
// and would show up as a difference.
QList<qint64> Ids(const TMemTable& table)
{
    QList<qint64> ids;
    const int field = table.FieldIndex(S("ID"));
    for (const TRowRef& row : table.Rows(rsAllRows))
        ids << row.AsInteger(field);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Finds the variant row by its number, not by its position, because numbers can have gaps after a
// deletion.
QVariant RowValue(const TProjektDokument& doc, int nr, const char* field)
{
    const TMemTable& lookup = doc.PTabellen->VariantenLookup;
    return lookup.Store().RowRef(lookup.Lookup(S("Nr"), {nr})).Value(S(field));
}

// Writes values into a variant row, whatever the entry ranges say.
void SetRow(TProjektDokument& doc, int nr, const std::map<QString, QVariant>& values)
{
    TMemTable& lookup = doc.PTabellen->VariantenLookup;
    ASSERT_TRUE(lookup.Locate(S("Nr"), nr));
    lookup.Edit();
    for (const auto& [name, value] : values) {
        TField& field = lookup.FieldByName(name);
        // Clearing the range lets a test store values that normal entry would not accept. The
        // limits are not put back; the document lives for one test only.
        field.SetRange(std::nullopt, std::nullopt);
        field.SetValue(value);
    }
    lookup.Post();
}

// Edits the row with the identity in a table; the synthetic rows leave required fields empty.
void EditRow(TMemTable& table, qint64 id, const QString& field, const QVariant& value)
{
    ASSERT_TRUE(table.Locate(S("ID"), id));
    // The required flags are remembered and switched off, since Post would otherwise stumble over
    // the empty fields of the sample rows. They are restored afterwards by field index.
    std::vector<bool> required;
    for (int i = 0; i < table.FieldCount(); ++i) {
        required.push_back(table.Fields(i).Required());
        table.Fields(i).SetRequired(false);
    }
    table.Edit();
    table.FieldByName(field).SetValue(value);
    table.Post();
    for (int i = 0; i < table.FieldCount(); ++i)
        table.Fields(i).SetRequired(required[std::size_t(i)]);
}

class VariantOpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The operations are tested without undo snapshots; the setting is the program's own and
        // goes back for the tests that follow.
        noUndoBefore = Settings().Bool(eixNoUndo);
        Settings().SetValue(eixNoUndo, true);
        // Collects the program's output lines, which Create prints when a creation fails.
        SetMOutSink([this](int level, const QString& line) { messages << QStringLiteral("%1 %2").arg(level).arg(line); });
        doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        TSampleCounts counts;
        counts.elements = 4;
        counts.windows = 3;
        // Only the master data is registered, as number 0, so the first variant a test creates
        // gets number 1.
        FillSampleProjekt(*doc, {{S("Stammdaten"), 0}}, counts);
        doc->SetCalcNavigator(&calc);
        wechsel = std::make_unique<TVariantenWechsel>(*doc, fenster);
        // The window is passed twice because it implements both interfaces, the one for switching
        // and the one for the operations.
        ops = std::make_unique<TVariantOps>(*doc, *wechsel, fenster, fenster);
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        SetMOutSink(nullptr);
        Settings().SetValue(eixNoUndo, noUndoBefore);
    }

    bool noUndoBefore = false;
    // The number is the index into the table sets. A deleted variant leaves a null entry, so this
    // may be called only for numbers that exist.
    TPrjTables2& Set(int nr) { return *doc->PrjTabellen[std::size_t(nr)]; }
    // The heading is the name plus " Bericht" and source 0 is the master data. A creation makes
    // the new variant active, which is why the active number can be returned as the new one.
    int Create(const QString& name, int source = 0, const QString& kurz1 = {}, const QString& kurz2 = {})
    {
        TNeueVarEingabe in{name, name + S(" Bericht"), kurz1, kurz2, source};
        EXPECT_TRUE(ops->NeueVariante(in)) << messages.join(QLatin1Char('|')).toStdString();
        return doc->AktiveVariante;
    }
    // The smallest ID, since Ids sorts; 0 for an empty table.
    qint64 FirstId(TMemTable& table)
    {
        return Ids(table).value(0);
    }

    // The order of these members matters. The scope needs the prompt before it, and destruction
    // runs backwards, so the operations and the document go before the window and the calculator
    // they were given.
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TFenster fenster;
    TCalc calc;
    QStringList messages;
    std::unique_ptr<TProjektDokument> doc;
    std::unique_ptr<TVariantenWechsel> wechsel;
    std::unique_ptr<TVariantOps> ops;
};

} // namespace

TEST_F(VariantOpsTest, ANewVariantCopiesTheMasterDataWithTheirIdentities)
{
    TPrjTables2& master = Set(0);
    // The print flags are set in the master data first; otherwise their being false in the copy
    // would prove nothing.
    for (TMemTable* table : {&master.AufbauTabelle, &master.FensterTabelle})
        for (const TRowRef& row : table->Rows(rsAllRows))
            EditRow(*table, row.AsInteger(table->FieldIndex(S("ID"))), S("Drucken"), true);
    // These values test what a copy from the master data adjusts. PVKpkExtern 2.5 arrives as
    // 1.9999999999, FPDistrictHeating 0.005 arrives empty and the non-numeric WBMode becomes "1".
    // Investition and KBesch3 are not taken over.
    SetRow(*doc, 0, {{S("PVKpkExtern"), 2.5}, {S("FPDistrictHeating"), 0.005}, {S("Investition"), 500.0},
                     {S("KBesch3"), S("Stamm 3")}, {S("WBMode"), S("keine Zahl")}});

    const int nr = Create(S("Dach"), 0, S("Dachdämmung"), S("20 cm Mineralwolle"));

    EXPECT_EQ(nr, 1);
    EXPECT_EQ(doc->VarIndexListe, (QStringList{S("Stammdaten=0/Stammdaten"), S("Dach=1/Dach Bericht")}));
    EXPECT_EQ(doc->BerichtVarItems, (QList<QPair<QString, int>>{{S("Stammdaten"), 0}, {S("Dach"), 1}}));
    TPrjTables2& variant = Set(1);
    // Entries keep their IDs in the copy. The same element can therefore be found in each set,
    // which combining variants relies on.
    for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
        EXPECT_EQ(Ids(*doc->VariantCalcTableByTag(1, tag)), Ids(*doc->VariantCalcTableByTag(0, tag))) << tag;
    EXPECT_EQ(Ids(variant.QNGFPositions), Ids(master.QNGFPositions));
    EXPECT_EQ(Ids(variant.ZonenLookup2).mid(0, 4), (QList<qint64>{0, 1, 2, 3}));
    EXPECT_EQ(variant.ZonenTabelle.RecordCount(), master.ZonenTabelle.RecordCount());
    for (TMemTable* table : {&variant.AufbauTabelle, &variant.FensterTabelle})
        for (const TRowRef& row : table->Rows(rsAllRows))
            EXPECT_FALSE(row.AsBoolean(table->FieldIndex(S("Drucken")))) << table->Name().toStdString();
    EXPECT_EQ(RowValue(*doc, 1, "KBesch1").toString(), S("Dachdämmung"));
    EXPECT_EQ(RowValue(*doc, 1, "KBesch2").toString(), S("20 cm Mineralwolle"));
    EXPECT_TRUE(RowValue(*doc, 1, "KBesch3").isNull());
    EXPECT_TRUE(RowValue(*doc, 1, "Investition").isNull());
    EXPECT_TRUE(RowValue(*doc, 1, "Active").toBool());
    EXPECT_DOUBLE_EQ(RowValue(*doc, 1, "PVKpkExtern").toDouble(), 1.9999999999);
    EXPECT_TRUE(RowValue(*doc, 1, "FPDistrictHeating").isNull());
    EXPECT_EQ(RowValue(*doc, 1, "WBMode").toString(), S("1"));
    EXPECT_EQ(fenster.log, (QStringList{S("ResetSystemsFilter"), S("RefreshComponentEditor")}));
    EXPECT_EQ(calc.runs.last(), S("1/1/1/1"));
    EXPECT_TRUE(doc->Modified());

    // From the variant: its costs, reference, texts come along; lines 1 and 2 from the dialog.
    SetRow(*doc, 1, {{S("Investition"), 1000.0}, {S("Investition Technik"), 250.0}, {S("VReferenz"), S("Dach")},
                     {S("Beschreibung"), S("Dach und Keller")}, {S("KBesch8"), S("Zeile acht")},
                     {S("FPDistrictHeating"), 0.02}});
    // With a variant as the source, costs, reference and description come along too, unlike in the
    // copy from the master data.
    const int second = Create(S("Dach und Keller"), 1, S("Kellerdecke"), S("zusätzlich"));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(RowValue(*doc, 2, "Investition").toDouble(), 1000.0);
    EXPECT_EQ(RowValue(*doc, 2, "Investition Technik").toDouble(), 250.0);
    EXPECT_EQ(RowValue(*doc, 2, "VReferenz").toString(), S("Dach"));
    EXPECT_EQ(RowValue(*doc, 2, "Beschreibung").toString(), S("Dach und Keller"));
    EXPECT_EQ(RowValue(*doc, 2, "KBesch8").toString(), S("Zeile acht"));
    EXPECT_EQ(RowValue(*doc, 2, "KBesch1").toString(), S("Kellerdecke"));
    EXPECT_EQ(RowValue(*doc, 2, "KBesch2").toString(), S("zusätzlich"));
    EXPECT_DOUBLE_EQ(RowValue(*doc, 2, "FPDistrictHeating").toDouble(), 0.02);
}

TEST_F(VariantOpsTest, TheRegistryRulesRefuseWhatWouldBreakIt)
{
    Create(S("Dach"));
    Create(S("Fenster"));
    ASSERT_EQ(doc->AktiveVariante, 2);
    // Each case runs one operation and expects exactly one message and an unchanged registry.
    struct TCase {
        const char* what;
        std::function<void()> run;
        QString message;
    };
    const QStringList before = doc->VarIndexListe;
    const TCase cases[] = {
        {"registered name in another case",
         [&] {
             fenster.neu = TNeueVarEingabe{S("dACH"), S("x"), {}, {}, 0};
             ops->NeueVarClick();
         },
         S("Diese Variante existiert schon!")},
        {"rename to another variant's name",
         [&] {
             fenster.rename = QPair<QString, QString>{S("DACH"), S("neu")};
             ops->VarUmbenennenClick();
         },
         S("Diese Variante existiert schon!")},
        {"rename in the master data",
         [&] {
             // This leaves the master data active, and the delete case after it depends on that.
             // Keep the order of the two.
             wechsel->AusschaltenVarClick();
             ops->VarUmbenennenClick();
         },
         S("Die Stammdaten können nicht umbenannt werden.")},
        {"delete in the master data", [&] { ops->VarLoeschenClick(); }, S("Die Stammdaten können nicht gelöscht werden!")},
    };
    for (const TCase& c : cases) {
        // Drops the texts of the previous case, so that the comparison sees this case alone.
        prompt.Clear();
        try {
            c.run();
        } catch (const EGUIException& e) {
            // Some refusals are thrown and others shown directly. Showing the caught ones brings
            // both kinds into the same list of asked texts.
            ShowError(e.Message());
        }
        EXPECT_EQ(prompt.AskedTexts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(doc->VarIndexListe, before) << c.what;
    }
    // The name of the master data is reserved regardless of case and surrounding blanks. As part
    // of a longer name, as in "Stammdaten 2", it is allowed.
    for (const char* name : {"Stammdaten", "stammdaten", " STAMMDATEN "})
        EXPECT_FALSE(VarNameAccepted(S(name), S("Bericht"))) << name;
    EXPECT_FALSE(VarNameAccepted(S("  "), S("Bericht")));
    EXPECT_FALSE(VarNameAccepted(S("Dach"), S(" ")));
    EXPECT_TRUE(VarNameAccepted(S("Stammdaten 2"), S("Bericht")));
    // The characters = and / separate the parts of a registry line and must not get into a name.
    // The comma is removed as well.
    EXPECT_EQ(VarNameFiltered(S("A=B/C, Dämmung (20%) +*'.-ß")), S("ABC Dämmung (20%) +*'.-ß"));

    // Only the heading changes: name and number stay.
    wechsel->SetAktiveVariante(1);
    // A heading may contain a slash. It is read back whole, so only the slash after the number
    // acts as a separator.
    fenster.rename = QPair<QString, QString>{S("Dach"), S("Dach / 24 cm")};
    ops->VarUmbenennenClick();
    EXPECT_EQ(VNrOf(*doc, S("Dach")), 1);
    EXPECT_EQ(VUeberschrift(*doc, 1), S("Dach / 24 cm"));
    EXPECT_EQ(doc->VarIndexListe[1], S("Dach=1/Dach / 24 cm"));

    // The thirtieth line is the last one.
    for (int i = 3; i < MaxVarianten; ++i)
        doc->ProjektIniFile.WriteString(Section, QStringLiteral("V%1").arg(i), QStringLiteral("%1/V").arg(i));
    // The lines were written straight into the ini file, so the lists in memory must be reloaded
    // before the limit can take effect. The master data counts as one of the MaxVarianten entries,
    // which leaves 29 variants.
    ReloadVariantenListen(*doc);
    prompt.Clear();
    fenster.neu = TNeueVarEingabe{S("Noch eine"), S("x"), {}, {}, 0};
    ops->NeueVarClick();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Es können max. 29 Varianten definiert werden!")});
    EXPECT_EQ(doc->VariantenListe.size(), MaxVarianten);
}

TEST_F(VariantOpsTest, DeletingAVariantRemovesItsReportRowsTipAndNumber)
{
    for (int i = 1; i <= 5; ++i)
        Create(QStringLiteral("V%1").arg(i));
    TMemTable& bericht = doc->PTabellen->CalcBerichtTabelle;
    // The first row belongs to variant 3 and the second filters on it; both must go. The third
    // refers to variant 2 and stays, hence two rows fewer.
    for (const auto& [variante, filter] : {std::pair{3, 0}, {0, 3}, {2, 2}}) {
        bericht.Append();
        bericht.FieldByName(S("ID")).SetAsInteger(doc->GetNewID());
        bericht.FieldByName(S("Variante")).SetAsInteger(variante);
        bericht.FieldByName(S("VarFilter")).SetAsInteger(filter);
        bericht.Post();
    }
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    projekt.Edit();
    // One tip names the variant to be deleted and the other does not. The first must fall back to
    // "(keine)" and the second must keep its text.
    projekt.FieldByName(S("VTipp1")).SetAsString(S("V3"));
    projekt.FieldByName(S("VTipp2")).SetAsString(S("V2"));
    projekt.Post();
    const int before = bericht.RecordCount();

    // Deleting acts on the active variant, so V3 is activated first, and the answer to the
    // question is queued before the click.
    wechsel->SetAktiveVariante(3);
    prompt.Answer(mrYes);
    ops->VarLoeschenClick();

    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Soll die Variante V3 wirklich gelöscht werden?")});
    EXPECT_EQ(doc->AktiveVariante, 0);
    EXPECT_FALSE(doc->VariantenListe.contains(S("V3")));
    // The slot is emptied and not closed up, so V4 and V5 keep their numbers.
    EXPECT_EQ(doc->PrjTabellen[3], nullptr);
    EXPECT_EQ(bericht.RecordCount(), before - 2);
    EXPECT_EQ(projekt.FieldByName(S("VTipp1")).AsString(), S("(keine)"));
    EXPECT_EQ(projekt.FieldByName(S("VTipp2")).AsString(), S("V2"));
    EXPECT_TRUE(RowValue(*doc, 3, "Active").isNull());
    // The gap is filled first: the new variant gets 3, not 6.
    EXPECT_EQ(Create(S("Neu")), 3);
}

TEST_F(VariantOpsTest, AFailedCreationLeavesTheRegistryAndTheRowClean)
{
    Create(S("Dach"));
    SetRow(*doc, 1, {{S("Investition"), 1000.0}, {S("KBesch5"), S("Zeile 5")}});
    // The failure must lead back to the variant that was active before, here the master data.
    wechsel->AusschaltenVarClick();
    const QString iniBefore = doc->ProjektIniFile.Text();
    // Number 2 is the one the failed creation takes; its row holds what an earlier variant left.
    SetRow(*doc, 2, {{S("Investition"), 777.0}, {S("VReferenz"), S("Dach")}});

    fenster.failPageChange = true;
    // The source is variant 1, whose costs and texts may already have been copied when the page
    // change throws.
    TNeueVarEingabe in{S("Kaputt"), S("Kaputt"), {}, {}, 1};
    EXPECT_FALSE(ops->NeueVariante(in));

    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Fehler beim Erstellen der Variante.")});
    EXPECT_EQ(doc->ProjektIniFile.Text(), iniBefore);
    EXPECT_EQ(doc->VariantenListe, (QStringList{S("Stammdaten"), S("Dach")}));
    EXPECT_EQ(doc->AktiveVariante, 0);
    EXPECT_FALSE(doc->NoCalcFlag);
    EXPECT_EQ(doc->PrjTabellen[2], nullptr);
    // Investition and VReferenz were in the row beforehand, KBesch5 can only come from the source,
    // and Active belongs to an existing variant. An empty row shows that old and copied values are
    // both gone.
    for (const char* field : {"Investition", "VReferenz", "KBesch5", "Active"})
        EXPECT_TRUE(RowValue(*doc, 2, field).isNull()) << field;

    fenster.failPageChange = false;
    // Number 2 is free again, and the next creation starts without the remains of the failed one.
    EXPECT_EQ(Create(S("Neu")), 2);
    EXPECT_TRUE(RowValue(*doc, 2, "Investition").isNull());
    EXPECT_EQ(RowValue(*doc, 2, "VReferenz").toString(), QString());
}

TEST_F(VariantOpsTest, SavingTheVariantKeepsTheBakAndRefusesAnOpenFile)
{
    Create(S("Dach"));
    QTemporaryDir dir;
    // The name has no extension. Saving adds ".prj", and the second save, which passes the
    // extension, must reach the same file.
    const QString file = dir.path() + S("/Dach");
    TProjektDatei datei(*doc);
    ASSERT_TRUE(ops->SaveVarianteAs(datei, file));
    // Reading inside a lambda closes the file before the next save replaces it.
    const QByteArray first = [&] {
        QFile f(file + S(".prj"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(ops->SaveVarianteAs(datei, file + S(".prj")));
    QFile bak(file + S(".bak"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    // The backup holds the bytes of the previous save, not those of the new one.
    EXPECT_EQ(bak.readAll(), first);

    fenster.openFiles << file + S(".prj");
    // The time stamp shows that the refused save did not touch the file.
    const QDateTime stamp = QFileInfo(file + S(".prj")).lastModified();
    EXPECT_FALSE(ops->SaveVarianteAs(datei, file));
    EXPECT_EQ(prompt.AskedTexts(),
              QStringList{S("Die Datei \"Dach.prj\" ist in einem Projektfenster geöffnet und kann nicht überschrieben werden.")});
    EXPECT_EQ(QFileInfo(file + S(".prj")).lastModified(), stamp);
}

TEST_F(VariantOpsTest, SortingMovesNamesAndRewritesTheRegistry)
{
    for (const char* name : {"A", "B", "C"})
        Create(S(name));
    // Without the master data, which always stays first; the positions for MoveVariante count from
    // the first variant.
    QStringList names = doc->VariantenListe.mid(1);
    EXPECT_FALSE(ops->MoveVariante(names, 1, 1));
    EXPECT_EQ(names, (QStringList{S("A"), S("B"), S("C")}));
    // A target behind the end is taken as the last place: moving A from 0 to 7 turns A, B, C into
    // B, C, A.
    EXPECT_TRUE(ops->MoveVariante(names, 0, 7));  // below the last row
    EXPECT_EQ(names, (QStringList{S("B"), S("C"), S("A")}));
    EXPECT_TRUE(ops->MoveVariante(names, 2, 0));
    EXPECT_EQ(names, (QStringList{S("A"), S("B"), S("C")}));
    EXPECT_TRUE(ops->MoveVariante(names, 0, 1));
    // The document's list follows each move as well, not only the list that was passed in.
    EXPECT_EQ(doc->VariantenListe, (QStringList{S("Stammdaten"), S("B"), S("A"), S("C")}));

    // The dialog starts from B, A, C. Moving the first entry to the end gives A, C, B.
    fenster.sort = [&](const QStringList& shown) {
        QStringList list = shown;
        ops->MoveVariante(list, 0, 3);
    };
    ops->VarSortClick();
    QStringList section;
    doc->ProjektIniFile.ReadSection(Section, section);
    // Whole lines change places and each name keeps its number: B is last but still has number 2,
    // so its table set remains valid.
    EXPECT_EQ(section, (QStringList{S("Stammdaten=0/Stammdaten"), S("A=1/A Bericht"), S("C=3/C Bericht"),
                                    S("B=2/B Bericht")}));
    EXPECT_EQ(doc->VariantenListe, (QStringList{S("Stammdaten"), S("A"), S("C"), S("B")}));
}

TEST_F(VariantOpsTest, TheReportFlagsAndTheInvestmentsOfAVariant)
{
    Create(S("A"));
    Create(S("B"));
    fenster.neu.reset();
    SetRow(*doc, 2, {{S("Investition"), 10.0}, {S("SanBWInvest"), 20.0}});
    // Costs are kept in the variant row and also in single elements, so one of each is set to
    // check that both are cleared.
    EditRow(Set(2).FlaechenTabelle, FirstId(Set(2).FlaechenTabelle), S("Investition"), 55.0);
    prompt.Answer(mrYes);
    ops->VarDeleteInvestClick(true);
    EXPECT_EQ(RowValue(*doc, 2, "Investition").toDouble(), 0.0);
    EXPECT_EQ(RowValue(*doc, 2, "SanBWInvest").toDouble(), 0.0);
    for (const TRowRef& row : Set(2).FlaechenTabelle.Rows(rsAllRows)) {
        EXPECT_TRUE(row.Value(S("Investition")).isNull());
        EXPECT_FALSE(row.Value(S("InvestMemoUsed")).toBool());
    }
    EXPECT_EQ(calc.runs.last(), S("2/1/0/0"));

    ops->SetActiveFlags({{S("A"), false}, {S("B"), true}});
    EXPECT_FALSE(VIsActive(*doc, 1));
    EXPECT_TRUE(VIsActive(*doc, 2));
}

// --- Combining ---------------------------------------------------------------------------------

namespace {

// Each variant is created from the master data and not from the one before, so each contains just
// its own change.
class VariantKombiTest : public VariantOpsTest {
protected:
    // Variant 1 changed a roof element, variant 2 a window, variant 3 its systems and PV rows.
    void SetUp() override
    {
        VariantOpsTest::SetUp();
        Create(S("Dach"));
        // The ID is read from variant 1 but identifies the same element in the other sets, because
        // copies keep their IDs.
        roof = FirstId(Set(1).FlaechenTabelle);
        EditRow(Set(1).FlaechenTabelle, roof, S("Bauteilname"), S("Dach gedämmt"));
        Create(S("Fenster"));
        window = FirstId(Set(2).FensterTabelle);
        EditRow(Set(2).FensterTabelle, window, S("Bauteilname"), S("Fenster 3-fach"));
        Create(S("Technik"));
        EditRow(Set(3).EnergieTabelle, FirstId(Set(3).EnergieTabelle), S("Typ"), 5);
        // Combining starts from the master data, which is also where a failed combination must
        // return to.
        wechsel->AusschaltenVarClick();
    }
    QString Name(TMemTable& table, qint64 id)
    {
        return table.Store().RowRef(table.Lookup(S("ID"), {id})).Value(S("Bauteilname")).toString();
    }
    qint64 roof = 0, window = 0;
};

} // namespace

TEST_F(VariantKombiTest, TwoMeasuresMergeWithTheMasterSystems)
{
    // The fields are the measures, the variant for the systems, the variant for photovoltaics, the
    // name and the heading. 0 takes the master data.
    fenster.kombi = TKombiEingabe{{S("Dach"), S("Fenster")}, 0, 0, S("Kombi"), S("Kombi")};
    ops->VarKombiClick();
    ASSERT_EQ(doc->AktiveVariante, 4) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Name(Set(4).FlaechenTabelle, roof), S("Dach gedämmt"));
    EXPECT_EQ(Name(Set(4).FensterTabelle, window), S("Fenster 3-fach"));
    EXPECT_EQ(Ids(Set(4).EnergieTabelle), Ids(Set(0).EnergieTabelle));
    EXPECT_EQ(Set(4).EnergieTabelle.Store().RowRef(Set(4).EnergieTabelle.Lookup(S("Typ"), {5})).IsValid(), false);
    // One bit per variant number involved: variants 1 and 2 give 2 + 4 = 6. The systems taken from
    // the master data add no bit.
    EXPECT_EQ(RowValue(*doc, 4, "KombiBit").toLongLong(), 6);
    EXPECT_EQ(calc.runs.last(), S("4/1/1/1"));
    EXPECT_FALSE(Set(4).FlaechenTabelle.ControlsDisabled());
}

TEST_F(VariantKombiTest, SystemsAndPhotovoltaicsComeFromTheirVariants)
{
    // Systems of variant 3 whole; photovoltaics of variant 1, which has the master's rows only.
    fenster.kombi = TKombiEingabe{{}, 3, 1, S("Kombi"), S("Kombi")};
    ops->VarKombiClick();
    ASSERT_EQ(doc->AktiveVariante, 4);
    EXPECT_EQ(RowValue(*doc, 4, "KombiBit").toLongLong(), (1 << 3) | (1 << 1));
    // Variant 1 has no Typ 5 rows: the one of variant 3 is gone again.
    EXPECT_EQ(Set(4).EnergieTabelle.Lookup(S("Typ"), {5}), NoRow);
    // Variant 3 supplies its systems but loses its single Typ 5 row, and variant 1 has none to put
    // in its place, so the count is one lower.
    EXPECT_EQ(Set(4).EnergieTabelle.RecordCount(), Set(3).EnergieTabelle.RecordCount() - 1);

    fenster.kombi = TKombiEingabe{{}, 1, 3, S("Kombi 2"), S("Kombi 2")};
    ops->VarKombiClick();
    ASSERT_EQ(doc->AktiveVariante, 5);
    // The bits are the same as in the first combination although the roles are swapped. They tell
    // which variants took part, not what each supplied.
    EXPECT_EQ(RowValue(*doc, 5, "KombiBit").toLongLong(), (1 << 1) | (1 << 3));
    EXPECT_NE(Set(5).EnergieTabelle.Lookup(S("Typ"), {5}), NoRow);
}

TEST_F(VariantKombiTest, ConflictsAndNewElementsStopTheCombination)
{
    Create(S("Dach 2"));
    // Variant 4 changes the same element as variant 1, but to another name, so the two cannot be
    // merged.
    EditRow(Set(4).FlaechenTabelle, roof, S("Bauteilname"), S("Dach anders"));
    wechsel->AusschaltenVarClick();
    const QString iniBefore = doc->ProjektIniFile.Text();
    fenster.kombi = TKombiEingabe{{S("Dach"), S("Dach 2")}, 0, 0, S("Kombi"), S("Kombi")};
    try {
        ops->VarKombiClick();
        FAIL() << "no conflict";
    } catch (const EGUIException& e) {
        // "Dach" is merged first without trouble; the conflict arises at "Dach 2", and the message
        // names that variant.
        EXPECT_TRUE(e.Message().startsWith(S("Fehler beim Kombinieren der Variante.\r\nVariante \"Dach 2\":\r\n")))
            << e.Message().toStdString();
        // The element is listed under its name in the master data, not under either of the changed
        // names.
        EXPECT_TRUE(e.Message().contains(S("bei den Bauteilen geändert worden.\r\n(") +
                                         Name(Set(0).FlaechenTabelle, roof) + S(")")));
    }
    EXPECT_EQ(doc->AktiveVariante, 0);
    EXPECT_EQ(doc->ProjektIniFile.Text(), iniBefore);
    // Number 5 would have gone to the combination. Its table set and row must be empty again, and
    // the next successful combination does get 5.
    EXPECT_EQ(doc->PrjTabellen[5], nullptr);
    EXPECT_TRUE(RowValue(*doc, 5, "KombiBit").isNull());

    // An element only in the variant cannot be merged; a construction can.
    wechsel->SetAktiveVariante(1);
    const int newAufbau = doc->GetNewID();
    AddSampleRow(Set(1).AufbauTabelle, 900, {{S("ID"), newAufbau}, {S("Bauteilname"), S("Neuer Aufbau")}});
    wechsel->AusschaltenVarClick();
    fenster.kombi = TKombiEingabe{{S("Dach"), S("Fenster")}, 0, 0, S("Kombi"), S("Kombi")};
    ops->VarKombiClick();
    ASSERT_EQ(doc->AktiveVariante, 5);
    EXPECT_EQ(Name(Set(5).AufbauTabelle, newAufbau), S("Neuer Aufbau"));

    wechsel->SetAktiveVariante(2);
    // The additional element makes the number of elements in variant 2 differ from the master
    // data. A single measure is enough to trigger the refusal.
    AddSampleRow(Set(2).FlaechenTabelle, 901, {{S("ID"), doc->GetNewID()}, {S("Bauteilname"), S("Gaube")}});
    wechsel->AusschaltenVarClick();
    fenster.kombi = TKombiEingabe{{S("Fenster")}, 0, 0, S("Kombi 3"), S("Kombi 3")};
    try {
        ops->VarKombiClick();
        FAIL() << "no count message";
    } catch (const EGUIException& e) {
        EXPECT_TRUE(e.Message().endsWith(S("Die Anzahl bei den Bauteilen in den Varianten stimmt nicht überein.")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(doc->AktiveVariante, 0);
}

TEST_F(VariantKombiTest, TheTipFlagsFollowTheCombinationBits)
{
    fenster.kombi = TKombiEingabe{{S("Dach"), S("Fenster")}, 0, 0, S("Kombi"), S("Kombi")};
    ops->VarKombiClick();
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    // Changing the field does not update the flags by itself here, so the change handler is called
    // by hand with the field name.
    auto set = [&](const char* field, const char* value) {
        TProjektDokument::KbmEdit(projekt);
        projekt.FieldByName(S(field)).SetAsString(S(value));
        ops->VarTippChange(S(field));
    };
    set("VTippA", "Dach");
    // No first tip is chosen yet, so there is no combination that "Dach" could belong to.
    EXPECT_FALSE(projekt.FieldByName(S("Kombi1A")).AsBoolean());
    set("VTipp1", "Kombi");
    // The tip "Kombi" has the bits 6 and "Dach" is variant 1, so 6 & 2 is set. The second tip is
    // still empty and its flag stays off.
    EXPECT_TRUE(projekt.FieldByName(S("Kombi1A")).AsBoolean());
    EXPECT_FALSE(projekt.FieldByName(S("Kombi2A")).AsBoolean());
    set("VTippB", "Technik");
    // "Technik" is variant 3, and 6 & 8 is 0.
    EXPECT_FALSE(projekt.FieldByName(S("Kombi1B")).AsBoolean());
    set("VTippC", "Fenster");
    EXPECT_TRUE(projekt.FieldByName(S("Kombi1C")).AsBoolean());
    set("VTipp1", "(keine)");
    // Taking the tip away must clear the flags that were set through it, for A as well as for C.
    EXPECT_FALSE(projekt.FieldByName(S("Kombi1A")).AsBoolean());
    EXPECT_FALSE(projekt.FieldByName(S("Kombi1C")).AsBoolean());
}
