/*
 * Drives a project document through edits, undo, redo, saving and backups, and checks the tables,
 * the stack entries and what the window was told. The fixture builds a fresh document with three
 * variants for each of its tests, attaches one recorder as window, table rules and calculation,
 * and starts the history with a single clean entry. Edits mostly go through a helper that posts a
 * row, marks the project modified and pushes a snapshot; text dumps of the tables are then
 * compared. The tests without the fixture feed the description parser and the stack by hand.
 * Settings and the backup folder outlive a document, so the fixture resets them around its tests.
 */
#include "model/Backup.h"
#include "model/ProjektDatei.h"
#include "model/Undo.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include "SampleProjekt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The window, the table rules and the calculation as a restore sees them.
class TUndoRecorder : public IUndoFenster, public ITabellenEreignisse, public ICalcNavigator {
public:
    // A call overwrites the previous value, so a test reads the final state of the button and not
    // how often it was set.
    void SetUndoEnabled(bool enabled) override { undo = enabled; }
    void SetRedoEnabled(bool enabled) override { redo = enabled; }
    // Pages are kept in call order, so a test can tell a restore that showed no page from one that
    // showed the wrong page.
    void ShowUndoPage(TUndoPage page) override { pages.append(page); }
    void RebuildShownPageTree() override { ++treesRebuilt; }
    // Answers with a field the tests set, which decides the page a posted project row is described
    // with.
    TUndoPage ProjectDataPage() const override { return page; }
    void HookTableEvents(TProjektDokument& doc, bool on) override
    {
        (void)doc;
        // The sequence matters more than the last value: {false, true} is one restore that
        // switched the rules off and on again.
        hooks.append(on);
    }
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool calcComponents, TCalcLCAMode lcaMode) override
    {
        // The bool is written as a number, so a full calculation of variant 0 with components
        // reads "0/<mode>/1/<lcaMode>".
        calcs.append(QStringLiteral("%1/%2/%3/%4").arg(variant).arg(mode).arg(calcComponents).arg(lcaMode));
    }

    bool undo = true;  // so a test sees the first switch-off
    bool redo = true;
    QList<TUndoPage> pages;
    QList<bool> hooks;
    QStringList calcs;
    int treesRebuilt = 0;
    TUndoPage page = upProjektdaten;  // the page the user edits on
};

// The number is the variant's index in PrjTabellen. It follows neither the list order nor a closed
// range: the second name has index 3, the third index 1, and index 2 is absent. Code that mixes up
// position and index fails on this.
const QList<QPair<QString, int>> ThreeVariants = {
    {QStringLiteral("Stammdaten"), 0}, {QStringLiteral("Dämmung Dach"), 3}, {QStringLiteral("Fenster neu"), 1}};

std::vector<std::string> RowTexts(const TMemTable& table)
{
    // The rows are read from the store and not through the cursor, so taking a dump leaves the
    // current row of the table where it was.
    std::vector<std::string> rows;
    const TFieldDefs& fields = table.Store().Fields();
    for (const TRowRef& row : table.Store().AllRows()) {
        QStringList values;
        // Calculated fields are left out, so only stored values count. Null gets its own text to
        // stay distinct from an empty string: the values 5, null and "" become "5|<null>|".
        for (int i = 0; i < fields.Count(); ++i)
            if (!fields[i].calculated)
                values.append(row.StoredValue(i).isNull() ? QStringLiteral("<null>") : row.StoredValue(i).toString());
        rows.push_back(values.join(QLatin1Char('|')).toStdString());
    }
    // Sorting the texts makes the result independent of row order. Two tables with the same rows
    // in another order compare equal, so a mere sort is no difference here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Every table an undo snapshot holds, as text.
std::vector<std::vector<std::string>> State(TProjektDokument& doc)
{
    // The parts are appended in a fixed order, so two results can be compared as a whole: project
    // tables, then the tables of each variant, then the ini text.
    std::vector<std::vector<std::string>> state;
    TPrjTables& p = *doc.PTabellen;
    for (TMemTable* table : {&p.ProjektTabelle, &p.ProjektTabelle2, &p.VariantenTabelle, &p.BerichtTabelle})
        state.push_back(RowTexts(*table));
    // QNGMaterials is passed over, so a difference in that table does not show up in a comparison
    // of two states.
    for (const auto& [name, n] : ThreeVariants)
        for (TMemTable* table : doc.PrjTabellen[std::size_t(n)]->MasterTables())
            if (table->Name() != QLatin1String("QNGMaterials"))
                state.push_back(RowTexts(*table));
    // The ini text goes in as a table with one row, so a changed variant list or option stored
    // there also makes two states differ.
    state.push_back({doc.ProjektIniFile.Text().toStdString()});
    return state;
}

// Reads the row the cursor is on, not the first one. After RenameWindow or a restore the caller
// relies on where that left the cursor.
QString WindowName(TProjektDokument& doc, int variant = 0)
{
    return doc.PrjTabellen[std::size_t(variant)]->FensterTabelle.FieldByName(QStringLiteral("Bauteilname")).AsString();
}

// A change as the table rules make it: the row is posted, the project is modified, the state
// is pushed.
void RenameWindow(TProjektDokument& doc, const QString& name, int variant = 0)
{
    TMemTable& windows = doc.PrjTabellen[std::size_t(variant)]->FensterTabelle;
    // Starting from the first row makes repeated calls rename the same window as long as the
    // table's order stays the same.
    windows.First();
    windows.Edit();
    windows.FieldByName(QStringLiteral("Bauteilname")).SetAsString(name);
    // The row has to be posted before the push, so that the snapshot holds the new name as a
    // stored value.
    windows.Post();
    doc.SetModified(true);
    // Builds the form the restore takes apart again to find page and row: renaming to "A" the
    // window with ID 1234 gives "Fenster: A;1234".
    doc.PushUndoSnapshot(QStringLiteral("Fenster: ") + name + QLatin1Char(';') +
                         windows.FieldByName(QStringLiteral("ID")).AsString());
}

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Settings().SetValue(eixNoUndo, false);
        // With this value BackupProjekt writes a copy at every call. Tests of the timed mode
        // overwrite it after this set-up.
        Settings().SetValue(eixBackup, QStringLiteral("kontinuierlich"));
        doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        // The sample is filled in before the recorder is attached, so nothing the filling causes
        // lands in the recorder's lists.
        FillSampleProjekt(*doc, ThreeVariants);
        doc->SetUndoFenster(&recorder);
        doc->SetTabellenEreignisse(&recorder);
        doc->SetCalcNavigator(&recorder);
        // Must come before the reset: the first entry is clean only if the project counts as
        // unmodified when the entry is made.
        doc->SetModified(false);
        // Leaves one entry at pointer 0. With the recorder already attached, this is also the
        // first time both buttons are switched off.
        doc->ResetUndoForVariant(QStringLiteral("Stammdaten"));
    }
    void TearDown() override
    {
        Settings().SetValue(eixNoUndo, false);
        // Puts the settings back to values that neither suppress undo nor write a backup at every
        // call, since they are not part of the document.
        Settings().SetValue(eixBackup, QStringLiteral("10 min."));
        // Backup copies left behind would take part in the rotation of the next test, and one test
        // compares the folder's complete file list.
        QDir(AppPaths().BackPath).removeRecursively();
    }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // The temporary folder is deleted with this object. As the first member it goes last, after
    // the document that may have its file in there.
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TScriptedProgress progress;
    // Takes the addresses of the two members before it, so it has to be declared after them: it is
    // then built later and destroyed earlier.
    TPromptScope scope{&prompt, &progress};
    TUndoRecorder recorder;
    // Declared after the recorder so that it is destroyed first, while the recorder it points to
    // still exists.
    std::unique_ptr<TProjektDokument> doc;
};

} // namespace

// One full round trip: the pointer runs 0, 1, 0, 1, and at each stop the tables, both buttons and
// the modified flag must fit the entry shown.
TEST_F(UndoTest, UndoReturnsToTheShownStateAndRedoGoesForwardAgain)
{
    EXPECT_EQ(doc->UndoStack.Pointer(), 0);
    EXPECT_EQ(doc->UndoStack.Entry(0).description, QStringLiteral("Variante Stammdaten"));
    // Both flags start as true in the recorder, so false here proves that the reset in the set-up
    // really switched the buttons off.
    EXPECT_FALSE(recorder.undo);
    EXPECT_FALSE(recorder.redo);
    // Taken before the edit as the expected result of the undo. The window name is kept as well,
    // because State says nothing about the cursor's row.
    const auto shown = State(*doc);
    const QString before = WindowName(*doc);

    RenameWindow(*doc, QStringLiteral("Fenster Nord"));
    EXPECT_TRUE(recorder.undo);
    const auto changed = State(*doc);

    doc->UndoClick();
    EXPECT_EQ(doc->UndoStack.Pointer(), 0);
    EXPECT_EQ(State(*doc), shown);
    EXPECT_EQ(WindowName(*doc), before);
    EXPECT_FALSE(recorder.undo);
    EXPECT_TRUE(recorder.redo);
    // Entry 0 was made from an unmodified project, so going back to it clears the flag although an
    // edit and an undo have happened since.
    EXPECT_FALSE(doc->Modified());

    doc->RedoClick();
    EXPECT_EQ(doc->UndoStack.Pointer(), 1);
    EXPECT_EQ(State(*doc), changed);
    EXPECT_TRUE(recorder.undo);
    EXPECT_FALSE(recorder.redo);
    EXPECT_TRUE(doc->Modified());
    // At the ends the buttons do nothing.
    doc->RedoClick();
    EXPECT_EQ(doc->UndoStack.Pointer(), 1);
}

// A posted edit of the project rows is a step named by its page and its changed fields; the
// identity counter, an edit that changes nothing and the posts inside a change of several posts
// are none of their own.
TEST_F(UndoTest, APostedEditOfTheProjectRowsIsAStepOfItsPage)
{
    // While this object lives, a post of the project rows pushes its own step, which is why no
    // push call follows. It asks the recorder for the page when it names the step.
    const TProjektdatenUndo projektdaten(*doc, recorder);
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    TMemTable& varianten = doc->PTabellen->VariantenTabelle;
    // Leaves the table in edit state. The caller decides whether to post, or to leave the edit
    // pending as the last part of the test needs.
    auto edit = [](TMemTable& table, std::initializer_list<std::pair<const char*, QVariant>> values) {
        table.Edit();
        for (const auto& [field, value] : values)
            table.FieldByName(QString::fromUtf8(field)).SetValue(value);
    };
    auto last = [this] { return doc->UndoStack.Entry(doc->UndoStack.Pointer()).description; };
    const QString name = projekt.FieldByName(QStringLiteral("Projektbezeichnung")).AsString();
    const int base = doc->UndoStack.Pointer();

    // Neither drawing a new ID nor posting an unchanged name may add a step; both are covered by
    // the one check of the pointer.
    doc->GetNewID();
    edit(projekt, {{"Projektbezeichnung", name}});
    projekt.Post();
    EXPECT_EQ(doc->UndoStack.Pointer(), base);

    // Two fields in one post make one step. Its text uses captions and not column names:
    // Bearbeiter appears as "Projekt-Bearbeiter".
    edit(projekt, {{"Projektbezeichnung", QStringLiteral("Neubau Süd")}, {"Bearbeiter", QStringLiteral("Lange")}});
    projekt.Post();
    EXPECT_EQ(doc->UndoStack.Pointer(), base + 1);
    EXPECT_EQ(last(), QStringLiteral("Projektdaten: Projektbezeichnung, Projekt-Bearbeiter geändert"));
    EXPECT_TRUE(doc->Modified());

    // Off the project data pages the step names its fields alone.
    recorder.page = upNone;
    // The second step is at base + 2. Without a page the text has no part before a colon, so it
    // starts with the caption of NG.
    varianten.First();
    edit(varianten, {{"NG", 7}});
    varianten.Post();
    EXPECT_EQ(last(), QStringLiteral("Anzahl der beheizten Geschosse geändert"));
    {
        // Holds back the steps of the posts made during its lifetime, and going out of scope adds
        // none either. The block ends it before the later edits, which must become steps again.
        const TProjektDokument::TUndoStep step(*doc);
        edit(projekt, {{"Bearbeiter", QStringLiteral("Kurz")}});
        projekt.Post();
    }
    EXPECT_EQ(doc->UndoStack.Pointer(), base + 2);
    // At most three field names are listed. With four, the last is replaced by "und weitere".
    EXPECT_EQ(TProjektdatenUndo::Description(upGebaeude, {"a", "b", "c", "d"}),
              QStringLiteral("Variante: a, b, c und weitere geändert"));

    // Undo posts a pending edit first: the edit is the step it takes back.
    recorder.page = upGrundlagen;
    // Deliberately not posted, so that the table is still in edit state when undo is called.
    edit(projekt, {{"Baujahr", 1962}});
    // The pending row becomes entry base + 3 first, then the pointer goes back to base + 2.
    // Without the post, the undo would take back the step before it instead.
    doc->UndoClick();
    EXPECT_EQ(projekt.State(), dsBrowse);
    EXPECT_NE(projekt.FieldByName(QStringLiteral("Baujahr")).AsInteger(), 1962);
    EXPECT_EQ(doc->UndoStack.Pointer(), base + 2);
    // The page comes from the text of the step taken back, which was named while the recorder
    // reported upGrundlagen.
    EXPECT_EQ(recorder.pages.last(), upGrundlagen);
    doc->UndoClick();
    // Two more undos lead from base + 2 to base. The last one takes back the step named
    // "Projektdaten: ...", hence the page checked below.
    doc->UndoClick();
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("Projektbezeichnung")).AsString(), name);
    EXPECT_EQ(recorder.pages.last(), upProjektdaten);
}

TEST_F(UndoTest, ModifiedFollowsWhetherTheEntryEqualsTheSavedFile)
{
    // A variant shown after unsaved edits: its first entry is no saved state.
    doc->SetModified(true);
    // The flag is set when the history starts, so entry 0 is not clean and going back to it leaves
    // the project modified.
    doc->ResetUndoForVariant(QStringLiteral("Stammdaten"));
    RenameWindow(*doc, QStringLiteral("A"));
    doc->UndoClick();
    EXPECT_TRUE(doc->Modified());

    // Saved at the second entry: that one is clean, the first no longer is.
    doc->SetModified(false);
    // The history starts again with a clean entry 0. "B" then becomes entry 1 and "C" entry 2.
    doc->ResetUndoForVariant(QStringLiteral("Stammdaten"));
    RenameWindow(*doc, QStringLiteral("B"));
    doc->MeinFile = Path(QStringLiteral("projekt.prj"));
    // Saving moves the clean mark to the current entry without adding one. From here entry 1
    // equals the file and entry 0 does not.
    ASSERT_TRUE(TProjektDatei(*doc).SaveProjektFile());
    EXPECT_FALSE(doc->Modified());
    // The walk is 2, 1, 0, 1, 2, and the flag must read modified, unmodified, modified,
    // unmodified, modified: it depends on the entry reached, not on the direction.
    RenameWindow(*doc, QStringLiteral("C"));
    doc->UndoClick();
    EXPECT_EQ(WindowName(*doc), QStringLiteral("B"));
    EXPECT_FALSE(doc->Modified());
    doc->UndoClick();
    EXPECT_TRUE(doc->Modified());
    doc->RedoClick();
    EXPECT_FALSE(doc->Modified());
    doc->RedoClick();
    EXPECT_TRUE(doc->Modified());
}

// Entries are the base, "A" and "B". After one undo the pointer is at 1, so "C" takes the place of
// "B" at index 2 and the count stays at 3.
TEST_F(UndoTest, ANewChangeAfterUndoDropsTheRedoEntries)
{
    RenameWindow(*doc, QStringLiteral("A"));
    RenameWindow(*doc, QStringLiteral("B"));
    doc->UndoClick();
    EXPECT_TRUE(recorder.redo);
    RenameWindow(*doc, QStringLiteral("C"));
    EXPECT_FALSE(recorder.redo);
    ASSERT_EQ(doc->UndoStack.Count(), 3);
    EXPECT_EQ(doc->UndoStack.Pointer(), 2);
    // Compares the beginning only, because RenameWindow puts the row's ID after the name.
    EXPECT_TRUE(doc->UndoStack.Entry(2).description.startsWith(QStringLiteral("Fenster: C")));
    doc->UndoClick();
    // The entry under "C" is "A". Getting "B" here would mean that the dropped entry was still in
    // the chain.
    EXPECT_EQ(WindowName(*doc), QStringLiteral("A"));
}

TEST_F(UndoTest, SwitchedOffUndoAddsNoEntries)
{
    RenameWindow(*doc, QStringLiteral("A"));
    // Switched off by hand, since a push that counted would set undo to true again. A value that
    // stays false shows that the window was not told anything.
    recorder.undo = recorder.redo = false;
    Settings().SetValue(eixNoUndo, true);
    RenameWindow(*doc, QStringLiteral("B"));
    EXPECT_EQ(doc->UndoStack.Count(), 2);
    EXPECT_FALSE(recorder.undo);  // the buttons keep their state
    Settings().SetValue(eixNoUndo, false);
    // The document's own flag is tested with the setting back to normal, so it alone must keep "C"
    // off the stack. The count stays at the base and "A".
    doc->NoUndoFlag = true;
    RenameWindow(*doc, QStringLiteral("C"));
    EXPECT_EQ(doc->UndoStack.Count(), 2);
}

TEST_F(UndoTest, DebugModeLogsTheSnapshotTimeAndThePointer)
{
    QStringList lines;
    // The sink holds a reference to a local list, so it has to be removed before the test ends.
    SetMOutSink([&lines](int, const QString& line) { lines.append(line); });
    Settings().SetSwitchDebug(true);
    RenameWindow(*doc, QStringLiteral("A"));
    // Both global changes are undone before the first assertion, because a failing ASSERT leaves
    // the function and would carry them into other tests.
    Settings().SetSwitchDebug(false);
    SetMOutSink(nullptr);
    // Stops the test if the count is wrong, as the checks below access both elements by index.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("CreateUndoStream: "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ms")));
    // The pointer is followed by the entry's full description in brackets, including the ID part:
    // "UndoStackPointer: 1 (Fenster: A;<ID>)".
    EXPECT_EQ(lines[1], QStringLiteral("UndoStackPointer: 1 (Fenster: A;") +
                            doc->PrjTabellen[0]->FensterTabelle.FieldByName(QStringLiteral("ID")).AsString() +
                            QLatin1Char(')'));
}

TEST(UndoTarget, TheKindChoosesThePageAndTheTable)
{
    struct TCase {
        const char* description;
        // The page to show, the tag of the table and the ID of the row. A 0 stands for no table or
        // no row.
        TUndoTarget target;
    };
    // The near misses matter most. "Fensteraufbau" begins with "Fenster" and "Bauteilaufbau" with
    // "Bauteil", so a shorter kind must not win over a longer one. "Variante: Name" has a page but
    // "Variante Stammdaten" has none. A row number that is absent, empty or not wholly numeric,
    // such as "12a", gives 0 and leaves page and table valid.
    const TCase cases[] = {
        {"Fenster: Fenster Nord;1234", {upFenster, tagFenster, 1234}},
        {"Bauteil: Außenwand", {upBauteile, tagFlaechen, 0}},
        {"Bauteil: Außenwand;", {upBauteile, tagFlaechen, 0}},
        {"Bauteil: Außenwand;12a", {upBauteile, tagFlaechen, 0}},
        {"Technik: Kessel;7", {upTechnik, tagEnergie, 7}},
        {"Zone: Büro;8", {upZonen, tagZonen, 8}},
        {"Wärmebrücke: Ecke;9", {upWaermebruecken, tagWbruecken, 9}},
        {"sommerlicher Wärmeschutz: Raum 1;10", {upSommer, tagRaum, 10}},
        {"Bauteilaufbau: Mauerwerk;11", {upBauteilaufbauten, tagAufbau, 11}},
        {"Fensteraufbau: 3-fach;12", {upFensteraufbauten, tagFAufbau, 12}},
        {"Prozess LCA: Position;13", {upLCA, tagQNGPositions, 13}},
        {"Raum: Flur;14", {upRaeume, tagRoom, 14}},
        {"Beleuchtungsbereich: Halle;15", {upBeleuchtung, tagBeleuchtung, 15}},
        {"Projektdaten: Adresse", {upProjektdaten, 0, 0}},
        {"Grundlagen: Klima", {upGrundlagen, 0, 0}},
        {"Variante: Name", {upGebaeude, 0, 0}},
        {"Verbrauchswerte: Änderung", {upGebaeude, 0, 0}},
        {"Bericht: Auswahl", {upBericht, 0, 0}},
        {"Variante Stammdaten", {upNone, 0, 0}},
        {"Austausch Baustoffe", {upNone, 0, 0}},
        {"Geometrieassistent: neue Bauteile und Volumina", {upNone, 0, 0}},
        // The descriptions a posted row leaves, kind text first and no colon.
        {"Fenster \"Süd\" geändert;112", {upFenster, tagFenster, 112}},
        {"Fensteraufbau \"3-fach\" geändert;12", {upFensteraufbauten, tagFAufbau, 12}},
        {"Bauteil \"Wand\" geändert;5", {upBauteile, tagFlaechen, 5}},
        {"Bauteilaufbau \"Mauerwerk\" geändert;11", {upBauteilaufbauten, tagAufbau, 11}},
        {"sommerlicher WS Raum \"Büro\" geändert;10", {upSommer, tagRaum, 10}},
        {"Raum/Raumgruppe \"Flur\" geändert;14", {upRaeume, tagRoom, 14}},
        {"Variante Fenster \"neu\" geändert", {upNone, 0, 0}},
    };
    // The text is added to the message, because otherwise a failure in the loop would not show
    // which case it was.
    for (const TCase& c : cases)
        EXPECT_EQ(UndoTargetOf(QString::fromUtf8(c.description)), c.target) << c.description;
}

TEST_F(UndoTest, RestoreShowsThePageOfTheChangeAndSelectsItsRow)
{
    TMemTable& windows = doc->PrjTabellen[0]->FensterTabelle;
    // The last row is taken as the target and the cursor goes back to the first, so the restore
    // has to move it. The ASSERT_NE makes sure that they are two rows.
    windows.Last();
    const qint64 last = windows.FieldByName(QStringLiteral("ID")).AsLargeInt();
    windows.First();
    ASSERT_NE(windows.FieldByName(QStringLiteral("ID")).AsLargeInt(), last);
    // Both pushes are made without changing a table, since only the descriptions count here. The
    // stack is then base, "Bauteil" at 1 and "Fenster" at 2.
    doc->PushUndoSnapshot(QStringLiteral("Bauteil: Außenwand"));
    doc->PushUndoSnapshot(QStringLiteral("Fenster: Fenster Ost;%1").arg(last));
    // Undo shows the change it takes back, not the one before it.
    doc->UndoClick();
    EXPECT_EQ(recorder.pages, QList<TUndoPage>{upFenster});
    EXPECT_EQ(doc->PrjTabellen[0]->FensterTabelle.FieldByName(QStringLiteral("ID")).AsLargeInt(), last);
    doc->UndoClick();
    // The second undo leaves entry 1, so the page is that of "Bauteil" although the entry reached
    // is the base.
    EXPECT_EQ(recorder.pages, (QList<TUndoPage>{upFenster, upBauteile}));

    // Redo takes the text of the entry it reaches. Going from 0 to 1 therefore shows "Bauteil"
    // again, the page that the undo before it showed.
    doc->RedoClick();
    EXPECT_EQ(recorder.pages, (QList<TUndoPage>{upFenster, upBauteile, upBauteile}));
    // Brings the list back to two pages, so the size check after the direct restore shows whether
    // a page was added.
    recorder.pages.removeLast();
    // Entry 0 chooses no page.
    doc->RestoreUndoSnapshot(0);
    EXPECT_EQ(recorder.pages.size(), 2);
    // A restore ends with a complete calculation, here of variant 0 with components.
    EXPECT_EQ(recorder.calcs.last(), QStringLiteral("0/%1/1/%2").arg(calcAll).arg(calcLCAAll));
}

TEST_F(UndoTest, RestoreBringsBackEveryTableOptionsAndTheVariantList)
{
    // Set before the push, so that the options go into the snapshot with the value 4. The 6 set
    // afterwards must not survive the undo.
    doc->Optionen.GEGMode = 4;
    const auto before = State(*doc);
    doc->PushUndoSnapshot(QStringLiteral("Projektdaten: vorher"));

    doc->Optionen.GEGMode = 6;
    // This helper pushes an entry of its own. The stack is base, "vorher" at 1, the rename at 2
    // and "nachher" at 3, hence the two undos below.
    RenameWindow(*doc, QStringLiteral("X"), 3);
    TMemTable& zones = doc->PrjTabellen[1]->ZonenTabelle;
    zones.First();
    zones.Delete();
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("anders"));
    projekt.Post();
    // The variant is removed from the ini text and from the list in memory, so that the restore
    // has to bring back both.
    doc->ProjektIniFile.DeleteKey(QStringLiteral("VARIANTEN"), QStringLiteral("Fenster neu"));
    doc->VariantenListe.removeAll(QStringLiteral("Fenster neu"));
    doc->PushUndoSnapshot(QStringLiteral("Projektdaten: nachher"));

    doc->UndoClick();
    doc->UndoClick();
    ASSERT_EQ(doc->UndoStack.Pointer(), 1);
    EXPECT_EQ(State(*doc), before);
    EXPECT_EQ(doc->Optionen.GEGMode, 4);
    EXPECT_EQ(doc->VariantenListe, (QStringList{QStringLiteral("Stammdaten"), QStringLiteral("Dämmung Dach"),
                                                QStringLiteral("Fenster neu")}));
    // The pseudo-zones are there once, as after opening.
    EXPECT_TRUE(doc->PrjTabellen[1]->ZonenLookup2.Locate(QStringLiteral("ID"), 0));
    // Counts the rows with an ID below the first real zone. After two restores in a row a count
    // above 4 would mean that they were added again on top of existing ones.
    int pseudo = 0;
    for (const TRowRef& row : doc->PrjTabellen[1]->ZonenTabelle.Store().AllRows())
        pseudo += row.AsInteger(row.FieldIndex(QStringLiteral("ID"))) < FirstRealZoneID ? 1 : 0;
    EXPECT_EQ(pseudo, 4);
    // The table rules were off while the rows were read and are back.
    EXPECT_EQ(recorder.hooks, (QList<bool>{false, true, false, true}));
}

TEST_F(UndoTest, AFailedRestoreStillLeavesTheWindowUsable)
{
    // Starts from the members of a good entry and spoils one of them, so the restore has real
    // tables to work on before or after it meets the damage.
    QList<TUndoMemberBytes> damaged = doc->UndoStack.Entry(0).snapshot.Members();
    for (TUndoMemberBytes& member : damaged)
        if (member.name == QLatin1String("Windows0.csv"))
            member.bytes = TUndoBytes::FromDeflated(QByteArray("\x00\x00\x10\x00garbage", 11), 4096);
    // The damaged entry sits at 1 with a good one above it, so the first undo runs into it and the
    // second has to get past it.
    doc->UndoStack.Push({QStringLiteral("Fenster: kaputt"), TUndoSnapshot(damaged), false});
    RenameWindow(*doc, QStringLiteral("A"));
    // Calculations up to here are dropped, so that the count below belongs to the failed restore
    // alone.
    recorder.calcs.clear();

    EXPECT_THROW(doc->UndoClick(), EFileError);
    EXPECT_EQ(recorder.hooks, (QList<bool>{false, true}));
    // A count above 0 would mean that a table was switched off for the restore and not on again,
    // leaving its views without updates. The exception must not skip that step.
    for (const auto& [name, n] : ThreeVariants)
        for (TMemTable* table : doc->PrjTabellen[std::size_t(n)]->EntryTables())
            EXPECT_EQ(table->DisableCount(), 0) << table->Name().toStdString();
    EXPECT_EQ(doc->PTabellen->VariantenTabelle.DisableCount(), 0);
    EXPECT_FALSE(doc->NoCalcFlag);
    EXPECT_FALSE(doc->NoDetailFlag);
    // The calculation and the tree are still brought up to date once after the failure, but no
    // page is shown for a change that could not be taken back.
    EXPECT_EQ(recorder.calcs.size(), 1);
    EXPECT_EQ(recorder.treesRebuilt, 1);
    EXPECT_TRUE(recorder.pages.isEmpty());
    EXPECT_TRUE(doc->Modified());
    // The entry below it still restores.
    doc->UndoClick();
    // The failed click had already moved the pointer to 1. Otherwise this second click would have
    // tried the damaged entry again instead of reaching 0.
    EXPECT_EQ(doc->UndoStack.Pointer(), 0);
}

TEST_F(UndoTest, SnapshotsShareTheTablesThatDidNotChange)
{
    // The size with only the base entry on the stack, as the measure for what a further entry may
    // cost.
    const qint64 first = doc->UndoStack.Bytes();
    RenameWindow(*doc, QStringLiteral("A"), 3);
    const QList<TUndoMemberBytes> a = doc->UndoStack.Entry(0).snapshot.Members();
    const QList<TUndoMemberBytes> b = doc->UndoStack.Entry(1).snapshot.Members();
    // Both lists are walked with one index below, so they must have the same length and order.
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool changed = a[i].name == QLatin1String("Windows3.csv");
        // Checks both directions: the unchanged tables share their bytes with the entry before,
        // and the changed one must not.
        EXPECT_EQ(a[i].bytes == b[i].bytes, !changed) << a[i].name.toStdString();
    }
    // One renamed window may add less than a quarter of the base. A full copy of all tables would
    // about double the size.
    EXPECT_LT(doc->UndoStack.Bytes(), first + first / 4) << first;

    // A sort writes the rows in another order without changing one.
    doc->PrjTabellen[3]->FensterTabelle.SortOn(QStringLiteral("Bauteilname"), ixDescending);
    doc->PushUndoSnapshot(QStringLiteral("Fenster: sortiert"));
    const QList<TUndoMemberBytes> c = doc->UndoStack.Entry(2).snapshot.Members();
    for (qsizetype i = 0; i < c.size(); ++i) {
        if (c[i].name == QLatin1String("Windows3.csv")) {
            // The order of rows is part of the written bytes, so a sort counts as a change for the
            // snapshot although State would see none.
            EXPECT_NE(c[i].bytes, b[i].bytes);
        }
    }

    // The tables read back by an undo are known to equal their entry.
    doc->UndoClick();
    // The undo went back to entry 1, so this push drops the sorted entry and takes its index 2.
    // Only the table of variant 1 may be new in it.
    RenameWindow(*doc, QStringLiteral("B"), 1);
    const QList<TUndoMemberBytes> d = doc->UndoStack.Entry(2).snapshot.Members();
    for (qsizetype i = 0; i < d.size(); ++i) {
        const bool changed = d[i].name == QLatin1String("Windows1.csv");
        EXPECT_EQ(d[i].bytes == b[i].bytes, !changed) << d[i].name.toStdString();
    }
    // Back at entry 1, the rename in variant 3 is still there and the later one in variant 1 is
    // gone.
    doc->UndoClick();
    TMemTable& windows = doc->PrjTabellen[3]->FensterTabelle;
    EXPECT_TRUE(windows.Locate(QStringLiteral("Bauteilname"), QStringLiteral("A")));
    EXPECT_FALSE(doc->PrjTabellen[1]->FensterTabelle.Locate(QStringLiteral("Bauteilname"), QStringLiteral("B")));
}

TEST_F(UndoTest, TheStackKeepsBelowItsCapWithoutLosingTheBaseOrTheSavedState)
{
    RenameWindow(*doc, QStringLiteral("gespeichert"), 3);
    // Marks entry 1 as the saved state without writing a file. It and the base are the two entries
    // that the cap must not push out.
    doc->UndoSaved();
    const qint64 base = doc->UndoStack.Bytes();
    RenameWindow(*doc, QStringLiteral("Fenster"), 1);
    // The cost of one typical step, measured instead of assumed, so the cap below follows the size
    // of the sample.
    const qint64 change = doc->UndoStack.Bytes() - base;
    ASSERT_GT(change, 0);
    // Leaves room for five and a half such steps above base and saved state, far fewer than the 40
    // that follow.
    doc->UndoStack.SetCap(base + 5 * change + change / 2);
    // Even numbers change variant 1 and odd ones variant 3, so neighbouring entries differ in
    // different tables. The last, 39, is in variant 3.
    for (int i = 0; i < 40; ++i)
        RenameWindow(*doc, QStringLiteral("Fenster %1").arg(i), i % 2 == 0 ? 1 : 3);

    const TUndoStack& stack = doc->UndoStack;
    EXPECT_LE(stack.Bytes(), stack.Cap());
    // The 2 are the base and the saved entry. Five and a half steps fit on average, so four to six
    // others are accepted, as steps vary in size.
    EXPECT_LE(stack.Count(), 2 + 6);
    EXPECT_GE(stack.Count(), 2 + 4);
    // Dropping entries from the middle has to shift the pointer along, or it would no longer be on
    // the newest entry.
    EXPECT_EQ(stack.Pointer(), stack.Count() - 1);
    EXPECT_EQ(stack.Entry(0).description, QStringLiteral("Variante Stammdaten"));
    EXPECT_TRUE(stack.Entry(1).clean);
    EXPECT_TRUE(stack.Entry(stack.Count() - 1).description.startsWith(QStringLiteral("Fenster: Fenster 39")));
    // The saved state is still there to go back to.
    while (doc->UndoStack.Pointer() > 1)
        doc->UndoClick();
    // Restoring entry 1 also proves that it can still be read after the entries following it were
    // dropped.
    EXPECT_EQ(WindowName(*doc, 3), QStringLiteral("gespeichert"));
    EXPECT_FALSE(doc->Modified());
}

// The cap is only a bound when the stack counts the memory its buffers hold, and they hold no
// more than their deflated bytes: kept at the size reserved for deflating, each was about as
// large as its plain table.
TEST_F(UndoTest, TheStackCountsTheMemoryItsSnapshotsHold)
{
    // Repeated changes to one table give a series of older states stored relative to newer ones,
    // which is what the inner loop walks along.
    for (int i = 0; i < 3; ++i)
        RenameWindow(*doc, QStringLiteral("Fenster %1").arg(i), 3);
    const TUndoStack& stack = doc->UndoStack;
    // Entries share buffers, so each one is counted once by its address. Adding up per entry would
    // overstate what is held.
    QSet<const TUndoBytes*> seen;
    qint64 held = 0;
    for (int e = 0; e < stack.Count(); ++e)
        for (const TUndoMemberBytes& member : stack.Entry(e).snapshot.Members())
            for (const TUndoBytes* bytes = member.bytes.get(); bytes && !seen.contains(bytes); bytes = bytes->Next()) {
                seen.insert(bytes);
                // Compares the reserved size with the used one and allows 64 bytes of slack. A
                // large unused reserve would be real memory that the cap does not see.
                EXPECT_LE(bytes->Stored().capacity(), bytes->Stored().size() + 64) << member.name.toStdString();
                held += bytes->Stored().capacity();
            }
    // The stack may count more than the buffers, for instance its own overhead, but not less.
    EXPECT_GE(stack.Bytes(), held);
}

TEST_F(UndoTest, ContinuousBackupsKeepTheCurrentCopyAndFiveOlderOnes)
{
    doc->MeinFile = Path(QStringLiteral("Haus.prj"));
    TProjektDatei datei(*doc);
    TMemTable& projekt = doc->PTabellen->ProjektTabelle;
    // Every round stores its own number in the project name, so a copy can be recognised later by
    // its content. Seven rounds are one more than the six files that may remain.
    for (int i = 1; i <= 7; ++i) {
        projekt.Edit();
        projekt.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("Stand %1").arg(i));
        projekt.Post();
        ASSERT_TRUE(BackupProjekt(datei));
    }
    const QString base = AppPaths().BackPath + QStringLiteral("Haus.prj");
    // Sorted by name, the plain file comes first and the numbered copies follow in ascending
    // order.
    QStringList files = QDir(AppPaths().BackPath).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"Haus.prj", "Haus.prj.~1~", "Haus.prj.~2~", "Haus.prj.~3~", "Haus.prj.~4~",
                                  "Haus.prj.~5~"}));
    // Reads the project table inside the archive and returns the number found in it, or 0 if there
    // is none. With single digits no number is the beginning of another.
    auto stand = [](const QString& file) {
        QByteArray bytes;
        TZipReader::FromFile(file).Read(QStringLiteral("Project1.csv"), bytes);
        for (int i = 1; i <= 7; ++i)
            if (bytes.contains(QStringLiteral("Stand %1").arg(i).toUtf8()))
                return i;
        return 0;
    };
    EXPECT_EQ(stand(base), 7);
    // A higher suffix is an older copy: .~1~ holds 6 and .~5~ holds 2. State 1 was pushed out by
    // the seventh backup.
    EXPECT_EQ(stand(base + QStringLiteral(".~1~")), 6);
    EXPECT_EQ(stand(base + QStringLiteral(".~5~")), 2);
    // A backup has no pictures.
    QByteArray picture;
    EXPECT_FALSE(TZipReader::FromFile(base).Read(QStringLiteral("Image0.jpg"), picture));
    // Pictures are left out by the backup alone; the flag must not stay set on the document, where
    // later saves would meet it.
    EXPECT_FALSE(doc->NoPicture);
}

TEST_F(UndoTest, TimedBackupsWaitForTheTimerAndANewProjectIsBackedUpAsNeu)
{
    Settings().SetValue(eixBackup, QStringLiteral("10 min."));
    TProjektDatei datei(*doc);
    // No file name has been set on the document, so the fixed name is used.
    EXPECT_EQ(BackupFileName(datei), QStringLiteral("Neu.prj"));
    // In timed mode a call without the flag writes nothing and reports false.
    EXPECT_FALSE(BackupProjekt(datei));
    EXPECT_FALSE(QFileInfo::exists(AppPaths().BackPath + QStringLiteral("Neu.prj")));
    // Takes the part of the timer, which does nothing more here than permit the next backup.
    doc->BackupTimerFlag = true;
    EXPECT_TRUE(BackupProjekt(datei));
    EXPECT_FALSE(doc->BackupTimerFlag);
    EXPECT_TRUE(QFileInfo::exists(AppPaths().BackPath + QStringLiteral("Neu.prj")));
    // The successful backup used up the flag, so this call must neither write nor rotate. The
    // missing .~1~ file confirms it.
    EXPECT_FALSE(BackupProjekt(datei));
    EXPECT_FALSE(QFileInfo::exists(AppPaths().BackPath + QStringLiteral("Neu.prj.~1~")));

    Settings().SetValue(eixBackup, QStringLiteral("keine Sicherung"));
    // The flag is set on purpose: with backups switched off, even a due timer must not write.
    doc->BackupTimerFlag = true;
    EXPECT_FALSE(BackupProjekt(datei));
}

TEST_F(UndoTest, RotationShiftsUpToAGapAndDeletesTheCopyPastTheLast)
{
    const QString base = Path(QStringLiteral("a.prj"));
    // Each file contains its own suffix, so after a rotation the content tells where it came from.
    // Opening for writing replaces what an earlier call left there.
    auto write = [&](const QStringList& suffixes) {
        for (const QString& suffix : suffixes) {
            QFile f(base + suffix);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("von " + suffix.toUtf8());
        }
    };
    // A missing file gives empty bytes, which differ from any content written above, as that
    // begins with "von ".
    auto content = [&](const QString& suffix) {
        QFile f(base + suffix);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    write({QString(), QStringLiteral(".~1~"), QStringLiteral(".~3~")});
    // The gap is at .~2~, so the base becomes .~1~ and .~1~ becomes .~2~, where the shifting ends.
    // The copy at .~3~ keeps its place and is not lost without need.
    RotateBackupFiles(base, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"a.prj.~1~", "a.prj.~2~", "a.prj.~3~"}));
    EXPECT_EQ(content(QStringLiteral(".~2~")), QByteArray("von .~1~"));
    EXPECT_EQ(content(QStringLiteral(".~3~")), QByteArray("von .~3~"));

    write({QString(), QStringLiteral(".~1~"), QStringLiteral(".~2~"), QStringLiteral(".~3~"), QStringLiteral(".~4~"),
           QStringLiteral(".~5~")});
    // Without a gap the whole row moves: .~4~ takes the place of .~5~, whose old content
    // disappears, and the base name is free for a new file.
    RotateBackupFiles(base, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"a.prj.~1~", "a.prj.~2~", "a.prj.~3~", "a.prj.~4~", "a.prj.~5~"}));
    EXPECT_EQ(content(QStringLiteral(".~5~")), QByteArray("von .~4~"));
    EXPECT_EQ(content(QStringLiteral(".~1~")), QByteArray("von "));
}

TEST_F(UndoTest, RowServicesOfTheDocument)
{
    TMemTable& windows = doc->PrjTabellen[0]->FensterTabelle;
    QList<qint64> ids;  // A, B, C, D as the grid shows them
    for (windows.First(); !windows.Eof(); windows.Next())
        ids.append(windows.FieldByName(QStringLiteral("ID")).AsLargeInt());
    ASSERT_EQ(ids.size(), 4);
    // Moves A to position 2, which gives B, C, A, D. Listed in the old order A, B, C, D, the sort
    // numbers are therefore 2, 0, 1, 3.
    ASSERT_TRUE(doc->ReorderRows(tagFenster, ids, ids[0], 2));
    QList<int> orders;
    for (qint64 id : ids) {
        // Each row is looked up by its ID, because its place in the table may have changed through
        // the reordering.
        TProjektDokument::LocateByID(id, windows);
        orders.append(windows.FieldByName(QStringLiteral("SortOrder")).AsInteger());
    }
    EXPECT_EQ(orders, (QList<int>{2, 0, 1, 3}));

    windows.Edit();
    windows.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("verworfen"));
    // Throws the pending edit away and returns the table to browsing. RefreshAllTables further
    // down does the opposite and keeps it.
    doc->CancelAllTables();
    EXPECT_EQ(windows.State(), dsBrowse);
    EXPECT_NE(WindowName(*doc), QStringLiteral("verworfen"));

    struct TObserver : IDataObserver {
        int changes = 0;
        void DataSetChanged(TMemTable&) override { ++changes; }
    } grid;
    windows.AddObserver(&grid);
    windows.Edit();
    windows.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("behalten"));
    // Set to 0 after the edit, so that only the notifications of the refresh are counted and not
    // those of typing the value.
    grid.changes = 0;
    doc->RefreshAllTables();
    // The observer is a local object and the table lives on in the fixture, so the pointer has to
    // be taken out before the test ends.
    windows.RemoveObserver(&grid);
    EXPECT_EQ(windows.State(), dsBrowse);
    EXPECT_EQ(WindowName(*doc), QStringLiteral("behalten"));
    EXPECT_GE(grid.changes, 1);
}

TEST_F(UndoTest, OpeningAndReopeningStartTheHistoryOfVariantZero)
{
    doc->MeinFile = Path(QStringLiteral("haus.prj"));
    ASSERT_TRUE(TProjektDatei(*doc).SaveProjektFile());
    // Opens the saved file as a second document with a history of its own. The fixture's document
    // stays unchanged and the recorder is not attached to the new one.
    TOffenesProjekt opened = OpenProjekt(doc->MeinFile);
    ASSERT_TRUE(opened.doc);
    EXPECT_EQ(opened.doc->UndoStack.Pointer(), 0);
    EXPECT_EQ(opened.doc->UndoStack.Entry(0).description, QStringLiteral("Variante Stammdaten"));
    EXPECT_TRUE(opened.doc->UndoStack.Entry(0).clean);

    // Gives the history a second entry, so that a count of 1 after reopening proves that the old
    // history was dropped.
    RenameWindow(*doc, QStringLiteral("A"));
    recorder.hooks.clear();
    // Works on the same document, so the recorder stays attached and sees the rules go off and on
    // once.
    TProjektDatei(*doc).ReOpen(doc->MeinFile);
    EXPECT_EQ(recorder.hooks, (QList<bool>{false, true}));
    EXPECT_EQ(doc->UndoStack.Count(), 1);
    EXPECT_TRUE(doc->UndoStack.Entry(0).clean);
    EXPECT_FALSE(recorder.undo);
}

TEST_F(UndoTest, UndoAfterEditsInTwoTablesRestoresBothAndLeavesTheOthersAlone)
{
    TPrjTables2& master = *doc->PrjTabellen[0];
    TPrjTables2& roof = *doc->PrjTabellen[3];
    // An untouched table whose cursor is not on its first row.
    roof.FlaechenTabelle.Last();
    // Row IDs identify rows in memory. If the undo had read this table again instead of leaving it
    // alone, the cursor would hardly still be on this very row.
    const TRowId roofCursor = roof.FlaechenTabelle.CurrentRowId();
    struct TIdentities {
        const TMemTable* table;
        std::vector<TRowId> rows;
        TRowId cursor;
    };
    // Notes the row identities and the cursor of each table before the edits. Equal texts alone
    // would not reveal a table that was emptied and filled with the same values.
    std::vector<TIdentities> before;
    for (const auto& [name, n] : ThreeVariants)
        for (TMemTable* table : doc->PrjTabellen[std::size_t(n)]->MasterTables()) {
            std::vector<TRowId> rows;
            for (const TRowRef& row : table->Store().AllRows())
                rows.push_back(row.Id());
            before.push_back({table, rows, table->CurrentRowId()});
        }
    const auto state = State(*doc);

    TMemTable& elements = master.FlaechenTabelle;
    elements.First();
    elements.Edit();
    elements.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("geändert"));
    elements.Post();
    roof.FensterTabelle.First();
    // Two tables in two variants are changed, one by an edit and one by a deletion, and a single
    // push makes them one step.
    roof.FensterTabelle.Delete();
    doc->PushUndoSnapshot(QStringLiteral("Bauteil: zwei Tabellen"));
    // Makes sure that the edits really changed the state, since otherwise the comparison after the
    // undo would prove nothing.
    ASSERT_NE(State(*doc), state);

    doc->UndoClick();
    EXPECT_EQ(State(*doc), state);
    EXPECT_EQ(roof.FlaechenTabelle.CurrentRowId(), roofCursor);
    for (const TIdentities& t : before) {
        // The two changed tables have to be read back, so their row identities may be new. Their
        // values were already compared through State.
        if (t.table == &elements || t.table == &roof.FensterTabelle)
            continue;
        std::vector<TRowId> rows;
        for (const TRowRef& row : t.table->Store().AllRows())
            rows.push_back(row.Id());
        EXPECT_EQ(rows, t.rows) << t.table->Name().toStdString();
        EXPECT_EQ(t.table->CurrentRowId(), t.cursor) << t.table->Name().toStdString();
    }
}

TEST_F(UndoTest, ASnapshotWritesOnlyTheTablesThatChanged)
{
    // The base entry of the variant's history wrote everything; nothing changed since.
    doc->PushUndoSnapshot(QStringLiteral("Grundlagen: nichts"));
    // Written tells how many members the latest snapshot had to write out. At 0 the entry consists
    // of shared bytes only.
    EXPECT_EQ(doc->UndoSnapshotter().Written(), 0);

    RenameWindow(*doc, QStringLiteral("A"), 3);
    EXPECT_EQ(doc->UndoSnapshotter().Written(), 1);

    // A sort changes what a stream writes without changing a row.
    TMemTable& windows = doc->PrjTabellen[1]->FensterTabelle;
    windows.SortOn(QStringLiteral("Bauteilname"), ixDescending);
    doc->PushUndoSnapshot(QStringLiteral("Fenster: sortiert"));
    // The sorted table is written once. The next push finds it in the order already stored and
    // writes nothing.
    EXPECT_EQ(doc->UndoSnapshotter().Written(), 1);
    doc->PushUndoSnapshot(QStringLiteral("Fenster: unverändert"));
    EXPECT_EQ(doc->UndoSnapshotter().Written(), 0);

    // After an undo only the table that is read back and then changed is written again.
    doc->UndoClick();
    RenameWindow(*doc, QStringLiteral("B"), 0);
    EXPECT_EQ(doc->UndoSnapshotter().Written(), 1);
}

namespace {

// Every member's bytes as the next snapshot writes them.
QHash<QString, QByteArray> MemberBytes(TProjektDokument& doc)
{
    // The bytes come straight from the file writer and not from the stack, so they serve as an
    // independent expectation for what an entry gives back.
    TProjektDatei datei(doc);
    QHash<QString, QByteArray> bytes;
    for (const TProjektDatei::TUndoMember& member : datei.UndoMembers())
        bytes.insert(member.name, datei.UndoMemberBytes(member));
    return bytes;
}

QHash<QString, QByteArray> EntryBytes(const TUndoEntry& entry)
{
    QHash<QString, QByteArray> bytes;
    // Plain rebuilds the full bytes, also where an entry holds only a difference. A member without
    // a buffer counts as empty.
    for (const TUndoMemberBytes& member : entry.snapshot.Members())
        bytes.insert(member.name, member.bytes ? member.bytes->Plain(member.name) : QByteArray());
    return bytes;
}

// The members whose bytes differ, so a failure names them.
std::vector<std::string> Differing(const QHash<QString, QByteArray>& a, const QHash<QString, QByteArray>& b)
{
    // Uses the names of both sides, so a member that exists on one side only is reported too.
    QSet<QString> names;
    for (auto it = a.begin(); it != a.end(); ++it)
        names.insert(it.key());
    for (auto it = b.begin(); it != b.end(); ++it)
        names.insert(it.key());
    std::vector<std::string> differing;
    // The two contains checks are needed because value returns an empty array for an unknown name,
    // which would otherwise equal a member that is empty.
    for (const QString& name : names)
        if (!a.contains(name) || !b.contains(name) || a.value(name) != b.value(name))
            differing.push_back(name.toStdString());
    std::sort(differing.begin(), differing.end());
    return differing;
}

} // namespace

// The history keeps of an older state only what differs from the next one; every entry must
// still give back the bytes it was taken with, whatever the rows did.
TEST_F(UndoTest, EveryEntryGivesBackTheBytesItWasTakenWith)
{
    TMemTable& windows = doc->PrjTabellen[0]->FensterTabelle;
    auto post = [&](const QString& description) {
        windows.Post();
        doc->SetModified(true);
        doc->PushUndoSnapshot(QStringLiteral("Fenster: ") + description);
    };
    // Each step pushes exactly one entry, so entry i belongs to taken[i] and states[i]. The steps
    // chosen shift, shorten, lengthen and reorder the lines, which is what a stored difference has
    // to cope with.
    const QList<std::function<void()>> changes = {
        [&] {  // a new row with quotes, separators, a line break and fields left empty
            windows.Append();
            windows.FieldByName(QStringLiteral("ID")).SetAsLargeInt(doc->GetNewID());
            windows.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Süd \"groß\";\nzweite Zeile"));
            windows.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(1.25);
            windows.FieldByName(QStringLiteral("Comment")).SetAsString(QStringLiteral("\"\"\r\n;"));
            post(QStringLiteral("neu"));
        },
        [&] {  // values emptied
            windows.First();
            windows.Edit();
            windows.FieldByName(QStringLiteral("Comment")).Clear();
            windows.FieldByName(QStringLiteral("Investition")).Clear();
            post(QStringLiteral("leer"));
        },
        [&] {  // a row deleted
            windows.First();
            windows.Next();
            windows.Delete();
            doc->SetModified(true);
            doc->PushUndoSnapshot(QStringLiteral("Fenster: gelöscht"));
        },
        [&] {  // the rows in another order
            QList<qint64> ids;
            for (windows.First(); !windows.Eof(); windows.Next())
                ids.append(windows.FieldByName(QStringLiteral("ID")).AsLargeInt());
            ASSERT_TRUE(doc->ReorderRows(tagFenster, ids, ids.back(), 0));
            doc->PushUndoSnapshot(QStringLiteral("Fenster: verschoben"));
        },
        [&] {  // the line break gone again, the last row longer
            windows.Last();
            windows.Edit();
            windows.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("\"\""));
            post(QStringLiteral("Anführungszeichen"));
        },
    };
    // Both lists start with the state before the first change, which is entry 0 of the stack.
    std::vector<QHash<QString, QByteArray>> taken{MemberBytes(*doc)};
    std::vector<std::vector<std::vector<std::string>>> states{State(*doc)};
    for (const auto& change : changes) {
        change();
        taken.push_back(MemberBytes(*doc));
        states.push_back(State(*doc));
    }
    const TUndoStack& stack = doc->UndoStack;
    // Guards the pairing by index: the base and five changes make six entries.
    ASSERT_EQ(stack.Count(), int(taken.size()));
    // Runs after the pushes, after the walk and after the redo entries are dropped. The text
    // passed in tells which of these a failure belongs to.
    auto expectEntries = [&](const char* when) {
        for (int i = 0; i < stack.Count(); ++i)
            EXPECT_EQ(Differing(EntryBytes(stack.Entry(i)), taken[std::size_t(i)]), std::vector<std::string>{})
                << when << " entry " << i;
    };
    expectEntries("pushed");
    // The older states of the windows hold their differences only.
    const auto windowsOf = [&](int i) {
        const TUndoSnapshot& snapshot = stack.Entry(i).snapshot;
        return snapshot.Bytes(snapshot.IndexOf(QStringLiteral("Windows0.csv")));
    };
    // The oldest entry depends on newer ones to be rebuilt, while the newest is complete in
    // itself.
    EXPECT_FALSE(windowsOf(0)->Whole());
    EXPECT_TRUE(windowsOf(stack.Count() - 1)->Whole());

    // Undone and redone step by step, the tables hold what they held.
    for (int i = stack.Count() - 2; i >= 0; --i) {
        doc->UndoClick();
        EXPECT_EQ(State(*doc), states[std::size_t(i)]) << "undo to " << i;
    }
    for (int i = 1; i < stack.Count(); ++i) {
        doc->RedoClick();
        EXPECT_EQ(State(*doc), states[std::size_t(i)]) << "redo to " << i;
    }
    expectEntries("undone and redone");

    // A change after undoing drops the redo entries; the kept ones still give their bytes and
    // hold nothing of the dropped ones.
    doc->UndoClick();
    doc->UndoClick();
    // Two undos lead from 5 to 3, so the first four expectations stay. The rename then adds the
    // fifth, matching the new entry 4.
    taken.resize(std::size_t(stack.Pointer() + 1));
    RenameWindow(*doc, QStringLiteral("anders"));
    taken.push_back(MemberBytes(*doc));
    expectEntries("redo dropped");
    QSet<const TUndoBytes*> kept;
    for (int i = 0; i < stack.Count(); ++i)
        kept.insert(windowsOf(i).get());
    // Follows the link from each difference to the bytes it builds on. A target outside the kept
    // set would mean that a dropped entry is still held in memory.
    for (int i = 0; i < stack.Count(); ++i)
        if (const TUndoBytes* next = windowsOf(i)->Next())
            EXPECT_TRUE(kept.contains(next)) << "entry " << i;
}

// The stack keeps a state as a difference to the next one, whole after a run of them or where
// the difference is no smaller, and after dropping an entry in between as a difference to the
// one after it.
TEST(UndoStates, DifferencesRebuildTheBytesAcrossRunsAndDroppedEntries)
{
    const QString name = QStringLiteral("T.csv");
    QByteArray table;
    // The IDs jump around through the multiplication and remainder, so the rows are similar but
    // not plain repetitions.
    for (int row = 0; row < 2000; ++row)
        table += QByteArray("ID;") + QByteArray::number(row * 7919 % 10007) + ";\"Zeile " + QByteArray::number(row) + "\"\r\n";
    // Bytes that deflate to no less than they are.
    QByteArray other;
    // A fixed start value gives the same bytes in every run. The unsigned arithmetic wraps around
    // by definition, and the top byte is used because the low bits of such a generator repeat
    // quickly.
    quint32 seed = 12345;
    for (int i = 0; i < table.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        other += char(seed >> 24);
    }
    // Index 0 is the table, 1 has a row added at the end, 2 one at the front, and 3 lacks the 30
    // bytes from 100 to 129. Index 5 is the noise and 7 is empty, with the plain table between and
    // after them.
    QList<QByteArray> states = {table, table + "ID;1;\"\"\"\"\r\n", QByteArray("ID;0;\r\n") + table, table.left(100) + table.mid(130),
                                table, other, table, QByteArray(), table};
    // A long run of small changes passes MaxChain.
    for (int k = 0; k < TUndoStack::MaxChain + 10; ++k)
        states.append(table.left(200) + QByteArray::number(k) + table.mid(200));

    TUndoStack stack;
    TUndoSnapshot last;
    for (const QByteArray& state : states) {
        last = TUndoSnapshot::Sharing(last, {{name, TUndoBytes::FromPlain(state)}});
        stack.Push({QStringLiteral("Schritt"), last, false});
    }
    // The empty state has no buffer, so it is read as empty bytes instead of following a null
    // pointer.
    auto plain = [&](int i) {
        const TUndoBytesPtr bytes = stack.Entry(i).snapshot.Bytes(0);
        return bytes ? bytes->Plain(name) : QByteArray();
    };
    int whole = 0;
    for (int i = 0; i < stack.Count(); ++i) {
        EXPECT_EQ(plain(i), states[i]) << i;
        if (const TUndoBytesPtr bytes = stack.Entry(i).snapshot.Bytes(0))
            whole += bytes->Whole() ? 1 : 0;
    }
    // Entirely other bytes stay whole (5), the one before the empty state (6) has nothing to
    // differ to, a run ends whole, and so does the current state.
    EXPECT_TRUE(stack.Entry(5).snapshot.Bytes(0)->Whole());
    EXPECT_TRUE(stack.Entry(6).snapshot.Bytes(0)->Whole());
    // Bounded on both sides: fewer would mean that a run of differences never ends in a whole
    // state, more that differences are not used where they would be smaller.
    EXPECT_GE(whole, 4);
    EXPECT_LE(whole, 6);
    // The whole history holds far less than a whole table per entry.
    EXPECT_LT(stack.Bytes(), qint64(stack.Count()) * qCompress(table, UndoZipLevel).size() / 4);

    // Dropping entries in between keeps the others, and their differences hold no dropped one.
    stack.SetCap(stack.Bytes() / 2);
    // Pushed under half the previous size as the cap, so entries must go. The check on the count
    // below confirms that some were dropped.
    stack.Push({QStringLiteral("Schritt"), TUndoSnapshot::Sharing(last, {{name, TUndoBytes::FromPlain(table)}}), false});
    states.append(table);
    ASSERT_LT(stack.Count(), states.size());
    EXPECT_LE(stack.Bytes(), stack.Cap());
    EXPECT_EQ(plain(0), states[0]);
    // The first entry stays and the gap lies directly behind it, so later entries are shifted by
    // this number: with 5 dropped, entry 1 would hold states[6].
    const int dropped = int(states.size()) - stack.Count();
    QSet<const TUndoBytes*> kept;
    for (int i = 0; i < stack.Count(); ++i)
        kept.insert(stack.Entry(i).snapshot.Bytes(0).get());
    for (int i = 1; i < stack.Count(); ++i) {
        EXPECT_EQ(plain(i), states[i + dropped]) << i;
        if (const TUndoBytes* next = stack.Entry(i).snapshot.Bytes(0)->Next())
            EXPECT_TRUE(kept.contains(next)) << i;
    }
}

TEST(UndoStates, DamagedStoredBytesFailAsADamagedState)
{
    // The length 11 has to be given, because the literal starts with a zero byte and would
    // otherwise be taken as empty. Building the object does not fail; the error comes when the
    // bytes are read.
    const TUndoBytesPtr bytes = TUndoBytes::FromDeflated(QByteArray("\x00\x00\x10\x00garbage", 11), 4096);
    EXPECT_THROW(bytes->Plain(QStringLiteral("T.csv")), EFileError);
}
