// The envelope pages, the entry grids and the copy of entries through the real project window.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/TabellenHelfer.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Ribbon.h"
#include "project/EntryCopier.h"
#include "project/Kommandos.h"
#include "sheet/SheetFields.h"
#include "project/ui/Projekt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class EnvelopePages : public TProjektFensterTest {
protected:
    TfrmProjekt* Open() { return OpenFixture("schule.prj"); }
    // Picks the set of the active variant at the moment of the call. A reference taken before a
    // variant change keeps pointing at the earlier variant's tables.
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)]; }
    // A row written past the rules, required columns filled with plain values.
    static void Add(TfrmProjekt& p, TMemTable& table, const QVariantMap& values)
    {
        // It lives to the end of the method, so Append, the field writes and Post all fall within
        // its scope.
        TDetachedEvents quiet(table);
        table.Append();
        table.FieldByName(u("ID")).SetAsInteger(p.Dokument().GetNewID());
        // A name that the table does not have is skipped without a message. That lets one value
        // list serve several tables, but a misspelt field name goes unnoticed here as well.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (TField* field = table.FindField(it.key()))
                field->SetValue(it.value());
        // Runs after the caller's values, so it fills what is still null: a row with ID 57 gets
        // "Zeile 57" in a required text column and 1 in one of another type.
        for (int i = 0; i < table.FieldCount(); ++i) {
            TField& field = table.Fields(i);
            if (field.Required() && field.IsNull()) {
                if (IsTextType(field.DataType()))
                    field.SetAsString(u("Zeile %1").arg(table.FieldByName(u("ID")).AsInteger()));
                else
                    field.SetAsInteger(1);
            }
        }
        // The table stays on the new row, which is why callers can read its ID straight after this
        // method.
        table.Post();
    }
    // Filters the collected message lines. Tests clear the list before a command, so that a hit
    // belongs to that command.
    QStringList NotAvailable() const { return lines.filter(NichtVerfuegbarText); }
};

// A sheet confirmed with a frame area of 0,6 m².
class TFrameRunner : public ISheetRunner {
public:
    // Takes the place of the sheet's dialog: it writes 0.6 straight into the target field and
    // reports a confirmed sheet. The counter tells a test whether the sheet was opened at all.
    bool Run(TSheetRun& run) override
    {
        ++runs;
        run.target->SetAsFloat(0.6);
        return true;
    }
    int runs = 0;
};

// One row of the copy test. The pointer to member names a table without tying it to a set; it is
// applied to the active variant's set inside the loop.
struct TCopyPage {
    int page;
    int sub;  // -1: none
    const char* button;
    TMemTable TPrjTables2::*table;
    const char* nameField;
};

}  // namespace

TEST_F(EnvelopePages, KopierenAndTheCopyButtonsCopyOnEveryPageOfTheSevenKinds)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    Settings().SetValue(eixCopyBT, true);
    const TCopyPage pages[] = {
        {pgBauteile, 1, "btnBTKopieren", &TPrjTables2::FlaechenTabelle, "Bauteilname"},
        {pgBauteile, 0, "btnAufbauKopieren", &TPrjTables2::AufbauTabelle, "Bauteilname"},
        {pgFenster, 1, "btnFensterKopieren", &TPrjTables2::FensterTabelle, "Bauteilname"},
        {pgFenster, 0, "btnFAufbauKopieren", &TPrjTables2::FAufbauTabelle, "Bauteilname"},
        {pgSoWS, -1, "btnRaumKopieren", &TPrjTables2::RaumTabelle, "Bauteilname"},
        {pgRoom, -1, "btnRoomKopieren", &TPrjTables2::RoomTabelle, "Bauteilname"},
        {pgBeleuchtung, -1, "btnBeleuchtungKopieren", &TPrjTables2::BeleuchtungTabelle, "Bezeichnung"},
    };
    for (const TCopyPage& c : pages) {
        TMemTable& table = Set(*p).*(c.table);
        // A copy needs a source row, so an empty table gets one. Zone takes effect where the table
        // has such a field.
        if (table.IsEmpty())
            Add(*p, table, {{QString::fromLatin1(c.nameField), u("Erster")}, {"Zone", 5}});
        ASSERT_TRUE(p->SetActivePage(c.page)) << c.button;
        if (c.sub >= 0) {
            ASSERT_TRUE(p->SetSubPage(c.page == pgBauteile ? p->pcBauteil() : p->pcFenster(), c.sub)) << c.button;
        }
        // The current row is the one copied. Its name has to be read before the command, because
        // afterwards the table stands on the copy.
        table.First();
        const QString name = table.FieldByName(QString::fromLatin1(c.nameField)).AsString();
        const int before = table.RecordCount();
        lines.clear();
        ASSERT_TRUE(p->RunCommand(u("btnPrjEintragKopieren"))) << c.button;
        EXPECT_EQ(table.RecordCount(), before + 1) << c.button;
        // Read from the current row, which also proves that the cursor moved to the copy: "Erster"
        // becomes "Erster (Kopie)".
        EXPECT_EQ(table.FieldByName(QString::fromLatin1(c.nameField)).AsString(), name + u(" (Kopie)")) << c.button;
        auto* button = p->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        // Emitting the signal tests the button's connection whatever its enabled state. This
        // second copy starts from the first one, so the row count is what gets checked.
        Q_EMIT button->clicked(false);
        EXPECT_EQ(table.RecordCount(), before + 2) << c.button;
        EXPECT_TRUE(NotAvailable().isEmpty()) << c.button << " " << lines.join(u("|")).toStdString();
    }
    // Questions add up over the whole loop, so one check at the end covers all seven pages.
    EXPECT_TRUE(prompt.AskedTexts().isEmpty()) << prompt.AskedTexts().join(u("|")).toStdString();
}

TEST_F(EnvelopePages, PrintListPreviewsTheGridOfEachPage)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    // Page and sub page, with -1 for a page that has no sub pages to choose.
    const std::pair<int, int> pages[] = {{pgRoom, -1}, {pgBauteile, 0}, {pgBauteile, 1}, {pgFenster, 1}, {pgWB, -1}};
    for (const auto& [page, sub] : pages) {
        ASSERT_TRUE(p->SetActivePage(page));
        if (sub >= 0) {
            ASSERT_TRUE(p->SetSubPage(page == pgBauteile ? p->pcBauteil() : p->pcFenster(), sub));
        }
        lines.clear();
        // The command runs inside the helper because a modal preview blocks until it is closed;
        // the helper hands back the dialog's title.
        const QString title = ModalTitle([p] { ASSERT_TRUE(p->RunCommand(u("btnPrjEintragListe"))); });
        // The title has to begin with the page's tab text, and whatever follows it is left open.
        EXPECT_TRUE(title.startsWith(p->pcProjekt()->tabText(page))) << page << " " << title.toStdString();
        EXPECT_TRUE(NotAvailable().isEmpty()) << page;
    }
}

TEST_F(EnvelopePages, ScrollingSetsTheElementAndWindowEditors)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    // The rows form a chain: the window points to its wall through BauteilNr and to a construction
    // through AufbauID. Two constructions with different glazing types let the same window be
    // tested under both.
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Sonnenschutz")}, {"ENEVGlazingType", 2}});
    const int sunGlass = IntOf(t.FAufbauTabelle, u("ID"));
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Shed")}, {"ENEVGlazingType", 4}});
    const int shed = IntOf(t.FAufbauTabelle, u("ID"));
    Add(*p, t.FlaechenTabelle, {{"Bauteilname", u("Raumwand")}, {"IsOwnedByRoom", true}, {"Ausrichtung", 7}});
    const int wall = IntOf(t.FlaechenTabelle, u("ID"));
    Add(*p, t.FensterTabelle, {{"Bauteilname", u("Raumfenster")}, {"IsOwnedByRoom", true}, {"BauteilNr", wall},
                               {"AufbauID", sunGlass}, {"Flaeche", 2.0}});
    const int window = IntOf(t.FensterTabelle, u("ID"));

    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 1));
    // Add left the cursor on the new row with the events detached. Going to the first row
    // beforehand makes Locate a real move, and it is the scrolling that sets the editors.
    t.FlaechenTabelle.First();
    ASSERT_TRUE(t.FlaechenTabelle.Locate(u("ID"), wall));
    // A room owns this element, so its name, area, orientation, slope and zone cannot be edited on
    // this page.
    for (const char* name : {"dbedtBauteil", "dbceFlaechenFlaeche", "dbcbAusrichtung", "dbedtFlaechenNeigung",
                             "dblcbFlaechenZoneVon", "dblcbZugBeleuchtung"})
        EXPECT_FALSE(p->findChild<QWidget*>(u(name))->isEnabled()) << name;

    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 1));
    t.FensterTabelle.First();
    ASSERT_TRUE(t.FensterTabelle.Locate(u("ID"), window));
    // The window row was given no orientation. The text comes from the wall it sits in, whose code
    // 7 reads "NO".
    EXPECT_EQ(p->findChild<QLineEdit*>(u("edtBTAusrichtung"))->text(), u("NO"));
    EXPECT_FALSE(p->findChild<QWidget*>(u("dbedtFenster"))->isEnabled());
    // The area is locked for a window owned by a room while its construction has glazing type 2.
    // With type 4, set below, it opens up.
    EXPECT_FALSE(p->findChild<QWidget*>(u("dbceFensterFlaeche"))->isEnabled());
    t.FensterTabelle.Edit();
    t.FensterTabelle.FieldByName(u("AufbauID")).SetAsInteger(shed);
    t.FensterTabelle.Post();
    // The construction changed under the cursor, so the row is left and entered again to have the
    // editors set anew.
    t.FensterTabelle.First();
    ASSERT_TRUE(t.FensterTabelle.Locate(u("ID"), window));
    EXPECT_TRUE(p->findChild<QWidget*>(u("dbceFensterFlaeche"))->isEnabled());

    // The page follows a copy: the copied window belongs to no element.
    Settings().SetValue(eixCopyBT, true);
    p->CopyEntry(ckFenster);
    // The table now stands on the copy. With no element behind it, there is no orientation to show
    // either.
    EXPECT_NE(IntOf(t.FensterTabelle, u("ID")), window);
    EXPECT_EQ(p->findChild<QLineEdit*>(u("edtBTAusrichtung"))->text(), QString());
}

TEST_F(EnvelopePages, TheFrameShareButtonWantsTheWindowAreaFirst)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TFrameRunner runner;
    // The runner has to be in place before the button is triggered, and the local object must
    // outlive both triggers since a pointer to it is handed over.
    p->SheetFenster().SetRunner(&runner);
    TPrjTables2& t = Set(*p);
    Add(*p, t.FensterTabelle, {{"Bauteilname", u("Ohne Fläche")}, {"Flaeche", 0.0}});
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 1));
    auto* edit = p->findChild<TDBButtonEdit*>(u("dbceRahmenanteil"));
    ASSERT_NE(edit, nullptr);
    edit->Button()->trigger();
    // With an area of 0 there is nothing to take a share of, so the user gets the message and the
    // sheet is not run.
    EXPECT_EQ(prompt.AskedTexts(), QStringList{u("Bitte zuerst die Fensterfläche eintragen!")});
    EXPECT_EQ(runner.runs, 0);

    // With an area the sheet gives the frame area, and the frame share follows from it.
    {
        // The block ends the detachment before the button is triggered again, so the sheet's
        // result is handled with the table's events in place.
        TDetachedEvents quiet(t.FensterTabelle);
        t.FensterTabelle.Edit();
        t.FensterTabelle.FieldByName(u("Flaeche")).SetAsFloat(2.0);
        t.FensterTabelle.Post();
    }
    // The recorded questions pile up; without this the message from the first attempt would fail
    // the check below.
    prompt.Clear();
    edit->Button()->trigger();
    EXPECT_EQ(runner.runs, 1);
    EXPECT_TRUE(prompt.AskedTexts().isEmpty()) << prompt.AskedTexts().join(u("|")).toStdString();
    EXPECT_DOUBLE_EQ(t.FensterTabelle.FieldByName(u("RAFlaeche")).AsFloat(), 0.6);
    // 0.6 m² of frame in a window of 2.0 m² is 0.6 / 2.0 * 100 = 30 percent.
    EXPECT_NEAR(t.FensterTabelle.FieldByName(u("Rahmenanteil")).AsFloat(), 30, 1e-4);
}

TEST_F(EnvelopePages, AHeaderClickStoresTheSortOfTheTableAndTheWindowsFooterSumsUp)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 0));
    TDBGrid* grid = p->Grid(u("GridAufbauDBTableView"));
    ASSERT_NE(grid, nullptr);
    // Cleared so that the check further down shows that sorting by itself marks the project as
    // modified.
    doc.SetModified(false);
    Q_EMIT grid->horizontalHeader()->sectionClicked(0);
    // The sort is kept per variant and per table, at the table's tag less one. The first click on
    // a header stores direction 1, the second on the same header direction 2.
    EXPECT_EQ(doc.PrjSortInfo[std::size_t(doc.AktiveVariante)][tagAufbau - 1], (TSortInfo{u("Bauteilname"), 1}));
    Q_EMIT grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(doc.PrjSortInfo[std::size_t(doc.AktiveVariante)][tagAufbau - 1], (TSortInfo{u("Bauteilname"), 2}));
    EXPECT_TRUE(doc.Modified());

    // A window on its build-up's area counts that area times its number.
    TPrjTables2& t = Set(*p);
    // CalcFlaechenType 2 makes the construction's area count for its windows. With 2.0 m² here and
    // a Faktor of 3 on the window, the total column must read 6,00.
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Std")}, {"CalcFlaechenType", 2}, {"Flaeche", 2.0}});
    const int build = IntOf(t.FAufbauTabelle, u("ID"));
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 1));
    auto* footer = p->findChild<QLabel*>(u("lblFensterSumme"));
    ASSERT_NE(footer, nullptr);
    Add(*p, t.FensterTabelle, {{"Bauteilname", u("Std")}, {"UseStandardUw", true}, {"AufbauID", build}, {"Faktor", 3}});
    const QString withWindow = footer->text();
    // The windows of the fixture are in the sum too, so just the unit is checked here; the exact
    // figure is checked in the new window's own row.
    EXPECT_TRUE(withWindow.endsWith(u(" m²"))) << withWindow.toStdString();
    TDBGrid* windows = p->Grid(u("GridFensterDBTableView"));
    const int gesamt = windows->Model().ColumnOfField(u("Gesamtflaeche"));
    ASSERT_GE(gesamt, 0);
    // The grid may be sorted differently from the table, so the row is looked up by its id rather
    // than by position.
    const int row = windows->Model().RowOf(t.FensterTabelle.CurrentRowId());
    EXPECT_EQ(windows->Model().index(row, gesamt).data().toString(), u("6,00"));
}

TEST_F(EnvelopePages, ADoubleClickOpensANarrowDetailPanel)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 1));
    p->resize(1200, 800);
    auto* splitter = p->findChild<QSplitter*>(u("cxSplitter6"));
    ASSERT_NE(splitter, nullptr);
    // Squeezes the panel to about 100 pixels. The new sizes take effect once events are processed,
    // hence the call before the width is read.
    splitter->setSizes({splitter->width() - 100, 100});
    QCoreApplication::processEvents();
    // The precondition of this half: a panel narrower than 446 pixels is widened by the double
    // click. From 446 on, the constructions page opens the editor instead, as the second half
    // shows.
    ASSERT_LT(splitter->widget(1)->width(), 446);
    TDBGrid* grid = p->Grid(u("gridFlaechenDBTableView"));
    Q_EMIT grid->doubleClicked(grid->model()->index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_GT(splitter->widget(1)->width(), 100);

    // On the constructions page a wide panel gives way to the construction editor.
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 0));
    auto* constructions = p->findChild<QSplitter*>(u("cxSplitter5"));
    constructions->setSizes({300, constructions->width() - 300});
    QCoreApplication::processEvents();
    ASSERT_GT(constructions->widget(1)->width(), 445);
    TDBGrid* aufbau = p->Grid(u("GridAufbauDBTableView"));
    prompt.Clear();
    const QString title = ModalTitle([aufbau] { Q_EMIT aufbau->doubleClicked(aufbau->model()->index(0, 0)); });
    // The editor, or its refusal without the material catalogue.
    EXPECT_TRUE(!title.isEmpty() || prompt.AskedTexts().join(QString()).contains(u("Baustoff-Datenbank")))
        << prompt.AskedTexts().join(u("|")).toStdString();
}

// The same action is triggered twice, locked and unlocked. The second run proves that the empty
// title of the first came from the lock and not from a broken action.
TEST_F(EnvelopePages, TheGtotButtonWaitsForAnUnlockedProject)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Sonnenschutz")}, {"G", 0.5}});
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 0));
    auto* gtot = p->findChild<QAction*>(u("actgtot"));
    ASSERT_NE(gtot, nullptr);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(u("EAWLocked")).SetAsBoolean(true);
    projekt.Post();
    // An empty title means that no dialog came up.
    EXPECT_EQ(ModalTitle([gtot] { gtot->trigger(); }), QString());
    projekt.Edit();
    projekt.FieldByName(u("EAWLocked")).SetAsBoolean(false);
    projekt.Post();
    EXPECT_EQ(ModalTitle([gtot] { gtot->trigger(); }), u("Berechnung gtot"));
}

TEST_F(EnvelopePages, ARowDroppedOnAnotherTakesItsPlace)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    for (const char* name : {"A", "B", "C"})
        Add(*p, t.AufbauTabelle, {{"Bauteilname", u(name)}});
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 0));
    TDBGrid* grid = p->Grid(u("GridAufbauDBTableView"));
    TTableModel& model = grid->Model();
    ASSERT_GE(model.rowCount(), 3);
    // The grid's selection follows the table's cursor. Events are processed first so that the
    // dragged row is the selected one when it is dropped.
    t.AufbauTabelle.Last();
    QCoreApplication::processEvents();
    const TRowId dragged = t.AufbauTabelle.CurrentRowId();
    const int draggedID = IntOf(t.AufbauTabelle, u("ID"));
    ASSERT_EQ(grid->SelectedRowIds().size(), 1);
    // Adding rows may have marked the project already, so the flag is cleared to tie the later
    // check to the drop.
    p->Dokument().SetModified(false);
    // The last row is dropped on the first, so its ID must then be found at position 0.
    Q_EMIT grid->rowDropped(dragged, model.RowId(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.Record(0).Value(u("ID")).toInt(), draggedID);
    EXPECT_TRUE(p->Dokument().Modified());

    // Dropped on itself nothing moves.
    const int second = model.Record(1).Value(u("ID")).toInt();
    Q_EMIT grid->rowDropped(model.RowId(0), model.RowId(0));
    EXPECT_EQ(model.Record(1).Value(u("ID")).toInt(), second);
}

TEST_F(EnvelopePages, InAProjectWithVariantsACopyIsRefusedAndTheNameEditTakesTheFocus)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    // The answer is set up before the command is triggered, since the trigger does not return
    // until the modal dialog has closed.
    WhenModal([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(u("edtVarNeu"))->setText(u("Solar"));
        dialog->findChild<QPushButton*>(u("btnOK"))->click();
    });
    main->Ribbon()->Action(u("btnProjektNeueVar"))->trigger();
    QCoreApplication::processEvents();
    // The new variant must be the active one before the table set is fetched; otherwise the row
    // would go into the tables of the base project.
    ASSERT_GT(p->Dokument().AktiveVariante, 0);
    TPrjTables2& t = Set(*p);
    Add(*p, t.AufbauTabelle, {{"Bauteilname", u("Wand")}});
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 0));
    const int rows = t.AufbauTabelle.RecordCount();
    // The main window is active again once the variant's dialog has gone.
    main->activateWindow();
    // Activation arrives as an event, and focusWidget can name no widget of this window until it
    // has been handled.
    QCoreApplication::processEvents();
    prompt.Clear();
    p->CopyEntry(ckAufbau);
    // The refusal has three marks: its message, an unchanged row count and the focus in the
    // construction's name edit.
    EXPECT_EQ(prompt.AskedTexts(), QStringList{TEntryCopier::RefusalText});
    EXPECT_EQ(t.AufbauTabelle.RecordCount(), rows);
    EXPECT_EQ(QApplication::focusWidget(), p->findChild<QWidget*>(u("dbedtAufbau")));
}

TEST_F(EnvelopePages, TheWindowAreaBoxShowsWithTheCalculatedUwAndWritesTheAreaKind)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Gerechnet")}, {"UwMemoUsed", true}, {"CalcFlaechenType", 0}});
    const int calculated = IntOf(t.FAufbauTabelle, u("ID"));
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Nennwert")}, {"UwMemoUsed", false}});
    const int nominal = IntOf(t.FAufbauTabelle, u("ID"));
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 0));
    auto* box = p->findChild<TDBCheckBox*>(u("dbcbCalcFlaechenType"));
    ASSERT_NE(box, nullptr);

    ASSERT_TRUE(t.FAufbauTabelle.Locate(u("ID"), calculated));
    // isHidden reports the box's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(box->isChecked());
    // The box maps two states to a number: checked writes 2, unchecked writes 0.
    box->click();
    EXPECT_EQ(t.FAufbauTabelle.FieldByName(u("CalcFlaechenType")).AsInteger(), 2);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(t.FAufbauTabelle.FieldByName(u("CalcFlaechenType")).AsInteger(), 0);
    // The clicks left the row in edit, so it is posted before the cursor moves on to the other
    // construction.
    t.FAufbauTabelle.Post();

    ASSERT_TRUE(t.FAufbauTabelle.Locate(u("ID"), nominal));
    EXPECT_TRUE(box->isHidden());
}

TEST_F(EnvelopePages, AWindowOnTheStandardUwShowsItsBuildUpsUwInTheGrid)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    // The build-up's Uw as its calculation wrote it; the window keeps its own area, so its own
    // Uw stays at its default.
    Add(*p, t.FAufbauTabelle, {{"Bauteilname", u("Berechnet")}, {"CalcFlaechenType", 0}, {"UwMemoUsed", true},
                               {"Uw", 1.3}});
    const int build = IntOf(t.FAufbauTabelle, u("ID"));
    Add(*p, t.FensterTabelle, {{"Bauteilname", u("Standard")}, {"UseStandardUw", true}, {"AufbauID", build},
                               {"Flaeche", 2.0}, {"Uw", 0.0}});
    const int window = IntOf(t.FensterTabelle, u("ID"));
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 1));
    TTableModel& m = p->Grid(u("GridFensterDBTableView"))->Model();
    const int row = m.RowOf(RowWithID(t.FensterTabelle, window).Id());
    ASSERT_GE(row, 0);
    // The window's own Uw is 0.0, so 1,30 can come from nowhere but the construction. The area
    // stays the window's own 2,00 because CalcFlaechenType is 0.
    EXPECT_EQ(m.index(row, m.ColumnOfField(u("Uw"))).data().toString(), u("1,30"));
    EXPECT_EQ(m.index(row, m.ColumnOfField(u("Flaeche"))).data().toString(), u("2,00"));
}

TEST_F(EnvelopePages, TheElementsOrientationColumnShowsAndTakesTheCompassNames)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    Add(*p, t.FlaechenTabelle, {{"Bauteilname", u("Südwand")}, {"Ausrichtung", 1}});
    const int element = IntOf(t.FlaechenTabelle, u("ID"));
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 1));
    TTableModel& m = p->Grid(u("gridFlaechenDBTableView"))->Model();
    const int column = m.ColumnOfField(u("Ausrichtung"));
    ASSERT_GE(column, 0);
    // A code, not an angle: no degree unit over it.
    EXPECT_EQ(m.headerData(column, Qt::Horizontal).toString(), u("Ausrichtung"));
    const int row = m.RowOf(RowWithID(t.FlaechenTabelle, element).Id());
    ASSERT_GE(row, 0);
    EXPECT_EQ(m.index(row, column).data().toString(), u("S"));
    // The cell turns the compass name back into its code: "N" is stored as 8, just as the stored 1
    // was shown as "S".
    ASSERT_TRUE(m.setData(m.index(row, column), u("N")));
    t.FlaechenTabelle.Post();
    EXPECT_EQ(RowWithID(t.FlaechenTabelle, element).Value(u("Ausrichtung")).toInt(), 8);
    EXPECT_EQ(m.index(row, column).data().toString(), u("N"));
}

TEST_F(EnvelopePages, AreasTypedNegativeOrBeyondAnyBuildingAreRefused)
{
    // One input with its table and field, along with the label and the upper limit exactly as they
    // appear in the message.
    struct TAreaCase {
        int page;
        int sub;  // -1: none
        const char* edit;
        TMemTable TPrjTables2::*table;
        const char* field;
        const char* label;
        const char* max;
    };
    const TAreaCase cases[] = {
        {pgBauteile, 1, "dbceFlaechenFlaeche", &TPrjTables2::FlaechenTabelle, "Flaeche", "Fläche des Bauteils", "1000000"},
        {pgFenster, 1, "dbceFensterFlaeche", &TPrjTables2::FensterTabelle, "Flaeche", "Fläche des Fensters", "1000000"},
        {pgZonen, -1, "dbceZoneANGF", &TPrjTables2::ZonenTabelle, "ANGF", "Nettogrundfläche", "10000000"},
    };
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    // A window sits in an element.
    TMemTable& elements = Set(*p).FlaechenTabelle;
    elements.First();
    const int host = IntOf(elements, u("ID"));
    for (const TAreaCase& c : cases) {
        SCOPED_TRACE(c.edit);
        TMemTable& table = Set(*p).*c.table;
        // The zones page gets no new row and works on one from the fixture, which is why the table
        // is checked for rows below.
        if (c.page == pgBauteile)
            Add(*p, table, {{"Bauteilname", u("Neu")}});
        else if (c.page == pgFenster)
            Add(*p, table, {{"Bauteilname", u("Neu")}, {"BauteilNr", host}});
        ASSERT_TRUE(p->SetActivePage(c.page));
        if (c.sub >= 0) {
            ASSERT_TRUE(p->SetSubPage(c.page == pgBauteile ? p->pcBauteil() : p->pcFenster(), c.sub));
        }
        ASSERT_FALSE(table.IsEmpty());
        {
            // Typed over a plain value: no sheet to ask about.
            TDetachedEvents quiet(table);
            table.Edit();
            if (TField* sheet = table.FindField(c.page == pgZonen ? u("ANGFMemoUsed") : u("MemoUsed")))
                sheet->SetAsBoolean(false);
            // A known starting value: after each refused input the field must still hold this 10.
            table.FieldByName(u(c.field)).SetAsFloat(10);
            table.Post();
        }
        auto* edit = p->findChild<TDBButtonEdit*>(u(c.edit));
        ASSERT_NE(edit, nullptr);
        // The value was written with the events detached, so the edit is reset before anything is
        // typed into it.
        edit->Reset();
        // One value below the range and one above it. 1E308 still fits in a double, so it is the
        // range that refuses it and not an overflow while reading the number.
        for (const char* typed : {"-1", "1E308"}) {
            prompt.Clear();
            edit->selectAll();
            QTest::keyClicks(edit, u(typed));
            EXPECT_FALSE(edit->Commit()) << typed;
            EXPECT_EQ(prompt.AskedTexts(),
                      QStringList{u("%1 ist kein gültiger Wert für das Feld '%2'. Der erlaubte Bereich ist 0 bis %3.")
                                      .arg(u(typed), u(c.label), u(c.max))});
            EXPECT_DOUBLE_EQ(table.FieldByName(u(c.field)).AsFloat(), 10) << typed;
        }
        edit->selectAll();
        // The same edit must accept a valid number after two refusals; the comma is the decimal
        // separator, so this is 12.5.
        QTest::keyClicks(edit, u("12,5"));
        EXPECT_TRUE(edit->Commit());
        table.Post();
        EXPECT_DOUBLE_EQ(table.FieldByName(u(c.field)).AsFloat(), 12.5);
    }
}

TEST_F(EnvelopePages, GridCellsTakeAndKeepTheDecimalComma)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& t = Set(*p);
    t.FlaechenTabelle.First();
    Add(*p, t.FensterTabelle,
        {{"Bauteilname", u("Halb")}, {"Flaeche", 1.5}, {"BauteilNr", IntOf(t.FlaechenTabelle, u("ID"))}});
    const int window = IntOf(t.FensterTabelle, u("ID"));
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), 1));
    TTableModel& m = p->Grid(u("GridFensterDBTableView"))->Model();
    // Row and column are looked up afresh on each use, because a model index should not be kept
    // across a Post or a repaint.
    const auto area = [&] {
        return m.index(m.RowOf(RowWithID(t.FensterTabelle, window).Id()), m.ColumnOfField(u("Flaeche")));
    };
    ASSERT_EQ(area().data().toString(), u("1,50"));
    ASSERT_TRUE(m.setData(area(), u("2,25")));
    t.FensterTabelle.Post();
    EXPECT_DOUBLE_EQ(RowWithID(t.FensterTabelle, window).Value(u("Flaeche")).toDouble(), 2.25);
    // The point is no decimal separator: refused with a message, not read as 25.
    EXPECT_FALSE(m.setData(area(), u("2.5")));
    // Nothing clears the list in this test, so the count also shows that the valid 2,25 raised no
    // message.
    EXPECT_EQ(prompt.Asked().size(), 1);
    // Ends the edit that the refused input left open, and the cell must then show the posted 2,25.
    t.FensterTabelle.Cancel();
    ASSERT_EQ(area().data().toString(), u("2,25"));
    // The reader of the second file lets the event loop run between its variants, with the
    // thread on the point; this window repaints then.
    QString painted;
    bool whileOpening = false;
    bool opening = true;
    // A timer of zero fires as soon as the event loop next runs. It notes the cell's text and
    // whether the second project was still being opened at that moment.
    QTimer::singleShot(0, p, [&] {
        painted = area().data().toString();
        whileOpening = opening;
    });
    ASSERT_NE(OpenFixture("wohnhaus.prj"), nullptr);
    opening = false;
    // Without this check the next one could pass on a timer that fired too late to meet the
    // reader's changed separator.
    EXPECT_TRUE(whileOpening);
    EXPECT_EQ(painted, u("2,25"));
}
